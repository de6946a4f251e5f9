/*
 * Keeps what the server reports about cross-server play and joins it with the configuration into
 * the lists, states and prices that the views show. Reports on copies, merged bosses and cards are
 * merged by id, so entries that a report does not name keep their last values. The boss lists all
 * start from GetSceneDataByIdx, which filters and sorts a tab's rows; the field and rare lists
 * then number, join or reorder those rows. Refresh times are moments compared with NOW_TIME, so a
 * boss's state is worked out at each call and is not stored. Setters that dispatch an event do so
 * after storing, so listeners read the new data.
 */
#include "game/cross_server/cross_server_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/saturate.h"
#include "base/text.h"
#include "base/value.h"
#include "config/level_cfg.h"
#include "config/monster_cfg.h"
#include "config/npc_cfg.h"
#include "game/boss/boss_data.h"
#include "game/common/cross_tip_strings.h"
#include "game/common/game_math.h"
#include "game/common/hud_heads.h"
#include "game/common/remind_manager.h"
#include "game/cross_server/cross_scene_counts.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// Tabs count from 1. The result is null for a missing table, a tab out of range or a tab without
// scene rows; otherwise it points into the configuration and is no copy.
const std::vector<CrossBossRow>* RowsOfTab(int tab) {
  const auto table = FindConfig(CrossConfig);
  if (!table || tab < 1 || tab > static_cast<int>(table->crossFBConfigList.size())) return nullptr;
  const auto& rows = table->crossFBConfigList[tab - 1].SceneInfo;
  return rows ? &*rows : nullptr;
}

bool Eligible(const CrossBossRow& row) { return BossData::BossIsEnoughAndTip(row, false, false).met; }

// Seconds of the day of an "HH:MM" time; 0 o'clock read as 24 only ends a range.
int DaySeconds(const std::string& text, bool is_end) {
  // "09:30" gives (9 * 60 + 30) * 60 = 34200. "00:00" gives 0 as a beginning and 86400 as an end,
  // so a range can run up to midnight. A missing or unreadable part counts as 0, which for the
  // hour of an end also means 24.
  const std::vector<std::string> parts = Split(text, ":");
  int hour = parts.empty() ? 0 : ToInt(parts[0]).value_or(0);
  const int minute = parts.size() > 1 ? ToInt(parts[1]).value_or(0) : 0;
  if (hour <= 0 && is_end) hour = 24;
  return (hour * 60 + minute) * 60;
}

}  // namespace

CrossServerData::CrossServerData() {
  InitCrossBrand();
  InitCrossBattle();
  InitCrossEquip();
}

std::pair<bool, std::string> CrossServerData::CrossServerIsOpen() {
  // A role on a cross server counts as past the opening day, whatever the day is. The text with
  // the day limit is returned in both cases, so the caller has to look at the flag first.
  const bool open = OtherData::GetOpenServerDays() >= CROSS_SERVER_OPEN_DAY || IS_ON_CROSSSERVER;
  return {open, Format(Language::Common::FunOpenDayLimit, CROSS_SERVER_OPEN_DAY)};
}

// --- The six-world battle

void CrossServerData::SetSceneValInfo(const SCNeedValSceneInfo& message) {
  // The whole record is replaced, so nothing of the previous report survives.
  cross_battle_data_ = {.tumo_val = message.val,
                        .can_buy_times = message.can_buy_times,
                        .consume = message.consume,
                        .get_val = message.get_val};
}

std::string CrossServerData::CrossBattleRule() {
  const auto table = FindConfig(SixWorldCfg);
  return table ? table->ruleContent : std::string();
}

const SixWorldTable::Entrance* CrossServerData::GetEntrancesCfg(int index) {
  const auto& table = Config(SixWorldCfg);
  // Entrances count from 1, and the list from 0. Callers have to expect null for an index without
  // a row.
  return FindAt(table.fubenList, index - 1);
}

bool CrossServerData::EntranceAdmits(int index) {
  const SixWorldTable::Entrance* row = GetEntrancesCfg(index);
  const int64_t circle = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
  // Both limits are inclusive: a row from 3 to 5 admits circles 3, 4 and 5. An unknown entrance
  // admits nobody.
  return row && row->needmincircle <= circle && circle <= row->needmaxcircle;
}

