// The seven-day login: the login days counted, and for every day whether its login reward and its first-recharge
// reward were taken. It answers the seven-day page, the welfare window's dot and the seven-day tab's condition.
#pragma once

#include <vector>

#include "base/event.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"

namespace tavo {

class LoginRewardData : public EventProtocol, public Singleton<LoginRewardData> {
 public:
  static constexpr Event<> CHANGE_VIEW_DATA{"change_view_data"};

  LoginRewardData();

  void SetAddLoginTimes(int days) { add_login_times_ = days; }
  int GetAddLoginTimes() const { return add_login_times_; }
  // Stores the list, tells the page and the welfare window, and counts the red dot.
  void SetLoginRewardFlag(const std::vector<SevenDayFlag>& flags);

  // 0 not yet, 1 can be taken, 2 taken.
  int GetLoginRewardFlag(int day) const;
  // 2 taken (or no state), 3 missed, 4 not yet, 1 can be taken, 0 a recharge today is needed.
  int GetLoginRechargeFlag(int day) const;
  // The server's own pair of flags for a day, or null when it sent none.
  const SevenDayFlag* GetFlagPair(int day) const;
  // The first day whose login reward is not taken, come or not; 0 when all are.
  int GetLoginRewardCanGetIndex() const;
  // The first day whose login reward can be taken; 0 when none. The red dot's value.
  int GetRemindIndex() const;
  bool GetCanLqLoginRewar() const;
  int64_t GetLoginRewardMoney(int day) const;
  static std::vector<ItemDataWrapper> GetLoginRewardData(int day);
  static int GetLoginRewardEffect(int day);

 private:
  int add_login_times_ = 0;
  std::vector<SevenDayFlag> login_reward_flag_;
  Handle condition_;
};

}  // namespace tavo
