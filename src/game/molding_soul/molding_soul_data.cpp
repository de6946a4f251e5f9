/*
 * Keeps the soul level of the base slots and derives texts, costs, shares, suit and score from it
 * and the config tables. Server messages enter through the three setters, which store levels, fire
 * events for the views and recount the red dot. The map is keyed by position from 1, while slots
 * count from 0, so lookups by slot add 1. The static getters go through Find() or the config and
 * fall back to a default when either has nothing.
 */
#include "game/molding_soul/molding_soul_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/item_config.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/other_event_type.h"
#include "game/common/level_rows.h"
#include "game/common/remind_manager.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/molding_soul/molding_soul_strings.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kStepsPerStage = 15;
constexpr int kStages = 7;
constexpr int kBand = 12;

bool IsSlot(int slot) { return slot >= 0 && slot < kGrowthSlots; }

void Recount() { RecountRemind(RemindName::EquipMoldingSoul); }

// Level 0 and maxLevel both pass, and a config that is not there fails. A request for maxLevel + 1
// therefore yields no attributes and no cost, which is how callers notice the top.
bool InRange(int slot, int level) {
  if (!IsSlot(slot) || level < 0) return false;
  const auto rules = FindConfig(MoldingSoulCfg);
  return rules && level <= rules->maxLevel;
}

// The clamp keeps the index within the seven colours: stage 0 takes the first, stage 7 the last.
Color3B StageColor(int stage) {
  using namespace COLOR3B;
  constexpr Color3B kColors[] = {GREEN, BLUE, PURPLE, ORANGE, RED, GOLD, GOLD};
  return kColors[std::clamp(stage, 1, kStages) - 1];
}

}  // namespace

MoldingSoulData::MoldingSoulData() {
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::EquipMoldingSoul, [] { return GetAllShowNum(); }));
  // Uses GetEqSoulLevel, not GetEqSoulLvBySlot, so a slot without a record puts 0 into the piece
  // and not 1.
  Own(EquipData::PieceGrowths().Add(7,
                                    [](int slot, ItemDataWrapper& piece) { piece.slot_soul = GetEqSoulLevel(slot); }));
  // The dot rests on what the role can pay and on the open day that unlocks a cost, so a change in
  // bag, gold or open day recounts it.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [] { Recount(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD), [] { Recount(); });
  Bind(OtherEventType::OPEN_DAY_CHANGE, [](int) { Recount(); });
}

void MoldingSoulData::SetEquipSoulInfo(const std::vector<int>& list) {
  for (int position = 1; position <= std::min<int>(std::ssize(list), kGrowthSlots); ++position) {
    // A level from the wire stays within what a level may be, so that the next one can be asked for.
    soul_[position] = std::clamp(list[position - 1], 0, 0xffff);
  }
  if (std::ssize(list) > kGrowthSlots) Log("[MoldingSoulData] {} soul levels for ten slots", list.size());
  DispatchEvent(EQUIP_SOUL_INFO);
  Fire(OtherEventType::MOLDINGSOUL_INFO_CHANGE, std::nullopt);
  // The dot counts the levels too: without a recount it would keep what it counted before the list came.
  Recount();
}

void MoldingSoulData::SetEquipSoulOneKeyInfo(const std::vector<MoldingSoulPosition>& list) {
  // An empty list changes nothing and fires no event, so the one-key success event is not sent for
  // it.
  if (list.empty()) return;
  for (const MoldingSoulPosition& entry : list) {
    // A bad position is skipped alone; the remaining entries are still stored.
    if (entry.position < 1 || entry.position > kGrowthSlots) {
      Log("[MoldingSoulData] a soul level for position {}, which is no base slot", entry.position);
      continue;
    }
    soul_[entry.position] = entry.level;
  }
  DispatchEvent(EQUIP_SOUL_INFO);
  Fire(OtherEventType::MOLDINGSOUL_INFO_CHANGE, std::nullopt);
  Fire(OtherEventType::SOUL_1KEY_UP_SUCCED);
  Recount();
}

// Success is read from the level itself. With 3 held, a 4 is stored and announced as an upgrade;
// another 3 leaves the map as it is and fires SOUL_UP_DEFEATED, as does a slot out of range.
void MoldingSoulData::ChangeEqSoulLevel(int slot, int level) {
  if (IsSlot(slot) && GetEqSoulLevel(slot) < level) {
    soul_[slot + 1] = level;
    DispatchEvent(SOUL_UP_GRADE);
    Fire(OtherEventType::MOLDINGSOUL_INFO_CHANGE, slot);
  } else {
    DispatchEvent(SOUL_UP_DEFEATED);
  }
  Recount();
}