std::optional<int> CrossServerData::GetCanEnterEntranceIndex() {
  const int count = static_cast<int>(Config(SixWorldCfg).fubenList.size());
  for (int index = 1; index <= count; ++index) {
    // The first matching row wins, so where the circle ranges overlap, the order of the table
    // decides.
    if (EntranceAdmits(index)) return index;
  }
  return std::nullopt;
}

std::vector<ItemDataWrapper> CrossServerData::GetEntrancesDrops(int index) {
  const SixWorldTable::Entrance* row = GetEntrancesCfg(index);
  return row ? ItemData::InitItemListByCfg(row->ShowDrops) : std::vector<ItemDataWrapper>{};
}

OpenTimeInfo CrossServerData::BattleEntranceOpenInfo() {
  OpenTimeInfo info;
  const auto table = FindConfig(SixWorldCfg);
  if (!table) return info;
  const Date now = ToDate(SatCast<int64_t>(TimeCtrl::GetServerTime()));
  // The calendar numbers Sunday 0, while the configured days are compared with 7 for it; Monday to
  // Saturday stay 1 to 6.
  const int today = now.weekday == 0 ? 7 : now.weekday;
  for (const Value& day : table->openTime["days"].Items()) info.is_in_day = info.is_in_day || day.AsInt() == today;
  const int seconds = (now.hour * 60 + now.min) * 60 + now.sec;
  for (const Value& range : table->openTime["times"].Items()) {
    // A malformed range adds no entry, so info.times can be shorter than the configured list and
    // its positions need not match it.
    if (range.Items().size() != 2) {
      Log("[CrossServerData] a six-world opening range that is no pair of times: {}", range.ToJson());
      continue;
    }
    const int begin = DaySeconds(range[0].AsString(), false);
    const int end = DaySeconds(range[1].AsString(), true);
    // The beginning belongs to the range and the end does not. A range from 20:00 to 21:00 covers
    // the seconds 72000 to 75599. Both times are seconds of the same day.
    info.times.push_back({.is_in_time = begin <= seconds && seconds < end});
  }
  return info;
}

int CrossServerData::GetBattleIsOpenRemind() {
  const OpenTimeInfo info = BattleEntranceOpenInfo();
  const bool in_time =
      std::ranges::any_of(info.times, [](const OpenTimeInfo::Range& range) { return range.is_in_time; });
  // The day and one of the time ranges must both fit; BattleEntranceOpenInfo leaves the two apart
  // so that a view can show them separately.
  return info.is_in_day && in_time ? 1 : 0;
}

// --- The cross copies

void CrossServerData::SetCopyData(const SCCrossCopyBosses& message) {
  // The copy's id and scene_num are taken from its first report only. Scenes and bosses are
  // written over by id in every report: if bosses 1 and 2 are known and a report names only 2,
  // boss 1 stays as it was.
  auto [it, first] = copy_list_.try_emplace(message.copy_id);
  CrossCopyRecord& copy = it->second;
  if (first) {
    copy.copy_id = message.copy_id;
    copy.scene_num = message.scene_num;
  }
  for (const CrossCopyScene& scene : message.scene_list) copy.scene_list[scene.scene_id] = scene;
  for (const CrossBossRecord& boss : message.boss_list) copy.boss_list[boss.boss_id] = boss;
  DispatchEvent(COPY_DATA_CHANGE);
}

const CrossCopyRecord* CrossServerData::GetCopyData(int copy_id) const { return FindIn(copy_list_, copy_id); }

const std::map<int, CrossBossRecord>* CrossServerData::GetBossDataList(int copy_id) const {
  const CrossCopyRecord* copy = GetCopyData(copy_id);
  return copy ? &copy->boss_list : nullptr;
}

const std::map<int, CrossCopyScene>* CrossServerData::GetBossSceneList(int copy_id) const {
  const CrossCopyRecord* copy = GetCopyData(copy_id);
  return copy ? &copy->scene_list : nullptr;
}

// Looks through every copy, since the caller knows only the boss. The result is null until a
// report has named the boss, and it points at the kept record, which later reports change in
// place.
const CrossBossRecord* CrossServerData::GetCrossBossInfoById(int boss_id) const {
  for (const auto& [id, copy] : copy_list_) {
    if (const CrossBossRecord* boss = FindIn(copy.boss_list, boss_id)) return boss;
  }
  return nullptr;
}

