/*
 * Turns attribute codes into display names from two constant tables, one keyed by numeric buff
 * code and one by the role's OBJ_ATTR. Single buff attributes and their min-max ranges share the
 * first table, with ranges stored at shifted codes. Each lookup gives an empty string for a key
 * its table lacks, so callers need no separate check for a missing entry.
 */
#include "game/role/role_strings.h"

#include "base/lookup.h"
#include "protocolcommon/obj_attr.h"

namespace tavo::Language::Role {
namespace {

// The name of a range stands under the code of its minimum plus this.
constexpr int kRangeOffset = 1000;

// Codes below 1000 name single attributes and have gaps: 33 is followed by 56, so 40 has no name.
// Entries from 1009 on name ranges: minimum 9 and maximum 11 have their own names, and 1009 names
// the two together.
constexpr std::pair<int, std::string_view> kBuffAttrNames[] = {
    {1, "生命"},          {2, "魔法"},
    {3, "生命恢复"},      {4, "魔法恢复"},
    {5, "生命上限"},      {6, "生命加成"},
    {7, "魔法上限"},      {8, "魔法加成"},
    {9, "最小物理攻击"},  {10, "最小物理攻击加成"},
    {11, "最大物理攻击"}, {12, "最大物理攻击加成"},
    {13, "最小魔法攻击"}, {14, "最小魔法攻击加成"},
    {15, "最大魔法攻击"}, {16, "最大魔法攻击加成"},
    {17, "最小道术攻击"}, {18, "最小道术攻击加成"},
    {19, "最大道术攻击"}, {20, "最大道术攻击加成"},
    {21, "最小物理防御"}, {22, "最小物理防御加成"},
    {23, "最大物理防御"}, {24, "最大物理防御加成"},
    {25, "最小魔法防御"}, {26, "最小魔法防御加成"},
    {27, "最大魔法防御"}, {28, "最大魔法防御加成"},
    {29, "准确"},         {30, "准确加成"},
    {31, "敏捷"},         {32, "敏捷加成"},
    {33, "魔法闪避"},     {56, "麻痹"},
    {57, "控制免疫"},     {58, "复活冷却"},
    {59, "技能等级"},     {60, "麻痹几率"},
    {61, "BOSS暴击率"},   {62, "BOSS暴击力"},
    {63, "圣言几率"},     {64, "圣言伤害"},
    {83, "伤害加深"},     {84, "伤害减免"},
    {92, "暴击率"},       {94, "抗暴率"},
    {97, "暴击力"},       {99, "暴击抵抗"},
    {126, "暴击伤害"},    {129, "致命伤害"},
    {141, "吸血比例"},    {151, "内功上限"},
    {164, "PK增伤"},      {165, "PK减伤"},
    {186, "反伤几率"},    {194, "致命抵抗"},
    {207, "切割几率"},    {214, "切割伤害"},
    {215, "神圣伤害"},    {225, "致命一击"},
    {230, "对怪增伤"},    {234, "内功减伤"},
    {236, "忽视防御"},    {237, "破甲"},
    {238, "护甲"},        {239, "格挡几率"},
    {245, "元素攻击"},    {246, "元素防御"},
    {252, "真实伤害"},    {253, "真实防御"},
    {1009, "物理攻击"},   {1010, "物理攻击加成"},
    {1013, "魔法攻击"},   {1014, "魔法攻击加成"},
    {1017, "道术攻击"},   {1018, "道术攻击加成"},
    {1021, "物理防御"},   {1022, "物理防御加成"},
    {1025, "魔法防御"},   {1026, "魔法防御加成"},
};

// A two-key row is named under its first key only: CREATURE_HP_L has a name here,
// CREATURE_MAX_HP_L does not. A new row in the role's attribute list needs an entry under its
// first key, or its name comes back empty.
constexpr std::pair<OBJ_ATTR, std::string_view> kRoleAttrNames[] = {
    {OBJ_ATTR::CREATURE_HP_L, "生命"},
    {OBJ_ATTR::CREATURE_MP, "魔法"},
    {OBJ_ATTR::ACTOR_INNER, "内功"},
    {OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MIN, "物理攻击"},
    {OBJ_ATTR::CREATURE_MAGIC_ATTACK_MIN, "魔法攻击"},
    {OBJ_ATTR::CREATURE_WIZARD_ATTACK_MIN, "道术攻击"},
    {OBJ_ATTR::CREATURE_PHYSICAL_DEFENCE_MIN, "物理防御"},
    {OBJ_ATTR::CREATURE_HIT_RATE, "准确"},
    {OBJ_ATTR::CREATURE_DOGE_RATE, "敏捷"},
    {OBJ_ATTR::ACTOR_1077, "内功抵消"},
    {OBJ_ATTR::ACTOR_INNER_REDUCE_DAMAGE_ADD, "内功减伤"},
    {OBJ_ATTR::ACTOR_CRITRATE, "暴击几率"},
    {OBJ_ATTR::ACTOR_REDUCE_BAOJI_REAT, "暴击抵抗"},
    {OBJ_ATTR::ACTOR_RESISTANCECRIT, "暴击伤害"},
    {OBJ_ATTR::ACTOR_REDUCE_BAOJI, "暴伤减免"},
    {OBJ_ATTR::ACTOR_1080, "神圣攻击"},
    {OBJ_ATTR::ACTOR_1081, "神圣防御"},
    {OBJ_ATTR::ACTOR_MOUNT_MIN_ATTACK_RATE, "攻击加成"},
    {OBJ_ATTR::ACTOR_MOUNT_MIN_ATTACK_VALUE, "攻击增加"},
    {OBJ_ATTR::ACTOR_MOUNT_MIN_PHY_DEFENCE_RATE_RATE, "防御加成"},
    {OBJ_ATTR::ACTOR_MOUNT_MIN_PHY_DEFENCE_RATE_VALUE, "防御增加"},
    {OBJ_ATTR::ACTOR_FATAL_HIT_RATE, "致命一击"},
    {OBJ_ATTR::ACTOR_FATAL_HIT_VALUE, "致命伤害"},
    {OBJ_ATTR::ACTOR_REDUCE_FATAL_HIT_RATE, "致命抵抗"},
    {OBJ_ATTR::ACTOR_REFLECT_RATE, "伤害反弹"},
    {OBJ_ATTR::ACTOR_ABSORBHPRATE, "吸血几率"},
    {OBJ_ATTR::ACTOR_ABOSRBHP, "吸血数值"},
    {OBJ_ATTR::ACTOR_PK_DAMAGE, "PK增伤"},
    {OBJ_ATTR::ACTOR_REDUCE_PK_DAMAGE, "PK减伤"},
    {OBJ_ATTR::ACTOR_DAMAGE_UP, "伤害加深"},
    {OBJ_ATTR::ACTOR_MOUNT_HP_RATE_ADD, "生命加成"},
    {OBJ_ATTR::ACTOR_1082, "切割"},
    {OBJ_ATTR::ACTOR_1083, "切割抵抗"},
    {OBJ_ATTR::ACTOR_1084, "真实伤害"},
    {OBJ_ATTR::ACTOR_DIERRFRESHCD, "复活冷却"},
    {OBJ_ATTR::ACTOR_PK_VALUE, "PK值"},
};

}  // namespace

std::string_view BuffAttrName(GAME_ATTRIBUTE_TYPE type) {
  return ValueOf(kBuffAttrNames, static_cast<int>(type)).value_or("");
}

// Pass the minimum's code, not the maximum's. Code 13 looks up 1013 and finds the magic attack
// range, while its maximum 15 would look up 1015, which has no entry, and return an empty string.
std::string_view BuffAttrRangeName(GAME_ATTRIBUTE_TYPE minimum) {
  return ValueOf(kBuffAttrNames, static_cast<int>(minimum) + kRangeOffset).value_or("");
}

std::string_view AttrNameList(OBJ_ATTR key) { return ValueOf(kRoleAttrNames, key).value_or(""); }

}  // namespace tavo::Language::Role
