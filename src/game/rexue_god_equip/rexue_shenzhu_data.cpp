// God casting and god quality: the levels of the 42 god-casting slots, their rows, caps, suits and red dots.
#include "base/format.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/item/item_strings.h"
#include "game/other/other_data.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_206_god_equip.h"

namespace tavo {
namespace {

// God-casting slot s belongs to equipment slot s - 1; the groups by slot, with their suit line breaks. Groups 4 and
// 5 run against the slot order.
struct ShenzhuGroup {
  int first = 0;
  int last = 0;
  std::set<int> line_breaks;
};
// A group's number is its index here plus one. Together the ranges cover 1 to 42 with no gap or
// overlap, which GetShenzhuGroup needs, as it returns the first group that matches.
const std::array<ShenzhuGroup, 5> kGroups{{
    {1, 10, {5, 10}},
    {11, 20, {4, 8, 12}},
    {21, 24, {4, 8, 12}},
    {36, 42, {4, 8, 12}},
    {25, 35, {3, 6, 9, 12}},
}};
// A casting row without godQualityLv counts as quality 999. In GetShenzhuLevelMax such rows gather
// under a key of their own, and in GetCurShenzhuLevelMax the first of them ends the walk for lower
// qualities.
constexpr int kNoQualityInTables = 999;
// Used by ShenzhuSlotCanUp alone: a row without a quality then needs 99, which keeps the dot off
// while the stored quality is lower.
constexpr int kNoQualityForDots = 99;

// Equipment slot to god-casting slot for each group, built once on the first call. Group 2, for
// example, maps 10 to 11 and so on up to 19 to 20.
const std::array<std::map<int, int>, 5>& SlotMaps() {
  static const auto maps = [] {
    std::array<std::map<int, int>, 5> made;
    for (int g = 0; g < std::ssize(kGroups); ++g) {
      for (int s = kGroups[g].first; s <= kGroups[g].last; ++s) made[g][s - 1] = s;
    }
    return made;
  }();
  return maps;
}

int Level(const std::map<int, int>& levels, int slot) {
  const auto found = levels.find(slot);
  return found == levels.end() ? 0 : found->second;
}

template <class Row>
std::span<const Row> RowsOf(const std::vector<std::shared_ptr<const std::vector<Row>>>& lists, int slot) {
  // Slot 1 reads list 0. A slot outside the lists gives an empty span; otherwise the span points
  // into the shared table, so it must not outlive the lists.
  if (slot < 1 || slot > std::ssize(lists) || !lists[slot - 1]) return {};
  return *lists[slot - 1];
}

LevelText TextOf(const AttrList& attrs) {
  LevelText text{.attrs = attrs};
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs)) {
    // The count is raised after the test, so the first row gets no break before it and `lines`
    // ends as the number of rows.
    if (text.lines++ > 0) text.text += "\n";
    text.text +=
        Format("{color;%s;%s：}{color;%s;%s}", COLORSTR::YELLOW, row.type_str, COLORSTR::YELLOW, row.value_str);
  }
  return text;
}

// Reads numbered files from 0 until one is missing.
template <class Row>
std::vector<std::shared_ptr<const std::vector<Row>>> Probe(const Table<std::vector<Row>>& table) {
  // The list's size is the number of the next file, so file n lands at index n and RowsOf finds
  // slot s at s - 1. A gap in the numbering ends the read there.
  std::vector<std::shared_ptr<const std::vector<Row>>> lists;
  while (auto rows = FindConfig(table, static_cast<int>(lists.size()))) lists.push_back(std::move(rows));
  return lists;
}

void AddIds(std::set<int>& ids, std::span<const Consume> consumes) {
  for (const Consume& cost : consumes) ids.insert(cost.id);
}

}  // namespace

// Loads both tables and gathers the item ids of their costs, then forgets the levels, so each slot
// reads as 0 until the server's messages arrive.
void ReXueGodEquipData::InitReXueShenzhu() {
  shenzhu_slot_cfg_ = Probe(GodCastingSlot);
  shenge_slot_cfg_ = Probe(GodQualitySlot);
  for (const auto& rows : shenzhu_slot_cfg_) {
    for (const GodCastingRow& row : *rows) {
      AddIds(shenzhu_consume_id_, row.consumes);
      if (row.addRate) AddIds(shenzhu_consume_id_, row.addRate->consumes);
      AddIds(shenzhu_consume_id_, row.insureCost);
    }
  }
  for (const auto& rows : shenge_slot_cfg_) {
    for (const GodQualityRow& row : *rows) AddIds(shenzhu_consume_id_, row.consumes);
  }
  all_shenzhu_data_.clear();
  all_shenge_data_.clear();
  shenzhu_type_ = 1;
}

