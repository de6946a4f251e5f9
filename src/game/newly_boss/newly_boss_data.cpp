/*
 * Turns the boss table and the server's boss records into the lists that the boss hall shows, and
 * answers its reminder checks. The list builders are static and work from the table and BossData
 * on each call; rows are handed out as pointers into the table, not copies. What the instance
 * keeps arrives through setters, which store first and then dispatch an event, so a listener that
 * reads back finds the new value. The static getters fall back to a neutral value while there is
 * no instance.
 */
#include "game/newly_boss/newly_boss_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/lookup.h"
#include "config/level_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr char kKillRemindCond[] = "CondId78";

const std::vector<FieldBossConfig>* RowsOf(int boss_type) { return FindIn(Config(ModBossConfig), boss_type); }

// An unset day counts as 0, and days 0 and 1 are open whatever today is. A row with day 5 is
// closed on day 4 and open on day 5.
bool IsOpenToday(const FieldBossConfig& row, int today) {
  const int day = row.opensvrday.value_or(0);
  return day <= 1 || day <= today;
}

// Goes through all rows of the kind, so rows with this name outside the merged run are collected
// too.
std::vector<FieldBossEntry::Item> GetSameBossItem(const std::string& name, int boss_type) {
  std::vector<FieldBossEntry::Item> items;
  const auto* rows = RowsOf(boss_type);
  if (!rows) return items;
  for (const FieldBossConfig& row : *rows) {
    if (row.BossName != name) continue;
    const BossInfo* record = FindIn(BossData::GetSceneBossListBySceneId(row.SceneId), row.BossId);
    const double refresh = record ? record->refresh_time : 0;
    // With a refresh time of 1000, the state is 0 at 990 and 1 from 1000 on. A row without a
    // record keeps a refresh time of 0 and so gets state 1.
    items.push_back({&row, refresh - NOW_TIME <= 0 ? 1 : 0, refresh});
  }
  return items;
}

// Whether none of the rows that the role may enter is alive, and whether it may enter any.
std::pair<bool, bool> GetIsCanKill(const std::vector<FieldBossEntry::Item>& items) {
  // With no enterable row the result is {true, false}, so the caller has to look at the second
  // value before the first means anything.
  bool none_alive = true, any_enterable = false;
  for (const FieldBossEntry::Item& item : items) {
    if (!BossData::BossIsEnoughAndTip(*item.cfg, false, false).met) continue;
    any_enterable = true;
    if (item.state == 1) none_alive = false;
  }
  return {none_alive, any_enterable};
}

// One row a run of equal names, with its row number; a run whose first row is not open yet is left out.
std::vector<std::pair<const FieldBossConfig*, int>> MergeBoss(const std::vector<FieldBossConfig>& rows) {
  const int today = OtherData::GetOpenServerDays();
  std::vector<std::pair<const FieldBossConfig*, int>> merged;
  for (size_t i = 0; i < rows.size(); ++i) {
    const FieldBossConfig& row = rows[i];
    // Only neighbours are compared: names A, A, B, A give rows 1, 3 and 4. If the first row of a
    // run is closed, its second does not stand in for it.
    const bool same_as_before = i > 0 && rows[i - 1].BossName == row.BossName;
    if (row.opensvrday.value_or(0) <= today && !same_as_before) merged.emplace_back(&row, static_cast<int>(i) + 1);
  }
  return merged;
}

// By state, boss level, circle and place.
void SortList(std::vector<FieldBossEntry>& list) {
  // The numeric order of the boss states decides which group leads. The index differs for each
  // entry, so it settles any remaining tie.
  std::ranges::stable_sort(list, [](const FieldBossEntry& a, const FieldBossEntry& b) {
    return std::tuple(a.boss_state, a.cfg->bosslv, a.cfg->circle, a.index) <
           std::tuple(b.boss_state, b.cfg->bosslv, b.cfg->circle, b.index);
  });
}

}  // namespace

