// The state of the welfare window: the daily sign-in over a 30-day cycle with its find-back and five chests, the
// online-time rewards of the day, the accumulated online rewards of the thousand-card window and its HUD countdown,
// the weekly online gold, the resource-retrieval list and the reminder counts of the welfare tabs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/claim_flags.h"
#include "base/event.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "config/operator_cfg.h"
#include "config/welfare_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct SCEveryDaySignInfo;
struct SCOnlineRewardInfo;
struct SCRetrieveInfo;

namespace RemindName {
inline constexpr char SignInReward[] = "SignInReward";
inline constexpr char LoginReward[] = "LoginReward";
inline constexpr char OnlineReward[] = "OnlineReward";
inline constexpr char ThousandCard[] = "ThousandCard";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char ThousandCardCanLQ[] = "ThousandCardCanLQ";
inline constexpr char LoginReward[] = "LoginReward";
}  // namespace GameCondType

inline constexpr int SIGN_IN_ADD_REWARD_MAX_INDEX = 5;

enum class SIGN_IN_STATUS {
  SIGN_IN = 0,     // today, not signed yet
  ALREADYGET = 1,  // signed
  BACK = 2,        // a past day not signed: it can be found back
  WAIT = 3,        // a later day
  AGAIN = 4,
  V1 = 5,
  V2 = 6,
  V3 = 7,
  V1_BACK = 8,
  V2_BACK = 9,
  V3_BACK = 10,
};

// One day of the cycle that has a reward row.
struct SignInCell {
  int day = 0;
  int mult = 0;
  int sviplv = 0;
  std::optional<ItemDataWrapper> itemvo;  // the day's prize
  SIGN_IN_STATUS status = SIGN_IN_STATUS::WAIT;
};

struct SignInState {
  int cur_day = 1;
  int month_total_day = 30;
  int sign_in_times = 0;  // cells signed
  ClaimFlags sign_award_mark;
  ClaimFlags add_sign_reward_mark;
  std::vector<SignInCell> day_datas;
};

// A row of the day's online rewards.
struct OnlineDrawRow {
  int index = 0;  // from 1
  int64_t online = 0;
  int64_t left_time = 0;
  bool is_receive = false;
  int item_index = 1;
  bool try_change = false;
};

struct OnlineInfo {
  int64_t online_time = 0;      // for the day's rewards
  int64_t online_all_time = 0;  // for the accumulated rewards
  double set_now_time = 0;
  ClaimFlags online_reward_mark;
  uint32_t online_all_sgin = 0;
  int64_t last_week_gold = 0;
  int64_t cur_week_gold = 0;
  std::vector<OnlineDrawRow> draw_data;
};

// A row of the accumulated online rewards.
struct OnlineAwardRow {
  std::vector<Award> awards;
  int sign = 0;  // 1 once taken
};

struct FindResRow {
  int task_id = 0;
  int task_num = 0;
  std::string task_name;
  int64_t yb_find_num = 0;  // coins for one retrieval
  int64_t zs_find_num = 0;  // gold for one retrieval
};

struct FindResAward {
  int type = 0;
  int item_id = 0;
  int is_bind = 0;
  int64_t num = 0;
};

class WelfareData : public BaseData, public Singleton<WelfareData> {
 public:
  static constexpr Event<const std::vector<SignInCell>&, int> DAILY_SIGN_IN_DATA_CHANGE{"daily_sign_in_data_change"};
  static constexpr Event<bool> DAILY_SIGN_IN_HAVEREWARD{"daily_sign_in_havereward"};
  static constexpr Event<> ONLINE_REWARD_RESULT{"online_reward_result"};
  static constexpr Event<bool> ONLINE_HAVEREWARD{"online_havereward"};
  static constexpr Event<int> LOGIN_HAVEREWARD{"login_havereward"};
  static constexpr Event<> FINDRES_COUNT{"FINDRES_COUNT"};

  WelfareData();
  ~WelfareData();

  // The game notice, which login fetches. It lasts for one run of the client: a restart starts empty and fetches it
  // again.
  std::string AfficheContent;
  // The update notes that the package carries for this channel; an empty record when it has none.
  static UpdateNoticeAuto::Notice GetUpdateAfficheCfg();

  // --- The sign-in
  const SignInState& GetSignInData() const { return sign_in_data_; }
  // Recomputes the cells and the reminder; answers whether something can be taken.
  bool UpdateSignInData();
  void SetAddSignRewardMark(const SCEveryDaySignInfo& message);
  // The cells of the days that have rows, in day order, with their states.
  static std::vector<SignInCell> BuildSignInCells(const std::map<int, SignInDayRow>& rows, int cur_day,
                                                  const ClaimFlags& signs);
  bool IsAddSignReward(int chest) const { return sign_in_data_.add_sign_reward_mark.Has(chest); }
  static const EveryDayCheckTable& GetSignInConfig();
  static std::vector<SignInChest> GetAccumulatedDaysAward();
  static int64_t GetSignInFindCost();

  // --- The day's online rewards
  const OnlineInfo& GetOnlineInfo() const { return online_info_; }
  void SetOnlineRewardInfo(const SCOnlineRewardInfo& message);
  // Brings both online times up to the game clock; answers the rows whose time left changed.
  std::vector<int> AdvanceOnlineTime();
  bool IsOnlineRewardReceive(int row) const { return online_info_.online_reward_mark.Has(row); }
  bool GetOnlineState();
  static const std::vector<OnlineTimeRow>& GetOnlineAwardCfg();
  // The HUD countdown's text: the time to the first accumulated threshold above the online time; "" past the last.
  const std::string& GetHudCountdownText() const { return hud_text_; }

  // --- The accumulated online rewards
  static bool GetCanReceiveOnline();
  static std::vector<OnlineAwardRow> GetOnlineAwards();
  static std::vector<int64_t> GetOnlineOnlineTime();
  // The role's accumulated online seconds, `online_all_time`.
  static int64_t GetOnlineRewardInfo();
  // The same advance on the model, when there is one; answers the rows whose time left changed.
  static std::vector<int> FlushOnlineTime();
  static int GetOnlineRemindNum();
  // The seconds from `total` to the first threshold strictly above it; none past the last.
  static std::optional<int64_t> NextOnlineThreshold(const std::vector<int64_t>& thresholds, int64_t total);

  // --- Retrieval
  void SetFindResData(const SCRetrieveInfo& message);
  const std::vector<FindResRow>& GetFindResList() const { return findres_list_; }
  static std::vector<FindResAward> GetTaskConfigAward(int task_id);

  // --- Reminders
  void SetRemindData(const std::string& name, int count);
  int GetRemindNum(const std::string& name) const;

 private:
  void SetOnlineTimer();
  void EnsureHudText();

  SignInState sign_in_data_;
  int sign_messages_ = 0;        // sign-in messages so far
  int shown_sign_message_ = -1;  // the message whose cells went out last
  OnlineInfo online_info_;
  std::vector<FindResRow> findres_list_;
  std::map<std::string, int, std::less<>> remind_num_list_;
  std::weak_ptr<class XText> hud_label_;
  std::string hud_text_;
  Handle countdown_;
};

}  // namespace tavo
