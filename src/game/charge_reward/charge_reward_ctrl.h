// The controller of the rewards of charging: their states after login and after every change of gold, their claims,
// their red dots, and the first charge, luxury gift, daily welfare and online-time card windows.
#pragma once

#include <memory>

#include "game/charge_reward/charge_reward_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class ChargeFirstView;
class FirstPayLuxuryGiftView;
class DailyWelfareView;
class ThousandCardView;

class ChargeRewardCtrl : public BaseController, public Singleton<ChargeRewardCtrl> {
 public:
  ChargeRewardCtrl();
  ~ChargeRewardCtrl();

  static void SendFirstChargeInfoReq();
  // Tier 2 to 4.
  static void SendGetFirstChargeAwardReq(int award_grade);
  // Today's day of tier 1.
  static void SendFirstChargeManyDays();
  static void SendChargeEveryDayInfoReq();
  static void SendGetChargeEveryDayAwardReq(int award_grade);
  static void SendGetChargeEveryDayTreasureReq(int award_grade = 0);
  // 1 today's free reward; 2 the reward of bought grade `rew_index`.
  static void SendDayRewardReq(int rew_type, int rew_index = 0);
  // The novice welfare chosen, counted from 1.
  static void SendNoviceRewardReq(int rew_index);
  static void SendGetFirstDayAwardReq(int charge_index, int rew_day);
  // The online-time reward of a row of OnlineTimeOnceAward.
  static void SendReceiveAwards(int sign_index);
  static void SendDailyWelfareReq(int grade);

 private:
  ChargeRewardData data_;
  std::unique_ptr<ChargeFirstView> charge_first_view_;
  std::unique_ptr<FirstPayLuxuryGiftView> luxury_view_;
  std::unique_ptr<DailyWelfareView> daily_welfare_view_;
  std::unique_ptr<ThousandCardView> thousand_card_view_;
};

}  // namespace tavo
