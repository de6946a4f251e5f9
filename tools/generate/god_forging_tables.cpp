// The forging tables of god equipment: god casting and god quality of the 42 slots, steel grain of the 22 pieces and
// its suits, the compose chains of the handed-down and warm-blood pieces and the points exchange.
#include <algorithm>

#include <fmt/format.h>

#include "config/equip_compose_cfg.h"
#include "config/equip_slots.h"
#include "config/god_equip_cfg.h"
#include "config/special_ring_cfg.h"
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
constexpr int kMasterStone = 7851;  // data/items/kill_array.json
constexpr int kKillArrayFragment = 7852;
constexpr int kFirstKillArray = 7861;  // the four slots' pieces, ten ids an order
constexpr int kWingEssence = 7853;
constexpr int kPetEssence = 7854;
constexpr int kFirstWingPiece = 5811;  // data/items/wings.json: one piece a sub-slot
constexpr int kFirstPetGear = 7501;    // data/items/hero_equipment.json: two orders of eight
constexpr int kRingFragment = 7891;    // data/items/special_rings.json
constexpr int kSpiritStone = 7892;
constexpr int kFirstRing = 7901;  // the twelve types' rings, twenty ids an order
// The preview effects of the pieces that are not worn as a model: one for each kind, whatever its tier.
constexpr int kFirstHandedDownShowcase = 2381;  // the helmet's; then the necklace's, ... the boots'
constexpr int kFirstWarmBloodShowcase = 2376;   // the elbow pads'; then the shoulder pads', ... the drum's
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

// Whether the piece of an equipment slot strikes, as weapons, necklaces, rings and their like do, or guards.
bool Strikes(int equip_slot) {
  using namespace EquipSlot;
  constexpr int kStriking[] = {itWeaponPos,
                               itNecklacePos,
                               itLeftRingPos,
                               itRightRingPos,
                               itHandedDownWeaponPos,
                               itHandedDownNecklacePos,
                               itHandedDownLeftRingPos,
                               itHandedDownRightRingPos,
                               itKillArrayShaPos,
                               itKillArrayRobberyPos,
                               itSubmachineGunPos,
                               itGoldChainPos,
                               itDiamondRingPos,
                               itWarmBloodDivineswordPos};
  return std::ranges::count(kStriking, equip_slot) > 0;
}

