/*
 * Connects the welfare messages to the two data models, sends the player's requests, and owns the
 * welfare window and its tips. The constructor does the wiring: answers go into a model, whose
 * events the pages listen to, and the change of day, a recharge and the role's arrival refresh
 * what depends on them. The request methods only send; the state changes when the server answers.
 */
#include "game/welfare/welfare_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/welfare/welfare_pages.h"
#include "game/welfare/welfare_views.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"

namespace tavo {

WelfareCtrl::WelfareCtrl()
    : view_(std::make_unique<WelfareView>()),
      financing_view_(std::make_unique<CkBuyFinancingView>()),
      sign_tip_(std::make_unique<AddSignRewardTipsView>()),
      findres_tip_(std::make_unique<FindresTips>()) {
  RegisterProtocol(data_, &WelfareData::SetAddSignRewardMark);
  RegisterProtocol(data_, &WelfareData::SetOnlineRewardInfo);
  // Nothing is taken from this answer; it asks for the whole online info again, which then reaches
  // SetOnlineRewardInfo.
  RegisterProtocol<SCGetOnlineReward>([] { OnlineRewardInfoReq(); });
  RegisterProtocol<SCOnlineRewardResult>([] {});
  RegisterProtocol(data_, &WelfareData::SetFindResData);
  RegisterProtocol<SCSevenDaysLoadingGetInformation>([this](const SCSevenDaysLoadingGetInformation& message) {
    // The day count goes in first: SetLoginRewardFlag works out the red dot at once and compares
    // each day with it.
    login_data_.SetAddLoginTimes(message.add_up_days);
    login_data_.SetLoginRewardFlag(message.kind_number_rewards);
  });
  // A recharge can change the state of sign-in days, so they are worked out again.
  Bind(OtherEventType::TODAY_CHARGE_GOLD_CHANGE, [this] { data_.UpdateSignInData(); });
  Bind(OtherEventType::PASS_DAY, [this] {
    data_.UpdateSignInData();
    OnlineRewardInfoReq();
  });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { GetSevenDaysLoginRewardInfo(); });
  for (const char* name : {RemindName::SignInReward, RemindName::LoginReward, RemindName::OnlineReward}) {
    // Own ties the registration to this controller, whose this the callback captures.
    Own(RemindManager::Instance().RegisterCheckRemind(name, [this, name] { return GetRemindNum(name); }));
  }
}

// Defined here because the header only declares the view types, and the owning pointers need them
// complete to destroy them. The views go before the two models, in reverse order of declaration.
WelfareCtrl::~WelfareCtrl() = default;

void WelfareCtrl::EveryDaySignReq(int day) { Send(CSEveryDaySignReq{.sign_which_day = day}); }
void WelfareCtrl::GetAddDaysReward(int chest) { Send(CSGetAddDaysRewardsReq{.reward_index = chest}); }
void WelfareCtrl::OnlineRewardInfoReq() { Send(CSOnlineRewardInfo{}); }
void WelfareCtrl::GetOnlineReward(int index) { Send(CSGetOnlineReward{.index = index}); }
// The tavo:: is needed: inside the class the plain name means this method, not the message.
void WelfareCtrl::CSGetOnlineWeekReward() { Send(tavo::CSGetOnlineWeekReward{}); }
void WelfareCtrl::FindResGetReq(int value_type, int task_id) {
  Send(CSResourceRecoveryReq{.value_type = value_type, .task_id = task_id});
}
void WelfareCtrl::StartOnlineReward(int index) { Send(CSStartOnlineReward{.index = index}); }
void WelfareCtrl::GetOfflineExp(int index) { Send(CSGetOfflineExp{.index = index}); }
void WelfareCtrl::OnGetSerialNumberRewardsReq(const std::string& cd_key) {
  Send(CSGetSerialNumberRewardsReq{.cd_key = cd_key});
}
void WelfareCtrl::ConsumeRankReq(int index) { Send(CSConsumeRankReq{.index = index}); }

void WelfareCtrl::GetSevenDaysLoginRewardInfo() {
  // On a cross server the request is not sent, so the login data stays as it was.
  if (!IS_ON_CROSSSERVER) Send(CSGetSevenDaysLoginRewardInfo{});
}

void WelfareCtrl::GetSevenDaysLoadingRewardsReq(int day) { Send(CSGetSevenDaysLoadingRewardsReq{.days_id = day}); }

int WelfareCtrl::GetRemindNum(const std::string& remind_name) {
  if (!ViewDef("Welfare").CanOpen()) return 0;
  // The time is brought up to now before counting, so a step that has just run out is included
  // even when the page's timer is not running.
  if (remind_name == RemindName::OnlineReward) data_.AdvanceOnlineTime();
  return data_.GetRemindNum(remind_name);
}

void WelfareCtrl::OpenFindreTipItem(const Value& param) {
  ViewNode& tip = ViewDef("FindreTip");
  // Opened first, then given its data through the flush under the key "param".
  tip.Open();
  tip.Flush(0, "param", param);
}

void WelfareCtrl::SetDataWefare(const SignChestTip& data) { sign_tip_->SetViewData(data); }

}  // namespace tavo