// The message replaces the whole map: a slot it leaves out drops back to level 0, and of two
// entries for one slot the later stands.
void ReXueGodEquipData::SetAllShenzhuData(const SCAllShenzhuData& message) {
  all_shenzhu_data_.clear();
  for (const GodSlotLevel& entry : message.data) all_shenzhu_data_[entry.slot] = entry.level;
  // No slot is named because any of them may have changed; the single results below pass the one
  // equipment slot.
  Fire(OtherEventType::STRENGTH_INFO_CHANGE, std::nullopt);
}

void ReXueGodEquipData::SetAllShengeData(const SCAllShengeData& message) {
  all_shenge_data_.clear();
  for (const GodSlotLevel& entry : message.data) all_shenge_data_[entry.slot] = entry.level;
  Fire(OtherEventType::STRENGTH_INFO_CHANGE, std::nullopt);
}

namespace {
// The equipment slot of a god-casting slot, none outside 1..42.
std::optional<int> EquipSlotOf(int shenzhu_slot) {
  if (shenzhu_slot < 1 || shenzhu_slot > ReXueGodEquipData::kShenzhuSlots) return std::nullopt;
  return shenzhu_slot - 1;
}
}  // namespace

void ReXueGodEquipData::SetShenzhuResult(const SCShenzhuResult& message) {
  // Read before the new level overwrites it. Listeners get both, and the page compares them to
  // tell a rise from a fall or no change.
  const int old_level = Level(all_shenzhu_data_, message.slot);
  all_shenzhu_data_[message.slot] = message.level;
  // Sent after the level is stored, since the page redraws from GetShenzhuLevel while handling it.
  DispatchEvent(SHENZHU_RESULT, message.slot, message.level, old_level);
  Fire(OtherEventType::STRENGTH_INFO_CHANGE, EquipSlotOf(message.slot));
}

void ReXueGodEquipData::SetShengeResult(const SCShengeResult& message) {
  all_shenge_data_[message.slot] = message.level;
  DispatchEvent(SHENGE_RESULT, message.slot, message.level);
  Fire(OtherEventType::STRENGTH_INFO_CHANGE, EquipSlotOf(message.slot));
}

int ReXueGodEquipData::GetShenzhuLevel(int shenzhu_slot) const { return Level(all_shenzhu_data_, shenzhu_slot); }
int ReXueGodEquipData::GetShengeLevel(int shenzhu_slot) const { return Level(all_shenge_data_, shenzhu_slot); }

// The result is a reference, so a group out of range needs a lasting empty map to refer to.
const std::map<int, int>& ReXueGodEquipData::GetReXueShenzhuSlotList(int group) {
  static const std::map<int, int> kNone;
  return group >= 1 && group <= kShenzhuGroups ? SlotMaps()[group - 1] : kNone;
}

std::vector<ShenzhuEntry> ReXueGodEquipData::GetReXueShenzhuEquipList(std::optional<int> group) {
  std::vector<ShenzhuEntry> entries;
  if (!EquipData::Find()) return entries;
  for (int g = 1; g <= kShenzhuGroups; ++g) {
    if (group && *group != g) continue;
    for (const auto& [slot, shenzhu_slot] : GetReXueShenzhuSlotList(g)) {
      if (ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot)) {
        entries.push_back({.equip = std::move(worn), .slot = slot, .shenzhu_slot = shenzhu_slot});
      }
    }
  }
  // Needed for the list across groups: group 4 holds 36 to 42 and group 5 holds 25 to 35, so the
  // walk alone would put the higher slots first.
  std::ranges::sort(entries, {}, &ShenzhuEntry::shenzhu_slot);
  return entries;
}

int ReXueGodEquipData::GetShenzhuSlotByEquipSlot(int equip_slot) {
  return equip_slot >= 0 && equip_slot < kShenzhuSlots ? equip_slot + 1 : -1;
}

