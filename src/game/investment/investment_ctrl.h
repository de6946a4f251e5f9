// The controller of the investment window's offers: their messages and requests, and the window with its pages.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/investment/investment_data.h"

namespace tavo {

class BaseView;

class InvestmentCtrl : public BaseController, public Singleton<InvestmentCtrl> {
 public:
  InvestmentCtrl();
  ~InvestmentCtrl();

  // 1 asks for the plan; 2 login-day, 3 VIP, 4 battle-power and 5 boss-kill rewards, by their index.
  static void RequestInvestmentInfo(int op_type, int award_index = 0);
  void SendGetRebateEveryDayInfo();
  void SendGetRebateEveryDayReward(int day);
  // 1 asks for the gifts, 2 takes gift index.
  static void SendLuxuryGifts(int op_type, int index = 0);
  static void SendGetOwnReward(int index);
  // 1 asks for the state, 2 takes a reward of a money type by its index.
  static void OneGoldRewardReq(int type, int money_type = 0, int money_index = 0);
  static void InfiniteReceive(int tier);
  static void BossInvestment(int type_id);

 private:
  void OnRecvMainRoleInfo();

  InvestmentData data_;
  std::unique_ptr<BaseView> view_;
  std::unique_ptr<BaseView> own_charge_;
};

}  // namespace tavo
