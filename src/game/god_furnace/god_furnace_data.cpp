/*
 * Keeps the furnace's state by slot (level, advance stage, holy patterns) as the server sends it,
 * and works out from it and the config tables what a slot gives, costs and can do next. The
 * setters store a message, announce the change and recount the reminder dots; the static getters
 * that read this state go through Find() and return empty values while no object exists. Level and
 * stage together make a virtual item for each slot, so both must be stored before that item is
 * rebuilt. Another player's patterns and pieces are held apart from the role's own. Slots count
 * from 0 but levels, stages and patterns from 1, which is why many lookups subtract one.
 */
#include "game/god_furnace/god_furnace_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_math.h"
#include "game/common/level_rows.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/equip/equip_data.h"
#include "game/god_furnace/god_furnace_strings.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Indexed by slot, like the two tables below; the order must match the slot numbers.
constexpr const char* kUpgradeReminds[] = {RemindName::TheDragonUpgrade, RemindName::ShieldUpgrade,
                                           RemindName::GemStoneUpgrade, RemindName::DragonSpiritUpgrade,
                                           RemindName::ShenDingUpgrade};
constexpr const char* kAdvancedReminds[] = {RemindName::TheDragonAdvanced, RemindName::ShieldAdvanced,
                                            RemindName::GemStoneAdvanced, RemindName::DragonSpiritAdvanced,
                                            RemindName::ShenDingAdvanced};
// The currency of each slot's levels, whose change recounts that slot's dot.
constexpr OBJ_ATTR kSlotCurrencies[] = {OBJ_ATTR::ACTOR_CHARM_VALUE, OBJ_ATTR::ACTOR_RUNEESSENCE,
                                        OBJ_ATTR::ACTOR_WARDROBE, OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME,
                                        OBJ_ATTR::ACTOR_SOUL1};
constexpr uint32_t kPieceColor = 0xff8a00;
constexpr int kPieceQuality = 4;
const std::vector<HolyPatternEntry> kNoPatterns;

// A name outside the table counts as slot 0.
int SlotOfRemind(std::string_view name, std::span<const char* const> names) {
  for (int slot = 0; slot < std::ssize(names); ++slot) {
    if (name == names[slot]) return slot;
  }
  return 0;
}

int Today() { return OtherData::GetOpenServerDays(); }

// Whether the row's opening day has come. Costs and next attributes of a row that is not open yet
// are withheld.
bool RowOpen(const GodFurnaceLevelRow& row) { return IsOpenDayReached(row.opensvrday, Today()); }

}  // namespace

GodFurnaceData::GodFurnaceData() {
  TakeInstance();  // a second object has been reported and takes over
  // All slots get their configs before the first check is registered, since the checks read them.
  for (int slot = 0; slot < kSlots; ++slot) {
    cfg_[slot] = FindConfig(GodFurnaceSlotLvCfg, slot);
    holy_cfg_[slot] = FindConfig(HolyPatternLvCfg, slot);
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    Own(RemindManager::Instance().RegisterCheckRemind(
        kUpgradeReminds[slot], [slot] { return GetGodFurnaceUpgradeRemind(kUpgradeReminds[slot]); }));
    Own(RemindManager::Instance().RegisterCheckRemind(
        kAdvancedReminds[slot], [slot] { return GetGodFurnaceAdvancedRemind(kAdvancedReminds[slot]); }));
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(kSlotCurrencies[slot]),
             [slot] { RecountRemind(kUpgradeReminds[slot]); });
  }
  // Bag contents bear on the upgrade dots only: the advance dots depend on nothing but the stage.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [] {
    for (const char* name : kUpgradeReminds) RecountRemind(name);
  });
  RegisterHubs();
}

// --- Levels

void GodFurnaceData::SetSlotData(int slot, int level) {
  // Events go out only when the level differs. From 0 to 1 counts as activation and every other
  // change as an upgrade, a jump from 0 to 5 included. Fire runs before the new level is stored
  // and DispatchEvent after it, so listeners of SLOT_DATA_CHANGE read the new level.
  if (!IsSlot(slot)) return;
  if (slot_levels_[slot] != level) {
    Fire(slot_levels_[slot] == 0 && level == 1 ? OtherEventType::GODFURNACE_ACTIVE
                                               : OtherEventType::GODFURNACE_UP_SUCCED,
         slot);
    slot_levels_[slot] = level;
    DispatchEvent(SLOT_DATA_CHANGE, slot);
  }
  // Done for an unchanged level too, because the stage, which also shapes the piece, may have
  // changed.
  SetVirtualEquipdata(slot);
  RecountSlot(slot);
}