double CrossServerData::GetBossRefreshTime(const CrossBossRecord& boss) {
  // Gives the seconds still to wait, unlike RefreshTimeOf, which gives the moment itself. With a
  // refresh at 1000 it returns 60 at 940 and 0 at 1010.
  return std::max(0.0, boss.refresh_time - NOW_TIME);
}

double CrossServerData::RefreshTimeOf(int boss_id) const {
  const CrossBossRecord* boss = GetCrossBossInfoById(boss_id);
  // A boss that was never reported gets 0, a moment long past, so RowState takes it as up when the
  // role meets its conditions.
  return boss ? boss->refresh_time : 0;
}

int CrossServerData::RowState(const CrossBossRow& row) const {
  // Eligibility is tested first, so a boss the role may not fight is unmet even while it is
  // waiting to return.
  if (!Eligible(row)) return kCrossBossUnmet;
  return RefreshTimeOf(row.BossId) > NOW_TIME ? kCrossBossWaiting : kCrossBossUp;
}

std::vector<const CrossBossRow*> CrossServerData::GetSceneDataByIdx(int tab) const {
  std::vector<const CrossBossRow*> rows;
  const auto* all = RowsOfTab(tab);
  if (!all) return rows;
  const int today = OtherData::GetOpenServerDays();
  for (const CrossBossRow& row : *all) {
    // A row without an opening day is shown from the start; one with openday 10 appears on day 10
    // itself.
    if (!row.openday || *row.openday <= today) rows.push_back(&row);
  }
  std::map<const CrossBossRow*, int> states;
  // The states are fixed before sorting. Working them out inside the comparison could change a
  // boss from waiting to up in the middle of the sort, and std::stable_sort requires an order that
  // stays consistent.
  for (const CrossBossRow* row : rows) states[row] = RowState(*row);
  std::stable_sort(rows.begin(), rows.end(), [&states](const CrossBossRow* a, const CrossBossRow* b) {
    return std::pair(states[a], a->BossId) < std::pair(states[b], b->BossId);
  });
  return rows;
}

std::vector<std::vector<const CrossBossRow*>> CrossServerData::GetBossData(int tab) const {
  std::vector<std::vector<const CrossBossRow*>> groups;
  std::map<int, size_t> group_of_scene;
  for (const CrossBossRow* row : GetSceneDataByIdx(tab)) {
    if (!row->show) continue;
    // groups.size() is the place the new group will take, and it is used only when the scene is
    // met for the first time. Shown rows of scenes 20, 10, 20 give two groups: scene 20 with two
    // rows, then scene 10 with one.
    auto [it, opened] = group_of_scene.try_emplace(row->ScencId, groups.size());
    if (opened) groups.emplace_back();
    groups[it->second].push_back(row);
  }
  return groups;
}

std::vector<CrossFieldBoss> CrossServerData::GetFieldBossData(int tab) const {
  const std::vector<const CrossBossRow*> rows = GetSceneDataByIdx(tab);
  std::vector<CrossFieldBoss> entries;
  // Rows of one name merge only where they are neighbours in the list: a row is taken when its name differs from the
  // name of the row before it.
  for (size_t i = 0; i < rows.size(); ++i) {
    const CrossBossRow& row = *rows[i];
    // For the names A, A, B, A, entries are made for rows 1, 3 and 4. The inner loop below goes
    // through the whole list, so both entries of A hold all three A rows.
    if (i > 0 && rows[i - 1]->BossName == row.BossName) continue;
    CrossFieldBoss entry{
        .cfg = &row, .index = static_cast<int>(i) + 1, .boss_data = &BossData::GetMosterCfg(row.BossId)};
    for (const CrossBossRow* same : rows) {
      if (same->BossName != row.BossName) continue;
      const double refresh = RefreshTimeOf(same->BossId);
      // Here 1 means that the refresh time has passed, which includes a boss without a report.
      // Eligibility plays no part in this value; it counts only in the entry's boss_state.
      entry.item.push_back({.cfg = same, .refresh_time = refresh, .state = refresh <= NOW_TIME ? 1 : 0});
    }
    const CrossBossRecord* own = GetCrossBossInfoById(row.BossId);
    // Unlike in RowState, a boss that no report has named yet is unmet here.
    entry.boss_state = !own || !Eligible(row)         ? kCrossBossUnmet
                       : own->refresh_time > NOW_TIME ? kCrossBossWaiting
                                                      : kCrossBossUp;
    entries.push_back(std::move(entry));
  }
  std::stable_sort(entries.begin(), entries.end(), [](const CrossFieldBoss& a, const CrossFieldBoss& b) {
    // The index comes last as the tie-breaker; it is the row's place before this sort and is not
    // renumbered afterwards.
    return std::tuple(a.boss_state, a.cfg->bosslv, a.cfg->circle, a.index) <
           std::tuple(b.boss_state, b.cfg->bosslv, b.cfg->circle, b.index);
  });
  return entries;
}

