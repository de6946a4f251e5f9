// What the pages of the event activities read of the store: daily login and sign-in rewards, the daily notice, boss
// kills, the growth competitions with the role's own progress, the ranking with rewards and the red packets. Nothing
// is sent; a missing configuration gives nothing or an empty list.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/value.h"
#include "config/award.h"
#include "game/activity_brilliant/act_id.h"
#include "game/common/red_packets.h"

namespace tavo {

// A day of the daily login.
struct LoginDayRow {
  Value cfg;
  int index = 0;
  int sign = 0;
  bool has_sign = true;  // false while the record has no `sign`: the page then offers no claim
};

// A day of the login sign-in.
struct SignInDay {
  int dl_day = 0;
  int is_lq = 0;
  std::vector<Award> award;
};

// A group of the classic bosses: the kill flag of each boss and the group reward's mark.
struct BossGroup {
  std::vector<int> killed;
  int boss_num = 0;
  int awake_sign = 0;
};

// A reward row of a growth competition, with the role's own values.
struct CompetitionRow {
  Value cfg;
  int index = 0;
  int act_id = 0;
  int64_t condition_1 = 0;
  int64_t condition_2 = 0;
  int receive_count = 0;
  int sign = 0;
  bool has_sign = true;  // false when the record has no `sign`: the pages then show no claim and no stamp
  // Reached by both values, still to be taken, and not claimed.
  bool Reached() const;
  bool Claimable() const;
};

// A place of the ranking with rewards.
struct GmhdRow {
  int index = 0;
  std::string name;
  int64_t cz_money = 0;
  int64_t money = 0;
  std::vector<Award> award;
};

namespace ActEventQueries {

// --- Login, sign-in and notices.
std::optional<std::vector<LoginDayRow>> GetDengluRewardList();
// The day the login page opens on: from the start day's midnight, at most the last day.
int GetDengluOpenDay();
std::vector<SignInDay> GetDLJSData();
int GetDLJSRewardSign(int k);
int GetDLJSRewardIndex();
// Days outside 1 to 30 count as claimed.
bool GetNoticeActRecSign(int day);
std::string GetGGRecord();

// --- Boss kills.
std::vector<BossGroup> GetBossKillList();
std::vector<std::string> GetBossNameTypeList();
const Value& GetBossGrades(int indx);
const Value& GetBossKilldataByIndex(int indx);
std::optional<std::string> GetBossModBossTipsByIndex(int indx);
std::string GetBossViewStrByIndex(int indx);

// --- Growth competitions and rankings.
std::vector<std::string> GetJingJiCollNameList();
std::vector<CompetitionRow> GetJingJiGearList(int act_id, bool sort);
std::pair<int64_t, int64_t> GetJingJiGearConditions(int act_id);
std::pair<int64_t, int64_t> GetJingJiGearValue(int act_id, const Value& row);
const Value& GetJingJiRankingList(int act_id);
std::vector<GmhdRow> GetGMHDData();

// --- Red packets.
int64_t GetRedPacketIntegral();
std::optional<std::vector<RedPacketRecord>> GetRedPacketRrecord();

}  // namespace ActEventQueries
}  // namespace tavo
