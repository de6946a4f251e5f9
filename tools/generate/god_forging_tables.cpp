// The forging tables of god equipment: god casting and god quality of the 42 slots, steel grain of the 22 pieces and
// its suits, the compose chains of the handed-down and warm-blood pieces and the points exchange.
#include <fmt/format.h>

#include "config/equip_compose_cfg.h"
#include "config/god_equip_cfg.h"
#include "protocolcommon/attribute_type.h"
#include "tools/generate/growth_tables.h"
#include "tools/generate/output.h"

namespace tavo::generate {
namespace {

using enum GAME_ATTRIBUTE_TYPE;

// The items of data/items/god_forging.json.
constexpr int kCastingStone = 7601;
constexpr int kLuckCharm = 7602;
constexpr int kGuardCharm = 7603;
constexpr int kQualityStone = 7604;
constexpr int kGrainStone = 7605;
constexpr int kSoulStone = 7606;
constexpr int kBloodEssence = 7607;
constexpr int kFirstFragment = 3468;  // the handed-down fragments, one a kind
constexpr int kFirstHandedDown = 7651;
constexpr int kHandedDownTiers = 3;
constexpr int kBindMoney = static_cast<int>(tagAwardType::qatBindMoney);
constexpr int kGold = static_cast<int>(tagAwardType::qatYuanbao);

constexpr int kShenzhuSlots = 42;
constexpr int kCastingLevels = 75;  // 25 levels for each god-quality level 0, 1 and 2
constexpr int kQualityLevels = 2;
constexpr int kSteelGrainSlots = 22;
constexpr int kSteelGrainLevels = 48;  // 16 levels for each order of the worn piece

Value Attr(GAME_ATTRIBUTE_TYPE type, int64_t value) {
  return Value::Object({{"type", static_cast<int>(type)}, {"value", value}});
}
Value Item(int id, int64_t count) { return Value::Object({{"type", 0}, {"id", id}, {"count", count}}); }
Value Money(int64_t count) { return Value::Object({{"type", kBindMoney}, {"id", 0}, {"count", count}}); }
Value Gold(int64_t count) { return Value::Object({{"type", kGold}, {"id", 0}, {"count", count}}); }

Value StrikeAttrs(int64_t amount) {
  return Value::Array({Attr(MAX_HP_ADD, 30 * amount), Attr(PHYSICAL_ATTACK_MIN_ADD, 2 * amount),
                       Attr(PHYSICAL_ATTACK_MAX_ADD, 4 * amount)});
}
Value GuardAttrs(int64_t amount) {
  return Value::Array({Attr(MAX_HP_ADD, 40 * amount), Attr(PHYSICAL_DEFENCE_MIN_ADD, amount),
                       Attr(PHYSICAL_DEFENCE_MAX_ADD, 2 * amount)});
}

// The rate falls from certain by three percent a level, to twenty percent.
Value CastingSlot(int slot) {
  Value rows = Value::Array();
  for (int level = 1; level <= kCastingLevels; ++level) {
    rows.Push(Value::Object({
        {"attrs", slot % 2 == 0 ? StrikeAttrs(3 * level) : GuardAttrs(3 * level)},
        {"consumes", Value::Array({Item(kCastingStone, 1 + (level - 1) / 5)})},
        {"rate", std::max(10000 - 300 * (level - 1), 2000)},
        {"addRate", Value::Object({{"value", 1000}, {"consumes", Value::Array({Item(kLuckCharm, 1)})}})},
        {"insureCost", Value::Array({Item(kGuardCharm, 1)})},
        {"godQualityLv", (level - 1) / 25},
    }));
  }
  return rows;
}

Value QualitySlot() {
  Value rows = Value::Array();
  for (int level = 1; level <= kQualityLevels; ++level) {
    rows.Push(Value::Object(
        {{"attrs", Value::Array({Attr(MAX_HP_ADD, 600 * level), Attr(PHYSICAL_DEFENCE_MAX_ADD, 20 * level)})},
         {"consumes", Value::Array({Item(kQualityStone, 2 * level), Gold(20 * level)})}}));
  }
  return rows;
}

Value CastingGroups() {
  Value groups = Value::Object();
  for (int group = 1; group <= 5; ++group) {
    groups.Set(std::to_string(group),
               Value::Object(
                   {{"openLimit", Value::Object({{"level", 60}, {"circle", 0}, {"opendays", 1}, {"combindays", 0}})}}));
  }
  return groups;
}

// Slots 1..8 are the warm-blood pieces and the seal, whose grain is injected soul.
Value SteelGrainSlot(int slot) {
  constexpr const char* kStages[] = {"一", "二", "三"};
  const bool soul = slot <= 8;
  Value rows = Value::Array();
  for (int level = 1; level <= kSteelGrainLevels; ++level) {
    const int order = 1 + (level - 1) / 16;
    rows.Push(Value::Object({
        {"consumes", Value::Array({Item(soul ? kSoulStone : kGrainStone, 1 + (level - 1) / 6), Gold(10 * level)})},
        {"orderType", order},
        {"attrs", slot % 2 == 0 ? StrikeAttrs(5 * level) : GuardAttrs(5 * level)},
        {"name",
         fmt::format("{{color;ff9c00;{}{}重{}}}", soul ? "注魂" : "钢纹", kStages[order - 1], (level - 1) % 16 + 1)},
    }));
  }
  return rows;
}

Value SteelGrainSuits() {
  Value groups = Value::Object();
  constexpr const char* kNames[] = {"热血注魂", "杀阵钢纹", "传世钢纹"};
  for (int group = 1; group <= 3; ++group) {
    Value tiers = Value::Array();
    for (int tier = 1; const int level : {6, 12, 24, 42}) {
      Value row = Value::Object(
          {{"level", level},
           {"name", fmt::format("{}·{}阶", kNames[group - 1], tier)},
           {"attrs", Value::Array({Attr(MAX_HP_ADD, 1000 * level), Attr(PHYSICAL_ATTACK_MAX_ADD, 20 * level)})}});
      // The first tier is worn by part of the set; the others need every piece.
      if (tier == 1) row.Set("count", group == 2 ? 2 : 4);
      tiers.Push(std::move(row));
      ++tier;
    }
    groups.Set(std::to_string(group), std::move(tiers));
  }
  return groups;
}

Value Step(int product, Value consume, int level) {
  return Value::Object({{"level", level},
                        {"consume", std::move(consume)},
                        {"itemId", Value::Array({Value::Array({product, product})})}});
}

// Ten slots of eight kinds; an empty slot composes tier 1 from fragments, each tier the next.
Value HandedDownChains() {
  constexpr int kKindOfSlot[] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 7};
  Value list = Value::Object();
  for (int slot = 10; slot <= 19; ++slot) {
    const int kind = kKindOfSlot[slot - 10];
    Value rows = Value::Object();
    rows.Set("0", Step(kFirstHandedDown + kind, Value::Array({Item(kFirstFragment + kind, 10)}), 60));
    for (int tier = 1; tier < kHandedDownTiers; ++tier) {
      const int worn = kFirstHandedDown + 10 * (tier - 1) + kind;
      rows.Set(std::to_string(worn),
               Step(worn + 10, Value::Array({Item(kFirstFragment + kind, 20 * tier), Money(100000 * tier)}),
                    60 + 10 * tier));
    }
    list.Set(std::to_string(slot), std::move(rows));
  }
  return Value::Object({{"list", std::move(list)}});
}

// The generated warm-blood pieces from the elbow pads (slot 37) to the drum (41): five tiers of the chain.
Value WarmBloodChains() {
  constexpr int kChainTiers = 5;
  Value list = Value::Object();
  for (int slot = 37; slot <= 41; ++slot) {
    const int first = 1001 + 50 * (slot - 36);
    Value rows = Value::Object();
    rows.Set("0", Step(first, Value::Array({Item(kBloodEssence, 5)}), 60));
    for (int tier = 1; tier < kChainTiers; ++tier) {
      rows.Set(std::to_string(first + tier - 1),
               Step(first + tier, Value::Array({Item(kBloodEssence, 5 + 5 * tier), Money(200000 * tier)}), 60));
    }
    list.Set(std::to_string(slot), std::move(rows));
  }
  return Value::Object({{"list", std::move(list)}});
}

Value Offer(int index, int product, Value cost, int level, int sex = -1, int combinday = 0) {
  return Value::Object({{"index", index},
                        {"combinday", combinday},
                        {"level", level},
                        {"circle", 0},
                        {"viplv", 0},
                        {"openday", 1},
                        {"sex", sex},
                        {"comsumes", Value::Array({std::move(cost)})},
                        {"awards", Value::Array({Value::Object({{"type", 0}, {"id", product}, {"count", 1}})})}});
}

Value Exchange() {
  Value offers = Value::Array();
  for (int kind = 0; kind < 8; ++kind) {
    offers.Push(Offer(kind + 1, kFirstHandedDown + kind, Item(kFirstFragment + kind, 30), 60));
  }
  offers.Push(Offer(9, kFirstHandedDown + 10, Item(kFirstFragment, 80), 70));
  offers.Push(Offer(10, 1001, Item(kBloodEssence, 20), 60, 1));  // the god nail is a woman's piece
  offers.Push(Offer(11, kFirstHandedDown + 21, Item(kFirstFragment + 1, 100), 60, -1, 1));
  return Value::Object({{"exchange", std::move(offers)}});
}

}  // namespace

void WriteGodForgingTables(const std::filesystem::path& output) {
  const auto write = [&](const std::string& key, const Value& table) {
    WriteFile(output / (key + ".json"), table.ToJson());
  };
  for (int file = 0; file < kShenzhuSlots; ++file) {
    write(GodCastingSlot.Key(file), CastingSlot(file + 1));
    write(GodQualitySlot.Key(file), QualitySlot());
  }
  write(GodCastingCfg.Key(), CastingGroups());
  for (int slot = 1; slot <= kSteelGrainSlots; ++slot) write(BloodSteelTexSlot.Key(slot), SteelGrainSlot(slot));
  write(BloodSteelTexSuitPlusCfg.Key(), SteelGrainSuits());
  write(HandedDownEquipSynthesisCfg.Key(), HandedDownChains());
  write(ReXueGodEquipSynthesisCfg.Key(), WarmBloodChains());
  write(ExchangeGodEquipCfg.Key(), Exchange());
}

}  // namespace tavo::generate