// Builds and returns a list and stores nothing. The index counts all rows of the tab, including
// those left out when only_eligible is set, so it still points to the same place in
// GetSceneDataByIdx.
std::vector<CrossRareBoss> CrossServerData::SetRareBossInfo(int tab, bool only_eligible) const {
  std::vector<CrossRareBoss> eligible, others;
  const std::vector<const CrossBossRow*> rows = GetSceneDataByIdx(tab);
  for (size_t i = 0; i < rows.size(); ++i) {
    const CrossBossRow& row = *rows[i];
    const double refresh = RefreshTimeOf(row.BossId);
    const bool ok = Eligible(row);
    CrossRareBoss entry{.cfg = &row,
                        .index = static_cast<int>(i) + 1,
                        .boss_data = &BossData::GetMosterCfg(row.BossId),
                        .boss_state = !ok                  ? kCrossBossUnmet
                                      : refresh > NOW_TIME ? kCrossBossWaiting
                                                           : kCrossBossUp,
                        .refresh_time = refresh};
    (ok ? eligible : others).push_back(entry);
  }
  if (only_eligible) return eligible;
  eligible.insert(eligible.end(), others.begin(), others.end());
  std::stable_sort(eligible.begin(), eligible.end(), [](const CrossRareBoss& a, const CrossRareBoss& b) {
    return std::pair(a.boss_state, a.index) < std::pair(b.boss_state, b.index);
  });
  return eligible;
}

void CrossServerData::SetMergeCrossBossTimes(const SCMergeCrossBossTimes& message) {
  for (const MergeCrossBossTimes& boss : message.boss_list) merge_cross_boss_list_[boss.boss_id] = boss.times;
  DispatchEvent(MERGE_CROSS_BOSS_CHANGE);
}

int CrossServerData::GetMergeCrossBossTimes(int boss_id) const {
  const int* times = FindIn(merge_cross_boss_list_, boss_id);
  return times ? *times : 0;
}

void CrossServerData::SetMergeCrossBossState(const SCMergeCrossBossStates& message) {
  std::optional<int> announced;
  for (const MergeCrossBossState& boss : message.boss_list) {
    merge_cross_boss_state_list_[boss.boss_id] = boss.state;
    // At most one boss is announced per message, the first with state 1 or 2: for the states 0, 2,
    // 1 it is the second boss. The event waits until after the loop so that all states are stored
    // when listeners ask for them.
    if (!announced && (boss.state == 1 || boss.state == 2)) announced = boss.boss_id;
  }
  if (announced && BossData::Find()) BossData::Instance().DispatchEvent(BossData::MERGE_BOSS_REFRESH, 3, *announced);
}

int CrossServerData::GetMergeCrossBossState(int boss_id) const {
  const int* state = FindIn(merge_cross_boss_state_list_, boss_id);
  return state ? *state : 0;
}

int CrossServerData::GetCrossBossRestCntBySceneId(int scene_id) {
  constexpr int kUnlimited = 3;
  // The test is whether a report exists, not its value, so a reported 0 stays 0 and only a missing
  // report gives 3. The rebirth hell is handled separately below because its record calls the
  // field number.
  const auto num = [](const auto* data) { return data && data->GetData() ? data->GetData()->num : kUnlimited; };
  if (scene_id == 158) return num(FireVisionData::Find());
  if (scene_id == 159) return num(DragonSoulData::Find());
  if (scene_id == 160) return BeastPalaceData::Find() ? BeastPalaceData::Find()->GetNumber() : kUnlimited;
  if (scene_id >= 161 && scene_id <= 166) {
    const RebirthHellData* hell = RebirthHellData::Find();
    // One count serves all six scenes: after a report of 2, scene 161 and scene 166 both return 2.
    return hell && hell->GetData() ? hell->GetData()->number : kUnlimited;
  }
  return kUnlimited;
}

