// What an item is and why it moves: the numbers that item records and the server share.
#pragma once

#include <cstdint>

namespace tavo {

// Families are runs of numbers, so a name ending in Min or Max marks the end of a run.
enum class ItemType : int32_t {
  itUndefinedType = 0,

  // Basic equipment.
  itWeapon = 1,
  itDress = 2,
  itHelmet = 3,
  itNecklace = 4,
  itBracelet = 5,
  itRing = 6,
  itGirdle = 7,
  itShoes = 8,

  // Warm-blood equipment.
  itWarmBloodDivinesword = 9,
  itBaseEquipment = itWarmBloodDivinesword,
  itEquipProduceTheBest = itWarmBloodDivinesword,
  itWarmBloodGodNail = 10,
  itWarmBloodElbowPads = 11,
  itWarmBloodShoulderPads = 12,
  itWarmBloodKneecap = 13,
  itWarmBloodPendant = 14,
  itWarmBloodDrum = 15,
  itWarmBloodOfficialSeal = 16,

  // Handed-down equipment.
  itHandedDownDress = 17,
  itHandedDownHelmet = 18,
  itHandedDownNecklace = 19,
  itHandedDownBracelet = 20,
  itHandedDownRing = 21,
  itHandedDownGirdle = 22,
  itHandedDownShoes = 23,
  itHandedDownWeapon = 24,

  // Glove, special ring.
  itGlove = 25,
  itSpecialRing = 26,

  // Luxury equipment.
  itSubmachineGun = 27,
  itOpenCar = 28,
  itAnCrown = 29,
  itGoldChain = 30,
  itRolex = 31,
  itDiamondRing = 32,
  itGoldPipe = 33,
  itGoldenSkull = 34,
  itGlobeflower = 35,
  itJazzHat = itGlobeflower,
  itGoldDice = 36,
  itGentlemenBoots = 37,

  // Kill-array pieces.
  itKillArraySha = 38,
  itKillArrayMost = 39,
  itKillArrayRobbery = 40,
  itKillArrayLife = 41,
  itGodWarHelmet = itKillArrayLife,

  // Killing-god (shashen) pieces.
  it_42 = 42,
  itEquipMax = it_42,
  itGodWarNecklace = it_42,
  it_43 = 43,
  itGodWarBracelet = it_43,
  it_44 = 44,
  itGodWarRing = it_44,
  it_45 = 45,
  itGodWarGirdle = it_45,
  it_46 = 46,
  itGodWarShoes = it_46,

  // Companion equipment.
  itHeroLingDang = 50,
  itHeroEquipMin = itHeroLingDang,
  itHeroShouQuan = 51,
  itHeroHuBi = 52,
  itHeroDiZi = 53,
  itHeroJia = 54,
  itHeroLian = 55,
  itHeroJie = 56,
  itHeroJing = 57,
  itHeroEquipMax = itHeroJing,

  // Goods.
  itQuestItem = 101,
  itFunctionItem = 102,
  itMedicaments = 103,
  itFastMedicaments = 104,
  itItemDiamond = 105,
  itItemEquivalence = 106,
  itItemEquipEnhance = 107,
  itItemSkillMiji = 108,
  itItemTitle = 109,
  itPetMedicaments = 110,
  itPetFastMedicaments = 111,
  itPetSkinChange = 112,
  itHpPot = 113,
  itMine = 114,
  itItemBox = 115,
  itItemMysteriousBox = 116,

  // Goods.
  itRune = 119,
  itFashion = 120,
  itWuHuan = 121,
  itShengXiao = 122,
  itTreasureMap = 123,
  itPokedex = 124,
  itGodWing = 125,

  // Hearts.
  itFirstHeart = 126,
  itHeartMin = itFirstHeart,
  itPartOneHeart = 127,
  itNoveletteHeart = 128,
  itPartTwoHeart = 129,
  itFinalChapterHeart = 130,
  itHeartMax = itFinalChapterHeart,

  // Holies.
  itDragonHoly = 131,
  itHolyMin = itDragonHoly,
  itWhiteTigerHoly = 132,
  itRosefinchHoly = 133,
  itXuanWuHoly = 134,
  itUnicornHoly = 135,
  itHolyMax = itUnicornHoly,

  // Feathers, pills.
  itFeather = 136,
  itFiberFeather = 137,
  itCashmereFeather = 138,
  itLingFeather = 139,
  itShaYuDan = 140,
  itBloodYaDan = 141,
  itChiHuangDan = 142,

  // Goods.
  itBattlePattern = 143,
  itChooseItem = 144,
  itStarSoul = 145,
  itGuardGodEquip = 146,
  itWingEquip = 147,
  itGenuineQi = 148,
  itDevilEquip = 149,
  itMagicWing = 150,
  itHeroHuanHua = 151,
  itSwingMentalMethod = 152,
  itShadowWing = 153,
  itItemTypeCount = 154,

  // God-furnace slots.
  itTheDragon = 100000,
  itShield = 100001,
  itGemStone = 100002,
  itDragonSpirit = 100003,
  itShenDing = 100004,

  // The cross accessories, raised with the six-world battle's materials.
  itElbowPads = 100010,
  itShoulderPads = 100011,
  itEarring = 100012,
  itKneecap = 100013,
  itHeartMirror = 100014,
};

// Why a stack entered the bag.
enum class ItemGetType : uint8_t {
  OtherGetItem = 0,
  ScenePickup = 1,
  DepotTakeOut = 2,
  DealGetItem = 3,
  TakeOnItem = 4,
  TakeOffItem = 5,
  AwardItem = 7,
  SplitItem = 8,
  BrokedownItem = 9,
  ForgingItem = 10,
  GodEquipItem = 11,
  SpecialRingPart = 12,
};

// The kind of a special-use request.
enum class ItemSpecialType : uint8_t {
  ChangeNameCard = 1,
  ExpBead = 2,
  TeteportStone = 3,
  GiftPacket = 4,
  NGBead = 5,
};

}  // namespace tavo