// Needs no slot check: the setters store only positions 1 to kGrowthSlots, so another slot finds
// no entry and gives 0.
int MoldingSoulData::GetEqSoulLevel(int slot) {
  const MoldingSoulData* data = Find();
  const int* level = data ? FindIn(data->soul_, slot + 1) : nullptr;
  return level ? *level : 0;
}

// Differs from GetEqSoulLevel only where there is no entry. A stored 0 still returns 0, so its
// next step is 1, not 2.
int MoldingSoulData::GetEqSoulLvBySlot(int slot) {
  const MoldingSoulData* data = Find();
  const int* level = data && IsSlot(slot) ? FindIn(data->soul_, slot + 1) : nullptr;
  return level ? *level : 1;
}

std::vector<SoulShowRow> MoldingSoulData::GetEqSoulShowData() const {
  std::vector<SoulShowRow> rows;
  for (const BaseEquipCell& cell : kBaseEquipCells) {
    const int* level = FindIn(soul_, cell.equip_slot + 1);
    rows.push_back({cell.equip_slot, cell.cell_img, level ? std::optional(*level) : std::nullopt});
  }
  return rows;
}

// Level 0 borrows row 1 and zeroes its values, so the list still names the attribute types. A
// profession of 0 counts as not given.
AttrList MoldingSoulData::GetMoldingSoulAttrCfg(int slot, int level, std::optional<int> prof) {
  if (!InRange(slot, level)) return {};
  const int job = prof && *prof != 0 ? *prof : static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF));
  const auto table = FindConfig(MoldingSoulSlotCfg, slot + 1);
  if (!table || table->empty()) return {};
  const auto* by_prof = FindIn(table->front(), std::max(level, 1));
  const std::vector<TypedAttr>* row = by_prof ? FindIn(*by_prof, job) : nullptr;
  if (!row) return {};
  AttrList attrs = *row;
  if (level == 0) {
    for (TypedAttr& attr : attrs) attr.value = 0;
  }
  return attrs;
}

// Gives nothing for a level out of range, a missing table or row, or an open day not yet reached;
// callers treat these alike. Only the row's first record is used.
std::optional<std::vector<Consume>> MoldingSoulData::GetMoldingSoulConsume(int slot, int level) {
  if (!InRange(slot, level)) return std::nullopt;
  const auto table = FindConfig(MoldingSoulConsumeCfg, slot + 1);
  if (!table || table->empty()) return std::nullopt;
  const auto* row = LevelRows(table->front(), 0).At(std::max(level, 1));
  if (!row || row->empty()) return std::nullopt;
  const MoldingSoulStep& step = row->front();
  if (!IsOpenDayReached(step.opensvrday, OtherData::GetOpenServerDays())) return std::nullopt;
  return std::vector<Consume>{step};
}

// The share is the value of the row's first attribute; 500 stands for 5%.
int MoldingSoulData::GetSoulAttrNumber(int slot, int level) {
  if (level <= 0) return 0;
  const AttrList attrs = GetMoldingSoulAttrCfg(slot, level);
  return attrs.empty() ? 0 : static_cast<int>(attrs.front().value);
}

// `level` is the level to reach, not the one held. No value means that no piece is worn or the
// equipment data is absent; false means that there is no cost to pay or too little to pay it with.
std::optional<bool> MoldingSoulData::CanEqSoul(int slot, int level) {
  const EquipData* equip = EquipData::Find();
  if (!equip || !equip->GetEquipDataBySolt(slot)) return std::nullopt;
  const auto cost = GetMoldingSoulConsume(slot, level);
  return cost && BagData::CheckConsumesCount(*cost);
}

bool MoldingSoulData::GetCanMoldingSoulNum() {
  return std::ranges::any_of(kBaseEquipCells, [](const BaseEquipCell& cell) {
    return CanEqSoul(cell.equip_slot, GetEqSoulLvBySlot(cell.equip_slot) + 1).value_or(false);
  });
}

// Adds stored levels only: a slot without an entry adds 0 here, though GetEqSoulLvBySlot gives 1
// for it.
int MoldingSoulData::GetAllMsStrengthLevel() const {
  int sum = 0;
  for (const auto& [position, level] : soul_) sum += level;
  return sum;
}

// With 5, 5 and 4 in the first three positions the result is 3. A later position without an entry
// counts as 0; if position 1 is itself at 0, none is below it and the result is 1.
int MoldingSoulData::GetSoulCurSlot() const {
  const int* first = FindIn(soul_, 1);
  if (!first) return 1;
  for (int position = 1; position <= kGrowthSlots; ++position) {
    const int* level = FindIn(soul_, position);
    if ((level ? *level : 0) < *first) return position;
  }
  return 1;
}

bool MoldingSoulData::IsSoulStone(int item_id) const {
  if (soul_.empty()) return false;
  const int position = GetSoulCurSlot();
  const int* level = FindIn(soul_, position);
  // Back from position to slot, and one level up: the item is compared with the cost of the next
  // step of the position that is due.
  const auto cost = GetMoldingSoulConsume(position - 1, (level ? *level : 0) + 1);
  return cost && !cost->empty() && cost->front().id == item_id;
}

