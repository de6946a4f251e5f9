/*
 * Turns the configured rows of the daily activities into today's sorted ranges, and the server's
 * messages into what the HUD panels show. For the schedule, one entry is built per configured
 * range, then SortActivityList fills in its times and flags before ordering. For the activity that
 * the role is in, SetActData remembers the id and either dispatches a panel record or, for the
 * guild boss and the camp battle, stores ranking and time left and opens the ranking panels.
 * ExitActivity ends that state. The escort's two flags are kept apart from it and announce their
 * own changes.
 */
#include "game/activity/activity_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "config/daily_activity_cfg.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_strings.h"
#include "game/common/color.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_tracker.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_248_activity.h"

namespace tavo {
namespace {

constexpr int kOpenGraceSeconds = 30;  // the first seconds of a range do not count as open yet

// Each key pairs an activity with the config field that holds its scene, because the rows keep it
// under different names. A missing row or an unset field matches no scene.
bool IsSceneOf(int scene_id, std::initializer_list<std::pair<int, std::optional<int> DailyActivityConfig::*>> keys) {
  const auto& rows = Config(StdActivityCfg);
  return std::ranges::any_of(keys, [&](const auto& key) {
    const auto* row = FindIn(rows, key.first);
    return row && row->*key.second && *(row->*key.second) == scene_id;
  });
}

// Does not pad: 20 and 0 give "20:0". GetDayTimeByStr reads that form back, and ClockText pads it
// for display.
std::string TwoNumbers(int hour, int minute) { return std::to_string(hour) + ":" + std::to_string(minute); }

// "20:0" as "20:00"; a text that is no time stays as it is.
std::string ClockText(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ":");
  const std::optional<int> hour = parts.size() == 2 ? ToInt(parts[0]) : std::nullopt;
  const std::optional<int> minute = parts.size() == 2 ? ToInt(parts[1]) : std::nullopt;
  return hour && minute ? Format("%02d:%02d", *hour, *minute) : std::string(text);
}

// Sunday counts as 7.
int Weekday(const Date& date) { return date.weekday == 0 ? 7 : date.weekday; }

// 20:01:05 gives (20 * 60 + 1) * 60 + 5 = 72065, the same scale as open_time and end_time.
int SecondsOfDay(const Date& date) { return (date.hour * 60 + date.min) * 60 + date.sec; }

}  // namespace

// The pairs are written out, so nothing here depends on the enum's values being consecutive. A
// number outside 1 to 11 gives none.
std::optional<MAINUI_TIP_TYPE> DailyActTipType(int n) {
  static constexpr std::pair<int, MAINUI_TIP_TYPE> kTypes[] = {
      {1, MAINUI_TIP_TYPE::DAILY_ACT_1},   {2, MAINUI_TIP_TYPE::DAILY_ACT_2},   {3, MAINUI_TIP_TYPE::DAILY_ACT_3},
      {4, MAINUI_TIP_TYPE::DAILY_ACT_4},   {5, MAINUI_TIP_TYPE::DAILY_ACT_5},   {6, MAINUI_TIP_TYPE::DAILY_ACT_6},
      {7, MAINUI_TIP_TYPE::DAILY_ACT_7},   {8, MAINUI_TIP_TYPE::DAILY_ACT_8},   {9, MAINUI_TIP_TYPE::DAILY_ACT_9},
      {10, MAINUI_TIP_TYPE::DAILY_ACT_10}, {11, MAINUI_TIP_TYPE::DAILY_ACT_11},
  };
  for (const auto& [number, type] : kTypes)
    if (number == n) return type;
  return std::nullopt;
}

// Adds the seconds received to the clock at their arrival and takes off the clock now: 300
// received at 1000 and read at 1120 leave 180. It stops at 0 once the time has run out.
double ActivityLeftTime::SecondsLeft() const {
  return std::max(act_left_time + set_act_left_time - Status::NowTime, 0.0);
}

// --- The schedule.

std::string ScheduleEntry::TimeText() const {
  // Only a text with exactly one dash is reformatted; anything else is shown as configured.
  const std::vector<std::string> range = Split(time_str, "-");
  if (range.size() != 2) return time_str;
  return ClockText(range[0]) + "-" + ClockText(range[1]);
}

