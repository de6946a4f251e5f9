/*
 * Joins the server's messages about the investment offers to one InvestmentData and sends the
 * player's requests. The constructor registers a handler per message, and the data's setters store
 * the content and notify the pages. The red dots are registered here too, but their numbers are
 * worked out by the data when asked. Once the main role's information arrives, the controller asks
 * for the state of four offers.
 */
#include "game/investment/investment_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/investment/investment_view.h"
#include "game/investment/own_charge_view.h"
#include "platform/platform.h"

namespace tavo {

InvestmentCtrl::InvestmentCtrl()
    : view_(std::make_unique<InvestmentView>()), own_charge_(std::make_unique<OwnChargeView>()) {
  RegisterProtocol<SCInvestmentResult>([this](const SCInvestmentResult& m) {
    if (IS_ON_CROSSSERVER || IS_AUDIT_VERSION) return;
    // Kind 1 carries the whole plan and replaces what is stored; the other kinds report one
    // reward, whose bit is added to the stored words.
    if (m.op_type == 1) {
      data_.SetDaliyList(m);
    } else {
      data_.SetDaliyData(m.op_type, m.award_index);
    }
    RecountRemind(RemindName::Investment);
  });
  RegisterProtocol<SCRebateEveryDayInfo>([this](const SCRebateEveryDayInfo& m) {
    data_.SetRebateEveryDayInfo(m);
    RemindManager::Instance().DoRemind(RemindName::EveryDayRebate);
  });
  RegisterProtocol(data_, &InvestmentData::SetLuxuryGiftsSign);
  RegisterProtocol<SCOwnGiftsSign>([this](const SCOwnGiftsSign& m) { data_.SetOwnGiftsSign(m.rew_sign); });
  RegisterProtocol(data_, &InvestmentData::SetConsume);
  RegisterProtocol(data_, &InvestmentData::SetInfinite);
  RegisterProtocol(data_, &InvestmentData::SetBossInvestment);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  RemindManager& reminds = RemindManager::Instance();
  for (const char* name : {RemindName::Investment, RemindName::EveryDayRebate, RemindName::LuxuryGifts,
                           RemindName::OwnGifts, RemindName::Xiaofei, RemindName::Infinite}) {
    // The name is captured by copy, since the loop's variable is gone when the check runs.
    Own(reminds.RegisterCheckRemind(name, [this, name] { return data_.GetRemindNum(name); }));
  }
  // Registered apart from the loop because GetRemindNum has no case for this name and would answer
  // 0.
  Own(reminds.RegisterCheckRemind(RemindName::BossInvestment, [this] { return data_.GetBossInvestmentRemind(); }));
}

InvestmentCtrl::~InvestmentCtrl() = default;

void InvestmentCtrl::OnRecvMainRoleInfo() {
  // On a cross server none of these states is requested.
  if (IS_ON_CROSSSERVER) return;
  SendGetRebateEveryDayInfo();
  RequestInvestmentInfo(1);
  SendLuxuryGifts(1);
  OneGoldRewardReq(1);
}

void InvestmentCtrl::RequestInvestmentInfo(int op_type, int award_index) {
  // A request for the plan sends index 0 whatever the caller passed.
  Send(CSInvestmentReq{.op_type = op_type, .award_index = op_type == 1 ? 0 : award_index});
}
void InvestmentCtrl::SendGetRebateEveryDayInfo() { Send(CSRebateEveryDayInfo{.op_type = 2}); }
void InvestmentCtrl::SendGetRebateEveryDayReward(int day) {
  Send(CSRebateEveryDayInfo{.op_type = 3, .award_index = day});
}
void InvestmentCtrl::SendLuxuryGifts(int op_type, int index) {
  // The index travels only with kind 2, which takes a gift.
  Send(CSLuxuryGifts{.op_type = op_type, .index = op_type == 2 ? index : 0});
}
void InvestmentCtrl::SendGetOwnReward(int index) { Send(CSRewardOwnGiftReq{.index = index}); }
void InvestmentCtrl::OneGoldRewardReq(int type, int money_type, int money_index) {
  // The money type and index are filled in for kind 2 alone; other kinds leave them at the
  // message's defaults.
  Send(type == 2 ? CSConsumeRewardReq{.type = 2, .money_type = money_type, .money_index = money_index}
                 : CSConsumeRewardReq{.type = type});
}
void InvestmentCtrl::InfiniteReceive(int tier) { Send(CSInfiniteReceive{.receive_index = tier}); }
void InvestmentCtrl::BossInvestment(int type_id) { Send(CSBossInvestmentReq{.index = type_id}); }

}  // namespace tavo