// The rate falls from certain by three percent a level, to twenty percent. A piece that strikes casts attack, one that
// guards casts life and defence.
Value CastingSlot(int equip_slot) {
  Value rows = Value::Array();
  for (int level = 1; level <= kCastingLevels; ++level) {
    rows.Push(Value::Object({
        {"attrs", Strikes(equip_slot) ? StrikeAttrs(3 * level) : GuardAttrs(3 * level)},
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

// The piece of each steel-grain slot, from slot 1: the warm-blood pieces and the seal, the kill array, the handed-down
// set.
constexpr int kSteelGrainPieces[kSteelGrainSlots] = {
    EquipSlot::itWarmBloodDivineswordPos,   EquipSlot::itWarmBloodGodNailPos,
    EquipSlot::itWarmBloodElbowPadsPos,     EquipSlot::itWarmBloodShoulderPadsPos,
    EquipSlot::itWarmBloodShieldPos,        EquipSlot::itWarmBloodJadePos,
    EquipSlot::itWarmBloodDrumPos,          EquipSlot::itWarmBloodOfficialSealPos,
    EquipSlot::itKillArrayShaPos,           EquipSlot::itKillArrayMostPos,
    EquipSlot::itKillArrayRobberyPos,       EquipSlot::itKillArrayLifePos,
    EquipSlot::itHandedDownWeaponPos,       EquipSlot::itHandedDownDressPos,
    EquipSlot::itHandedDownHelmetPos,       EquipSlot::itHandedDownNecklacePos,
    EquipSlot::itHandedDownLeftBraceletPos, EquipSlot::itHandedDownRightBraceletPos,
    EquipSlot::itHandedDownLeftRingPos,     EquipSlot::itHandedDownRightRingPos,
    EquipSlot::itHandedDownGirdlePos,       EquipSlot::itHandedDownShoesPos,
};

// Slots 1..8 are the warm-blood pieces and the seal, whose grain is injected soul. A piece that strikes gains attack,
// one that guards life and defence, as in its god-casting.
Value SteelGrainSlot(int slot) {
  constexpr const char* kStages[] = {"一", "二", "三"};
  const bool soul = slot <= 8;
  Value rows = Value::Array();
  for (int level = 1; level <= kSteelGrainLevels; ++level) {
    const int order = 1 + (level - 1) / 16;
    rows.Push(Value::Object({
        {"consumes", Value::Array({Item(soul ? kSoulStone : kGrainStone, 1 + (level - 1) / 6), Gold(10 * level)})},
        {"orderType", order},
        {"attrs", Strikes(kSteelGrainPieces[slot - 1]) ? StrikeAttrs(5 * level) : GuardAttrs(5 * level)},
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

// The preview of a slot: one record for the empty slot, which every piece of the slot falls back to.
Value Showcase(int effect) { return Value::Array({Value::Object({{"item_id", 0}, {"effect_id", effect}})}); }

// Ten slots of eight kinds; an empty slot composes tier 1 from fragments, each tier the next.
Value HandedDownChains() {
  constexpr int kKindOfSlot[] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 7};
  constexpr int kModelKinds = 2;  // the weapon and the dress show the role wearing them
  Value list = Value::Object();
  Value effects = Value::Object();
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
    if (kind >= kModelKinds) {
      effects.Set(std::to_string(slot), Showcase(kFirstHandedDownShowcase + kind - kModelKinds));
    }
  }
  return Value::Object({{"list", std::move(list)}, {"effect_list", std::move(effects)}});
}

// The generated warm-blood pieces from the elbow pads (slot 37) to the drum (41): five tiers of the chain.
Value WarmBloodChains() {
  constexpr int kChainTiers = 5;
  Value list = Value::Object();
  Value effects = Value::Object();
  for (int slot = 37; slot <= 41; ++slot) {
    const int first = 1001 + 50 * (slot - 36);
    Value rows = Value::Object();
    rows.Set("0", Step(first, Value::Array({Item(kBloodEssence, 5)}), 60));
    for (int tier = 1; tier < kChainTiers; ++tier) {
      rows.Set(std::to_string(first + tier - 1),
               Step(first + tier, Value::Array({Item(kBloodEssence, 5 + 5 * tier), Money(200000 * tier)}), 60));
    }
    list.Set(std::to_string(slot), std::move(rows));
    effects.Set(std::to_string(slot), Showcase(kFirstWarmBloodShowcase + slot - 37));
  }
  return Value::Object({{"list", std::move(list)}, {"effect_list", std::move(effects)}});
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
                        {"awards", Value::Array({Item(product, 1)})}});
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

// The four kill-array slots: an empty slot composes the first order from fragments, each order the next; the first
// takes the first circle.
Value KillArrayChains() {
  Value list = Value::Object();
  for (int k = 0; k < 4; ++k) {
    Value rows = Value::Object();
    Value first = Step(kFirstKillArray + k, Value::Array({Item(kKillArrayFragment, 10)}), 60);
    first.Set("circle", 1);
    rows.Set("0", std::move(first));
    for (int order = 1; order < 3; ++order) {
      const int worn = kFirstKillArray + 10 * (order - 1) + k;
      Value step =
          Step(worn + 10, Value::Array({Item(kKillArrayFragment, 20 * order), Money(100000 * order)}), 60 + 5 * order);
      step.Set("circle", order);
      rows.Set(std::to_string(worn), std::move(step));
    }
    list.Set(std::to_string(20 + k), std::move(rows));
  }
  return Value::Object({{"list", std::move(list)}});
}

// The eight wing sub-slots: an empty one composes its piece, which is the top.
Value WingChains() {
  Value list = Value::Object();
  for (int sub_slot = 0; sub_slot < 8; ++sub_slot) {
    Value first = Step(kFirstWingPiece + sub_slot, Value::Array({Item(kWingEssence, 10)}), 60);
    first.Set("circle", 1);
    first.Set("serverday", 1);
    list.Set(std::to_string(sub_slot), Value::Object({{"0", std::move(first)}}));
  }
  return Value::Object({{"list", std::move(list)}});
}

// The battle pet's eight gear slots: the bronze piece from essence, the silver one from it, essence and money; the
// silver one asks for the first circle, which the page only colours.
Value PetGearChains() {
  Value list = Value::Object();
  for (int slot = 0; slot < 8; ++slot) {
    Value rows = Value::Object();
    rows.Set("0", Step(kFirstPetGear + slot, Value::Array({Item(kPetEssence, 10)}), 1));
    Value next = Step(kFirstPetGear + 8 + slot, Value::Array({Item(kPetEssence, 20), Money(50000)}), 1);
    next.Set("circle", 1);
    rows.Set(std::to_string(kFirstPetGear + slot), std::move(next));
    list.Set(std::to_string(slot), std::move(rows));
  }
  return Value::Object({{"list", std::move(list)}});
}

// Thirty master levels a slot, ten for each order of the worn piece; the rate falls to thirty percent. Master slot s is
// the kill-array slot 19 + s, and casts what its piece's god-casting does.
Value DominateSlots() {
  constexpr int kLevels = 30;
  Value slots = Value::Object();
  for (int slot = 1; slot <= 4; ++slot) {
    Value rows = Value::Array();
    for (int level = 1; level <= kLevels; ++level) {
      rows.Push(Value::Object({
          {"orderType", 1 + (level - 1) / 10},
          {"consumes", Value::Array({Item(kMasterStone, 1 + (level - 1) / 5)})},
          {"circle", (level - 1) / 10},
          {"succrate", std::max(10000 - 250 * (level - 1), 3000)},
          {"attrs", Strikes(EquipSlot::itKillArrayShaPos + slot - 1) ? StrikeAttrs(4 * level) : GuardAttrs(4 * level)},
      }));
    }
    slots.Set(std::to_string(slot), std::move(rows));
  }
  return slots;
}

constexpr const char* kRingNames[] = {"麻痹", "神力", "技能", "治愈", "疾风", "复活",
                                      "防御", "生命", "护身", "怒气", "免伤", "幸运"};

// Each type's chain of three rings, all paid in fragments: the advance page shows and takes item costs alone.
Value SpecialRingHandle() {
  Value names = Value::Object();
  Value upgrades = Value::Array();
  for (int type = 1; type <= 12; ++type) {
    names.Set(std::to_string(type), std::string(kRingNames[type - 1]) + "戒指");
    Value levels = Value::Object();
    levels.Set("0", Value::Object({{"awardid", kFirstRing + type - 1},
                                   {"consumes", Value::Array({Item(kRingFragment, 10)})},
                                   {"level", 60}}));
    for (int order = 1; order < 3; ++order) {
      const int worn = kFirstRing + 20 * (order - 1) + type - 1;
      levels.Set(std::to_string(worn),
                 Value::Object({{"awardid", worn + 20},
                                {"consumes", Value::Array({Item(kRingFragment, 20 * order)})},
                                {"level", 60},
                                {"circle", order - 1}}));
    }
    upgrades.Push(Value::Object({{"type", type}, {"levels", std::move(levels)}}));
  }
  return Value::Object(
      {{"type_name", std::move(names)}, {"upgradeCfg", Value::Object({{"upgrade", std::move(upgrades)}})}});
}

// Whether a ring type's spirit strikes or guards, by what its name says: 治愈, 复活, 防御, 生命, 护身 and 免伤 guard.
bool RingStrikes(int type) {
  constexpr std::string_view kGuarding[] = {"治愈", "复活", "防御", "生命", "护身", "免伤"};
  return std::ranges::count(kGuarding, std::string_view(kRingNames[type - 1])) == 0;
}

// Thirty spirit levels a ring slot; each feed gives ten experience.
Value SpecialRingSlots() {
  constexpr int kLevels = 30;
  Value steps = Value::Object();
  Value attrs = Value::Object();
  for (int type = 1; type <= 12; ++type) {
    Value by_level = Value::Object();
    Value attr_levels = Value::Object();
    for (int level = 1; level <= kLevels; ++level) {
      by_level.Set(std::to_string(level),
                   Value::Object({{"consumes", Value::Array({Item(kSpiritStone, 1 + (level - 1) / 10)})},
                                  {"maxexp", 20 + 10 * (level - 1)}}));
      attr_levels.Set(std::to_string(level),
                      Value::Object({{"attrs", RingStrikes(type) ? StrikeAttrs(2 * level) : GuardAttrs(2 * level)}}));
    }
    steps.Set(std::to_string(type), std::move(by_level));
    attrs.Set(std::to_string(type), Value::Object({{"levels", std::move(attr_levels)}}));
  }
  return Value::Object({{"upgradeslot", std::move(steps)}, {"levelattrs", std::move(attrs)}});
}

// A hand's spirit suit: every ring of the hand at level 5, 10 and 20.
Value SpecialRingSpiritSuits() {
  constexpr const char* kHands[] = {"左手戒灵", "右手戒灵"};
  constexpr const char* kStages[] = {"一重", "二重", "三重"};
  Value suits = Value::Object();
  for (int hand = 0; hand < 2; ++hand) {
    Value members = Value::Array();
    for (int type = 1 + 6 * hand; type <= 6 + 6 * hand; ++type) members.Push(type);
    Value tiers = Value::Array();
    for (int tier = 0; const int level : {5, 10, 20}) {
      tiers.Push(Value::Object({{"level", level},
                                {"name", std::string(kHands[hand]) + "·" + kStages[tier]},
                                {"attrs", hand == 0 ? GuardAttrs(20 * level) : StrikeAttrs(20 * level)}}));
      ++tier;
    }
    suits.Set(std::to_string(hand + 1),
              Value::Object({{"typesort", std::move(members)}, {"attrPlus", std::move(tiers)}}));
  }
  return suits;
}

}  // namespace

void WriteGodForgingTables(const std::filesystem::path& output) {
  const auto write = [&](const std::string& key, const Value& table) {
    WriteFile(output / (key + ".json"), table.ToJson());
  };
  for (int file = 0; file < kShenzhuSlots; ++file) {
    write(GodCastingSlot.Key(file), CastingSlot(file));
    write(GodQualitySlot.Key(file), QualitySlot());
  }
  write(GodCastingCfg.Key(), CastingGroups());
  for (int slot = 1; slot <= kSteelGrainSlots; ++slot) write(BloodSteelTexSlot.Key(slot), SteelGrainSlot(slot));
  write(BloodSteelTexSuitPlusCfg.Key(), SteelGrainSuits());
  write(HandedDownEquipSynthesisCfg.Key(), HandedDownChains());
  write(ReXueGodEquipSynthesisCfg.Key(), WarmBloodChains());
  write(ExchangeGodEquipCfg.Key(), Exchange());
  write(KillArrayEquipSynthesisCfg.Key(), KillArrayChains());
  write(SwingEquipSynthesisCfg.Key(), WingChains());
  write(HeorEquipSynthesisCfg.Key(), PetGearChains());
  write(DominateSlotCfg.Key(), DominateSlots());
  write(SpecialRingHandleCfg.Key(), SpecialRingHandle());
  write(SpecialRingSlotCfg.Key(), SpecialRingSlots());
  write(SpecialRingSlotPlusConfig.Key(), SpecialRingSpiritSuits());
}

}  // namespace tavo::generate