int64_t CrossServerData::GetCrossTumoAddTime() { return Find() ? Find()->add_time_ : 0; }

void CrossServerData::SetCrossTumoAddTime(int64_t cross_start_time) {
  CrossServerData* data = Find();
  if (!data) return;
  // A start of 0 keeps the stored time, yet both events still go out. Otherwise the stored value
  // is the start plus the configured interval: 5000 with an interval of 600 gives 5600, and
  // without the table it is the start itself.
  if (cross_start_time != 0) {
    const auto global = FindConfig(GlobalConfig);
    data->add_time_ = cross_start_time + (global ? global->nIntervalDevilTokenTimes : 0);
  }
  data->DispatchEvent(CROSS_TUMO_ADD_TIME);
  GlobalEventSystem().Fire(HudHeads::TOKEN_REFILL_CHANGE);
}

int64_t CrossServerData::GetCrossBossTime() {
  if (IS_ON_CROSSSERVER || !OtherData::Find()) return 0;
  const int64_t open = OtherData::Instance().GetOpenServerTime() + CROSS_SERVER_OPEN_TIME;
  // Seconds until the cross bosses open, held at 0 once the moment has passed. On a cross server
  // the answer is 0 from the outset.
  return std::max<int64_t>(0, SatSub(open, SatCast<int64_t>(TimeCtrl::GetServerTime())));
}

void CrossServerData::SetStatuesInfo(const std::vector<StatueEntry>& statue_info) {
  for (const StatueEntry& entry : statue_info) {
    // An entry marked as absent is passed over, and a statue stored earlier under that index
    // stays.
    if (entry.exsit != 1) continue;
    RoleVo statue;
    for (const auto& [key, value] : entry.attr) statue.attr.Set(static_cast<OBJ_ATTR>(key), value);
    // Set after the loop so that it replaces a head title among the reported attributes. Statue 1
    // gets title 35.
    statue.attr.Set(OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE, entry.statue_idx + 34);
    std::vector<std::string> names = Split(entry.all_name, "\\");
    // Guarantees that places 2 and 5 exist when the text has fewer parts. "A\B\C" gives the name
    // A, the guild C and an empty partner.
    names.resize(6);
    statue.name = names[0];
    statue.guild_name = names[2];
    statue.partner_name = names[5];
    statue.dir = GameMath::MDirDown;
    statue_info_[entry.statue_idx] = std::move(statue);
    Scene* scene = Scene::Find();
    // Statue 1 stands at NPC MINGREN1, and the others follow by index; GetStatueInfoByNpcId
    // reverses this sum. The NPC is refreshed only after the statue is stored, so a lookup during
    // the refresh finds the new look. If the NPC is not in the scene, the stored data waits for
    // it.
    if (Npc* npc = scene ? scene->GetNpcByNpcId(entry.statue_idx + NPC_ID::MINGREN1 - 1) : nullptr) {
      npc->UpdateAllShow();
    }
  }
}

const RoleVo* CrossServerData::GetStatueInfoByNpcId(int npc_id) {
  const CrossServerData* data = Find();
  return data ? FindIn(data->statue_info_, npc_id - NPC_ID::MINGREN1 + 1) : nullptr;
}

bool CrossServerData::GetCrossBossIsRemind(int boss_type, int boss_id) {
  return !BossData::GetRemindFlag(boss_type, BossData::GetRemindex(boss_type, boss_id).value_or(0));
}

// --- The flop cards

void CrossServerData::InitCrossBrand() {
  // Starts a new deal with one closed card for each list in allCards. Without the table there are
  // no cards, and SetBrandInfo then skips each card it is sent.
  cross_brand_data_ = {};
  const auto table = FindConfig(TurnOverCardsCfg);
  const size_t count = table ? table->allCards.size() : 0;
  for (size_t i = 0; i < count; ++i) cross_brand_data_.brand_list.push_back({.index = static_cast<int>(i) + 1});
}