// Missing or unreadable parts count as 0, so "21:30" gives (21 * 60 + 30) * 60 = 77400 and "21"
// gives 75600. An empty text returns 0 before the rule for ends applies, so an absent end is 0 and
// not 86400.
int ActivityData::GetDayTimeByStr(std::string_view text, bool is_end) {
  if (text.empty()) return 0;
  const std::vector<std::string> parts = Split(text, ":");
  int hour = parts.empty() ? 0 : ToInt(parts[0]).value_or(0);
  const int minute = parts.size() > 1 ? ToInt(parts[1]).value_or(0) : 0;
  // 0 o'clock read as 24 only ends a range: a range that starts at midnight is open from midnight.
  if (hour <= 0 && is_end) hour = 24;
  return (hour * 60 + minute) * 60;
}

// An entry without weekdays runs on no day. Weekday turns Sunday into 7 to match the numbering of
// wdays.
bool ActivityData::IsTodayOpen(const ScheduleEntry& entry, double now) {
  if (entry.wdays.empty()) return false;
  if (entry.wdays.front() == 0) return true;
  const int today = Weekday(ToDate(Truncate(now)));
  return std::ranges::find(entry.wdays, today) != entry.wdays.end();
}

// Overwrites the times and flags of each entry before sorting, so callers need to supply only
// type, wdays and time_str.
void ActivityData::SortActivityList(std::vector<ScheduleEntry>& list, double now) {
  const int seconds = SecondsOfDay(ToDate(Truncate(now)));
  for (ScheduleEntry& entry : list) {
    const std::vector<std::string> range = Split(entry.time_str, "-");
    entry.open_time = GetDayTimeByStr(range.empty() ? "" : range[0]);
    entry.end_time = GetDayTimeByStr(range.size() > 1 ? range[1] : "", true);
    // The siege's flags come from its own data instead of its configured range and `now`; a flag
    // that is not known counts as false. Its open_time is still the configured one and takes part
    // in the sorting.
    if (entry.type == DAILY_ACTIVITY_TYPE::GONG_CHENG) {
      const auto [on, over] = WangChengZhengBaData::GetIsNowGCOpen(false);
      entry.is_open = on.value_or(false);
      entry.is_over = over.value_or(false);
      entry.is_open_today = WangChengZhengBaData::GetIsTodayGC();
      continue;
    }
    // For 20:00-21:00 this holds from 72030 to 75599. An end of "0:0" became 86400, so such a
    // range stays open through the last second of the day.
    entry.is_open = entry.open_time + kOpenGraceSeconds <= seconds && seconds < entry.end_time;
    entry.is_over = entry.end_time < seconds;
    entry.is_open_today = IsTodayOpen(entry, now);
  }
  // Points that a earns against b; the sort compares them with what b earns against a. Running
  // today (10000) outweighs being open (1000), which outweighs the rest. Of two open ranges the
  // later start leads: starts at 72000 and 73800 earn 10 and 100. Of two closed ones, a range not
  // yet over comes first, then the earlier start.
  const auto weight = [](const ScheduleEntry& a, const ScheduleEntry& b) {
    int w = 0;
    if (a.is_open_today > b.is_open_today) w += 10000;
    if (a.is_open > b.is_open) w += 1000;
    if (a.is_open && b.is_open && a.open_time > b.open_time) w += 100;
    if (a.is_over < b.is_over) w += 100;
    if (a.open_time < b.open_time) w += 10;
    return w;
  };
  // Entries with equal points keep the order in which they were listed.
  std::ranges::stable_sort(list,
                           [&](const ScheduleEntry& a, const ScheduleEntry& b) { return weight(a, b) > weight(b, a); });
}

// An activity with two ranges gives two entries that share its weekdays. A row without a level is
// listed for every role, and a range of fewer than four numbers is skipped.
std::vector<ScheduleEntry> ActivityData::AllActivitiesOpenTimeCfg(int level, double now) {
  std::vector<ScheduleEntry> list;
  for (const auto& [type, row] : Config(StdActivityCfg)) {
    if (row.level && *row.level > level) continue;
    for (const std::vector<int>& range : row.tOpenTime.times) {
      if (range.size() < 4) continue;
      // {20, 0, 21, 0} becomes "20:0-21:0", which SortActivityList splits again to get the
      // seconds.
      list.push_back({.type = type,
                      .wdays = row.tOpenTime.weeks,
                      .time_str = TwoNumbers(range[0], range[1]) + "-" + TwoNumbers(range[2], range[3])});
    }
  }
  SortActivityList(list, now);
  return list;
}

