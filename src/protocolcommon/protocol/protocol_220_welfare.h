// System 220: welfare. The sign-in state (26, 83), the turntable (139, 212 / 82 / 216) and the mystery gift bag
// (139, 228 / 223) are pairs that the game server fixes; the rest are ours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// --- The daily sign-in

// The day of the 30-day cycle, the signed days (day d at bit d − 1) and the chests taken (chest i at bit i − 1).
struct SCEveryDaySignInfo : Protocol<SCEveryDaySignInfo, 26, 83> {
  int sign_in_days = 0;
  uint32_t sign_in_mark = 0;
  uint32_t add_sign_award_mark = 0;
  void Fields(auto& wire) { wire(U8(sign_in_days), sign_in_mark, add_sign_award_mark); }
};

// Signs today, or finds a past day back for the find-back price.
struct CSEveryDaySignReq : Protocol<CSEveryDaySignReq, 220, 1> {
  int sign_which_day = 0;
  void Fields(auto& wire) { wire(U8(sign_which_day)); }
};

// Takes accumulated-days chest 1 to 5.
struct CSGetAddDaysRewardsReq : Protocol<CSGetAddDaysRewardsReq, 220, 2> {
  int reward_index = 0;
  void Fields(auto& wire) { wire(U8(reward_index)); }
};

// --- The online time

struct OnlineRewardItemIndex {
  int item_index = 0;
  void Fields(auto& wire) { wire(U8(item_index)); }
};

// Row i of the day's rewards is claimed at bit i − 1 of online_reward_mark; row i of the accumulated ones at bit i − 1
// of online_all_sgin. Times are seconds.
struct SCOnlineRewardInfo : Protocol<SCOnlineRewardInfo, 220, 1> {
  uint32_t online_reward_mark = 0;
  std::vector<OnlineRewardItemIndex> reward_item_index_list;
  int64_t online_time = 0;
  int64_t online_all_time = 0;
  uint32_t online_all_sgin = 0;
  int64_t last_week_gold = 0;
  int64_t cur_week_gold = 0;
  void Fields(auto& wire) {
    wire(online_reward_mark, Counted<uint8_t>(reward_item_index_list), U32(online_time), U32(online_all_time),
         online_all_sgin, U32(last_week_gold), U32(cur_week_gold));
  }
};

// An online reward row was claimed.
struct SCGetOnlineReward : Protocol<SCGetOnlineReward, 220, 2> {};
struct SCOnlineRewardResult : Protocol<SCOnlineRewardResult, 220, 3> {};

struct CSOnlineRewardInfo : Protocol<CSOnlineRewardInfo, 220, 3> {};

// Claims row `index` of the day's online rewards.
struct CSGetOnlineReward : Protocol<CSGetOnlineReward, 220, 4> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

// Claims last week's online gold.
struct CSGetOnlineWeekReward : Protocol<CSGetOnlineWeekReward, 220, 5> {};

// --- Resource retrieval

struct RetrieveTask {
  int task_id = 0;
  int task_num = 0;  // times it can be retrieved
  void Fields(auto& wire) { wire(U8(task_id), U16(task_num)); }
};

struct SCRetrieveInfo : Protocol<SCRetrieveInfo, 220, 4> {
  std::vector<RetrieveTask> task_info;
  void Fields(auto& wire) { wire(Counted<uint8_t>(task_info)); }
};

// value_type: 1 one task for coins, 2 one task for gold, 3 all for coins, 4 all for gold; task_id only with 1 and 2.
struct CSResourceRecoveryReq : Protocol<CSResourceRecoveryReq, 220, 6> {
  int value_type = 0;
  int task_id = 0;
  void Fields(auto& wire) {
    wire(U8(value_type));
    if (value_type == 1 || value_type == 2) wire(U8(task_id));
  }
};

// --- Requests that the server knows and no screen sends

struct CSStartOnlineReward : Protocol<CSStartOnlineReward, 220, 7> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

struct CSGetOfflineExp : Protocol<CSGetOfflineExp, 220, 8> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

struct CSGetSerialNumberRewardsReq : Protocol<CSGetSerialNumberRewardsReq, 220, 9> {
  std::string cd_key;
  void Fields(auto& wire) { wire(cd_key); }
};

