// Base weapons and dresses. Their amounts follow no formula; ids, icons and models do.
#include <fmt/format.h>

#include "tools/generate/equipment.h"

namespace tavo::generate {
namespace {

// Holds only what Weapon() cannot work out: tier, shape, order and the wearer's condition come
// from the id and the icon.
struct WeaponRow {
  int id;
  const char* name;
  int quality, icon, price, contri, drop_broadcast, attack_min, attack_max;
};

// Kept out of kWeapons because its id does not fit the tier rule: 1 - 5 gives tier -4, which
// StartingWeapon() replaces.
constexpr WeaponRow kStartingWeapon = {1, "木剑", 1, 1, 1250, 0, 0, 100, 499};

// The id decides the tier, id - 5, so ids 10 to 14 are tiers 5 to 9 and renumbering a weapon
// changes who may wield it.
constexpr WeaponRow kWeapons[] = {
    {10, "炼狱战刃", 4, 7, 20000, 2000, 5, 1717, 8586},    {11, "寒潭映月", 4, 7, 30000, 3600, 7, 1997, 9984},
    {12, "裂地重剑", 4, 8, 45000, 5600, 7, 2276, 11382},   {13, "赤血魔剑", 4, 8, 66250, 8000, -1, 2676, 13379},
    {14, "斩龙宝刀", 5, 8, 95000, 11000, -1, 3075, 15375},
};

struct DressRow {
  const char* name;
  int price, contri, attack_min, attack_max, defence_min, defence_max;
};

// One row a tier, shared by the male and the female dress.
constexpr int kFirstDressTier = 20;
// Looked up by position, tier - 20, so the rows must stay in tier order without gaps: the first is
// tier 20, the last tier 44.
constexpr DressRow kDresses[] = {
    {"青岚", 1725000, 142500, 3564, 17818, 5875, 29374},      {"流云", 2100000, 165000, 3912, 19558, 6449, 32243},
    {"惊雷", 2531250, 187500, 4260, 21298, 7022, 35111},      {"玄霜", 3093750, 210000, 4691, 23455, 7734, 38668},
    {"赤焰", 3750000, 240000, 5123, 25613, 8445, 42225},      {"碧涛", 4687500, 277500, 5554, 27770, 9156, 45782},
    {"紫电", 5625000, 330000, 6069, 30346, 10006, 50028},     {"苍穹", 7031250, 375000, 6584, 32921, 10855, 54273},
    {"星陨", 8437500, 450000, 7099, 35496, 11704, 58519},     {"月华", 10312500, 525000, 7698, 38489, 12691, 63453},
    {"日曜", 12187500, 600000, 8296, 41482, 13677, 68387},    {"龙鳞", 14062500, 720000, 8895, 44474, 14664, 73321},
    {"凤羽", 16500000, 870000, 9577, 47885, 15789, 78943},    {"麒麟", 18750000, 1050000, 10259, 51295, 16913, 84565},
    {"玄武", 21562500, 1230000, 10941, 54706, 18038, 90188},  {"天罡", 24375000, 1425000, 11707, 58534, 19300, 96499},
    {"地煞", 28125000, 1650000, 12472, 62362, 20562, 102810}, {"九霄", 30937500, 1950000, 13238, 66190, 21824, 109120},
    {"太虚", 33750000, 2250000, 14087, 70435, 23224, 116120}, {"混元", 37500000, 2700000, 14936, 74681, 24624, 123119},
    {"无极", 41250000, 3300000, 15785, 78926, 26024, 130118}, {"乾坤", 45000000, 3900000, 16718, 83590, 27561, 137806},
    {"洪荒", 48750000, 6000000, 17651, 88253, 29099, 145494}, {"鸿蒙", 52500000, 6750000, 18583, 92916, 30636, 153182},
    {"创世", 56250000, 7500000, 19599, 97997, 32312, 161558},
};

// The lowest tier has no male dress and the highest no female one.
constexpr int kFirstDressId = 100;
// Id 147 gives tier 44 and index 24, the last row. From id 149 on the tier would be 45 and Dress()
// would read past the table, so a new tier needs a row first.
constexpr int kLastDressId = 147;

// The order repeats the id, which is tier + 5, the same scale that Dress() uses. Icon 7 gives
// shape 710.
Equipment Weapon(const WeaponRow& row) {
  const int tier = row.id - 5;
  return {
      .id = row.id,
      .type = ItemType::itWeapon,
      .name = row.name,
      .desc = fmt::format("名匠千锤百炼而成的兵刃，{}转的勇士方能驾驭。", tier),
      .quality = row.quality,
      .icon = row.icon,
      .shape = 100 * row.icon + 10,
      .suit_type = 1,
      .tier = tier,
      .order = row.id,
      .sell_buy_type = 1,
      .price = row.price,
      .contri = row.contri,
      .drop_broadcast = row.drop_broadcast,
      .attrs = {{9, row.attack_min}, {11, row.attack_max}},
      .conds = {{kMinCircle, tier}},
  };
}

// Built like the others, then stripped of what came from tier -4: the description that prints it,
// the tier itself and the circle condition, for which level 1 stands in. The shorter flag list
// replaces the default one and so drops recordLog. Order 1 and shape 110 stay as derived.
Equipment StartingWeapon() {
  Equipment weapon = Weapon(kStartingWeapon);
  weapon.desc = "每位勇士的第一把武器，轻巧趁手。";
  weapon.tier = 0;
  weapon.conds = {{kLevel, 1}};
  weapon.flags = {"canMoveAttr", "showLootTips"};
  return weapon;
}

// An id is 59 + 2 * tier + gender, with 0 for male and 1 for female: 100 is the female dress of
// tier 20, 101 and 102 are the male and female ones of tier 21.
Equipment Dress(int id) {
  const int tier = (id - 59) / 2;
  const int gender = (id - 59) % 2;
  // Three tiers share a look, except that band 0 has only 20 and 21; 22 to 24 are band 1 and 44 is
  // band 8. Dress 100 thus gets icon 54 and shape 1211, dress 147 icon 69 and shape 2010.
  const int band = (tier - 19) / 3;
  const DressRow& row = kDresses[tier - kFirstDressTier];
  return {
      .id = id,
      .type = ItemType::itDress,
      .name = fmt::format("{}{}", row.name, gender == 0 ? "战甲" : "战衣"),
      .desc = fmt::format("蕴含{}之力的护身宝甲，为{}转的{}打造。", row.name, tier, gender == 0 ? "男侠" : "女侠"),
      .quality = 6,
      .icon = 53 + 2 * band + gender,
      .shape = (12 + band) * 100 + 10 + gender,
      .suit_type = 1,
      .tier = tier,
      .order = tier + 5,
      .sell_buy_type = 1,
      .price = row.price,
      .contri = row.contri,
      .attrs = {{9, row.attack_min}, {11, row.attack_max}, {21, row.defence_min}, {23, row.defence_max}},
      .conds = {{kGender, gender}, {kMinCircle, tier}},
  };
}

}  // namespace

// The pieces come in ascending id: 1, 10 to 14, 100 to 147.
std::vector<Equipment> BaseEquipment() {
  std::vector<Equipment> pieces = {StartingWeapon()};
  for (const WeaponRow& row : kWeapons) pieces.push_back(Weapon(row));
  for (int id = kFirstDressId; id <= kLastDressId; ++id) pieces.push_back(Dress(id));
  // Runs over finished pieces, so the flag joins the default ones instead of replacing them.
  for (Equipment& piece : pieces) {
    if (piece.id == 11 || piece.id == 13 || piece.id == 100) piece.flags.push_back("isTriggerScript");
  }
  return pieces;
}

}  // namespace tavo::generate
