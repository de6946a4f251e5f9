/*
 * Answers the item tests that take more than one comparison. Tests by id start from the item's
 * config record and look at its type, sub-type, quality or flags; the teleport test asks the
 * global client config instead. Tests by type need no record: they match a list of kinds or
 * inclusive ranges of the enum.
 */
#include "game/item/item_kinds.h"

#include <algorithm>

#include "config/client_global_cfg.h"
#include "game/item/item_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

bool IsOneOf(ItemType type, std::initializer_list<ItemType> types) { return std::ranges::count(types, type) > 0; }

// Both ends count, and a record without a stype passes no range.
bool HasSubType(int id, int first, int last) {
  const std::optional<int> stype = ItemData::GetItemConfig(id).stype;
  return stype && *stype >= first && *stype <= last;
}

}  // namespace

ItemType ItemKinds::TypeOf(int id) { return ItemData::GetItemConfig(id).type; }

bool ItemKinds::IsWingEquipVic(int id) { return IsWingEquip(id) && HasSubType(id, 0, 3); }

bool ItemKinds::IsWingEquipGod(int id) { return IsWingEquip(id) && HasSubType(id, 4, 7); }

bool ItemKinds::IsGodEquip(int id) { return ItemData::GetItemConfig(id).showQuality == 5; }

bool ItemKinds::GetIsBagComspoe(int id) { return IsOneOf(TypeOf(id), {itHpPot, itItemEquivalence, itFunctionItem}); }

bool ItemKinds::GetIsTransferStone(int id) { return Config(CLIENT_GAME_GLOBAL_CFG).IsTeleportStone(id); }

// A rune passes whatever its flags say; denyReclaim holds back equipment only.
bool ItemKinds::GetIsCanRecycle(int id) {
  const ItemConfig& config = ItemData::GetItemConfig(id);
  return config.type == itRune || (GetIsEquipType(config.type) && !config.HasFlag(ITEM_FLAG::denyReclaim));
}

// Two inclusive ranges of the enum, so the order of its values decides what passes: a type
// inserted between itWeapon and itHandedDownWeapon is offered for wearing at once.
bool ItemKinds::IsBaseEquipType(ItemType type) {
  return Within(type, itWeapon, itHandedDownWeapon) || Within(type, itKillArraySha, itKillArrayLife);
}

bool ItemKinds::CanUseItemType(ItemType type) {
  return IsOneOf(type, {itFunctionItem, itMedicaments, itFastMedicaments, itItemSkillMiji, itHpPot, itItemBox,
                        itItemMysteriousBox, itChooseItem});
}

bool ItemKinds::IsOtherMaterial(ItemType type) {
  return IsOneOf(type, {itFunctionItem, itMedicaments, itFastMedicaments, itItemEquivalence, itMine, itItemBox,
                        itItemMysteriousBox, itShaYuDan, itBloodYaDan, itChiHuangDan});
}

}  // namespace tavo