void GodFurnaceData::RecountSlot(int slot) { RecountRemind(kUpgradeReminds[slot]); }

int GodFurnaceData::GetSlotLevel(int slot) {
  const GodFurnaceData* data = Find();
  return data && IsSlot(slot) ? data->slot_levels_[slot] : 0;
}

// The span points into the config that `cfg_` holds and copies nothing. It is empty for a bad
// slot, a missing config or a profession without rows. Without `prof` the role's own profession is
// used.
std::span<const GodFurnaceLevelRow> GodFurnaceData::GetProfCfg(int slot, std::optional<int> prof) {
  const GodFurnaceData* data = Find();
  if (!data || !IsSlot(slot) || !data->cfg_[slot]) return {};
  const int base = BaseProf(prof.value_or(RoleData::Instance().GetRoleBaseProf()));
  const auto job = data->cfg_[slot]->job.find(base);
  if (job == data->cfg_[slot]->job.end()) return {};
  return job->second.lvcfg;
}

// Level n stands in rows[n - 1]. With three rows, level 0 has only a next, level 3 only a current;
// a next row whose day has not come is left out, while the current one is given regardless of its
// day.
GodFurnaceData::AttrPair GodFurnaceData::GetAttrCfg(std::span<const GodFurnaceLevelRow> rows, int level) {
  AttrPair pair;
  if (level >= 1 && level <= std::ssize(rows)) pair.now = rows[level - 1].attr;
  if (level + 1 >= 1 && level + 1 <= std::ssize(rows) && RowOpen(rows[level])) pair.next = rows[level].attr;
  return pair;
}

// The cost of reaching level + 1 is kept in that level's own row, rows[level]. Null at the top
// level, for a negative level and before the row's opening day.
const std::vector<Consume>* GodFurnaceData::GetNextConsume(std::span<const GodFurnaceLevelRow> rows, int level) {
  if (level < 0 || level + 1 > std::ssize(rows) || !RowOpen(rows[level])) return nullptr;
  return &rows[level].consume;
}

// When there is no next step to pay for, the cost of the level already reached is shown: at level
// 10 of 10, that of rows[9]. At level 0 the second try asks for level -1 and gives null.
const std::vector<Consume>* GodFurnaceData::GetShownConsume(int slot) {
  const auto rows = GetProfCfg(slot);
  const int level = GetSlotLevel(slot);
  const std::vector<Consume>* cost = GetNextConsume(rows, level);
  return cost ? cost : GetNextConsume(rows, level - 1);
}

// --- Advance

void GodFurnaceData::SetAdvancedData(const std::vector<FurnaceAdvance>& list) {
  order_lv_list_ = list;
  for (const char* name : kAdvancedReminds) RecountRemind(name);
}

// In this message `level` carries the slot, `order_level` the new stage and `exp` the progress;
// the stage is stored in so_type and the progress in so_solt.
void GodFurnaceData::SetAdvanced(const SCGodFurnaceAdvanceResult& message) {
  advanced_data_ = message;
  if (IsSlot(message.level)) {
    // The list may be shorter than the slot needs: with one entry and slot 3 it grows to four, the
    // gap filled with default entries.
    if (std::ssize(order_lv_list_) <= message.level) order_lv_list_.resize(message.level + 1);
    order_lv_list_[message.level] = {.so_type = message.order_level, .so_solt = message.exp};
  }
  // Listeners run after the stage is stored but before the piece is rebuilt, so
  // GetVirtualEquipData still gives them the earlier piece.
  DispatchEvent(GOG_ADVANCED_RESULT, message.level);
  if (!IsSlot(message.level)) return;
  SetVirtualEquipdata(message.level);
  RecountRemind(kAdvancedReminds[message.level]);
}

std::optional<FurnaceAdvance> GodFurnaceData::GetSlotAdvance(int slot) {
  const GodFurnaceData* data = Find();
  if (!data || slot < 0 || slot >= std::ssize(data->order_lv_list_)) return std::nullopt;
  return data->order_lv_list_[slot];
}

