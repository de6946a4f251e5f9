// What the role may wear, and which of the pieces in its bag would serve it better.
#include <algorithm>

#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "platform/platform.h"

namespace tavo {
namespace {

using enum UseCondition;

constexpr int kHands[] = {EQUIP_HAND_POS::LEFT, EQUIP_HAND_POS::RIGHT};

// Why the condition keeps the role from wearing a piece; null when it does not.
const char* Refusal(const ItemCondition& need) {
  using namespace Language::Common;
  // Conditions without a case here are no ground to refuse; ucJob is one of them, and
  // CheckHasLimit compares it itself.
  const RoleData& role = RoleData::Instance();
  switch (need.cond) {
    case ucLevel: return role.IsEnoughLevelZhuan(need.value) ? nullptr : EquipTip_1;
    case ucMinCircle: return role.GetCircle() >= need.value ? nullptr : EquipTip_2;
    case ucGender: return role.GetSex() == need.value ? nullptr : EquipTip_3;
    case ucLunhui: return role.GetLunhuiTotalLevel() >= need.value ? nullptr : EquipTip_4;
    // Only the low 16 bits of the attribute are compared: 0x20005 counts as 5.
    case ucYuanshen:
      return (role.GetAttr(OBJ_ATTR::ACTOR_YUANSHEN_LEVEL) & 0xffff) >= need.value ? nullptr : EquipTip_5;
    default: return nullptr;
  }
}

bool IsPickedSlot(int slot) { return slot != EquipSlot::itRolexPos && slot < EquipSlot::itWarmBloodDrumPos; }

}  // namespace

// A static inside the function exists from its first use, so the list can be reached even during
// static initialisation.
HubList<int, EquipData::BeatsWorn>& EquipData::OtherWornPieces() {
  static HubList<int, BeatsWorn> list;
  return list;
}

// The first condition that is neither ignored nor met decides: its reason is the one shown, and
// later ones are not looked at.
bool EquipData::CanEquip(const ItemDataWrapper& item, Ignored ignore, bool show_tip) {
  for (const ItemCondition& need : ItemData::GetItemConfig(item.item_id).conds) {
    const char* reason = std::ranges::count(ignore, need.cond) ? nullptr : Refusal(need);
    if (!reason) continue;
    if (show_tip) SysMsgCtrl::FloatingTopRightText(reason);
    return false;
  }
  return true;
}

bool EquipData::CheckHasLimit(const ItemConfig& config, bool ignore_level) {
  // Apart from the job, gender counts in every case, the conditions in kIgnoreLevel only while
  // ignore_level is false, and others not at all. A job value of 0 fits every profession.
  const auto limits = [ignore_level](const ItemCondition& need) {
    if (need.cond == ucJob) return need.value != 0 && need.value != RoleData::Instance().GetProf();
    const bool counts = need.cond == ucGender || (!ignore_level && std::ranges::count(kIgnoreLevel, need.cond));
    return counts && Refusal(need);
  };
  return std::ranges::any_of(config.conds, limits) || ItemData::Instance().GetItemUseLimit(config.item_id);
}

std::optional<BetterEquip> EquipData::GetIsBetterEquip(const ItemDataWrapper& item, Ignored ignore) const {
  if (IS_ON_CROSSSERVER || !ItemData::GetIsEquip(item.item_id) || !CanEquip(item, ignore)) return std::nullopt;
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  const int64_t score = ItemData::GetItemScoreByData(item);
  std::optional<bool> beats;
  // An ask claims the piece by giving an answer. Even false settles the matter, and the hands
  // below are then not compared.
  OtherWornPieces().ForEach([&](int, const auto& ask) { return (beats = ask(config, score)).has_value(); });
  if (beats) return *beats ? std::optional(BetterEquip{.score = score}) : std::nullopt;

  std::optional<BetterEquip> better;
  // Starts at the new score, so only a worn piece strictly below it is beaten. A score of 100
  // against 80 and 60 picks the hand with 60; an empty slot is taken as soon as the loop meets it.
  int64_t weakest = score;
  for (const int hand : kHands) {
    const int slot = GetEquipSlotByType(config.type, hand);
    if (slot == EquipSlot::None) continue;
    const ItemRef worn = GetEquipDataBySolt(slot);
    if (!worn) return BetterEquip{hand, slot, score};
    if (const int64_t worn_score = ItemData::GetItemScoreByData(worn); worn_score < weakest) {
      weakest = worn_score;
      better = {hand, slot, score};
    }
  }
  return better;
}

std::map<int, BestEquip> EquipData::GetBestEquipList() const {
  std::map<int, BestEquip> list;
  for (int slot = 0; slot <= EquipSlot::itMaxEquipPos; ++slot) {
    const ItemRef worn = GetEquipDataBySolt(slot);
    const int64_t score = ItemData::GetItemScoreByData(worn);
    // Each picked slot starts with the worn piece as its best, so a slot the bag cannot improve
    // keeps it.
    if (IsPickedSlot(slot)) list[slot] = {worn, score, worn, score};
  }

  for (const auto& [cell, item] : BagData::Instance().GetBagItemDataListByBagType(BagData::BagType::equip)) {
    // Of a pair, the piece challenges the weaker best.
    BestEquip* weakest = nullptr;
    // Bests of 50 and 70 met by a 60 become 60 and 70. What drops out is no stronger than either
    // survivor, so one pass leaves the two strongest.
    for (const int hand : kHands) {
      const auto entry = list.find(GetEquipSlotByType(item->type, hand));
      if (entry != list.end() && (!weakest || entry->second.score < weakest->score)) weakest = &entry->second;
    }
    if (!weakest || !CanEquip(*item)) continue;
    if (const int64_t score = ItemData::GetItemScoreByData(item); score > weakest->score) {
      weakest->best_equip_data = item;
      weakest->score = score;
    }
  }
  return list;
}

ItemRef EquipData::FindBetterInBag(ItemType type, const ItemRef& worn, std::optional<int> stype) {
  ItemRef best;
  // The bound rises with each find, so the strongest piece wins and, of equal scores, the first.
  // Pieces with the worn one's item_id are skipped whatever their score, and an empty result means
  // that nothing suitable beats what is worn.
  int64_t bound = ItemData::GetItemScoreByData(worn);
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(type)) {
    if (stype && ItemData::GetItemConfig(item->item_id).stype != stype) continue;
    if ((worn && worn->item_id == item->item_id) || !CanEquip(*item)) continue;
    if (const int64_t score = ItemData::GetItemScoreByData(item); score > bound) {
      best = item;
      bound = score;
    }
  }
  return best;
}

}  // namespace tavo
