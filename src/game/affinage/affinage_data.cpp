/*
 * Holds each base slot's refine level, experience and temporary rate as the server last sent them,
 * and answers questions about them from the config tables. The two update methods write the three
 * maps first, then notify the listeners and recount the red dot, so that whoever reacts reads the
 * new values. The static getters work from the slot and level they are given; those that need held
 * values go through Find() and give 0 while no data object exists.
 */
#include "game/affinage/affinage_data.h"

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/other_event_type.h"
#include "game/common/level_rows.h"
#include "game/common/remind_manager.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < kGrowthSlots; }

void Recount() { RecountRemind(RemindName::EquipAffinage); }

struct RefineTier {
  const char* prefix;
  std::vector<Color3B> colors;  // by phase
};

// A phase is looked up by walking the tiers in order and subtracting their colour counts: phases 1
// to 7 have no prefix, 8 to 14 are S, 15 to 22 SS and 23 to 30 SSS. Adding a colour to one tier
// therefore moves the phases of those after it.
const std::vector<RefineTier>& Tiers() {
  using namespace COLOR3B;
  static const std::vector<RefineTier> tiers = {
      {"", {GREEN, BLUE, PURPLE, ORANGE, RED, GOLD, GOLD}},
      {"S", {GREEN, BLUE, PURPLE, ORANGE, RED, GOLD, GOLD}},
      {"SS", {WHITE, GREEN, BLUE, PURPLE, ORANGE, RED, GOLD, GOLD}},
      {"SSS", {WHITE, GREEN, BLUE, PURPLE, ORANGE, RED, GOLD, GOLD}},
  };
  return tiers;
}

}  // namespace

AffinageData::AffinageData() {
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::EquipAffinage,
                                                    [] { return Find() ? Find()->GetAffinageRemindNum() : 0; }));
  // Writes the slot's refine level into a piece's data, so the level follows the slot and not the
  // piece.
  Own(EquipData::PieceGrowths().Add(
      6, [](int slot, ItemDataWrapper& piece) { piece.slot_apotheosis = GetAffinageLevelBySlot(slot); }));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [] { Recount(); });
  // A new day can open rows that were held back by their open day, which may make a step
  // affordable.
  Bind(OtherEventType::PASS_DAY, [] { Recount(); });
}

// Merges the records into the maps: a slot missing from the list keeps its old values, and a
// record with a bad slot is logged and skipped without stopping the rest.
void AffinageData::SetAffinageLevelList(const std::vector<AffinageRecord>& list) {
  for (const AffinageRecord& record : list) {
    if (!IsSlot(record.slot)) {
      Log("[AffinageData] a refining record for slot {}, which is no base slot", record.slot);
      continue;
    }
    levels_[record.slot] = record.level;
    exps_[record.slot] = record.exp;
    rates_[record.slot] = record.tem_rate;
  }
  DispatchEvent(EQUIP_AFFINAGE_INFO);
  // No slot is named here, since several may have changed; ChangeAffinageLevel names its one slot.
  Fire(OtherEventType::APOTHEOSIS_INFO_CHANGE, std::nullopt);
  Recount();
}

void AffinageData::ChangeAffinageLevel(int slot, int level, int exp, int tem_rate) {
  if (!IsSlot(slot)) return Log("[AffinageData] a refining answer for slot {}, which is no base slot", slot);
  // The old values must be read before the maps are overwritten, as the kind of change is found by
  // comparing the two.
  const int old_level = Held(levels_, slot);
  const int old_exp = Held(exps_, slot);
  levels_[slot] = level;
  exps_[slot] = exp;
  rates_[slot] = tem_rate;
  // The level decides first and experience counts only when it is equal. Level 16 to 15 is Down
  // whatever the experience; level 3 with experience 10 to 20 is ExpOnly, and 10 to 10 is
  // Unchanged.
  const AffinageChange change = level > old_level   ? AffinageChange::Up
                                : level < old_level ? AffinageChange::Down
                                : exp == old_exp    ? AffinageChange::Unchanged
                                                    : AffinageChange::ExpOnly;
  DispatchEvent(AFFINAGE_LV_CHANGE, change);
  Fire(OtherEventType::APOTHEOSIS_INFO_CHANGE, slot);
  Recount();
}