NewlyBossData::NewlyBossData() {
  using namespace RemindName;
  // The callback copies the pointer, because the loop variable is gone by the time a check runs.
  for (const char* name :
       {WildBossKill, CircleBossKill, VipBossKill, XinghunBossKill, ReXueBossKill, MoyuBossKill, ShenWeiKill}) {
    Own(RemindManager::Instance().RegisterCheckRemind(name, [name] { return CheckKillRemind(name); }));
  }
  AddEvent(BossData::Instance(), BossData::REMIND_FLAG_CHANGE, [this] { ChangeState(); });
}

std::vector<BossSceneGroup> NewlyBossData::GetBossData(int boss_type) {
  std::vector<BossSceneGroup> groups;
  const auto* rows = RowsOf(boss_type);
  if (!rows) return groups;
  const int today = OtherData::GetOpenServerDays();
  for (const FieldBossConfig& row : *rows) {
    if (!IsOpenToday(row, today) || !row.show) continue;
    // Searching all groups lets rows of a scene lie apart in the table; groups keep the order in
    // which their scenes first appear.
    auto group = std::ranges::find(groups, row.SceneId, &BossSceneGroup::scene_id);
    // Inserting may move the vector's storage, so the iterator is taken from the result of insert.
    if (group == groups.end()) group = groups.insert(groups.end(), {row.SceneId, {}});
    group->rows.push_back(&row);
  }
  return groups;
}

int NewlyBossData::GetBossNum(const std::vector<int>& boss_ids, int scene_id) {
  const BossData::Bosses& bosses = BossData::GetSceneBossListBySceneId(scene_id);
  return static_cast<int>(std::ranges::count_if(boss_ids, [&](int id) {
    const BossInfo* boss = FindIn(bosses, id);
    return boss && boss->IsAlive();
  }));
}

std::optional<double> NewlyBossData::NextBossBack(const std::vector<int>& boss_ids, int scene_id) {
  const BossData::Bosses& bosses = BossData::GetSceneBossListBySceneId(scene_id);
  std::optional<double> next;
  for (const int id : boss_ids) {
    const BossInfo* boss = FindIn(bosses, id);
    if (!boss || boss->IsAlive()) continue;
    // Bosses due at 1030 and 1010 give 10 when it is 1000: the smallest wait wins.
    const double left = boss->refresh_time - NOW_TIME;
    if (!next || left < *next) next = left;
  }
  return next;
}

std::vector<FieldBossEntry> NewlyBossData::GetFieldBossData(int boss_type) {
  std::vector<FieldBossEntry> list;
  const auto* rows = RowsOf(boss_type);
  if (!rows) return list;
  const auto merged = MergeBoss(*rows);
  const BossData::Bosses& announced = BossData::GetSceneBossListByType(boss_type);
  for (size_t i = 0; i < merged.size(); ++i) {
    const auto [row, order_index] = merged[i];
    const BossInfo* record = FindIn(announced, row->BossId);
    // A boss without a record is dropped here, after numbering, so the indexes of the remaining
    // entries can have gaps.
    if (!record) continue;
    FieldBossEntry entry{.cfg = row,
                         .order_index = order_index,
                         .index = static_cast<int>(i) + 1,
                         .boss_data = *record,
                         .item = GetSameBossItem(row->BossName, boss_type)};
    const auto [none_alive, any_enterable] = GetIsCanKill(entry.item);
    // The order of the tests matters: a muted boss stays muted even if it is up, and an unmet one
    // is never shown as waiting. The flag is looked up by the row's number in the table, not by
    // its place in the merged list.
    if (BossData::GetRemindFlag(row->type, order_index)) {
      entry.boss_state = kBossMuted;
    } else if (!any_enterable) {
      entry.boss_state = kBossUnmet;
    } else {
      entry.boss_state = none_alive ? kBossWaiting : kBossUp;
    }
    list.push_back(std::move(entry));
  }
  SortList(list);
  return list;
}