bool GodFurnaceData::IsActSlot(int slot) {
  const auto advance = GetSlotAdvance(slot);
  return advance && advance->so_type > 0;
}

std::span<const GodFurnaceStageRow> GodFurnaceData::GetStageRows(int slot) {
  const auto table = FindConfig(GodFurnacesAdvCfg);
  if (!table || !IsSlot(slot) || slot >= std::ssize(*table)) return {};
  // The table is kept by the cache for the whole run once it has been asked for.
  return Config(GodFurnacesAdvCfg)[slot].upgrade;
}

std::optional<FurnaceStageShow> GodFurnaceData::GetAdvancedCfg(int slot, int stage) {
  if (stage <= 0) return std::nullopt;
  const auto rows = GetStageRows(slot);
  const GodFurnaceStageRow* row = FindAt(rows, stage - 1);
  const GodFurnaceStageRow* next = FindAt(rows, stage);
  FurnaceStageShow show;
  if (row) {
    show.ad_name = row->name.value_or("");
    show.ad_maxexp = row->maxexp.value_or(0);
    show.ad_attrRate = row->attrRate.value_or(0);
    show.ad_effectId = row->effectId.value_or(0);
  }
  show.ad_next_attrRate = next ? next->attrRate.value_or(0) : show.ad_attrRate;
  return show;
}

FurnaceSlotRes GodFurnaceData::GetSlotResInfo(int slot, int level) {
  const auto rows = GetStageRows(slot);
  const GodFurnaceStageRow* row = level >= 1 ? FindAt(rows, level - 1) : nullptr;
  const GodFurnaceStageRow* first = FindAt(rows, 0);
  FurnaceSlotRes res;
  if (!row) return res;
  // A field that the row leaves out is taken from the first row. This holds for the effect, the
  // name image and the name; the description and itemCfg come from the row itself alone.
  const auto or_first = [first](const auto& own, const auto& field) {
    return own ? own : (first ? first->*field : decltype(own){});
  };
  res.eff_res_id = or_first(row->effectId, &GodFurnaceStageRow::effectId).value_or(0);
  res.name_path = or_first(row->nameImgPath, &GodFurnaceStageRow::nameImgPath).value_or(res.name_path);
  res.name = or_first(row->name, &GodFurnaceStageRow::name).value_or("");
  res.gf_item_cfg = row->itemCfg;
  res.desc = row->desc.value_or("");
  return res;
}

// The lowest circle that the item's conditions name, 0 when they name none: conditions of 3 and 2
// give 2. The first such condition is compared with itself and so becomes the starting value.
int GodFurnaceData::FeedCircle(int item_id) {
  const ItemConfig& config = ItemData::GetItemConfig(item_id);
  std::optional<int> least;
  for (const ItemCondition& cond : config.conds) {
    if (cond.cond == UseCondition::ucMinCircle) least = std::min(least.value_or(cond.value), cond.value);
  }
  return least.value_or(0);
}

// Bag equipment that can be fed to the furnace: it must have a positive `contri`, score no higher
// than the best worn piece of its type, and require a level over 80 or any circle. A score equal
// to the worn one qualifies, a required level of exactly 80 does not. For a type that is not worn
// the best score is 0, so items with a higher score are held back.
std::vector<ItemRef> GodFurnaceData::GetAdvancedEquipment() {
  std::vector<ItemRef> result;
  const auto& worn = EquipData::Instance().GetEquipData();
  for (int type = static_cast<int>(ItemType::itWeapon); type <= static_cast<int>(ItemType::itShoes); ++type) {
    int64_t best_worn = 0;
    for (const auto& [slot, piece] : worn) {
      if (piece && ItemData::GetItemConfig(piece->item_id).type == static_cast<ItemType>(type)) {
        best_worn = std::max(best_worn, ItemData::GetItemScoreByData(*piece));
      }
    }
    for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(static_cast<ItemType>(type))) {
      const ItemConfig& config = ItemData::GetItemConfig(item->item_id);
      if (config.contri <= 0 || ItemData::GetItemScoreByData(*item) > best_worn) continue;
      const bool high = std::ranges::any_of(config.conds, [](const ItemCondition& cond) {
        return (cond.cond == UseCondition::ucLevel && cond.value > 80) || cond.cond == UseCondition::ucMinCircle;
      });
      if (high) result.push_back(item);
    }
  }
  return result;
}