int AffinageData::Held(const std::map<int, int>& map, int slot) {
  const int* value = FindIn(map, slot);
  return value ? *value : 0;
}

int AffinageData::GetAffinageLevelBySlot(int slot) { return Find() ? Held(Find()->levels_, slot) : 0; }
int AffinageData::GetAffinageExpBySlot(int slot) { return Find() ? Held(Find()->exps_, slot) : 0; }
int AffinageData::GetAffinageRateBySlot(int slot) { return Find() ? Held(Find()->rates_, slot) : 0; }

// Row `level` of the slot's steps, whatever its open day.
std::optional<RefineRow> AffinageData::GetRow(int slot, int level) {
  if (!IsSlot(slot)) return std::nullopt;
  const auto table = FindConfig(EquipSlotRefineConsume, slot);
  const RefineRow* row = table && !table->empty() ? LevelRows(table->front(), 0).At(level) : nullptr;
  return row ? std::optional(*row) : std::nullopt;
}

std::optional<RefineRow> AffinageData::GetOpenRow(int slot, int level) {
  if (level < 0) return std::nullopt;
  // Level 0 borrows row 1, so an unrefined slot is also subject to that row's open day.
  std::optional<RefineRow> row = GetRow(slot, std::max(level, 1));
  if (row && !IsOpenDayReached(row->opensvrday, OtherData::GetOpenServerDays())) return std::nullopt;
  return row;
}

std::optional<std::vector<Consume>> AffinageData::GetAffinageConsumeCfg(int slot, int level) {
  const auto row = GetOpenRow(slot, level);
  return row ? std::optional(row->consumes) : std::nullopt;
}

std::optional<std::vector<KeepLevelConsume>> AffinageData::GetAffinageKeeyConsumeCfg(int slot, int level) {
  const auto row = GetOpenRow(slot, level);
  return row ? row->keeylevelconsumes : std::nullopt;
}

int AffinageData::GetAffinageRate(int slot, int level) {
  if (level < 0) return 0;
  // Goes through GetRow, so the rate is given even while the row's open day has not come. A
  // missing row gives 0.
  const auto row = GetRow(slot, level + 1);
  return row ? row->succrate : 0;
}

std::optional<int> AffinageData::GetAffinageExp(int slot, int level) {
  // A bad slot or a negative level gives 0, while a missing row, or a row without this value,
  // gives none.
  if (!IsSlot(slot) || level < 0) return 0;
  const auto row = GetRow(slot, level + 1);
  return row ? row->uplvmaxexp : std::nullopt;
}

AttrList AffinageData::GetAffinageAttrCfg(int slot, int level, std::optional<int> prof) {
  if (!IsSlot(slot) || level < 0) return {};
  // A missing or zero profession means the role's own.
  const int job = prof && *prof != 0 ? *prof : static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF));
  // This table is keyed from 1 while slots count from 0, and its rows start at level 1: slot 0 at
  // level 3 reads key 1, index 2.
  const auto table = FindConfig(RefineSlotAttrCfg, slot + 1);
  if (!table || table->empty()) return {};
  const auto levels = FindIn(table->front(), job);
  const std::vector<TypedAttr>* row = levels ? FindAt(*levels, std::max(level, 1) - 1) : nullptr;
  if (!row) return {};
  AttrList attrs = *row;
  if (level == 0) {
    // Works on the copy, so level 0 lists the same attributes as level 1 with value 0 and the
    // config stays untouched.
    for (TypedAttr& attr : attrs) attr.value = 0;
  }
  return attrs;
}

