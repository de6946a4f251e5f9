#include "tools/generate/growth_tables.h"

#include <tuple>

#include "config/equip_growth_cfg.h"
#include "tools/generate/output.h"

namespace tavo::generate {
namespace {

constexpr int kProfessions[] = {1, 2, 3};
constexpr int kStrengthenLevels = 30;
constexpr int kRefineLevels = 30;
constexpr int kSoulLevels = 45;

Value Attr(GAME_ATTRIBUTE_TYPE type, int value) {
  return Value::Object({{"type", static_cast<int>(type)}, {"value", value}});
}

// Weapons, rings and bracelets strike, the rest guard; every slot adds life.
Value SlotAttrs(int slot, int prof, int amount) {
  using enum GAME_ATTRIBUTE_TYPE;
  constexpr GAME_ATTRIBUTE_TYPE kMin[] = {PHYSICAL_ATTACK_MIN_ADD, MAGIC_ATTACK_MIN_ADD, WIZARD_ATTACK_MIN_ADD};
  constexpr GAME_ATTRIBUTE_TYPE kMax[] = {PHYSICAL_ATTACK_MAX_ADD, MAGIC_ATTACK_MAX_ADD, WIZARD_ATTACK_MAX_ADD};
  const bool strikes = slot == 0 || (slot >= 4 && slot <= 7);
  Value attrs = Value::Array();
  attrs.Push(Attr(MAX_HP_ADD, 30 * amount));
  if (strikes) {
    attrs.Push(Attr(kMin[prof - 1], 2 * amount));
    attrs.Push(Attr(kMax[prof - 1], 4 * amount));
  } else {
    attrs.Push(Attr(PHYSICAL_DEFENCE_MIN_ADD, amount));
    attrs.Push(Attr(PHYSICAL_DEFENCE_MAX_ADD, 2 * amount));
  }
  return attrs;
}

Value AttrTable(int slot, int levels, int weight) {
  Value by_prof = Value::Object();
  for (const int prof : kProfessions) {
    Value rows = Value::Array();
    for (int level = 1; level <= levels; ++level) rows.Push(SlotAttrs(slot, prof, weight * level));
    by_prof.Set(std::to_string(prof), std::move(rows));
  }
  return Value::Array({std::move(by_prof)});
}

// The stone rises by one every five levels, the coins by a thousand a level; the last five rows wait for open day 3.
Value StrongConsume() {
  Value rows = Value::Array();
  for (int level = 1; level <= kStrengthenLevels; ++level) {
    Value consumes =
        Value::Array({Value::Object({{"type", 0}, {"id", kStrengthenStoneId}, {"count", 1 + (level - 1) / 5}}),
                      Value::Object({{"type", 5}, {"id", 0}, {"count", 1000 * level}})});
    Value row = Value::Object({{"consumes", std::move(consumes)}});
    if (level > kStrengthenLevels - 5) row.Set("opensvrday", 3);
    rows.Push(std::move(row));
  }
  return Value::Array({std::move(rows)});
}

Value SlotPlus() {
  Value rows = Value::Array();
  for (int step = 1; step <= 6; ++step) {
    const int level = 50 * step;
    Value row = Value::Object({{"level", level}, {"attrs", SlotAttrs(0, 1, 20 * step)}});
    if (step == 6) row.Set("opensvrday", 3);
    rows.Push(std::move(row));
  }
  return rows;
}

Value Cost(int type, int id, int count) { return Value::Object({{"type", type}, {"id", id}, {"count", count}}); }

// Up to level 15 every attempt succeeds and adds experience; above it the rate falls by 3 % a level, and the option
// to keep the level costs a charm or 50 gold.
Value RefineConsume() {
  Value rows = Value::Array();
  for (int level = 1; level <= kRefineLevels; ++level) {
    Value row = Value::Object(
        {{"consumes", Value::Array({Cost(0, kRefineStoneId, 1 + (level - 1) / 5), Cost(5, 0, 2000 * level)})},
         {"uplvmaxexp", 100}});
    if (level > kRefineExpLevels) {
      Value keep = Cost(0, kRefineKeepStoneId, 1);
      keep.Set("yb", 50);
      row.Set("keeylevelconsumes", Value::Array({std::move(keep)}));
      row.Set("succrate", 8000 - 300 * (level - kRefineExpLevels - 1));
    } else {
      row.Set("succrate", 10000);
    }
    if (level > kRefineLevels - 5) row.Set("opensvrday", 3);
    rows.Push(std::move(row));
  }
  return Value::Array({std::move(rows)});
}

Value RefinePlus() {
  Value rows = Value::Array();
  for (int step = 1; step <= 6; ++step) {
    rows.Push(Value::Object({{"RefineLv", 30 * step}, {"attrs", SlotAttrs(8, 1, 25 * step)}}));
  }
  return rows;
}

// Each level adds 2 % more of the worn piece's own attributes; the first value of a row is that share.
Value MoldingSoulSlot() {
  Value by_level = Value::Object();
  for (int level = 1; level <= kSoulLevels; ++level) {
    Value by_prof = Value::Object();
    for (const int prof : kProfessions) {
      by_prof.Set(std::to_string(prof), Value::Array({Attr(GAME_ATTRIBUTE_TYPE::MAX_HP_ADD, 200 * level)}));
    }
    by_level.Set(std::to_string(level), std::move(by_prof));
  }
  return Value::Array({std::move(by_level)});
}

// A stone a level, two from level 16 and three from 31; the last stage waits for open day 3.
Value MoldingSoulConsume() {
  Value rows = Value::Array();
  for (int level = 1; level <= kSoulLevels; ++level) {
    Value step = Cost(0, kSoulStoneId, 1 + (level - 1) / 15);
    if (level > 30) step.Set("opensvrday", 3);
    rows.Push(Value::Array({std::move(step)}));
  }
  return Value::Array({std::move(rows)});
}

Value MoldingSoulRules() {
  Value strata = Value::Array();
  for (const auto& [level, circle, cap] : {std::tuple(1, 0, 15), std::tuple(60, 0, 30), std::tuple(80, 1, 45)}) {
    strata.Push(Value::Object({{"level", level}, {"circle", circle}, {"maxSoulLv", cap}}));
  }
  return Value::Object({{"maxLevel", kSoulLevels}, {"AttrStratum", std::move(strata)}});
}

}  // namespace

void WriteGrowthTables(const std::filesystem::path& output) {
  const auto write = [&](const std::string& key, const Value& table) {
    WriteFile(output / (key + ".json"), table.ToJson());
  };
  for (int slot = 0; slot < kGrowthSlots; ++slot) {
    write(EquipSlotStrongAttrsCfg.Key(slot), AttrTable(slot, kStrengthenLevels, 3));
    write(StrongConsumeCfg.Key(slot), StrongConsume());
  }
  write(SlotPlusCfg.Key(), SlotPlus());
  for (int slot = 0; slot < kGrowthSlots; ++slot) {
    write(RefineSlotAttrCfg.Key(slot + 1), AttrTable(slot, kRefineLevels, 4));
    write(EquipSlotRefineConsume.Key(slot), RefineConsume());
  }
  write(RefinePlusCfg.Key(), RefinePlus());
  for (int slot = 0; slot < kGrowthSlots; ++slot) {
    write(MoldingSoulSlotCfg.Key(slot + 1), MoldingSoulSlot());
    write(MoldingSoulConsumeCfg.Key(slot + 1), MoldingSoulConsume());
  }
  write(MoldingSoulCfg.Key(), MoldingSoulRules());
}

}  // namespace tavo::generate
