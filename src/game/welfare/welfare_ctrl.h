// The controller of welfare: the sign-in, the online-time rewards, the weekly online gold, resource retrieval and the
// seven-day login with the server, and the welfare window, its chest tip, the financing notice and the retrieval tip.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "base/value.h"
#include "game/common/base_controller.h"
#include "game/welfare/login_reward_data.h"
#include "game/welfare/welfare_data.h"

namespace tavo {

class BaseView;
class AddSignRewardTipsView;

// What the chest tip shows.
struct SignChestTip {
  std::string desc;  // markup
  std::vector<Award> item_data;
  int item_index = 0;  // the chest, from 1
};

class WelfareCtrl : public BaseController, public Singleton<WelfareCtrl> {
 public:
  WelfareCtrl();
  ~WelfareCtrl();

  static void EveryDaySignReq(int day);
  static void GetAddDaysReward(int chest);
  static void OnlineRewardInfoReq();
  static void GetOnlineReward(int index);
  static void CSGetOnlineWeekReward();
  // 1 one task for coins, 2 one task for gold, 3 every task for coins, 4 every task for gold.
  void FindResGetReq(int value_type, int task_id = 0);
  static void StartOnlineReward(int index);
  static void GetOfflineExp(int index);
  static void OnGetSerialNumberRewardsReq(const std::string& cd_key);
  static void ConsumeRankReq(int index);
  static void GetSevenDaysLoginRewardInfo();
  static void GetSevenDaysLoadingRewardsReq(int day = 0);

  int GetRemindNum(const std::string& remind_name);
  // Opens the retrieval tip with {value_type, awards, count, unit price, task_id}.
  static void OpenFindreTipItem(const Value& param);
  // Hands a chest to its tip, which opens.
  void SetDataWefare(const SignChestTip& data);

 private:
  LoginRewardData login_data_;
  WelfareData data_;
  std::unique_ptr<BaseView> view_;
  std::unique_ptr<BaseView> financing_view_;
  std::unique_ptr<AddSignRewardTipsView> sign_tip_;
  std::unique_ptr<BaseView> findres_tip_;
};

}  // namespace tavo