std::vector<ScheduleEntry> ActivityData::AllActivitiesOpenTimeCfg() {
  return AllActivitiesOpenTimeCfg(RoleData::Instance().GetLevel(), TimeCtrl::GetServerTime());
}

// Searches the list made for the role's level, so an activity above that level counts as closed
// even during its hours. Each call builds and sorts the whole list.
bool ActivityData::IsSomeActOpenNow(int type) {
  const auto list = AllActivitiesOpenTimeCfg();
  return std::ranges::any_of(list, [&](const ScheduleEntry& entry) { return entry.type == type && entry.is_open; });
}

const DailyActivityConfig* ActivityData::GetOneTypeActivityCfg(int type) {
  return FindIn(Config(StdActivityCfg), type);
}

// Plain text between the marks, and marks that lack a third field, are passed over. Field 2 is the
// item and field 3 its number; the items are given as not bound.
std::vector<ItemDataWrapper> ActivityData::GetOneTypeActivityAwardCfg(int type) {
  const auto* row = GetOneTypeActivityCfg(type);
  std::vector<ItemDataWrapper> items;
  if (!row) return items;
  for (const RichTextUtil::Piece& piece : RichTextUtil::Parse2Table(row->rewardicon)) {
    const auto* mark = std::get_if<Mark>(&piece);
    if (!mark || !mark->Has(3)) continue;
    items.push_back({.item_id = mark->Int(2), .num = mark->Int(3), .is_bind = 0});
  }
  return items;
}

// --- The activity that the role is in.

void ActivityData::SetActData(const SCRefreActivityData& message) {
  using namespace DAILY_ACTIVITY_TYPE;
  // Set before the dispatches below, so a listener that asks GetActivityID already gets the new
  // activity. It is also set for activities that show nothing here.
  act_id_ = message.act_id;
  // May be null. The cases below either show nothing then or fall back to 0 and empty texts.
  const DailyActivityConfig* row = GetOneTypeActivityCfg(message.act_id);
  const auto show = [&](const ActivityPanelRecord& record) { DispatchEvent(TASK_DATA, message.act_id, record); };
  switch (message.act_id) {
    case BI_GUAN:
    case MO_BAI:
      if (row)
        show({.title = "activity_9",
              .total_revenue = message.total_revenue,
              .act_left_time = double(message.act_left_time)});
      break;
    case DUO_BAO_QI_BING:
      show({.title = "activity_9",
            .total_revenue = message.total_revenue,
            .act_left_time = double(message.act_left_time)});
      break;
    case WULIN_ZHENG_BA: {
      // 0 stands for no title, and the item's name is then left empty.
      const int title = row && !row->awardsMasterTitle.empty() ? row->awardsMasterTitle.front().id : 0;
      show({.title = "activity_10",
            .total_revenue = Format(Language::Activity::WulinAward, row && row->awardsYb ? *row->awardsYb : 0,
                                    title ? ItemData::GetItemName(title) : std::string()),
            .act_left_time = message.values.empty() ? 0.0 : double(message.values[0])});
      break;
    }
    case HANG_HUI: {
      if (!row || message.values.empty()) break;
      // Steps count from 1: step 3 shows the picture "activity_guild_3" and the text of awards[2].
      // A step outside the awards leaves the text empty.
      const int step = message.values[0];
      const auto* award = FindAt(row->awards, step - 1);
      show({.title = "activity_guild_" + std::to_string(step),
            .total_revenue = award ? award->desc : std::string(),
            .act_left_time = message.values.size() > 1 ? double(message.values[1]) : 0.0});
      break;
    }
    case YUAN_BAO:
      show({.act_left_time = double(message.act_left_time),
            .left_time = double(message.left_time),
            .wave_num = std::to_string(message.wave_num) + Language::Activity::Wave});
      break;
    case GONG_CHENG:
      show({.act_left_time = double(message.act_left_time),
            .left_time = double(message.ensure_left_time),
            .guild_name = message.guild_name.empty() ? Language::Activity::NoGuild : message.guild_name});
      break;
    case YA_SONG: {
      // Runs on every refresh of the escort, so a new message also starts the following again.
      ActivityCtrl::StartAutoEscort();
      const auto* times = FindAt(Language::Activity::CarTimes, message.is_double);
      // Keeps only the cart's prefix and name. The hit points are added for the record below,
      // where max_hp fills both numbers, so the line starts with a full cart.
      car_info_ = {.text = std::string(times ? *times : "") + RichTextUtil::Plain(message.car_name),
                   .max_hp = message.max_hp,
                   .car_name = message.car_name,
                   .state = message.is_buy_insure};
      show({.total_revenue =
                car_info_.text + Format(Language::Activity::CarHp, COLORSTR::WHITE, message.max_hp, message.max_hp),
            .act_left_time = double(message.esc_left_time),
            .state = message.is_buy_insure,
            .award_id = message.award_id});
      break;
    }
    case HANG_HUI_BOSS: OnGuildBoss(message); break;
    case ZHEN_YING: OnCamp(message); break;
    default: break;
  }
}