void CrossServerData::SetBrandInfo(const SCCrossBrandInfo& message) {
  CrossBrandData& brand = cross_brand_data_;
  brand.flop_num = message.flop_num;
  brand.flop_record = message.flop_record;
  brand.can_turn = message.is_can_draw;
  for (const CrossBrandEntry& entry : message.brands_data) {
    // Card numbers come from the server and count from 1, so they are checked before they index
    // the list. A bad one costs only its own entry.
    if (entry.card_idx < 1 || entry.card_idx > static_cast<int>(brand.brand_list.size())) {
      Log("[CrossServerData] a flop card report names card {}, of {}; it is skipped", entry.card_idx,
          brand.brand_list.size());
      continue;
    }
    CrossBrandCard& card = brand.brand_list[entry.card_idx - 1];
    card.item_index = entry.item_index;
    // An item index of 0 means a card still face down. An open card whose award is not in the
    // table stays open with an empty item.
    card.is_open = entry.item_index > 0;
    card.item_data = GetBrandItemData(entry.pool_idx, entry.item_index).value_or(ItemDataWrapper{});
  }
  // The next flip is counted over the whole deal, not only over the cards that this report names.
  const auto open = std::count_if(brand.brand_list.begin(), brand.brand_list.end(),
                                  [](const CrossBrandCard& card) { return card.is_open; });
  // With two cards open, the price asked for is that of flip 3.
  brand.turn_gold = FlipPrice(static_cast<int>(open) + 1);
  // A price of 0 is not enough for a free flip, since FlipPrice also returns 0 past the end of its
  // list. The deal must allow turning and have no open card.
  brand.free_times = brand.can_turn && brand.turn_gold == 0 && open == 0 ? 1 : 0;
  DispatchEvent(FLOP_DATA_CHANGE, message.flop_opt);
}

const CrossBrandCard* CrossServerData::GetBrandData(int position) const {
  return FindAt(cross_brand_data_.brand_list, position - 1);
}

std::optional<ItemDataWrapper> CrossServerData::GetBrandItemData(int pool_idx, int item_index) {
  const auto table = FindConfig(TurnOverCardsCfg);
  const auto* pool = table ? FindAt(table->allCards, pool_idx - 1) : nullptr;
  const auto* entry = pool ? FindAt(*pool, item_index - 1) : nullptr;
  // Both indexes count from 1. Only the first award of an entry is shown, and an entry without
  // awards gives nothing.
  if (!entry || entry->awards.empty()) return std::nullopt;
  return ItemData::FormatItemData(entry->awards.front());
}

std::vector<ItemDataWrapper> CrossServerData::GetBrandPreviewItems() {
  const auto table = FindConfig(TurnOverCardsCfg);
  return table ? ItemData::InitItemListByCfg(table->showAwards) : std::vector<ItemDataWrapper>{};
}

std::string CrossServerData::GetBrandTipContent() {
  const auto table = FindConfig(TurnOverCardsCfg);
  return table ? table->TipContent : std::string();
}

int CrossServerData::FlipPrice(int flop_opt) {
  const auto table = FindConfig(TurnOverCardsCfg);
  // Flip 1 reads the first entry of extraConsumes; a flip beyond the list costs 0.
  const auto* price = table ? FindAt(table->extraConsumes, flop_opt - 1) : nullptr;
  return price ? price->count : 0;
}

std::vector<FlopRecord> CrossServerData::GetBrandRecord() const {
  std::vector<FlopRecord> records;
  if (!cross_brand_data_.flop_record) return records;
  const std::vector<std::string> entries = Split(*cross_brand_data_.flop_record, ";");
  // Read from the back, so the last entry of the text comes first: "A#1#2#3;B#2#1#4" gives B, then
  // A. The fields are name, flip, pool and award.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // Empty pieces, such as the one after a closing ";", are dropped without a log line.
    if (it->empty()) continue;
    const std::vector<std::string> fields = Split(*it, "#");
    const auto flop = fields.size() == 4 ? ToInt(fields[1]) : std::nullopt;
    const auto pool = fields.size() == 4 ? ToInt(fields[2]) : std::nullopt;
    const auto award = fields.size() == 4 ? ToInt(fields[3]) : std::nullopt;
    // A record passes only if its award can be found in the table, so whoever shows it can look
    // the item up by pool and award. A name containing "#" makes more than four fields, and that
    // record is skipped.
    if (fields.size() != 4 || fields[0].empty() || !flop || !pool || !award || *flop < 1 ||
        !GetBrandItemData(*pool, *award)) {
      Log("[CrossServerData] a flip record that does not parse is skipped: {}", *it);
      continue;
    }
    records.push_back({.name = fields[0], .flop_opt = *flop, .pool_idx = *pool, .award_idx = *award});
  }
  return records;
}

}  // namespace tavo