// Works before the data object exists: the level is then 0, though the slot is still filled in. An
// equipment slot without god casting comes back as slot -1, level 0.
SlotLevel ReXueGodEquipData::GetShenzhuLevelByEquipSlot(int equip_slot) {
  const int slot = GetShenzhuSlotByEquipSlot(equip_slot);
  const ReXueGodEquipData* data = Find();
  return {.slot = slot, .level = slot > 0 && data ? data->GetShenzhuLevel(slot) : 0};
}

int ReXueGodEquipData::GetShengeLevelByEquipSlot(int equip_slot) {
  const int slot = GetShenzhuSlotByEquipSlot(equip_slot);
  const ReXueGodEquipData* data = Find();
  return slot > 0 && data ? data->GetShengeLevel(slot) : 0;
}

std::span<const GodCastingRow> ReXueGodEquipData::GetShenzhuSlotCfg(int shenzhu_slot) {
  const ReXueGodEquipData* data = Find();
  return data ? RowsOf(data->shenzhu_slot_cfg_, shenzhu_slot) : std::span<const GodCastingRow>{};
}

std::span<const GodQualityRow> ReXueGodEquipData::GetShengeSlotCfg(int shenzhu_slot) {
  const ReXueGodEquipData* data = Find();
  return data ? RowsOf(data->shenge_slot_cfg_, shenzhu_slot) : std::span<const GodQualityRow>{};
}

namespace {
// Row `level` of the rows (the stored level when absent, the one after with `next`), and the level it is for.
template <class Row>
std::pair<const Row*, int> LevelCfg(std::span<const Row> rows, int stored, std::optional<int> level, bool next) {
  // Row i is for level i + 1. With 7 stored and `next` set, `at` is 8 and row 7 is read. Callers
  // must test the pointer, since level 0 has no row and the top level has no next one; the level
  // comes back either way.
  const int at = level.value_or(stored) + (next ? 1 : 0);
  return {FindAt(rows, at - 1), at};
}
}  // namespace

std::pair<const GodCastingRow*, int> ReXueGodEquipData::GetShenzhuLevelCfg(int shenzhu_slot, std::optional<int> level,
                                                                           bool next) {
  const ReXueGodEquipData* data = Find();
  return LevelCfg(GetShenzhuSlotCfg(shenzhu_slot), data ? data->GetShenzhuLevel(shenzhu_slot) : 0, level, next);
}

std::pair<const GodQualityRow*, int> ReXueGodEquipData::GetShengeLevelCfg(int shenzhu_slot, std::optional<int> level,
                                                                          bool next) {
  const ReXueGodEquipData* data = Find();
  return LevelCfg(GetShengeSlotCfg(shenzhu_slot), data ? data->GetShengeLevel(shenzhu_slot) : 0, level, next);
}

// For each required quality, the highest casting level that asks for it. Rows asking for 1, 1, 2,
// 2 give level 2 for quality 1 and level 4 for quality 2.
std::map<int, int> ReXueGodEquipData::GetShenzhuLevelMax(int shenzhu_slot) {
  std::map<int, int> most;
  const auto rows = GetShenzhuSlotCfg(shenzhu_slot);
  for (int level = 1; level <= std::ssize(rows); ++level) {
    const int quality = rows[level - 1].godQualityLv.value_or(kNoQualityInTables);
    most[quality] = std::max(most[quality], level);
  }
  return most;
}

int ReXueGodEquipData::GetCurShenzhuLevelMax(int shenzhu_slot, int shenge_level) {
  int most = 0;
  const auto rows = GetShenzhuSlotCfg(shenzhu_slot);
  for (int level = 1; level <= std::ssize(rows); ++level) {
    const int quality = rows[level - 1].godQualityLv.value_or(kNoQualityInTables);
    // Stopping here relies on rows whose required quality does not fall as levels rise. Only an
    // exact match counts, so a quality that no row asks for gives 0.
    if (quality > shenge_level) break;
    if (quality == shenge_level) most = level;
  }
  return most;
}

bool ReXueGodEquipData::ReXueShenzhuIsOpen(int group) {
  const auto config = FindConfig(GodCastingCfg);
  const GodCastingGroupOpen* entry = config ? FindIn(*config, group) : nullptr;
  const GodCastingGroupOpen::Limit limit = entry ? entry->openLimit : GodCastingGroupOpen::Limit{};
  // Without role data no group counts as open.
  if (!RoleData::Find()) return false;
  const RoleData& role = RoleData::Instance();
  const int combined = OtherData::Find() ? OtherData::Instance().GetCombindDays() : 0;
  return role.GetLevel() >= limit.level && role.GetCircle() >= limit.circle &&
         OtherData::GetOpenServerDays() >= limit.opendays && combined >= limit.combindays;
}

