/*
 * Asks the server for the red packer info when the main role's info arrives and when the open day
 * changes. The reply updates the data and the reminder, and opens the award window if it names an
 * award.
 */
#include "game/zs_vip_redpacker/zs_vip_redpacker_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/zs_vip_redpacker/zs_vip_redpacker_views.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"

namespace tavo {

ZsVipRedpackerCtrl::ZsVipRedpackerCtrl()
    : view_(std::make_unique<ZsVipRedpackerView>()), award_view_(std::make_unique<ZsVipRedpackerAwardView>()) {
  RegisterProtocol<SCZsVipRedpackerInfo>([this](const SCZsVipRedpackerInfo& message) {
    // Stored before the reminder is run, because the check registered below reads data_.
    data_.SetProData(message);
    RemindManager::Instance().DoRemind(RemindName::ZsVipRedpacker);
    // Type 0 carries no award to show, so the reply ends here as a plain update.
    if (message.award_type == 0) return;
    award_view_->SetData(message.award_type);
    ViewDef("ZsVipRedpackerAlertAwardView").Open();
  });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::ZsVipRedpacker,
                                                    [this] { return data_.GetRewardRemind(); }));
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendZsVipRedpackerReq(); });
  Bind(OtherEventType::OPEN_DAY_CHANGE, [] { SendZsVipRedpackerReq(); });
}

ZsVipRedpackerCtrl::~ZsVipRedpackerCtrl() = default;

void ZsVipRedpackerCtrl::SendZsVipRedpackerReq() {
  // On a cross server the request is silently skipped.
  if (!IS_ON_CROSSSERVER) Send(CSZsVipRedpackerReq{});
}

}  // namespace tavo