std::vector<MysticalScroll> NewlyBossData::GetMysticalCfgData() {
  std::vector<MysticalScroll> scrolls;
  const auto* rows = RowsOf(20);
  if (!rows) return scrolls;
  // Kinds below 1 are skipped, so 0 never matches and the first usable row starts a new kind.
  int last_kind = 0, last_scene = 0;
  for (const FieldBossConfig& row : *rows) {
    const int kind = row.smjztype;
    if (kind < 1) continue;
    const bool new_kind = kind != last_kind;
    // A first row of kind 3 makes three scrolls, the first two empty until their rows come. The
    // reference below must be taken after this, as resizing can move the scrolls.
    if (static_cast<int>(scrolls.size()) < kind) scrolls.resize(kind);
    MysticalScroll& scroll = scrolls[kind - 1];
    // Starting a kind resets its scroll, so the rows of one kind must stand together in the table.
    if (new_kind) scroll = {row.smjzName, {}};
    // A new kind opens a scene group even in the same scene as the row before, which guarantees
    // that back() has an element.
    if (new_kind || row.SceneId != last_scene) scroll.cfg.push_back({row.SceneId, {}});
    scroll.cfg.back().rows.push_back(&row);
    last_kind = kind;
    last_scene = row.SceneId;
  }
  return scrolls;
}

void NewlyBossData::SetTumoAddTime(int64_t start_time) {
  // With an interval of 600, a start of 5000 makes the due time 5600. The event goes out for a
  // start of 0 as well.
  if (start_time != 0) add_time_ = start_time + Config(GlobalConfig).nIntervalDevilTokenTimes;
  DispatchEvent(TUMO_ADD_TIME);
}

void NewlyBossData::ChangeState() {
  DispatchEvent(NEWLY_BOSS_REMIND);
  using namespace RemindName;
  for (const char* name : {WildBossKill, CircleBossKill, VipBossKill, XinghunBossKill}) RecountRemind(name);
}

int NewlyBossData::GetBossRemid(int boss_type) {
  // Stops at the first match, since the result is a yes or no and not a count.
  for (const FieldBossState& boss : NewBossData::SetRareBossInfo(boss_type, true)) {
    if (boss.boss_state == kBossUp && !BossData::GetRemindFlag(boss_type, boss.index)) return 1;
  }
  return 0;
}

int NewlyBossData::CheckKillRemind(std::string_view name) {
  const Value& cond = GameCondMgr::Instance().GetRecord(kKillRemindCond);
  // The level gate comes before everything else, so below it the hot-blood boss gives no reminder
  // either.
  if (RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL) < cond["RoleLevel"].AsInt()) return 0;
  using namespace RemindName;
  // The values are boss types as the table keys them. The keys compare by content, so the pointer
  // a name comes from does not matter.
  static const std::map<std::string_view, int> kKinds = {{WildBossKill, 1},    {CircleBossKill, 4}, {VipBossKill, 2},
                                                         {XinghunBossKill, 3}, {MoyuBossKill, 9},   {ShenWeiKill, 8}};
  // This one follows the state the server sent and has no entry in the map.
  if (name == ReXueBossKill) return ReXueBossIsFlush() ? 1 : 0;
  const int* kind = FindIn(kKinds, name);
  return kind ? GetBossRemid(*kind) : 0;
}

void NewlyBossData::SetReXueBossRankList(const std::vector<ReXueBossRank>& list) {
  rank_list_ = list;
  DispatchEvent(RX_BOSS_RANK_LIST_CHANGE);
}

const std::vector<ReXueBossRank>& NewlyBossData::GetReXueBossRankList() {
  static const std::vector<ReXueBossRank> kNone;
  // Returns a reference to the stored list, or to a static empty one. The next list from the
  // server overwrites what it refers to, so copy it to keep it.
  return Find() && Find()->rank_list_ ? *Find()->rank_list_ : kNone;
}

void NewlyBossData::SetReXueBossInfo(int rank, int64_t score) {
  rank_info_ = ReXueInfo{rank, score};
  DispatchEvent(RX_BOSS_SELF_RANK_CHANGE, rank, score);
}

void NewlyBossData::OnReXueBossStateChange(int state) {
  // Must be stored before the events, because ReXueBossIsFlush reads it. State 1 sends true, any
  // other false.
  rexue_boss_state_ = state;
  DispatchEvent(NEWLY_BOSS_REMIND);
  DispatchEvent(RX_BOSS_STATE_CHANGE, state == 1);
}

}  // namespace tavo
