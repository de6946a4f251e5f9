/*
 * Maps an item type to its Chinese display name through a single switch. The views point at string
 * literals, so they stay valid for the whole run and callers may keep them without copying.
 */
#include "game/item/item_strings.h"

namespace tavo::Language {

std::string_view EquipTypeName(ItemType type) {
  using enum ItemType;
  // Because of the default branch, a newly added type compiles without a case and shows an empty
  // name until it gets one.
  switch (type) {
    case itWeapon: return "武器";
    case itDress: return "衣服";
    case itHelmet: return "头盔";
    case itNecklace: return "项链";
    case itBracelet: return "手镯";
    case itRing: return "戒指";
    case itGirdle: return "腰带";
    case itShoes: return "鞋子";
    // The prefix 热血 is part of the name, and keeps 热血护肘 apart from the plain 护肘 further down.
    case itWarmBloodDivinesword: return "热血神剑";
    case itWarmBloodGodNail: return "热血神甲";
    case itWarmBloodElbowPads: return "热血护肘";
    case itWarmBloodShoulderPads: return "热血护肩";
    case itWarmBloodKneecap: return "热血护膝";
    case itWarmBloodPendant: return "热血吊坠";
    case itWarmBloodDrum: return "热血战鼓";
    case itWarmBloodOfficialSeal: return "热血官印";
    // These names cannot be built by putting 传世 before the base name: the weapon is 神兵 rather than
    // 武器, and the shoes are 战靴 rather than 鞋子.
    case itHandedDownDress: return "传世神甲";
    case itHandedDownHelmet: return "传世头盔";
    case itHandedDownNecklace: return "传世项链";
    case itHandedDownBracelet: return "传世手镯";
    case itHandedDownRing: return "传世戒指";
    case itHandedDownGirdle: return "传世腰带";
    case itHandedDownShoes: return "传世战靴";
    case itHandedDownWeapon: return "传世神兵";
    case itGlove: return "手套";
    case itSpecialRing: return "特戒";
    case itSubmachineGun: return "冲锋枪";
    case itOpenCar: return "敞篷车";
    case itAnCrown: return "皇冠";
    // Some names contain another one whole, as 金项链 contains 项链, so a search by part of a name
    // finds several types.
    case itGoldChain: return "金项链";
    case itRolex: return "名表";
    case itDiamondRing: return "钻戒";
    case itGoldPipe: return "金烟斗";
    case itGoldenSkull: return "金骷髅";
    case itGlobeflower: return "金莲花";
    case itGoldDice: return "金骰子";
    case itGentlemenBoots: return "绅士靴";
    case itKillArraySha: return "天煞";
    case itKillArrayMost: return "天绝";
    case itKillArrayRobbery: return "天劫";
    case itKillArrayLife: return "天命";
    // The types from here to it_46 are those that ItemKinds::IsShashenEquip accepts; the kill
    // array above belongs to IsShaShenEquip.
    case it_42: return "弑神项链";
    case it_43: return "弑神手镯";
    case it_44: return "弑神戒指";
    case it_45: return "弑神腰带";
    case it_46: return "弑神战靴";
    // The first four pet names lack 神 and the next four have it, the same split as between
    // IsZhanChongEquipVic and IsZhanChongEquipGod.
    case itHeroLingDang: return "战宠铃铛";
    case itHeroShouQuan: return "战宠兽圈";
    case itHeroHuBi: return "战宠护臂";
    case itHeroDiZi: return "战宠笛子";
    case itHeroJia: return "战宠神甲";
    case itHeroLian: return "战宠神链";
    case itHeroJie: return "战宠神戒";
    case itHeroJing: return "战宠神镜";
    case itRune: return "符文";
    case itFashion: return "时装";
    case itWuHuan: return "幻武";
    case itShengXiao: return "生肖";
    case itPokedex: return "图鉴";
    case itItemTitle: return "称号";
    case itBattlePattern: return "战纹";
    case itStarSoul: return "星魂";
    case itGuardGodEquip: return "守护神装";
    // One name serves both wing sets, since they differ in stype and not in type.
    case itWingEquip: return "翅膀装备";
    case itGenuineQi: return "真气";
    case itDevilEquip: return "魔器";
    case itSwingMentalMethod: return "心法";
    case itShadowWing: return "影翼";
    case itElbowPads: return "护肘";
    case itShoulderPads: return "护肩";
    case itEarring: return "耳环";
    case itKneecap: return "护膝";
    case itHeartMirror: return "护心镜";
    case itTheDragon: return "龙符";
    case itShield: return "神盾";
    case itGemStone: return "宝石";
    case itDragonSpirit: return "魂珠";
    case itShenDing: return "神鼎";
    // An empty view rather than a null one, so the result can be printed without a test.
    default: return "";
  }
}

}  // namespace tavo::Language
