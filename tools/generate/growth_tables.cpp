#include "tools/generate/growth_tables.h"

#include "config/equip_growth_cfg.h"
#include "tools/generate/output.h"

namespace tavo::generate {
namespace {

constexpr int kProfessions[] = {1, 2, 3};
constexpr int kStrengthenLevels = 30;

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
}

}  // namespace tavo::generate