namespace {

// Builds a fresh record, so my_score is unset unless the message brings it, and both death flags
// return to 0.
ActivityRankingData RankingOf(const SCRefreActivityData& message) {
  ActivityRankingData data;
  if (!message.ranking) return data;
  data.ranking_count = message.ranking->ranking_count;
  for (const ActRankingRow& row : message.ranking->rakning_list)
    data.rakning_list.push_back({.id = row.id, .name = row.name, .score = row.score});
  data.my_score = message.ranking->my_score;
  return data;
}

}  // namespace

// Everything is stored before the panels open, so they can read it while opening. The closing
// event reaches those already open from an earlier message.
void ActivityData::OnGuildBoss(const SCRefreActivityData& message) {
  ranking_ = RankingOf(message);
  left_time_ = ActivityLeftTime{.act_left_time = double(message.act_left_time), .set_act_left_time = Status::NowTime};
  // An order of 0 or less is taken as the first boss, the same value that GetActBossOrder gives
  // without data.
  boss_order_ = message.boss_order > 0 ? message.boss_order : 1;
  SetBossInspireTimes(message.act_id, message.inspire_times);
  OpenRankingPanels(true);
  DispatchEvent(RANKING_DATA_CHANGE);
}

void ActivityData::OnCamp(const SCRefreActivityData& message) {
  ranking_ = RankingOf(message);
  left_time_ = ActivityLeftTime{.act_left_time = double(message.act_left_time), .set_act_left_time = Status::NowTime};
  OpenRankingPanels(false);
  DispatchEvent(RANKING_DATA_CHANGE);
}

// Called on every refresh; the check on ActRanking keeps panels that are already up from being
// opened again.
void ActivityData::OpenRankingPanels(bool guild_boss) {
  if (ViewDef("ActRanking").IsOpen()) return;
  hide_tips_ =
      GlobalTimerQuest().AddDelayTimer([] { GlobalEventSystem().Fire(MainUIEventType::SET_TIPS_UI_VIS, false); }, 0);
  // ExitActivity fires the opposite when the role leaves.
  if (guild_boss) GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::optional<bool>(true));
  ViewDef("ActRanking").Open();
  if (guild_boss) {
    ViewDef("ActBossInspire").Open();
    ViewDef("ActGuildBoss").Open();
  } else {
    ViewDef("ActZhenYing").Open();
  }
}

// Can be called without an activity: it then only fires the target head event. The world boss is
// also among those that keep their records.
void ActivityData::ExitActivity() {
  // Only the activities with an info panel forget their records; the guild boss and the camp battle keep theirs.
  if (act_id_ && *act_id_ != DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS && *act_id_ != DAILY_ACTIVITY_TYPE::ZHEN_YING &&
      *act_id_ != DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS) {
    // Dispatched before the records are cleared and the id is reset, so listeners can still read
    // both.
    DispatchEvent(TASK_LEAVE, *act_id_);
    car_info_ = {};
    ranking_.reset();
  }
  act_id_.reset();
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::optional<bool>(false));
}