std::vector<ItemRef> GodFurnaceData::GetAdvancedEquipmentSort() {
  std::vector<ItemRef> list = GetAdvancedEquipment();
  // Lowest circle first. The sort is stable, so items of the same circle keep their order by
  // equipment type.
  std::ranges::stable_sort(list, {}, [](const ItemRef& item) { return FeedCircle(item->item_id); });
  return list;
}

void GodFurnaceData::SetBagSelectList(std::vector<ItemDataWrapper> list) {
  // Choices past kMaxFeed are dropped from the end.
  if (std::ssize(list) > kMaxFeed) list.resize(kMaxFeed);
  bag_select_list_ = std::move(list);
  DispatchEvent(GOD_BAG_SELECT);
}

// Replaces all pieces. Two records with the same deport_id leave the later one.
void GodFurnaceData::SetAllEquip(const std::vector<ItemDataWrapper>& list) {
  equip_list_.clear();
  for (const ItemDataWrapper& record : list) equip_list_[record.deport_id] = record;
  DispatchEvent(EQUIP_CHANGE);
}

void GodFurnaceData::SetOneEquip(const ItemDataWrapper& record) {
  equip_list_[record.deport_id] = record;
  DispatchEvent(EQUIP_CHANGE);
}

// The slot whose tab is open, the lowest if there are several. 0 also stands for no open tab, so
// it does not prove that slot 0 is on show.
int GodFurnaceData::GetSelectSlot() {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (ViewDef(std::string("GodFurnace#") + kSlotKeys[slot]).IsOpen()) return slot;
  }
  return 0;
}

// Looks at the first entry of the cost. A cost that is missing, empty or without a count gives
// false.
bool GodFurnaceData::CanUpgrade(int slot) {
  const std::vector<Consume>* cost = GetNextConsume(GetProfCfg(slot), GetSlotLevel(slot));
  if (cost && !cost->empty()) {
    const Consume& first = cost->front();
    if (first.count && BagData::GetConsumesCount(first.id, first.type) >= *first.count) return true;
  }
  return false;
}

// One dot for two reasons: the level can be raised, or one of the slot's patterns can.
int GodFurnaceData::GetGodFurnaceUpgradeRemind(std::string_view name) {
  const int slot = SlotOfRemind(name, kUpgradeReminds);
  return CanUpgrade(slot) || GodHolyRemind(slot) ? 1 : 0;
}

// The dot shows while the slot has no stage, which includes the time before the advance list
// arrives.
int GodFurnaceData::GetGodFurnaceAdvancedRemind(std::string_view name) {
  return IsActSlot(SlotOfRemind(name, kAdvancedReminds)) ? 0 : 1;
}

// --- Holy patterns

void GodFurnaceData::SetShengWenData(const std::vector<HolyPatternEntry>& list) {
  // Entries number their slot from 1 in sw_type, while `sw_data_` starts at 0. Within a slot the
  // server's order is kept, and SetUpHolyLinesResult relies on it to find an entry by position.
  for (int number = 1; number <= kSlots; ++number) {
    auto& entries = sw_data_[number - 1];
    entries.clear();
    for (const HolyPatternEntry& entry : list) {
      if (entry.sw_type == number) entries.push_back(entry);
    }
  }
  for (const char* name : kUpgradeReminds) RecountRemind(name);
}

void GodFurnaceData::SetUpHolyLinesResult(const SCUpHolyLinesResult& message) {
  // Unlike the entries of the full list, this message counts both slot and pattern from 0, so both
  // index directly. A result for a pattern that the full list did not bring is ignored.
  if (!IsSlot(message.sw_type)) return;
  auto& entries = sw_data_[message.sw_type];
  if (message.sw_solt < 0 || message.sw_solt >= std::ssize(entries)) return;
  entries[message.sw_solt].sw_lv = message.sw_lv;
  DispatchEvent(SHENGWENUPRESULT);
  RecountSlot(message.sw_type);
}

// Takes the slot from 1, so callers that hold a slot index add one. The shared empty list gives
// the returned reference something to point at when there is no data.
const std::vector<HolyPatternEntry>& GodFurnaceData::GetShengwenData(int number) {
  const GodFurnaceData* data = Find();
  if (!data || number < 1 || number > kSlots) return kNoPatterns;
  return data->sw_data_[number - 1];
}

