/*
 * Connects server messages, wallet changes and bag changes to the xinfa data and to the two red
 * dots. Messages go into data_, whose result event the xinfa page listens to, and the red dots are
 * recounted when something they depend on moves. The xinfa levels change in the two message
 * handlers alone, so sending a raise alters nothing until the server answers.
 */
#include "game/luxury_equip/luxury_equip_upgrade_ctrl.h"
#include "game/luxury_equip/luxury_equip_view.h"

#include "base/value.h"
#include "game/bag/bag_data.h"
#include "game/common/events/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"

namespace tavo {

LuxuryEquipUpgradeCtrl::LuxuryEquipUpgradeCtrl()
    : compose_page_(std::make_unique<LuxuryEquipComposeChildView>()),
      xinfa_page_(std::make_unique<HaoXinfaView>()),
      attr_view_(std::make_unique<HaoXinfaAttr>()) {
  // The levels must be stored before the recount, because the count reads them back through the
  // data object.
  RegisterProtocol<SCHaoXinFaData>([this](const SCHaoXinFaData& message) {
    data_.SetHaoXinFaData(message);
    RecountRemind(RemindName::HaoXinfaCanUp);
  });
  RegisterProtocol(data_, &LuxuryEquipUpgradeData::SetHaoXinFaResult);
  for (const char* name : {RemindName::LuxuryEquipCanCompose, RemindName::HaoXinfaCanUp}) {
    // The check copies the name pointer, since it can be called after the loop variable is gone;
    // the text itself is a constant that lives as long as the program.
    Own(RemindManager::Instance().RegisterCheckRemind(name, [name] { return GetRemindNum(name); }));
  }
  // The compose check gates its rows on the current role, so both counts are taken again when the
  // main role's data arrives.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] {
    RecountRemind(RemindName::LuxuryEquipCanCompose);
    RecountRemind(RemindName::HaoXinfaCanUp);
  });
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [](const AttrChange& change) {
    if (change.key == OBJ_ATTR::ACTOR_COIN || change.key == OBJ_ATTR::ACTOR_GOLD ||
        change.key == OBJ_ATTR::ACTOR_BIND_GOLD) {
      RecountRemind(RemindName::LuxuryEquipCanCompose);
    }
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    // The flags gather over the whole list of changes, so one notice recounts each red dot at most
    // once, however many items moved.
    bool xinfa = false, compose = false;
    for (const BagChange& change : notice.GetChangeDataList()) {
      // A change without item data cannot be matched to an id, so it has to count for both.
      if (!change.data) {
        xinfa = compose = true;
        break;
      }
      // The id sets hold what the costs in the configs use; other items leave the red dots alone.
      xinfa = xinfa || data_.GetXinfaConsumeId().contains(change.data->item_id);
      compose = compose || data_.GetUpgradeConsumeId().contains(change.data->item_id);
      if (xinfa && compose) break;
    }
    if (xinfa) RecountRemind(RemindName::HaoXinfaCanUp);
    if (compose) RecountRemind(RemindName::LuxuryEquipCanCompose);
  });
}

// The pages go before the data that they read.
LuxuryEquipUpgradeCtrl::~LuxuryEquipUpgradeCtrl() {
  compose_page_.reset();
  xinfa_page_.reset();
  attr_view_.reset();
}

void LuxuryEquipUpgradeCtrl::SendHaoXinfaUpgrade(int xinfa_slot) {
  Send(CSHaoXinfaUpgradeReq{.xinfa_slot = xinfa_slot});
}

void LuxuryEquipUpgradeCtrl::SendLuxuryEquipUpgrade(int pos) { Send(CSLuxuryEquipUpgradeReq{.pos = pos}); }

void LuxuryEquipUpgradeCtrl::OpenXinfaAttr(int index) {
  // The window is opened first and then flushed with the row. The outer name is the flush key and
  // the inner one the field of the object, which is why HaoXinfaAttr::OnFlush reads
  // params["slot"]["slot"].
  ViewDef("XinfaAttrView").Open();
  ViewDef("XinfaAttrView").Flush(0, "slot", Value::Object({{"slot", index}}));
}

// The result is 0 or 1 and says whether something is ready, not how many slots are; an unknown
// name gives 0.
int LuxuryEquipUpgradeCtrl::GetRemindNum(std::string_view remind_name) {
  if (remind_name == RemindName::LuxuryEquipCanCompose) return LuxuryEquipUpgradeData::GetCanUpIndex();
  if (remind_name == RemindName::HaoXinfaCanUp) return LuxuryEquipUpgradeData::IsUpGradeXinfa();
  return 0;
}

}  // namespace tavo