struct CSConsumeRankReq : Protocol<CSConsumeRankReq, 220, 10> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

// --- The seven-day login

// The state of one day: its login reward and its first-recharge reward, each 1 once taken.
struct SevenDayFlag {
  int login = 0;
  int recharge = 0;
  void Fields(auto& wire) { wire(U8(login), U8(recharge)); }
};

struct SCSevenDaysLoadingGetInformation : Protocol<SCSevenDaysLoadingGetInformation, 220, 5> {
  int add_up_days = 0;
  std::vector<SevenDayFlag> kind_number_rewards;  // day d at d − 1
  void Fields(auto& wire) { wire(U16(add_up_days), Counted<uint8_t>(kind_number_rewards)); }
};

struct CSGetSevenDaysLoginRewardInfo : Protocol<CSGetSevenDaysLoginRewardInfo, 220, 11> {};

// Takes day `days_id`'s login reward, or on that day itself its first-recharge reward.
struct CSGetSevenDaysLoadingRewardsReq : Protocol<CSGetSevenDaysLoadingRewardsReq, 220, 12> {
  int days_id = 0;
  void Fields(auto& wire) { wire(U8(days_id)); }
};

// --- The welfare turntable

struct TurnbelRecord {
  std::string name;
  int item_id = 0;
  void Fields(auto& wire) { wire(name, U32(item_id)); }
};

struct TurnbelRecords {
  std::vector<TurnbelRecord> list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(list)); }
};

// The whole state. Prize i has been won at bit i − 1 of `flag`; `award` is the prize just won.
struct TurnbelState {
  int64_t recharge_num = 0;
  int64_t recharge_score = 0;
  int64_t kill_boss_num = 0;
  int64_t kill_boss_score = 0;
  int64_t active_num = 0;
  int64_t active_score = 0;
  int64_t score = 0;
  uint32_t flag = 0;
  std::optional<TurnbelRecords> records;
  std::optional<int> award;
  void Fields(auto& wire) {
    wire(U32(recharge_num), U16(recharge_score), U16(kill_boss_num), U16(kill_boss_score), U16(active_num),
         U16(active_score), U16(score), flag, records);
    std::optional<uint8_t> prize = award ? std::optional<uint8_t>(static_cast<uint8_t>(*award)) : std::nullopt;
    wire(prize);
    award = prize ? std::optional<int>(*prize) : std::nullopt;
  }
};

struct SCWelfareTurnbelInfo : Protocol<SCWelfareTurnbelInfo, 139, 212> {
  TurnbelState state;
  void Fields(auto& wire) { wire(state); }
};

struct SCWelfareTurnbelChange : Protocol<SCWelfareTurnbelChange, 139, 82> {
  TurnbelState state;
  void Fields(auto& wire) { wire(state); }
};

// idx: 5 asks the state, 1 draws, 2 claims the boss task, 3 the recharge task, 4 the activity task.
struct CSWelfareTurnbelReq : Protocol<CSWelfareTurnbelReq, 139, 216> {
  int idx = 0;
  void Fields(auto& wire) { wire(U8(idx)); }
};

// --- The mystery gift bag

struct SCMysteryGiftBagInfo : Protocol<SCMysteryGiftBagInfo, 139, 228> {
  int type_id = 0;  // 0: no bag
  int grade = 0;
  int award_index = 0;
  int times_1 = 0;  // bought
  int times_2 = 0;  // allowed
  void Fields(auto& wire) { wire(U8(type_id), U8(grade), U8(award_index), U8(times_1), U8(times_2)); }
};

struct CSMysteryGiftBagBuyReq : Protocol<CSMysteryGiftBagBuyReq, 139, 223> {};

// --- The out-of-print packs

// Pack i has been bought at bit i − 1.
struct SCOutOfPrintInfo : Protocol<SCOutOfPrintInfo, 220, 6> {
  uint32_t buy_tag = 0;
  void Fields(auto& wire) { wire(buy_tag); }
};

struct CSOutOfPrintReq : Protocol<CSOutOfPrintReq, 220, 13> {
  int gear = 0;
  void Fields(auto& wire) { wire(U8(gear)); }
};

}  // namespace tavo