std::shared_ptr<const HolyPatternCfg> GodFurnaceData::GetGodHolyCfg(int slot) {
  const GodFurnaceData* data = Find();
  return data && IsSlot(slot) ? data->holy_cfg_[slot] : nullptr;
}

// Pattern and level count from 1, the slot from 0. A level over MaxHolyLevel reads the row of the
// top level.
const HolyPatternRow* GodFurnaceData::GetHolyConfig(int slot, int pattern, int level) {
  const auto cfg = GetGodHolyCfg(slot);
  if (!cfg) return nullptr;
  const auto* rows = FindAt(cfg->slots, pattern - 1);
  return rows ? FindAt(*rows, std::min(level, MaxHolyLevel) - 1) : nullptr;
}

AttrList GodFurnaceData::GetShenqiAttr(int slot, int pattern, int level) {
  if (level > 0) {
    const HolyPatternRow* row = GetHolyConfig(slot, pattern, level);
    return row ? row->attrs : AttrList{};
  }
  // A pattern at level 0 lists the attribute types of its first level with value 0, so that it
  // shows the lines it is going to raise.
  AttrList zero;
  if (const HolyPatternRow* first = GetHolyConfig(slot, pattern, 1)) {
    for (const TypedAttr& attr : first->attrs) zero.push_back({.type = attr.type, .value = 0});
  }
  return zero;
}

bool GodFurnaceData::HolyWindowOpens() { return ViewDef("HolyPatternView").CanOpen(); }

// The next level needs all of this at once: a row in the table, the furnace slot at that row's
// `fglv`, the items in the bag and the opening day reached.
bool GodFurnaceData::HolyIconRemind(int slot, int pattern, int level) {
  if (!HolyWindowOpens() || level >= MaxHolyLevel) return false;
  const HolyPatternRow* next = GetHolyConfig(slot, pattern, level + 1);
  if (!next || GetSlotLevel(slot) < next->fglv) return false;
  return BagData::CheckConsumesCount(next->consumes) && IsOpenDayReached(next->opensvrday, Today());
}

// The config's own `fglv` locks the patterns of the whole slot; HolyIconRemind then tests each
// pattern against the `fglv` of its next row.
bool GodFurnaceData::GodHolyRemind(int slot) {
  const auto cfg = GetGodHolyCfg(slot);
  if (cfg && cfg->fglv && GetSlotLevel(slot) < *cfg->fglv) return false;
  if (!HolyWindowOpens()) return false;
  return std::ranges::any_of(GetShengwenData(slot + 1), [slot](const HolyPatternEntry& entry) {
    return entry.sw_lv < MaxHolyLevel && HolyIconRemind(slot, entry.sw_solt, entry.sw_lv);
  });
}

// Tiers whose day has not come are left out, so positions in the result count open tiers only and
// can shift as days pass. `number` counts from 1.
std::vector<HolySuitTier> GodFurnaceData::GetHolySuitConfig(int number) {
  const auto table = FindConfig(HolyPatternSuitPlusAttrCfg);
  const HolySuit* suit = table ? FindAt(*table, number - 1) : nullptr;
  if (!suit) return {};
  std::vector<HolySuitTier> tiers;
  for (const HolySuitTier& tier : suit->attrPlus) {
    if (IsOpenDayReached(tier.opensvrday, Today())) tiers.push_back(tier);
  }
  return tiers;
}

// The position, from 1, of the last tier reached, or 0 for none: with tiers at 10, 20 and 30,
// level 25 gives 2. At MaxHolyLevel it is the last open tier, whatever level that tier asks for.
int GodFurnaceData::GetHolySuitIndex(int slot, int level) {
  const std::vector<HolySuitTier> tiers = GetHolySuitConfig(slot + 1);
  if (level >= MaxHolyLevel) return static_cast<int>(tiers.size());
  int index = 0;
  for (int i = 0; i < std::ssize(tiers); ++i) {
    if (tiers[i].level <= level) index = i + 1;
  }
  return index;
}

int GodFurnaceData::GetHolySuitOpenLv(int slot) {
  const auto& entries = GetShengwenData(slot + 1);
  // Without this, `lowest` would stay at MaxHolyLevel and a slot without patterns would count as
  // having the full suit.
  if (entries.empty()) return 0;
  int lowest = MaxHolyLevel;
  // The weakest pattern decides the tier: levels 30, 12 and 25 count as 12.
  for (const HolyPatternEntry& entry : entries) lowest = std::min(lowest, entry.sw_lv);
  return GetHolySuitIndex(slot, lowest);
}