std::optional<AttrList> AffinageData::GetAffinageAttr(int slot, int level) {
  // The cost is fetched just to test that the row exists and is open; its content is not used.
  if (!GetAffinageConsumeCfg(slot, level)) return std::nullopt;
  return CommonDataManager::AddAttr({}, GetAffinageAttrCfg(slot, level));
}

std::pair<int, int> AffinageData::GetPhaseAndStars(int level) {
  if (level <= 0) return {1, 0};
  const int per = kRefineExpLevels;
  // An exact multiple closes its phase instead of starting the next: with 15 levels a phase, 15
  // gives (1, 15), 16 gives (2, 1) and 30 gives (2, 15).
  return level % per == 0 ? std::pair(level / per, per) : std::pair(level / per + 1, level % per);
}

std::optional<std::pair<std::string, Color3B>> AffinageData::GetRefineText(int level) {
  if (level <= 0) return std::nullopt;
  auto [phase, stars] = GetPhaseAndStars(level);
  for (const RefineTier& tier : Tiers()) {
    const int count = static_cast<int>(tier.colors.size());
    // Level 110 is phase 8 with 5 stars: the first tier takes away 7, leaving phase 1 of the S
    // tier, so the text is "+S5" in green.
    if (phase <= count) return std::pair(Format("+%s%d", tier.prefix, stars), tier.colors[phase - 1]);
    phase -= count;
  }
  // Reached past the last tier's phases: the stars remain, without a prefix.
  return std::pair(Format("+%d", stars), COLOR3B::GREEN);
}

// Answers 1 at the first worn slot whose next step can be paid, else 0; it is a flag, not a count.
// A step with an empty cost does not light the dot.
int AffinageData::GetAffinageRemindNum() const {
  const EquipData* equip = EquipData::Find();
  if (!equip) return 0;
  for (const BaseEquipCell& cell : kBaseEquipCells) {
    if (!equip->GetEquipDataBySolt(cell.equip_slot)) continue;
    const auto cost = GetAffinageConsumeCfg(cell.equip_slot, Held(levels_, cell.equip_slot) + 1);
    if (cost && !cost->empty() && BagData::CheckConsumesCount(*cost)) return 1;
  }
  return 0;
}

int AffinageData::GetAllAffinageLevel() const {
  int sum = 0;
  for (int slot = 0; slot < kGrowthSlots; ++slot) sum += Held(levels_, slot);
  return sum;
}

int AffinageData::GetSuitLevel() const {
  const auto rows = FindConfig(RefinePlusCfg);
  if (!rows) return 0;
  const int sum = GetAllAffinageLevel();
  int reached = 0;
  for (int i = 0; i < std::ssize(*rows); ++i) {
    // Keeps the last row whose threshold is met, counted from 1. With thresholds 50 and 100, a sum
    // of 70 gives 1; 0 means that none is met.
    if ((*rows)[i].RefineLv <= sum) reached = i + 1;
  }
  return reached;
}

std::pair<AttrList, int> AffinageData::GetStarSuitAttr(int index) {
  const auto rows = FindConfig(RefinePlusCfg);
  // Takes the same numbering from 1 as GetSuitLevel returns, so its 0 yields no attributes and
  // threshold 0.
  const RefineSuitRow* row = rows && index >= 1 ? FindAt(*rows, index - 1) : nullptr;
  if (!row) return {{}, 0};
  return {row->attrs, row->RefineLv};
}

int64_t AffinageData::GetAllPower() {
  const EquipData* equip = EquipData::Find();
  if (!equip) return 0;
  AttrList sum;
  for (const BaseEquipCell& cell : kBaseEquipCells) {
    // Levels of slots without a piece add nothing to the score, although GetAllAffinageLevel
    // counts them.
    if (!equip->GetEquipDataBySolt(cell.equip_slot)) continue;
    sum = CommonDataManager::AddAttr(sum, GetAffinageAttrCfg(cell.equip_slot, GetAffinageLevelBySlot(cell.equip_slot)));
  }
  return CommonDataManager::GetAttrSetScore(sum, RoleData::Instance().GetRoleBaseProf());
}

}  // namespace tavo
