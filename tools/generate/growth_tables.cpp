#include "tools/generate/growth_tables.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "config/award.h"
#include "config/equip_growth_cfg.h"
#include "config/forge_cfg.h"
#include "config/gem_appraisal_cfg.h"
#include "protocolcommon/item_type.h"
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

Value Cost(int type, int id, int count) { return Value::Object({{"type", type}, {"id", id}, {"count", count}}); }

// The forge's pages listen to the role's coin (金币), which the window's money strip shows, so that is what their
// steps spend beside the stone; bound coin would run out where no screen of the forge shows it.
constexpr int kCoin = static_cast<int>(tagAwardType::qatMoney);

// The stone rises by one every five levels, the coins by a thousand a level; the last five rows wait for open day 3.
Value StrongConsume() {
  Value rows = Value::Array();
  for (int level = 1; level <= kStrengthenLevels; ++level) {
    Value row = Value::Object(
        {{"consumes", Value::Array({Cost(0, kStrengthenStoneId, 1 + (level - 1) / 5), Cost(kCoin, 0, 1000 * level)})}});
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

// At level 15 and below every attempt succeeds and adds experience (rows 1 to 16); above it the rate falls by 3 % a
// level, and the option to keep the level costs a charm or 50 gold.
Value RefineConsume() {
  Value rows = Value::Array();
  for (int level = 1; level <= kRefineLevels; ++level) {
    Value row = Value::Object(
        {{"consumes", Value::Array({Cost(0, kRefineStoneId, 1 + (level - 1) / 5), Cost(kCoin, 0, 2000 * level)})},
         {"uplvmaxexp", 100}});
    if (level > kRefineExpLevels + 1) {
      Value keep = Cost(0, kRefineKeepStoneId, 1);
      keep.Set("yb", 50);
      row.Set("keeylevelconsumes", Value::Array({std::move(keep)}));
      row.Set("succrate", 8000 - 300 * (level - kRefineExpLevels - 2));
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

// --- Gems

// The kinds' attributes at level 1; a level multiplies them.
struct GemKind {
  const char* name;
  const char* emoji;  // what it raises, on the stone's face
  const char* color;  // the stone's
  std::vector<std::pair<GAME_ATTRIBUTE_TYPE, int>> attrs;
};
const std::vector<GemKind>& GemKinds() {
  using enum GAME_ATTRIBUTE_TYPE;
  static const std::vector<GemKind> kinds = {
      {"生命魂石", "❤️", "#d83a3a", {{MAX_HP_ADD, 60}}},
      {"魔法魂石", "💧", "#3a6ed8", {{MAX_MP_ADD, 50}}},
      {"物攻魂石", "🗡️", "#e07a24", {{PHYSICAL_ATTACK_MIN_ADD, 4}, {PHYSICAL_ATTACK_MAX_ADD, 6}}},
      {"物防魂石", "🛡️", "#8a8f9a", {{PHYSICAL_DEFENCE_MIN_ADD, 3}, {PHYSICAL_DEFENCE_MAX_ADD, 5}}},
      {"魔攻魂石", "🔥", "#c0386e", {{MAGIC_ATTACK_MIN_ADD, 4}, {MAGIC_ATTACK_MAX_ADD, 6}}},
      {"道攻魂石", "☯️", "#2aa89a", {{WIZARD_ATTACK_MIN_ADD, 4}, {WIZARD_ATTACK_MAX_ADD, 6}}},
      {"生魔魂石", "💜", "#9a4ad0", {{MAX_HP_ADD, 30}, {MAX_MP_ADD, 25}}},
      {"生攻魂石", "💢", "#d8a024", {{MAX_HP_ADD, 30}, {PHYSICAL_ATTACK_MAX_ADD, 4}}},
      {"生防魂石", "💠", "#3aa8d8", {{MAX_HP_ADD, 30}, {PHYSICAL_DEFENCE_MAX_ADD, 3}}},
      {"灵锋魂石", "⚡", "#c8c03a", {{MAX_MP_ADD, 25}, {PHYSICAL_ATTACK_MAX_ADD, 4}}},
      {"法道魂石", "🌟", "#58b83a", {{MAGIC_ATTACK_MAX_ADD, 4}, {WIZARD_ATTACK_MAX_ADD, 4}}},
  };
  return kinds;
}

int GemIndex(int kind, int level) { return (kind - 1) * kMaxStoneLevel + level; }
int GemId(int kind, int level) { return kFirstStoneId + GemIndex(kind, level) - 1; }

Value EquipInlay() {
  Value ids = Value::Array();
  for (int kind = 1; kind <= kStoneKinds; ++kind) {
    for (int level = 1; level <= kMaxStoneLevel; ++level) ids.Push(GemId(kind, level));
  }
  return ids;
}

// Raising a gem in place costs coins that double every five levels; the last four levels wait for open day 3, and
// level 15 cannot rise.
Value StoneUpgrade() {
  Value kinds = Value::Array();
  for (int kind = 1; kind <= kStoneKinds; ++kind) {
    Value levels = Value::Array();
    for (int level = 1; level < kMaxStoneLevel; ++level) {
      Value row = Value::Object({{"consumes", Value::Array({Cost(5, 0, 5000 * level * (1 << ((level - 1) / 5)))})}});
      if (level > 10) row.Set("opensvrday", 3);
      levels.Push(std::move(row));
    }
    kinds.Push(std::move(levels));
  }
  return kinds;
}

// --- Appraisal

// Attribute row r gives one kind of attribute; its amount follows the line's star total.
constexpr std::pair<GAME_ATTRIBUTE_TYPE, int> kAppraisalRows[] = {
    {GAME_ATTRIBUTE_TYPE::MAX_HP_ADD, 40},
    {GAME_ATTRIBUTE_TYPE::PHYSICAL_ATTACK_MAX_ADD, 3},
    {GAME_ATTRIBUTE_TYPE::MAGIC_ATTACK_MAX_ADD, 3},
    {GAME_ATTRIBUTE_TYPE::WIZARD_ATTACK_MAX_ADD, 3},
    {GAME_ATTRIBUTE_TYPE::PHYSICAL_DEFENCE_MAX_ADD, 2},
    {GAME_ATTRIBUTE_TYPE::MAGIC_DEFENCE_MAX_ADD, 2},
};
constexpr int kRerollStoneId = 6441;
constexpr int kLockCharmId = 6442;

// A re-roll onto a star may be paid with one stone at a lower rate or three at a higher; tier 1 is never re-rolled
// into, so its stars cost nothing.
Value AppraisalTier(int tier) {
  Value rows = Value::Array();
  for (const auto& [type, weight] : kAppraisalRows) {
    Value stars = Value::Array();
    for (int star = 1; star <= kAppraisalStars; ++star) {
      const int total = (tier - 1) * kAppraisalStars + star;
      Value consumes = Value::Array();
      if (tier > 1) {
        const int rate = 6000 - 40 * total;
        for (const auto& [count, bonus] : {std::pair(tier - 1, 0), std::pair(3 * (tier - 1), 2550)}) {
          Value option = Cost(0, kRerollStoneId, count);
          option.Set("rate", rate + bonus);
          consumes.Push(std::move(option));
        }
      }
      stars.Push(Value::Object({{"consumes", std::move(consumes)},
                                {"attrs", Value::Array({Attr(type, weight * total)})},
                                {"score", 1.5 * total}}));
    }
    rows.Push(std::move(stars));
  }
  return Value::Array({std::move(rows)});
}

Value AppraisalRulesTable() {
  Value locks = Value::Array();
  for (int locked = 1; locked <= kAppraisalLines - 1; ++locked) locks.Push(Cost(0, kLockCharmId, locked));
  Value preview = Value::Array();
  constexpr const char* kTierNames[] = {"普通", "稀有", "史诗", "传说", "神话"};
  for (int tier = 1; tier <= kAppraisalTiers; ++tier) {
    const auto [type, weight] = kAppraisalRows[0];
    const int low = weight * ((tier - 1) * kAppraisalStars + 1);
    const int high = weight * tier * kAppraisalStars;
    preview.Push(Value::Object({{"arrt_name", std::string(kTierNames[tier - 1]) + "·生命"},
                                {"arrt_value", std::to_string(low) + "~" + std::to_string(high)}}));
  }
  preview.Push(Value::Object({{"arrt_name", "攻击与防御"}, {"arrt_value", "按品质与星级递增"}}));
  return Value::Object({{"lockConsumes", std::move(locks)}, {"arrt_list", std::move(preview)}});
}

// --- The forge's further lines

// Blood mixing: a peerless shard a level, one more every four levels; 24 levels a slot.
Value PeerlessCosts() {
  constexpr int kShard = 3468;
  Value slots = Value::Array();
  for (int slot = 1; slot <= kGrowthSlots; ++slot) {
    Value levels = Value::Array();
    for (int level = 1; level <= 24; ++level) levels.Push(Value::Array({kShard, 1 + (level - 1) / 4}));
    slots.Push(Value::Object({{"upgradeCfgs", std::move(levels)}}));
  }
  return Value::Object({{"slotConsumeList", std::move(slots)}});
}

// Spirit attaching: ten levels for pieces of circles 4 to 9, the need growing by level and circle.
Value SpiritCosts() {
  Value kinds = Value::Object();
  for (const char* key : {"weaponConsume", "clotheConsume", "jewelryConsume"}) {
    Value circles = Value::Object();
    for (int circle = 4; circle <= 9; ++circle) {
      Value need = Value::Array(), coins = Value::Array(), moves = Value::Array();
      for (int level = 0; level < 10; ++level) {
        need.Push(100 * (level + 1) * (circle - 3));
        coins.Push(10000 * (level + 1));
        moves.Push(20000 * (level + 1));
      }
      circles.Set(std::to_string(circle), Value::Object({{"needexp", std::move(need)},
                                                         {"Giveexp", 150 * (circle - 3)},
                                                         {"needJB", std::move(coins)},
                                                         {"movecost", std::move(moves)}}));
    }
    kinds.Set(key, std::move(circles));
  }
  return kinds;
}

// God-saving: five levels of each element, each adding 2 % more; injects cost a charm each and bound coins.
Value GodBlesses() {
  constexpr int kCharm = 4103;
  Value attr = Value::Array();
  for (int level = 1; level <= 5; ++level) {
    Value row = Value::Array();
    for (int element = 1; element <= 5; ++element) row.Push(0.02 * level);
    attr.Push(std::move(row));
  }
  Value gold = Value::Object(), consume = Value::Array();
  constexpr int kConfigIndexes[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
  for (const int config : kConfigIndexes) {
    Value levels = Value::Array();
    for (int level = 1; level <= 5; ++level) levels.Push(100 * level);
    gold.Set(std::to_string(config), std::move(levels));
  }
  for (int element = 0; element < 5; ++element) {
    Value by_config = Value::Object();
    for (const int config : kConfigIndexes) {
      Value counts = Value::Array();
      for (int count = 1; count <= 10; ++count) counts.Push(Value::Array({Cost(0, kCharm, 1 + count / 5)}));
      by_config.Set(std::to_string(config), std::move(counts));
    }
    consume.Push(std::move(by_config));
  }
  return Value::Object({{"maxCount", 10},
                        {"attr", std::move(attr)},
                        {"uplevelconsume", std::move(gold)},
                        {"consume", std::move(consume)},
                        {"ConsumeCoin", 5000}});
}

// Spirit attaching's attributes, by kind of piece: circles 4 to 9, levels 0 to 10 (0 gives nothing yet), by
// profession; the amount grows with the level and the circle.
Value SpiritAttrs(ItemType type) {
  constexpr int kSlotOfType[] = {0, 0, 1, 2, 3, 4, 6, 8, 9};  // the base slot whose attributes a kind takes
  const int slot = kSlotOfType[static_cast<int>(type)];
  Value circles = Value::Array();
  for (int circle = 4; circle <= 9; ++circle) {
    Value levels = Value::Array();
    for (int level = 0; level <= 10; ++level) {
      Value by_prof = Value::Object();
      for (const int prof : kProfessions) {
        by_prof.Set(std::to_string(prof), SlotAttrs(slot, prof, 2 * level * (circle - 3)));
      }
      levels.Push(std::move(by_prof));
    }
    circles.Push(std::move(levels));
  }
  return Value::Array({std::move(circles)});
}

// The most that each appraised attribute reaches, by the piece's circle (0 to 9) and the line's quality (0 to 5): the
// top star of the quality, a tenth more a circle.
Value AppraisalCaps() {
  Value circles = Value::Object();
  for (int circle = 0; circle <= 9; ++circle) {
    Value qualities = Value::Array();
    for (int quality = 0; quality <= kAppraisalTiers; ++quality) {
      Value attrs = Value::Array();
      for (const auto& [type, weight] : kAppraisalRows) {
        const int top = weight * quality * kAppraisalStars;
        attrs.Push(Value::Object({{"type", static_cast<int>(type)}, {"max", top + top * circle / 10}}));
      }
      qualities.Push(Value::Object({{"attr", std::move(attrs)}}));
    }
    circles.Set(std::to_string(circle), Value::Object({{"Qualitys", std::move(qualities)}}));
  }
  return Value::Object({{"CircleAttr", std::move(circles)}});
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

  write(EquipInlayCfg.Key(), EquipInlay());
  write(EquipInlayUnlockCondition.Key(), Value::Object({{"circles", Value::Array({0, 0, 0, 1, 2})}}));
  write(StoneUpgradeCfg.Key(), StoneUpgrade());
  for (int tier = 1; tier <= kAppraisalTiers; ++tier) write(AppsalAttrsCfg.Key(tier), AppraisalTier(tier));
  write(EquipSlotAppsalAttrsCfg.Key(), AppraisalRulesTable());
  write(PeerlessSlotStrongCfg.Key(), PeerlessCosts());
  for (int slot = 0; slot < kGrowthSlots; ++slot) write(PeerlessSlotStrongAttrsCfg.Key(slot), AttrTable(slot, 24, 5));
  write(SpiritSlotStrongCfg.Key(), SpiritCosts());
  for (int type = static_cast<int>(ItemType::itWeapon); type <= static_cast<int>(ItemType::itShoes); ++type) {
    write(SpiritSlotStrongAttrsCfg.Key(type), SpiritAttrs(static_cast<ItemType>(type)));
  }
  write(AppraisalCfg.Key(), AppraisalCaps());
  write(EquipGodBlessesCfg.Key(), GodBlesses());
}

std::vector<Value> GemItems() {
  std::vector<Value> items;
  for (int kind = 1; kind <= kStoneKinds; ++kind) {
    const GemKind& gem = GemKinds()[kind - 1];
    for (int level = 1; level <= kMaxStoneLevel; ++level) {
      Value attrs = Value::Array();
      for (const auto& [type, amount] : gem.attrs) attrs.Push(Attr(type, amount * level));
      items.push_back(Value::Object({{"id", GemId(kind, level)},
                                     {"type", static_cast<int>(ItemType::itItemDiamond)},
                                     {"stype", kind},
                                     {"name", std::to_string(level) + "级" + gem.name},
                                     {"desc", "镶嵌在装备上的魂石，可提升属性。三颗同级魂石可合成一颗高一级的魂石。"},
                                     {"showQuality", std::min(6, 1 + (level - 1) / 3)},
                                     {"emoji", gem.emoji},
                                     {"icon_style", "gem"},
                                     {"icon_color", gem.color},
                                     // The stones of one kind differ by their level alone: it is cut on the face.
                                     {"icon_text", std::to_string(level)},
                                     {"dup", 9999},
                                     {"sellBuyType", 2},
                                     {"recommend_price", 100 * level},
                                     {"staitcAttrs", std::move(attrs)}}));
    }
  }
  return items;
}

}  // namespace tavo::generate