std::string GodFurnaceData::GetHolyAttrShow(int slot, EquipTip from) {
  const GodFurnaceData* data = Find();
  if (!data || !IsSlot(slot)) return {};
  const auto& own = data->sw_data_[slot];
  const auto& other = data->other_data_[slot];
  // A tip of the normal kind shows the other player's patterns if any are held for the slot; every
  // other case shows the role's own.
  const auto& entries = from == EquipTip::FROM_NORMAL && !other.empty() ? other : own;
  std::string text;
  AttrList sum;
  bool any = false;
  for (int k = 1; k <= std::min<int>(kPatterns, std::ssize(entries)); ++k) {
    const int level = entries[k - 1].sw_lv;
    any |= level > 0;
    const HolyPatternRow* row = GetHolyConfig(slot, k, level);
    const char* color = level > 0 ? "00ff00" : "bfbfbf";
    // Ten levels make one step, rounded up: levels 1 to 10 give 1, level 11 gives 2, and level 0
    // stays 0.
    text += Format(Language::GodFurnace::HolyJieshu[k - 1], color, (level + 9) / 10, row ? row->holy_lv : 0);
    text += "            ";
    if (k % 2 == 0) text += "\n";
    // The tip shows the sum of the rows that the patterns stand at, as the pattern page does.
    if (row && level > 0) sum = CommonDataManager::AddAttr(sum, row->attrs);
  }
  // With every pattern at level 0 the tip gets no text at all, though the lines have been built by
  // then.
  if (!any) return {};
  return text + RoleData::FormatAttrContent(sum);
}

// The levels come as one flat list, kPatterns of them for each slot in turn. Everything held from
// the player seen before is cleared first, so a short list leaves the remaining slots empty.
// Levels past the last slot are ignored.
void GodFurnaceData::SetOtherHolyEquipData(const std::vector<int>& levels) {
  GodFurnaceData* data = Find();
  if (!data) return;
  for (auto& list : data->other_data_) list.clear();
  for (int k = 1; k <= std::min<int>(kSlots * kPatterns, std::ssize(levels)); ++k) {
    // Rounded up, so that the last pattern of a slot still belongs to it. If kPatterns were 8, k =
    // 9 would be pattern 1 of slot number 2, and k = 16 its pattern 8.
    const int number = (k + kPatterns - 1) / kPatterns;
    const int pattern = k % kPatterns == 0 ? kPatterns : k % kPatterns;
    data->other_data_[number - 1].push_back({.sw_type = number, .sw_solt = pattern, .sw_lv = levels[k - 1], .index = k});
  }
}

const std::vector<HolyPatternEntry>& GodFurnaceData::GetOtherHolyData(int number) {
  const GodFurnaceData* data = Find();
  if (!data || number < 1 || number > kSlots) return kNoPatterns;
  return data->other_data_[number - 1];
}

// --- Pieces