std::optional<int> MoldingSoulData::GetLimitSoulLevel(int role_level, int circle) {
  const auto rules = FindConfig(MoldingSoulCfg);
  if (!rules) return std::nullopt;
  // Searched from the end, so the last row whose level and circle are both met decides. The rows
  // must rise for this to be the highest cap.
  for (auto row = rules->AttrStratum.rbegin(); row != rules->AttrStratum.rend(); ++row) {
    if (row->level <= role_level && row->circle <= circle) return row->maxSoulLv;
  }
  return std::nullopt;
}

std::optional<std::tuple<Color3B, std::string, Color3B>> MoldingSoulData::GetMoldingSoulDesc(int level) {
  // Rounds up: levels 1 to 12 give band 1, 13 gives (13 + 11) / 12 = 2, and 37 gives 4, which has
  // no title. Level 0 shares band 1.
  const int band = level <= 0 ? 1 : (level + kBand - 1) / kBand;
  if (band > 3) return std::nullopt;
  constexpr Color3B kColors[] = {COLOR3B::PURPLE, COLOR3B::ORANGE, COLOR3B::RED};
  return std::tuple(kColors[band - 1], std::string(Language::MoldingSoul::MoldingSoulTitle[band - 1]), COLOR3B::BLACK);
}

std::pair<int, int> MoldingSoulData::GetSoluSuitIndex() const {
  const int sum = GetAllMsStrengthLevel();
  const auto rows = FindConfig(MoldingSoulSuitAttrCfg);
  int reached = 0;
  if (rows) {
    for (int i = 0; i < std::ssize(*rows); ++i) {
      // No break, so the last row met wins. With thresholds 100 and 200 and a sum of 150 the index
      // is 1; 0 means no row reached.
      if ((*rows)[i].level <= sum) reached = i + 1;
    }
  }
  return {reached, sum};
}

// The index counts from 1, as GetSoluSuitIndex returns it. Index 0, one past the table or a row
// whose day has not come gives a blank suit.
MoldingSoulSuit MoldingSoulData::GetSoulSuitAttr(int index) {
  const auto rows = FindConfig(MoldingSoulSuitAttrCfg);
  const MoldingSoulSuit* row = rows && index >= 1 ? FindAt(*rows, index - 1) : nullptr;
  if (!row || !IsOpenDayReached(row->opensvrday, OtherData::GetOpenServerDays())) return {.opensvrday = 0};
  return *row;
}

int64_t MoldingSoulData::GetAllPower() {
  const EquipData* equip = EquipData::Find();
  if (!equip) return 0;
  AttrList sum;
  for (const BaseEquipCell& cell : kBaseEquipCells) {
    const ItemRef worn = equip->GetEquipDataBySolt(cell.equip_slot);
    if (!worn) continue;
    const int share = GetSoulAttrNumber(cell.equip_slot, GetEqSoulLvBySlot(cell.equip_slot));
    AttrList added;
    for (const TypedAttr& attr : ItemData::GetItemConfig(worn->item_id).staitcAttrs) {
      // The share is in ten-thousandths: a value of 1000 with a share of 500 adds 1000 * 500 /
      // 10000 = 50.
      added.push_back({.type = attr.type, .value = attr.value * share / 10000});
    }
    sum = CommonDataManager::AddAttr(sum, added);
  }
  return CommonDataManager::GetAttrSetScore(sum, RoleData::Instance().GetRoleBaseProf());
}

std::pair<int, int> MoldingSoulData::GetStageAndStep(int level) {
  if (level <= 0) return {0, 0};
  int stage = (level + kStepsPerStage - 1) / kStepsPerStage;
  // Taken before the stage wraps, as it needs the full stage. Level 16 is stage 2, step 1; level
  // 106 is stage 8, step 1, and is then returned as (1, 1).
  const int step = level - kStepsPerStage * (stage - 1);
  while (stage > kStages) stage -= kStages;
  return {stage, step};
}

// Level 15 reads "+15" and level 16 "+1" in the next stage's colour. Level 106 passes seven stages
// and reads "+S1" in the first colour again.
std::optional<std::pair<std::string, Color3B>> MoldingSoulData::GetLevelText(int level) {
  if (level <= 0) return std::nullopt;
  int stage = (level + kStepsPerStage - 1) / kStepsPerStage;
  const int step = level - kStepsPerStage * (stage - 1);
  std::string prefix;
  while (stage > kStages) {
    stage -= kStages;
    prefix += "S";
  }
  return std::pair(Format("+%s%d", prefix, step), StageColor(stage));
}

}  // namespace tavo