SuitText ReXueGodEquipData::GetShenzhuSuitData(int group) {
  SuitText suit;
  if (group < 1 || group > kShenzhuGroups) return suit;
  const auto config = FindConfig(GodCastingPlusConfig);
  if (const GodCastingGroup* rows = config ? FindAt(*config, group - 1) : nullptr) {
    for (const GodCastingGroup::Level& row : rows->levels) {
      suit.tiers.push_back({.level = row.totalLevel, .name = row.name, .attrs = row.attrs});
    }
  }
  // Starts at the top tier and is pulled down to the weakest slot of the group, worn or not. With
  // tiers at 10, 20 and 30 and slots at 25 and 12, the gears are 2 and 1, so the suit stands at 1.
  suit.level = static_cast<int>(suit.tiers.size());
  const ReXueGodEquipData* data = Find();
  for (const auto& [slot, shenzhu_slot] : GetReXueShenzhuSlotList(group)) {
    const int level = data ? data->GetShenzhuLevel(shenzhu_slot) : 0;
    int gear = 0;
    for (int t = 1; t <= std::ssize(suit.tiers); ++t) {
      // The last tier reached wins, which is the highest one when tiers are in rising order; 0
      // means none is reached.
      if (suit.tiers[t - 1].level <= level) gear = t;
    }
    suit.level = std::min(suit.level, gear);
    suit.members.push_back(
        {.gear = gear, .name_str = std::string(Language::EquipTypeName(EquipData::GetTypeByEquipSlot(slot)))});
  }
  suit.line_breaks = kGroups[group - 1].line_breaks;
  return suit;
}

LevelText ReXueGodEquipData::GetShenzhuText(int shenzhu_slot, std::optional<int> level) {
  const GodCastingRow* row = GetShenzhuLevelCfg(shenzhu_slot, level).first;
  return TextOf(row ? row->attrs : AttrList{});
}

LevelText ReXueGodEquipData::GetShengeText(int shenzhu_slot, std::optional<int> level) {
  const GodQualityRow* row = GetShengeLevelCfg(shenzhu_slot, level).first;
  return TextOf(row ? row->attrs : AttrList{});
}

bool ReXueGodEquipData::ShenzhuSlotCanUp(int shenzhu_slot) {
  const ReXueGodEquipData* data = Find();
  if (!data) return false;
  const GodQualityRow* quality = GetShengeLevelCfg(shenzhu_slot, {}, true).first;
  // Being able to pay for a quality raise lights the dot by itself, whatever the casting level
  // allows.
  if (quality && BagData::CheckConsumesCount(quality->consumes)) return true;
  const GodCastingRow* casting = GetShenzhuLevelCfg(shenzhu_slot, {}, true).first;
  // A casting counts only if the stored quality already meets the next row. The rate item and the
  // insurance are optional and not asked for here.
  return casting && casting->godQualityLv.value_or(kNoQualityForDots) <= data->GetShengeLevel(shenzhu_slot) &&
         BagData::CheckConsumesCount(casting->consumes);
}

int ReXueGodEquipData::GetShenzhuRemindNum(std::string_view remind_name) const {
  // Only the first digit in the name is read, so a group must fit in one digit. A name without one
  // gives group 0 and no dot.
  const auto digit = std::ranges::find_if(remind_name, [](char c) { return c >= '0' && c <= '9'; });
  const int group = digit == remind_name.end() ? 0 : *digit - '0';
  if (group < 1 || group > kShenzhuGroups || !ReXueShenzhuIsOpen(group)) return 0;
  // One worn piece that can go up is enough: the result is 0 or 1, not a count.
  for (const ShenzhuEntry& entry : GetReXueShenzhuEquipList(group)) {
    if (ShenzhuSlotCanUp(entry.shenzhu_slot)) return 1;
  }
  return 0;
}

// Takes an equipment slot, the key of the maps: 35 is god-casting slot 36 and so group 4, while 34
// is in group 5. 0 means no group.
int ReXueGodEquipData::GetShenzhuGroup(int slot) {
  for (int group = 1; group <= kShenzhuGroups; ++group) {
    if (GetReXueShenzhuSlotList(group).contains(slot)) return group;
  }
  return 0;
}

}  // namespace tavo