std::optional<int> GodFurnaceData::SetVirtualEquipCfg(int prof, int slot, int level, std::optional<int> item_id,
                                                      int stage) {
  GodFurnaceData* data = Find();
  if (!data || stage < 1 || !IsSlot(slot)) return std::nullopt;
  const auto rows = GetProfCfg(slot, BaseProf(prof));
  const AttrList current = GetAttrCfg(rows, level).now.value_or(AttrList{});
  const auto stages = GetStageRows(slot);
  const GodFurnaceStageRow* row = FindAt(stages, stage - 1);
  // A stage without a rate adds nothing, as the slot page and the advance page read it.
  const double rate = row ? row->attrRate.value_or(0) : 0;
  // The stage's bonus is worked out for each attribute: 200 at a rate of 0.15 adds 30. It stays
  // out of the item's own attributes and goes to `adds_`, from which GetAddRows gives it to be
  // shown separately.
  AttrList bonus;
  for (const TypedAttr& attr : current) {
    bonus.push_back({.type = attr.type, .value = GameMath::CeilTolerant(attr.value * rate)});
  }

  ItemConfig config;
  config.name = row ? row->name.value_or("") : "";
  config.desc = row ? row->desc.value_or("") : "";
  config.color = kPieceColor;
  // Relies on the item types of the slots following itTheDragon in slot order, without gaps.
  config.type = static_cast<ItemType>(static_cast<int>(ItemType::itTheDragon) + slot);
  config.icon = row ? row->icon.value_or(1) : 1;
  config.showQuality = kPieceQuality;
  config.showQualityBg = kPieceQuality;
  config.effectId = row ? row->ico_effect_id.value_or(1) : 1;
  config.tip_effect_id = row ? row->tip_effect_id.value_or(1) : 1;
  config.staitcAttrs = current;
  if (const std::optional<GodFurnaceItemCfg> res = GetSlotResInfo(slot, level).gf_item_cfg) {
    const GodFurnaceItemCfg& over = *res;
    // Whatever this override sets replaces the value taken from the stage row; fields it leaves
    // out keep theirs.
    if (over.icon) config.icon = *over.icon;
    if (over.effectId) config.effectId = *over.effectId;
    if (over.showQuality) config.showQuality = over.showQuality;
    if (over.name) config.name = *over.name;
  }
  const int id = ItemData::Instance().AddVirtualItemConfig(std::move(config), item_id);
  // Level and bonus rows are filed under the item id, so that GetOrder and GetAddRows can find
  // them from the item alone.
  data->orders_[id] = level;
  data->adds_[id] = RoleData::FormatRoleAttrStr(bonus, true, 0);
  return id;
}

// The slot must be valid here, as `virtual_data_` is indexed before any check; the callers test
// it. A slot without an advance entry is built as stage 1, while an entry with stage 0 yields no
// id and leaves the earlier piece in place.
void GodFurnaceData::SetVirtualEquipdata(int slot) {
  const auto advance = GetSlotAdvance(slot);
  const int stage = advance ? advance->so_type : 1;
  const std::optional<int> previous =
      virtual_data_[slot] ? std::optional<int>(virtual_data_[slot]->item_id) : std::nullopt;
  const std::optional<int> id =
      SetVirtualEquipCfg(RoleData::Instance().GetRoleBaseProf(), slot, slot_levels_[slot], previous, stage);
  if (!id) return;
  // A new object replaces the earlier one, so whoever still holds the old reference sees it
  // unchanged.
  virtual_data_[slot] =
      std::make_shared<const ItemDataWrapper>(ItemDataWrapper{.item_id = *id, .num = 1, .is_virtual = true});
}

ItemRef GodFurnaceData::GetVirtualEquipData(int slot) {
  const GodFurnaceData* data = Find();
  return data && IsSlot(slot) ? data->virtual_data_[slot] : nullptr;
}

void GodFurnaceData::SetOtherVirtualEquipData(int prof, int slot, int level, std::optional<int> stage) {
  GodFurnaceData* data = Find();
  if (!data || !IsSlot(slot)) return;
  ItemRef& kept = data->other_virtual_data_[slot];
  // Without a stage the other player has no piece in this slot, and the one kept from an earlier
  // player must go. The role's own piece is kept in the same case.
  if (!stage || *stage < 1) return kept.reset();
  const std::optional<int> previous = kept ? std::optional<int>(kept->item_id) : std::nullopt;
  const std::optional<int> id = SetVirtualEquipCfg(prof, slot, level, previous, *stage);
  if (!id) return kept.reset();
  kept = std::make_shared<const ItemDataWrapper>(ItemDataWrapper{.item_id = *id, .num = 1, .is_virtual = true});
}

ItemRef GodFurnaceData::GetOtherVirtualEquipData(int slot) {
  const GodFurnaceData* data = Find();
  return data && IsSlot(slot) ? data->other_virtual_data_[slot] : nullptr;
}

// Gives the slot level that the piece was built with, and 0 for an item that was not built here.
int GodFurnaceData::GetOrder(const ItemDataWrapper& item) {
  const GodFurnaceData* data = Find();
  if (!data) return 0;
  const auto found = data->orders_.find(item.item_id);
  return found == data->orders_.end() ? 0 : found->second;
}

std::vector<AttrRow> GodFurnaceData::GetAddRows(int item_id) {
  const GodFurnaceData* data = Find();
  if (!data) return {};
  const auto found = data->adds_.find(item_id);
  return found == data->adds_.end() ? std::vector<AttrRow>{} : found->second;
}

}  // namespace tavo
