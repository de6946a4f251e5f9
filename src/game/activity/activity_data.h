// The daily activities: their schedule for today, which one the role is in and what the server says of it (its panel,
// ranking, score, inspires and time left), and the escort of a cart.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "config/daily_activity_cfg.h"
#include "game/common/base_data.h"
#include "game/common/hud_tips.h"
#include "protocolcommon/item_record.h"

namespace tavo {

namespace RemindName {
inline constexpr char DailyActivity[] = "DailyActivity";
}  // namespace RemindName

// The HUD's invitation icon DAILY_ACT_n of activity n; none where the HUD has no such kind.
std::optional<MAINUI_TIP_TYPE> DailyActTipType(int n);

// One daily range of one activity, as the list and the reminders show it.
struct ScheduleEntry {
  int type = 0;                // the activity
  std::vector<int> wdays;      // its weekdays, 1 Monday to 7 Sunday; a first 0 is every day
  std::string time_str;        // "20:0-21:0"
  int open_time = 0;           // the start in seconds of the day
  int end_time = 0;            // the end in seconds of the day
  bool is_open = false;        // the time of day lies in the range (after its first 30 seconds)
  bool is_over = false;        // the range has ended
  bool is_open_today = false;  // the activity runs on today's weekday
  bool IsRunning() const { return is_open_today && is_open; }
  // The range as a clock reads it, "20:00-21:00".
  std::string TimeText() const;
};

// A row of a boss or camp ranking. For the guild boss `id` is the guild's.
struct ActivityRankRow {
  int64_t id = 0;
  std::string name;
  int64_t score = 0;
};

struct ActivityRankingData {
  std::vector<ActivityRankRow> rakning_list;
  int ranking_count = 0;
  std::optional<int64_t> my_score;
  int world_boss_die = 0;  // 1 while the players wait to be sent out after the world boss's death
  int guild_boss_die = 0;
};

// The time left of a boss or camp activity: seconds when it came, and the game clock then.
struct ActivityLeftTime {
  double act_left_time = 0;
  double set_act_left_time = 0;
  double SecondsLeft() const;
};

// What the info panel of an activity shows.
struct ActivityPanelRecord {
  std::string title;          // a HUD picture; empty for the activities that show no title
  std::string total_revenue;  // rich text
  double act_left_time = 0;
  double left_time = 0;  // the second countdown: the next wave, or the siege's hold
  std::string wave_num;
  std::string guild_name;
  int state = 0;     // the escort's insurance
  int award_id = 0;  // the cart's entry of tBiaoche, from 1
};

// The escort's cart as its panel line shows it.
struct ActivityCarInfo {
  std::string text;  // a pattern of colour, hit points and most hit points
  int max_hp = 0;
  std::string car_name;
  int state = 0;
};

struct SCRefreActivityData;
struct SCUpdateBossRanking;

class ActivityData : public BaseData, public Singleton<ActivityData> {
 public:
  static constexpr Event<> RANKING_DATA_CHANGE{"ranking_data_change"};
  static constexpr Event<> MY_SCORE_CHANGE{"my_score_change"};
  static constexpr Event<> BOSS_INSPIRE_TIMES_CHANGE{"boss_inspire_times_change"};
  // An activity's panel record has come (the info panel draws it), and the seconds of a leave.
  static constexpr Event<int, const ActivityPanelRecord&> TASK_DATA{"task_data"};
  static constexpr Event<int> TASK_LEAVE{"task_leave"};

  ActivityData() = default;
  ~ActivityData();

  // --- The schedule: computed anew on every call, for the server's time now.

  // Every range of every activity that the role's level lists, most pressing first.
  static std::vector<ScheduleEntry> AllActivitiesOpenTimeCfg();
  // The same for a level and a moment (unix seconds), for the tests and the sandbox's calendar.
  static std::vector<ScheduleEntry> AllActivitiesOpenTimeCfg(int level, double now);
  static void SortActivityList(std::vector<ScheduleEntry>& list, double now);
  static bool IsTodayOpen(const ScheduleEntry& entry, double now);
  // "21:0" gives 75600. An hour of 0 counts as 24 when `is_end`: "0:0" ends the day.
  static int GetDayTimeByStr(std::string_view text, bool is_end = false);
  // Some range of the activity lies around now, whatever the weekday.
  static bool IsSomeActOpenNow(int type);
  // The activity's row, null for an unknown one.
  static const DailyActivityConfig* GetOneTypeActivityCfg(int type);
  // The reward items of an activity, in the order of its `rewardicon` marks; none for an unknown type.
  static std::vector<ItemDataWrapper> GetOneTypeActivityAwardCfg(int type);

  // --- The activity that the role is in.

  void SetActData(const SCRefreActivityData& message);
  // The activity that the role is in, or none.
  static std::optional<int> GetActivityID() { return Find() ? Find()->act_id_ : std::nullopt; }
  void ExitActivity();
  // Empty outside the boss activities; the empty record is not kept.
  static ActivityRankingData GetRankingData() {
    return Find() && Find()->ranking_ ? *Find()->ranking_ : ActivityRankingData{};
  }
  bool HasRankingData() const { return ranking_.has_value(); }
  ActivityRankingData& RankingData();
  void UpdateBossRanking(int ranking_count, std::vector<ActivityRankRow> list);
  void SetWorldBossMyScore(int64_t score);
  static int64_t GetWorldBossMyScore();
  void SetBossInspireTimes(int act_id, int inspire_times);
  static int GetBossInspireTimes(int act_id);
  static ActivityLeftTime GetActLeftTime() { return Find() ? Find()->left_time_ : ActivityLeftTime{}; }
  static int GetActBossOrder() { return Find() ? Find()->boss_order_ : 1; }
  static const ActivityCarInfo& GetCarInfo() { return Instance().car_info_; }

  // The scene of an activity that has a scene of its own, or of a camp activity.
  static bool IsInActivityScene(int scene_id);
  static bool IsInZhenyingActivityScene(int scene_id);
  // One of the escort's DartsSceneId.
  static bool IsInEscortActivityScene(int scene_id);

  // --- The escort.

  // Fires ENTER_ESCORT_VALID when the state becomes 1.
  void SetEscortState(int state);
  static int GetEscortState() { return Find() ? Find()->escort_state_ : 0; }
  static bool IsEscort() { return GetEscortState() == 1; }
  static bool IsEscorting() { return GetEscortState() != 0; }
  static bool IsAutoYabiao() { return Find() && Find()->is_auto_yabiao_; }
  void SetAutoYabiao(bool on);

 private:
  void OnGuildBoss(const SCRefreActivityData& message);
  void OnCamp(const SCRefreActivityData& message);
  void OpenRankingPanels(bool guild_boss);

  std::optional<int> act_id_;
  std::optional<ActivityRankingData> ranking_;
  std::map<int, int> inspir_list_;
  ActivityLeftTime left_time_;
  int boss_order_ = 1;
  ActivityCarInfo car_info_;
  Handle hide_tips_;
  int escort_state_ = 0;
  bool is_auto_yabiao_ = false;
};

}  // namespace tavo