// Creates the record when there is none, after which HasRankingData is true. Use GetRankingData
// for reading, as it creates nothing.
ActivityRankingData& ActivityData::RankingData() {
  if (!ranking_) ranking_.emplace();
  return *ranking_;
}

// Replaces the rows and the count but leaves my_score and the death flags. The count is the
// caller's and need not equal the number of rows.
void ActivityData::UpdateBossRanking(int ranking_count, std::vector<ActivityRankRow> list) {
  ActivityRankingData& data = RankingData();
  data.ranking_count = ranking_count;
  data.rakning_list = std::move(list);
  DispatchEvent(RANKING_DATA_CHANGE);
}

void ActivityData::SetWorldBossMyScore(int64_t score) {
  RankingData().my_score = score;
  DispatchEvent(MY_SCORE_CHANGE);
}

int64_t ActivityData::GetWorldBossMyScore() { return GetRankingData().my_score.value_or(0); }

// Replaces the whole map, so only the latest activity keeps a count: after (5, 3) and then (6, 1),
// asking for 5 gives 0.
void ActivityData::SetBossInspireTimes(int act_id, int inspire_times) {
  inspir_list_ = {{act_id, inspire_times}};
  DispatchEvent(BOSS_INSPIRE_TIMES_CHANGE);
}

int ActivityData::GetBossInspireTimes(int act_id) {
  if (!Find()) return 0;
  const int* times = FindIn(Find()->inspir_list_, act_id);
  return times ? *times : 0;
}

bool ActivityData::IsInActivityScene(int scene_id) {
  using namespace DAILY_ACTIVITY_TYPE;
  using Row = DailyActivityConfig;
  // The escort is not in this list, as its scenes are several; IsInEscortActivityScene must be
  // asked for them.
  return IsSceneOf(scene_id, {{BI_GUAN, &Row::sceneid},
                              {DUO_BAO_QI_BING, &Row::sceneId},
                              {WULIN_ZHENG_BA, &Row::lowSceenId},
                              {HANG_HUI_BOSS, &Row::sceneId},
                              {ZHEN_YING, &Row::sceneId},
                              // The world boss's scene too: its players leave by the dungeon bar's exit button,
                              // which keeps them in while the boss's rewards are due.
                              {SHI_JIE_BOSS, &Row::sceneId}});
}

// True for the guild boss as well as the camp battle, the two activities whose messages open the
// ranking panels.
bool ActivityData::IsInZhenyingActivityScene(int scene_id) {
  using Row = DailyActivityConfig;
  return IsSceneOf(
      scene_id, {{DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS, &Row::sceneId}, {DAILY_ACTIVITY_TYPE::ZHEN_YING, &Row::sceneId}});
}

bool ActivityData::IsInEscortActivityScene(int scene_id) {
  const auto* row = FindIn(Config(StdActivityCfg), DAILY_ACTIVITY_TYPE::YA_SONG);
  return row && std::ranges::find(row->DartsSceneId, scene_id) != row->DartsSceneId.end();
}

// --- The escort.

ActivityData::~ActivityData() { EscortFollowing = false; }

// Either hides the HUD's task tracker while it lasts, so the tracker hears of every change.
void ActivityData::SetAutoYabiao(bool on) {
  // Compared before the overwrite and announced after it, so listeners read the new value and
  // setting the same value again fires nothing. EscortFollowing must change together with the
  // member.
  const bool changed = is_auto_yabiao_ != on;
  is_auto_yabiao_ = on;
  EscortFollowing = on;
  if (changed) GlobalEventSystem().Fire(HudTracker::COVER_CHANGE);
}

// State 1 fires ENTER_ESCORT_VALID even when repeated, while the tracker hears only of changes: 1
// to 1 fires just the first event, 1 to 0 just the second. A state such as 2 counts for
// IsEscorting but not for IsEscort.
void ActivityData::SetEscortState(int state) {
  const bool changed = escort_state_ != state;
  escort_state_ = state;
  if (state == 1) GlobalEventSystem().Fire(OtherEventType::ENTER_ESCORT_VALID);
  if (changed) GlobalEventSystem().Fire(HudTracker::COVER_CHANGE);
}

}  // namespace tavo
