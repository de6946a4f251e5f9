/*
 * Takes the server's role messages into the main role's record and passes the news on. A login
 * fills the record, hands the new id to the scene, fires the login events and opens the main view,
 * in that order. Later attribute changes run one by one through OnAttrChange, where either the
 * scene's object or this controller stores the value before RoleData announces it. The controller
 * owns that RoleData and the role's dialogs.
 */
#include "game/role/role_ctrl.h"

#include "base/format.h"
#include "game/role/change_head_view.h"
#include "game/role/role_rename.h"
#include "game/role/role_views.h"

#include <utility>

#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_def.h"
#include "game/role/role_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "host/user_default.h"
#include "platform/agent_adapter.h"
#include "platform/agent_ms.h"
#include "platform/main_loader.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_231_role.h"

namespace tavo {
namespace {

MainRoleVo& Record() { return GameVoManager::Instance().GetMainRoleVo(); }

// This announces nothing: listeners learn of the login's values from RECV_MAIN_ROLE_INFO.
void FillRecord(MainRoleVo& vo, const SCCreateMainRole& message) {
  // The separator is a single backslash. Parts 0, 2 and 5 are used, and resizing makes those
  // indexes exist for a shorter text: with three parts the partner's name is empty.
  std::vector<std::string> names = Split(message.all_name, "\\");
  names.resize(6);
  vo.entity_type = EntityType::Role;
  vo.name = names[0];
  vo.guild_name = names[2];
  vo.partner_name = names[5];
  vo.pos_x = static_cast<int>(message.attr.Get(OBJ_ATTR::ENTITY_X));
  vo.pos_y = static_cast<int>(message.attr.Get(OBJ_ATTR::ENTITY_Y));
  vo.dir = static_cast<int>(message.attr.Get(OBJ_ATTR::ENTITY_DIR));
  vo.role_id = static_cast<uint32_t>(message.attr.Get(OBJ_ATTR::ENTITY_ID));
  vo.create_time = message.create_time;
  vo.primary_server_id = message.primary_server_id;
  vo.first_sign = message.first_sign;
  // The record is filled in place because RoleData holds a reference to this same object.
  vo.attr.Merge(message.attr);
}

// Needs a filled record, from which the first report takes the name; the AgentMs report uses the
// name that was asked for.
void ReportCreation() {
  AgentAdapter::Instance().ReportOnCreateRole(Record().name);
  // Waits a frame, so listeners run after the login message has been handled to its end.
  GlobalEventSystem().FireNextFrame(OtherEventType::CREATE_ROLE_SUCC);
  AgentMs::Instance().ReportCreateRoleMsg(RoleCtrl::Instance().created_name);
  UserDefault::getInstance().setStringForKey("free_recharge_guide", "0");
}

}  // namespace

// data_ is declared before the views, so RoleData is already the instance while they are built,
// and it is destroyed after them.
RoleCtrl::RoleCtrl()
    : view_(std::make_unique<RoleView>()),
      change_head_view_(std::make_unique<ChangeHeadView>()),
      rename_view_(std::make_unique<RoleRename>()),
      trace_view_(std::make_unique<RoleTrace>()) {
  RegisterProtocol(*this, &RoleCtrl::OnCreateMainRole);
  RegisterProtocol<SCMainRoleAttrChange>([this](const SCMainRoleAttrChange& change) {
    for (const AttrEntry& entry : change.attr_list) OnAttrChange(entry);
  });
  // Special attributes take the same path as ordinary ones, in the order of the message.
  RegisterProtocol<SCMainRoleSpecialAttrChange>([this](const SCMainRoleSpecialAttrChange& change) {
    for (const AttrEntry& entry : change.attr_other_list) OnAttrChange(entry);
  });
  RegisterProtocol(*this, &RoleCtrl::OnSeekRoleWhere);
  RegisterProtocol<SCRoleResetNameResult>([this](const SCRoleResetNameResult& answer) {
    // A refusal, or an answer without a name, leaves the record as it is.
    if (answer.result != 0 || answer.name.empty()) return SysMsgCtrl::ErrorRemind(Language::Role::ReNameFail);
    data_.SetName(answer.name);
  });
}

// Defined here because the header only declares the view classes, and unique_ptr needs the
// complete types to delete them.
RoleCtrl::~RoleCtrl() = default;

void RoleCtrl::SendRoleDataReq() { Send(CSMainRoleInfoReq{}); }

void RoleCtrl::SendSetAvatarTimeStamp(int64_t big, int64_t small) {
  Send(CSSetAvatarTimeStampReq{.avatar_key_big = big, .avatar_key_small = small});
}

void RoleCtrl::SendRoleResetName(const std::string& name, int type) {
  Send(CSRoleResetNameReq{.name = name, .type = type});
}

void RoleCtrl::SendSeekRoleWhere(const std::string& name) { Send(CSSeekRoleWhereReq{.name = name}); }

void RoleCtrl::OnSeekRoleWhere(const SCSeekRoleWhereAck& answer) {
  const std::string name = RoleData::SubRoleName(answer.name);
  // An empty scene name means that the role is offline.
  SysMsgCtrl::FloatingTopRightText(
      answer.scene_name.empty() ? Format(Language::Role::TraceOffline, name)
                                : Format(Language::Role::TraceWhere, name, answer.scene_name, answer.x, answer.y));
}

// Made on first use and independent of any RoleCtrl object, so the scene can register without
// regard to which is built first.
HubList<int, void(ObjId obj_id)>& RoleCtrl::SceneIds() {
  static HubList<int, void(ObjId obj_id)> list;
  return list;
}

HubList<int, bool(OBJ_ATTR key, double value)>& RoleCtrl::SceneAttrs() {
  static HubList<int, bool(OBJ_ATTR key, double value)> list;
  return list;
}

RoleReport RoleCtrl::GetRoleReport() {
  const MainRoleVo& vo = Record();
  return {.role_id = vo.role_id,
          .role_name = vo.name,
          .level = RoleData::Instance().GetLevel(),
          .server_id = vo.server_id,
          .server_name = GameVoManager::Instance().GetUserVo().GetServerLabel()};
}

void RoleCtrl::OnCreateMainRole(const SCCreateMainRole& message) {
  MainLoader::Instance().CloseReconnectView();
  // Must come before the scene and the events: their listeners read the record and would otherwise
  // find the values from before this login.
  FillRecord(Record(), message);
  SceneIds().ForEach([&message](int, const auto& take) {
    take(message.obj_id);
    return true;
  });

  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  Fire(LoginEventType::ENTER_GAME_SERVER_SUCC);
  ViewDef("MainUi").Open();

  // Reads and clears the flag in one step, so the next login does not report the creation again.
  if (std::exchange(ROLE_CREATED, false)) ReportCreation();
  AgentMs::Instance().ReportEvent(AgentMs::REPORT_EVENT_LOGIN_GAME);
  AgentMs::Instance().ReportCreateRoleInfo(Record().role_id);
}

void RoleCtrl::OnAttrChange(const AttrEntry& entry) {
  // Read before anything is stored, since both ways of storing overwrite it. An absent attribute
  // counts as 0, so a first value of 0 is no change.
  const double old_value = data_.FindAttr(entry.index).value_or(0);
  bool taken = false;
  SceneAttrs().ForEach([&](int, const auto& take) { return taken = take(entry.index, entry.value); });
  // With no scene registered nobody takes the change, and the record is written here.
  if (!taken) Record().attr.Set(entry.index, entry.value);
  // RoleData only announces at this point; calling its SetAttr would store the value a second
  // time.
  data_.OnChangeAttr(entry.index, entry.value, old_value);

  // The events below fire at once, even while a delayed show holds back the announcement made
  // above.
  if (entry.value == old_value) return;
  if (entry.index == OBJ_ATTR::CREATURE_LEVEL) {
    AgentAdapter::Instance().ReportOnRoleLevUp(GetRoleReport());
    Fire(OtherEventType::MAIN_ROLE_LEVEL_CHANGE);
  } else if (entry.index == OBJ_ATTR::ACTOR_CIRCLE) {
    Fire(OtherEventType::MAIN_ROLE_CIRCLE_CHANGE);
  }
}

}  // namespace tavo
