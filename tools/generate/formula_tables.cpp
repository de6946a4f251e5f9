/*
 * Computes configuration tables by arithmetic and writes each as a JSON file: experience per
 * level, cutting skill texts, suit bonuses and wing levels. WriteFormulaTables drives it all; each
 * builder returns a complete Value, which is written under the key of the config object it belongs
 * to. The builders share no changing state and none reads another's result, so the order of the
 * writes does not matter. Every kind of suit gets its attributes from SuitAttrs, so a change there
 * reaches all of them.
 */
#include "tools/generate/formula_tables.h"

#include <algorithm>

#include "config/item_display_cfg.h"
#include "config/role_cfg.h"
#include "config/suit_plus_cfg.h"
#include "config/wing_cfg.h"
#include "tools/generate/output.h"

namespace tavo::generate {
namespace {

// Level 1 needs 100 and level 1000 needs 100000000. The product is an int, which would overflow
// from level 4635 on.
Value RoleExp() {
  constexpr int kTopLevel = 1000;
  Value rows = Value::Array();
  for (int level = 1; level <= kTopLevel; ++level) {
    rows.Push(Value::Object({{"level", level}, {"exp", 100 * level * level}}));
  }
  return Value::Object({{"exp_config", rows}});
}

// The values are ready-made texts, percentages with two fixed decimals, such as "5.00%". Types 1
// to 4 fill two values, types 5 to 9 only the first.
Value CuttingSkillValues(int type, int level) {
  const auto percent = [](int whole) { return Format("%d.00%%", whole); };
  // From 5% at level 1 to 62% at level 20; the second value of types 2 to 4 and the only one of
  // types 5 to 7.
  const std::string steady = percent(5 + 3 * (level - 1));
  if (type == 1) {
    // The count rises every second level at first, then with each level until it stops at 8: 1, 1,
    // 2, 2 for levels 1 to 4, 3 at level 5, 8 from level 10.
    const int count = level <= 4 ? (level + 1) / 2 : std::min(level - 2, 8);
    return Value::Object({{"value1", "一定"}, {"value2", std::to_string(count)}});
  }
  if (type <= 4) {
    // Five points a level up to 55% at level 10, then two a level: 57% at 11 and 75% at 20.
    const int chance = level <= 10 ? 10 + 5 * (level - 1) : 57 + 2 * (level - 11);
    return Value::Object({{"value1", percent(chance)}, {"value2", steady}});
  }
  return Value::Object({{"value1", type <= 7 ? steady : percent(3 * level)}});
}

// The rows carry neither type nor level, so position alone tells them: type 3 at level 5 is entry
// 2, then entry 4, counting from 0. Skipping a row would shift all that follow.
Value CuttingSkills() {
  Value types = Value::Array();
  for (int type = 1; type <= 9; ++type) {
    Value& levels = types.Push(Value::Array());
    for (int level = 1; level <= 20; ++level) levels.Push(CuttingSkillValues(type, level));
  }
  return types;
}

struct Suit {
  int type;
  const char* name;
  int levels;
  // The amount for SuitAttrs is level times weight: level 3 of suit 2 gives 90.
  int weight;  // How much a level gives.
};

// Type 8 is absent because Suits() adds it separately, as it does 14 and 17 to 19; a row here with
// one of those types would set the same key twice.
constexpr Suit kSuits[] = {
    {1, "战神套装", 50, 10}, {2, "传世神装", 10, 30}, {3, "热血神装", 50, 30},
    {4, "热血套装", 50, 40}, {5, "王者豪装", 50, 20}, {6, "至尊豪装", 24, 25},
    {7, "绅士豪装", 24, 40}, {9, "传世套装", 10, 60}, {11, "杀阵套装", 10, 50},
};

constexpr int kHandedDownSuit = 2;
constexpr int kHandedDownSkill = 50;
constexpr int kHandedDownSkillLevels = 5;

// All three kinds of attack grow alike, so a suit serves each profession equally. An amount of 10
// gives 200 health, 10 to each minimum and 20 to each maximum.
Value SuitAttrs(int amount) {
  using enum GAME_ATTRIBUTE_TYPE;
  Value attrs = Value::Array();
  const auto add = [&](GAME_ATTRIBUTE_TYPE type, int value) {
    attrs.Push(Value::Object({{"type", static_cast<int>(type)}, {"value", value}}));
  };
  add(MAX_HP_ADD, 20 * amount);
  for (const auto type : {PHYSICAL_ATTACK_MIN_ADD, MAGIC_ATTACK_MIN_ADD, WIZARD_ATTACK_MIN_ADD}) add(type, amount);
  for (const auto type : {PHYSICAL_ATTACK_MAX_ADD, MAGIC_ATTACK_MAX_ADD, WIZARD_ATTACK_MAX_ADD}) add(type, 2 * amount);
  return attrs;
}

// Keyed by the suit type as text, each with a list of levels. What "count" measures differs by
// suit: pieces, seats, stars or rings.
Value Suits() {
  Value suits = Value::Object();
  for (const Suit& suit : kSuits) {
    // Taken from the client's own slot list for the type, so that the pieces required follow the
    // slots; every level of the suit asks for the same number.
    const int count = static_cast<int>(SuitSlotModel::GetSuitSlotList(suit.type).size());
    Value rows = Value::Array();
    for (int level = 1; level <= suit.levels; ++level) {
      Value row = Value::Object({{"suitId", level},
                                 {"count", count},
                                 {"name", Format("%d阶%s", level, suit.name)},
                                 {"attrs", SuitAttrs(level * suit.weight)}});
      // The handed-down weapon and dress share a skill of their own, one level for every two suit levels.
      if (suit.type == kHandedDownSuit) {
        row.Set("skillid", kHandedDownSkill);
        // Levels 1 and 2 give skill level 1, levels 9 and 10 give 5. The cap only starts to bite
        // if the suit gets more than ten levels.
        row.Set("skillLv", std::min((level + 1) / 2, kHandedDownSkillLevels));
      }
      rows.Push(std::move(row));
    }
    suits.Set(std::to_string(suit.type), Value::Object({{"list", rows}}));
  }
  // Star souls sit on twelve seats rather than in equipment slots: a level takes this many of at least its tier.
  constexpr int kStarSoulCounts[] = {6, 8, 12};
  Value star_souls = Value::Array();
  // The array's length sets the number of levels, so another count adds a level by itself.
  for (int level = 1; level <= std::ssize(kStarSoulCounts); ++level) {
    star_souls.Push(Value::Object({{"suitId", level},
                                   {"count", kStarSoulCounts[level - 1]},
                                   {"name", "星魂套装"},
                                   {"attrs", SuitAttrs(level * 30)}}));
  }
  suits.Set("8", Value::Object({{"list", star_souls}}));
  // The appraisal's star suit, reached by the sum of the stars of every line of the ten slots.
  Value appraisal = Value::Array();
  // Step 1 asks for 40 stars and gives an amount of 25, step 6 asks for 240 and gives 150.
  for (int step = 1; step <= 6; ++step) {
    appraisal.Push(
        Value::Object({{"suitId", step}, {"count", 40 * step}, {"name", "鉴定星级"}, {"attrs", SuitAttrs(step * 25)}}));
  }
  suits.Set("14", Value::Object({{"list", appraisal}}));
  // The three suits of special rings, each of two types a hand, reached by the order of all four.
  constexpr std::pair<int, const char*> kRingSuits[] = {{17, "灵犀特戒"}, {18, "天罡特戒"}, {19, "乾坤特戒"}};
  for (const auto& [type, name] : kRingSuits) {
    Value rings = Value::Array();
    // The count stays at 4 for each level; only the name and the amount, 40, 80 and 120, change.
    for (int level = 1; level <= 3; ++level) {
      rings.Push(Value::Object({{"suitId", level},
                                {"count", 4},
                                {"name", Format("%d阶%s", level, name)},
                                {"attrs", SuitAttrs(level * 40)}}));
    }
    suits.Set(std::to_string(type), Value::Object({{"list", rings}}));
  }
  return suits;
}

// The wing of a profession: eleven levels a stage, a name for each stage, the feathers and the attributes growing with
// the level; the attack of each profession's own kind.
Value WingLevels(int prof) {
  using enum GAME_ATTRIBUTE_TYPE;
  constexpr int kStages = 6;
  constexpr int kStars = 11;
  constexpr const char* kNames[] = {"灵羽之翼", "天翔之翼", "炎翼", "冰魄之翼", "雷霆之翼", "星辰之翼"};
  // One entry for each of the eleven stars; the last two share a numeral, so levels 10 and 11 have
  // the same name.
  constexpr const char* kNumerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", "Ⅹ"};
  // Indexed by prof - 1, so prof must be 1 to 3: physical, magic, wizard. Both arrays must keep
  // the same order.
  const GAME_ATTRIBUTE_TYPE attack_min[] = {PHYSICAL_ATTACK_MIN_ADD, MAGIC_ATTACK_MIN_ADD, WIZARD_ATTACK_MIN_ADD};
  const GAME_ATTRIBUTE_TYPE attack_max[] = {PHYSICAL_ATTACK_MAX_ADD, MAGIC_ATTACK_MAX_ADD, WIZARD_ATTACK_MAX_ADD};
  Value rows = Value::Array();
  for (int level = 1; level <= kStages * kStars; ++level) {
    // Counted from 0 to index the names: level 11 is stage 0, star 10, and level 12 is stage 1,
    // star 0.
    const int stage = (level - 1) / kStars;
    const int star = (level - 1) % kStars;
    const auto attr = [](GAME_ATTRIBUTE_TYPE type, int value) {
      return Value::Object({{"type", static_cast<int>(type)}, {"value", value}});
    };
    Value attrs = Value::Array();
    attrs.Push(attr(MAX_HP_ADD, 200 * level));
    attrs.Push(attr(attack_min[prof - 1], 10 * level));
    attrs.Push(attr(attack_max[prof - 1], 20 * level));
    attrs.Push(attr(PHYSICAL_DEFENCE_MIN_ADD, 5 * level));
    attrs.Push(attr(PHYSICAL_DEFENCE_MAX_ADD, 10 * level));
    // The first level costs nothing. After that the price depends on the stage alone: 2 feathers
    // for levels 2 to 11, 4 for 12 to 22, 12 for 56 to 66.
    rows.Push(Value::Object({{"featherCount", level == 1 ? 0 : 2 + stage * 2},
                             {"attr", attrs},
                             {"name", std::string(kNames[stage]) + kNumerals[star]},
                             {"appearanceId", 1 + stage}}));
  }
  // The rows are wrapped in an outer array of one element, so a reader finds them at index 0.
  Value file = Value::Array();
  file.Push(rows);
  return file;
}

}  // namespace

void WriteFormulaTables(const std::filesystem::path& output) {
  const auto write = [&](const std::string& key, const Value& table) {
    WriteFile(output / (key + ".json"), table.ToJson());
  };
  write(kRoleExpAuto.Key(), RoleExp());
  write(ClientQieGeSkillCfg.Key(), CuttingSkills());
  write(SuitPlusConfig.Key(), Suits());
  // One file per profession, the key being built from the same number that picks the attack.
  for (int prof = 1; prof <= 3; ++prof) write(SwingJobLevelCfg.Key(prof), WingLevels(prof));
}

}  // namespace tavo::generate
