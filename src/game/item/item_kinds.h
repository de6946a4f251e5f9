// The tests by which features tell items apart. They are called through ItemData: ItemData::GetIsEquip(id).
#pragma once

#include <algorithm>
#include <array>

#include "protocolcommon/item_type.h"

namespace tavo {

class ItemKinds {
 public:
  // The delivery stones, which carry the role away at low health; shops and tips count their uses.
  static constexpr std::array kDeliveryStones{6094, 6095};
  static bool IsDeliveryStone(int id) { return std::ranges::find(kDeliveryStones, id) != kDeliveryStones.end(); }

  // By item id. An id without a record passes none.
  static bool GetIsEquip(int id) { return Within(TypeOf(id), itWeapon, itKillArrayLife); }
  static bool GetIsBasisEquip(int id) { return Within(TypeOf(id), itWeapon, itShoes); }
  static bool IsReXueEquip(int id) { return Within(TypeOf(id), itWarmBloodDivinesword, itWarmBloodDrum); }
  static bool IsChuanshiEquip(int id) { return Within(TypeOf(id), itHandedDownDress, itHandedDownWeapon); }
  static bool GetIHandEquip(int id) { return TypeOf(id) == itGlove; }
  static bool IsHaoEquip(int id) { return Within(TypeOf(id), itSubmachineGun, itGentlemenBoots); }
  static bool IsShaShenEquip(int id) { return Within(TypeOf(id), itKillArraySha, itKillArrayLife); }
  static bool GetIsHeroEquip(int id) { return Within(TypeOf(id), itHeroEquipMin, itHeroEquipMax); }
  static bool IsZhanChongEquipVic(int id) { return Within(TypeOf(id), itHeroLingDang, itHeroDiZi); }
  static bool IsZhanChongEquipGod(int id) { return Within(TypeOf(id), itHeroJia, itHeroJing); }
  static bool IsitItemTitle(int id) { return TypeOf(id) == itItemTitle; }
  static bool GetIsFuwen(int id) { return TypeOf(id) == itRune; }
  static bool GetIsFashion(int id) { return TypeOf(id) == itFashion; }
  static bool GetIsHuanWu(int id) { return TypeOf(id) == itWuHuan; }
  static bool GetIsShengXiao(int id) { return TypeOf(id) == itShengXiao; }
  static bool GetIsCard(int id) { return TypeOf(id) == itPokedex; }
  static bool GetIsPreViewItem(int id) { return TypeOf(id) == itPokedex; }
  static bool IsHeart(int id) { return Within(TypeOf(id), itHeartMin, itHeartMax); }
  static bool IsHoly(int id) { return Within(TypeOf(id), itHolyMin, itHolyMax); }
  static bool GetIsShenyu(int id) { return TypeOf(id) == itFeather; }
  static bool GetIsZhanwen(int id) { return TypeOf(id) == itBattlePattern; }
  static bool GetIsConstellation(int id) { return TypeOf(id) == itStarSoul; }
  static bool GetIsWingEquip(int id) { return TypeOf(id) == itWingEquip; }
  static bool IsWingEquip(int id) { return TypeOf(id) == itWingEquip; }
  static bool GetIsZhenqi(int id) { return TypeOf(id) == itGenuineQi; }
  static bool IsHeroHuanHua(int id) { return TypeOf(id) == itHeroHuanHua; }
  static bool GetIsShadowWing(int id) { return TypeOf(id) == itShadowWing; }
  static bool IsGodFurnaceEquip(int id) { return Within(TypeOf(id), itTheDragon, itShenDing); }
  // Wing equipment of the first four sub-slots, and of the next four.
  static bool IsWingEquipVic(int id);
  static bool IsWingEquipGod(int id);
  static bool IsGodEquip(int id);
  // A change of such an item can change what the bag is able to compose.
  static bool GetIsBagComspoe(int id);
  // The teleport stones, which the bag counts by durability.
  static bool GetIsTransferStone(int id);
  static bool IsDiamond(int id) { return TypeOf(id) == itPetSkinChange; }
  static bool ItHandedDownProp(int id) { return id >= 3468 && id <= 3475; }
  static bool ItMedicaments(int id) { return id >= 5937 && id <= 5943; }
  static bool GetIsCanRecycle(int id);
  // The killing-god pieces. IsShaShenEquip, with a capital S, is the kill array.
  static bool IsShashenEquip(int id) { return IsShashenEquip(TypeOf(id)); }

  // By type.
  static bool IsShashenEquip(ItemType type) { return Within(type, it_42, it_46); }
  // A slot of the god furnace, which its tip shows as a piece.
  static bool IsGodFurnaceEquip(ItemType type) { return Within(type, itTheDragon, itShenDing); }
  // Also true for the undefined type.
  static bool GetIsEquipType(ItemType type) { return type < itEquipMax; }
  // What a tip offers to wear.
  static bool IsBaseEquipType(ItemType type);
  // The eight kinds of the base slots, from the weapon to the shoes, which take gems and spirit attaching.
  static bool IsStoneEquipType(ItemType type) { return type >= ItemType::itWeapon && type <= ItemType::itShoes; }
  static bool IsSpecialRing(ItemType type) { return type == itSpecialRing; }
  static bool GetIsStuff(ItemType type) { return type == itFunctionItem; }
  static bool GetIsDrug(ItemType type) { return type == itFastMedicaments; }
  static bool IsJinYanZhuUseItemType(ItemType type) { return type == itHpPot; }
  static bool GetIsZhanwenType(ItemType type) { return type == itBattlePattern; }
  static bool IsConstellation(ItemType type) { return type == itStarSoul; }
  static bool IsGuardEquip(ItemType type) { return type == itGuardGodEquip; }
  static bool IsWingMentalMethod(ItemType type) { return type == itSwingMentalMethod; }
  // What a tip offers to use.
  static bool CanUseItemType(ItemType type);
  // What a tip files under "other".
  static bool IsOtherMaterial(ItemType type);
  // No item type is composed as a whole: composing goes by recipe, whatever the type.
  static bool IsCompose(ItemType /*type*/) { return false; }

 private:
  using enum ItemType;

  static ItemType TypeOf(int id);
  static bool Within(ItemType type, ItemType first, ItemType last) { return type >= first && type <= last; }
};

}  // namespace tavo
