/*
 * Keeps the crest slot levels that the server reports and derives the cost list, the attributes
 * and the red dot from them. Both setters keep one order: store the levels, rebuild the cost list,
 * recount the reminder, then fire the event, so that the reminder check and the listeners read the
 * new state. The attributes are not cached; they are worked out from the tables at each call.
 */
#include "game/boss/boss_integral/boss_integral_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "game/common/common_data_manager.h"
#include "game/common/remind_manager.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Indexed by slot - 1, so the order of the tables is the order of the slots.
const CrestArmsTable* CREST_SLOT_CFG_LIST[BossIntegralData::kSlots] = {&warriorArms, &marsArms, &kingArms,
                                                                       &monarchArms};

// Reads the row of level + 1: at level 3 it gives the cost of level 4. Just the first consume
// counts. A missing slot, row or cost gives 0, which CanUpCrestLevel takes as nothing to buy.
int64_t NextCost(int slot, int level) {
  const auto* levels = FindIn(Config(bossArmsUpgradeCfg), slot);
  const CrestLevelCost* next = levels ? FindIn(*levels, level + 1) : nullptr;
  return next && !next->consumes.empty() ? next->consumes.front().count.value_or(0) : 0;
}

}  // namespace

BossIntegralData::BossIntegralData() {
  // The check captures this, so the registration must not outlive the object.
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::IntegerBoss,
                                                    [this] { return CanUpCrestLevel() ? 1 : 0; }));
}

void BossIntegralData::SetCrestInfo(const SCCrestInfo& message) {
  // Emptied first, so that a slot missing from a shorter list falls back to level 0.
  crest_info_.clear();
  // The list is positional: its element 0 is slot 1.
  for (size_t i = 0; i < message.crest_info.size(); ++i) crest_info_[static_cast<int>(i) + 1] = message.crest_info[i];
  Rebuild();
  RemindManager::Instance().DoRemind(RemindName::IntegerBoss);
  DispatchEvent(GET_CREST_INFO);
}

void BossIntegralData::SetCrestSlotLevel(const SCUpCrestSlotResult& message) {
  // A slot not yet known counts as level 0. With level 5 held, a repeated 5 stops here without an
  // event, and 6 goes through.
  if (message.slot_level <= GetSlotLevel(message.crest_slot)) return;
  crest_info_[message.crest_slot] = message.slot_level;
  Rebuild();
  RemindManager::Instance().DoRemind(RemindName::IntegerBoss);
  DispatchEvent(CREST_UP_LEVEL, message.crest_slot);
}

int BossIntegralData::GetSlotLevel(int slot) const {
  const int* level = FindIn(crest_info_, slot);
  return level ? *level : 0;
}

void BossIntegralData::Rebuild() {
  std::vector<Property> list;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int level = GetSlotLevel(slot);
    list.push_back({slot, level, NextCost(slot, level)});
  }
  property_list_ = std::move(list);
}

const std::vector<BossIntegralData::Property>& BossIntegralData::GetPropertyList() {
  // Until the first message arrives nothing has been built; the slots are then listed at level 0.
  if (!property_list_) Rebuild();
  return *property_list_;
}

std::vector<TypedAttr> BossIntegralData::GetPropertyAttrBySlot(int slot, int level, int prof) {
  if (slot < 1 || slot > kSlots) return {};
  const auto table = FindConfig(*CREST_SLOT_CFG_LIST[slot - 1]);
  const CrestArmsRow* row = table ? FindAt(*table, 0) : nullptr;
  if (!row) return {};
  const auto of_prof = [prof](const std::vector<TypedAttr>* attrs) {
    std::vector<TypedAttr> out;
    for (const TypedAttr& attr : attrs ? *attrs : std::vector<TypedAttr>{}) {
      // An attribute without a job applies to every profession.
      if (!attr.job || *attr.job == prof) out.push_back(attr);
    }
    return out;
  };
  std::vector<TypedAttr> attrs = level > 0 ? of_prof(FindAt(row->attr, level - 1)) : std::vector<TypedAttr>{};
  if (!attrs.empty()) return CommonDataManager::AddAttr(attrs, {});
  // The first level lends its attribute types, so a slot that gives nothing yet still has lines to
  // show, at 0.
  attrs = of_prof(FindAt(row->attr, 0));
  for (TypedAttr& attr : attrs) attr.value = 0;
  return attrs;
}

std::vector<TypedAttr> BossIntegralData::GetPropertyAttr() const {
  const int prof = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF));
  std::vector<TypedAttr> total;
  for (int slot = 1; slot <= kSlots; ++slot)
    total = CommonDataManager::AddAttr(total, GetPropertyAttrBySlot(slot, GetSlotLevel(slot), prof));
  return total;
}

bool BossIntegralData::CanUpCrestLevel() {
  const int64_t energy = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_ENERGY);
  return std::ranges::any_of(GetPropertyList(), [energy](const Property& property) {
    // A cost of 0 has to be ruled out first, or a slot at its top level would light the dot at any
    // energy.
    return property.next_level > 0 && property.next_level <= energy;
  });
}

}  // namespace tavo
