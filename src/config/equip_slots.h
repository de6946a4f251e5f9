// The numbered slots that equipment is worn in, and which item type goes where.
#pragma once

#include "protocolcommon/item_type.h"

namespace tavo {

// Slots are plain numbers: tables are keyed by them and loops run over them.
namespace EquipSlot {
inline constexpr int None = -1;

// Base.
inline constexpr int itWeaponPos = 0;
inline constexpr int itDressPos = 1;
inline constexpr int itHelmetPos = 2;
inline constexpr int itNecklacePos = 3;
inline constexpr int itLeftBraceletPos = 4;
inline constexpr int itRightBraceletPos = 5;
inline constexpr int itLeftRingPos = 6;
inline constexpr int itRightRingPos = 7;
inline constexpr int itGirdlePos = 8;
inline constexpr int itShoesPos = 9;

// Handed-down.
inline constexpr int itHandedDownWeaponPos = 10;
inline constexpr int itHandedDownDressPos = 11;
inline constexpr int itHandedDownHelmetPos = 12;
inline constexpr int itHandedDownNecklacePos = 13;
inline constexpr int itHandedDownLeftBraceletPos = 14;
inline constexpr int itHandedDownRightBraceletPos = 15;
inline constexpr int itHandedDownLeftRingPos = 16;
inline constexpr int itHandedDownRightRingPos = 17;
inline constexpr int itHandedDownGirdlePos = 18;
inline constexpr int itHandedDownShoesPos = 19;

// Kill array.
inline constexpr int itKillArrayShaPos = 20;
inline constexpr int itKillArrayMostPos = 21;
inline constexpr int itKillArrayRobberyPos = 22;
inline constexpr int itKillArrayLifePos = 23;

// Luxury.
inline constexpr int itSubmachineGunPos = 24;
inline constexpr int itOpenCarPos = 25;
inline constexpr int itAnCrownPos = 26;
inline constexpr int itGoldChainPos = 27;
inline constexpr int itRolexPos = 28;
inline constexpr int itDiamondRingPos = 29;
inline constexpr int itGoldPipePos = 30;
inline constexpr int itGoldenSkullPos = 31;
inline constexpr int itGlobeflowerPos = 32;
inline constexpr int itGoldDicePos = 33;
inline constexpr int itGentlemenBootsPos = 34;

// Warm blood.
inline constexpr int itWarmBloodDivineswordPos = 35;
inline constexpr int itWarmBloodGodNailPos = 36;
inline constexpr int itWarmBloodElbowPadsPos = 37;
inline constexpr int itWarmBloodShoulderPadsPos = 38;
inline constexpr int itWarmBloodShieldPos = 39;
inline constexpr int itWarmBloodJadePos = 40;
inline constexpr int itWarmBloodDrumPos = 41;
inline constexpr int itWarmBloodOfficialSealPos = 42;

// The ends of the groups.
inline constexpr int itBaseEquipMaxPos = 9;
inline constexpr int itHandedDownEquipMaxPos = 19;
inline constexpr int itMinLuxuryEquipPos = 24;
inline constexpr int itMaxLuxuryEquipPos = 34;
inline constexpr int itWarmBloodEquipMaxPos = 41;  // The official seal after it belongs to no suit.
inline constexpr int itMaxEquipPos = 42;
}  // namespace EquipSlot

// Bracelets and rings fill two slots. Everything else counts as worn on the left.
namespace EQUIP_HAND_POS {
inline constexpr int LEFT = 0;
inline constexpr int RIGHT = 1;
}  // namespace EQUIP_HAND_POS

// The god furnace's slots, which the role panel shows as pieces.
struct GodFurnaceSlot {
  enum : int { TheDragonPos, ShieldPos, GemStonePos, DragonSpiritPos };
};

// A second numbering, by which a few systems key their data. For the base pieces it is the slot plus 1.
namespace EquipIndex {
inline constexpr int None = -1;
inline constexpr int Weapon = 1;
inline constexpr int Dress = 2;
inline constexpr int Helmet = 3;
inline constexpr int Necklace = 4;
inline constexpr int Bracelet = 5;
inline constexpr int BraceletR = 6;
inline constexpr int Ring = 7;
inline constexpr int RingR = 8;
inline constexpr int Girdle = 9;
inline constexpr int Shoes = 10;
inline constexpr int Meterial = 11;
inline constexpr int AnklePad = 12;
inline constexpr int Shield = 13;
inline constexpr int Decoration = 14;
inline constexpr int EquipDiamond = 15;
inline constexpr int Seal = 16;
inline constexpr int SpecialRing = 17;
inline constexpr int SpecialRingR = 18;
inline constexpr int WarDrum = 19;
inline constexpr int PeerlessWeaponPos = 20;
inline constexpr int PeerlessDressPos = 21;
inline constexpr int PeerlessHelmetPos = 22;
inline constexpr int PeerlessNecklacePos = 23;
inline constexpr int PeerlessBraceletPos = 24;
inline constexpr int PeerlessBraceletPosR = 25;
inline constexpr int PeerlessRingPos = 26;
inline constexpr int PeerlessRingPosR = 27;
inline constexpr int PeerlessGirdlePos = 28;
inline constexpr int PeerlessShoesPos = 29;
inline constexpr int ElbowPads = 30;
inline constexpr int ShoulderPads = 31;
inline constexpr int Earring = 32;
inline constexpr int Kneecap = 33;
inline constexpr int HeartMirror = 34;
inline constexpr int CrossEquipElbowPads = 36;
inline constexpr int CrossEquipShoulderPads = 37;
inline constexpr int CrossEquipEarring = 38;
inline constexpr int CrossEquipKneecap = 39;
inline constexpr int CrossEquipHeartMirror = 40;
inline constexpr int Swing = 100;
inline constexpr int MagicWeapon = 101;
inline constexpr int FootPrint = 102;
inline constexpr int PrimitiveRingPos = 103;
inline constexpr int HatsPos = 104;
inline constexpr int WeaponExtend = 200;
inline constexpr int FashionDress = 201;

// The ends of the groups.
inline constexpr int MainEquipBeginIndex = 1;
inline constexpr int MainEquipEndIndex = 19;
inline constexpr int SecondaryEquipBeginIndex = 20;
inline constexpr int SecondaryEquipEndIndex = 41;
inline constexpr int PeerlessBeginIndex = 20;
inline constexpr int PeerlessEndIndex = 29;
inline constexpr int LunhuiBeginIndex = 30;
inline constexpr int LunhuiEndIndex = 35;
inline constexpr int CrossEquipBeginIndex = 36;
inline constexpr int CrossEquipEndIndex = 41;
inline constexpr int EquipMaxIndex = 41;
}  // namespace EquipIndex

// Lookups that need no worn equipment. The client reaches them through EquipData.
struct EquipSlotModel {
  // EquipSlot::None for a type that has no slot, or none for that hand.
  static int GetEquipSlotByType(ItemType type, int hand_pos = EQUIP_HAND_POS::LEFT);
  // itUndefinedType for a number that is no slot.
  static ItemType GetTypeByEquipSlot(int slot);
  static int GetEquipHandPos(int slot);

  // EquipIndex::None for a type that has no index. Unlike slots, indexes default to the right hand.
  static int GetEquipIndexByType(ItemType type, int hand_pos = EQUIP_HAND_POS::RIGHT);
  // itUndefinedType for an index that has no type.
  static ItemType GetEquipTypeByIndex(int index);
};

}  // namespace tavo
