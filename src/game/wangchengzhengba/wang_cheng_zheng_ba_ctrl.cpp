#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/scene/scene_hub.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_views.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_222_siege.h"
#include "protocolcommon/protocol/protocol_7_browse.h"

namespace tavo {
namespace {

constexpr int kCampNamesPlace = 10;

}  // namespace

WangChengZhengBaCtrl::WangChengZhengBaCtrl()
    : view_(std::make_unique<WangChengZhengBaView>()), apply_view_(std::make_unique<WangChengZhengBaApplyView>()) {
  RegisterProtocol(data_, &WangChengZhengBaData::SetGongChengGuildList);
  RegisterProtocol<SCVDLRewardMsg>([this](const SCVDLRewardMsg& message) {
    data_.SetVDLRewardMsg(message);
    RecountRemind(RemindName::WangChengZBReward);
  });
  RegisterProtocol<SCVdlBaseMsg>([this](const SCVdlBaseMsg& message) {
    data_.SetVdlBaseMsg(message);
    SendGetVdlRoleVoMsg();
  });
  RegisterProtocol(data_, &WangChengZhengBaData::SetVdlWarState);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { GetWCZBMsg(); });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::WangChengZBReward,
                                                    [this] { return data_.GetRewardMark().value_or(0); }));
  Own(SceneHub::CampColouredNames().Add(kCampNamesPlace, &WangChengZhengBaData::GetIsChangeNameColor));
}

WangChengZhengBaCtrl::~WangChengZhengBaCtrl() = default;

void WangChengZhengBaCtrl::SendGetGongChengGuildList() { Send(CSGetGongChengGuildList{.day = 1}); }

void WangChengZhengBaCtrl::SendGetGongChengGuildRewardMsg() { Send(CSGetGongChengGuildRewardMsg{}); }

void WangChengZhengBaCtrl::SendGetVdlMag() {
  Send(CSGetVdlMag{});
  WangChengZhengBaData* data = WangChengZhengBaData::Find();
  if (data && WangChengZhengBaData::GetIsNowGCOpen(true).first.value_or(false)) data->EmptyHolders();
}

void WangChengZhengBaCtrl::SendGetVdlState() { Send(CSGetVdlState{}); }

void WangChengZhengBaCtrl::SendGetGongChengGuildReward(int reward_index) {
  Send(CSGetGongChengGuildReward{.reward_index = reward_index});
}

void WangChengZhengBaCtrl::SendApplyGongCheng() { Send(CSApplyGongCheng{}); }

void WangChengZhengBaCtrl::SendGetVdlRoleVoMsg() {
  const WangChengZhengBaData* data = WangChengZhengBaData::Find();
  if (!data) return;
  // The role browser hands answers of this kind back to OnVdlRoleVo.
  for (const auto& [post, holder] : data->GetVdlBaseMsg().guild_main_mb_list) {
    if (holder.role_name.empty()) continue;
    Send(CSOutlineRoleEquipListReq{
        .role_name = holder.role_name, .role_id = holder.role_id, .show_type = OUT_LINE_SHOW_TYPE::GONG_CHENG});
  }
}

void WangChengZhengBaCtrl::OnVdlRoleVo(const BrowseRoleVo& record) {
  if (WangChengZhengBaData* data = WangChengZhengBaData::Find()) data->SetVdlRoleVo(record);
}

void WangChengZhengBaCtrl::GetWCZBMsg() {
  if (IS_ON_CROSSSERVER) return;
  SendGetGongChengGuildList();
  SendGetGongChengGuildRewardMsg();
  SendGetVdlMag();
  SendGetVdlState();
}

}  // namespace tavo
