// The battle runes: eighteen slots that open at their tower floors, one rune of a type worn at a time and each in its
// band; a level paid in essence, and decomposing that credits the essence of each rune times its stack.
#include <array>

#include "base/lookup.h"
#include "config/battle_fuwen_cfg.h"
#include "protocolcommon/protocol/protocol_215_artifacts.h"
#include "sandbox/inventory.h"
#include "sandbox/role_attrs.h"
#include "sandbox/tower.h"

namespace tavo::sandbox {
namespace {

constexpr int kSlots = 18;
// Slots and rune types share this banding: 1 to 6, 7 to 12, 13 to 18. Changing it moves both sides
// of the comparison in Fits.
constexpr int kBand = 6;
// Indexed by profession minus one, so the order must follow professions 1 to 3.
constexpr const char* kProfFiles[] = {"warrior", "Master", "Taoist"};

// Kept per role. PutOn, UpLevel and the GM words change it, while RuneAttrs and SendAll only read
// it.
struct BattleRunes {
  // Indexed by slot number from 1; entry 0 stays empty, which lets slot numbers be used without
  // shifting.
  std::array<std::optional<ItemDataWrapper>, kSlots + 1> worn;
  int64_t essence = 0;
};

BattleRunes& Of(Role& role) { return role.State<BattleRunes>(); }

bool IsSlot(int slot) { return slot >= 1 && slot <= kSlots; }

struct Kind {
  int type = 1;
  int quality = 1;
};

// The config counts type and quality from 0, while the code here counts from 1. A row with stype 6
// becomes type 7, the first of the second band; an absent value becomes 1.
Kind KindOf(GameServer& server, int item_id) {
  const ItemConfig& config = GetItemConfig(server, item_id);
  return {.type = config.stype.value_or(0) + 1, .quality = config.quality.value_or(0) + 1};
}

// A rune's level lives in its durability field. Zero or less reads as level 1.
int LevelOf(const ItemDataWrapper& rune) { return rune.durability > 0 ? static_cast<int>(rune.durability) : 1; }

// Gives 0, 1 or 2: slot 6 gives 5 / 6 = 0, slot 7 gives 1. Numbers above 18 stay in band 2.
int Band(int n) { return std::min((n - 1) / kBand, 2); }

// A slot without an entry in openSlot counts as closed.
bool IsOpen(GameServer& server, Role& role, int slot) {
  const int* floors = FindAt(server.Tables().Keep(BattlePatternCfg).openSlot, slot - 1);
  return floors && ClearedFloors(role) >= *floors;
}

// Looks up type, then quality, then level, each shifted to a zero-based index. Null means some
// step has no entry, which is also how UpLevel notices the top level.
const BattlePatternLevel* LevelRow(GameServer& server, int item_id, int level) {
  const Kind kind = KindOf(server, item_id);
  const auto& table = server.Tables().Keep(BattlePatternLevelCfg);
  const auto* qualities = FindAt(table, kind.type - 1);
  const auto* levels = qualities ? FindAt(*qualities, kind.quality - 1) : nullptr;
  return levels ? FindAt(*levels, level - 1) : nullptr;
}

std::vector<TypedAttr> RuneAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  // Only the last digit counts, so a value of 12 reads as profession 2. The check below keeps the
  // index into kProfFiles in range.
  const int prof = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF)) % 10;
  if (prof < 1 || prof > 3) return attrs;
  const auto table = server.Tables().GetIfAny(BattlePatternJobCfg, kProfFiles[prof - 1]);
  if (!table) return attrs;
  for (const auto& worn : Of(role).worn) {
    if (!worn) continue;
    const Kind kind = KindOf(server, worn->item_id);
    const auto* qualities = FindAt(*table, kind.type - 1);
    const BattlePatternAttrs* row = qualities ? FindAt(*qualities, kind.quality - 1) : nullptr;
    const auto* level = row ? FindAt(row->attrs, LevelOf(*worn) - 1) : nullptr;
    if (level) std::ranges::copy(*level, std::back_inserter(attrs));
  }
  return attrs;
}

void SendEssence(Role& role) { role.Send(SCBattleFuwenJingHuaInfo{.zw_jinghua = Of(role).essence}); }

void SendAll(Role& role) {
  SCBattleFuwenInfo info;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (const auto& worn = Of(role).worn[slot]) info.info.push_back({.slot = slot, .item_data = *worn});
  }
  role.Send(info);
  SendEssence(role);
}

// The rune may go into the slot: an open slot of its band, and no other slot wears its type.
bool Fits(GameServer& server, Role& role, int slot, const ItemDataWrapper& rune) {
  // IsSlot has to come first, because the slot number later indexes worn.
  if (!IsSlot(slot) || !IsOpen(server, role, slot)) return false;
  if (GetItemConfig(server, rune.item_id).type != ItemType::itBattlePattern) return false;
  const int type = KindOf(server, rune.item_id).type;
  if (Band(type) != Band(slot)) {
    // A worn rune of another band may give way to one of the slot's band.
    const auto& own = Of(role).worn[slot];
    // A rune outside the slot's band passes only if the slot already wears the same type. For
    // example, type 8 may enter slot 3 only over another type 8, a state the battlerune GM word
    // can create.
    if (!own || KindOf(server, own->item_id).type != type) return false;
  }
  for (int other = 1; other <= kSlots; ++other) {
    const auto& worn = Of(role).worn[other];
    // The slot itself is skipped, so a rune can be replaced by another of its own type.
    if (other != slot && worn && KindOf(server, worn->item_id).type == type) return false;
  }
  return true;
}

void PutOn(GameServer& server, Role& role, ItemSeries series, int slot, bool replace) {
  const ItemDataWrapper* stack = FindStack(role, series);
  // With replace set the slot must be occupied, without it empty. A request that doesn't match is
  // dropped with no reply.
  if (!IsSlot(slot) || !stack || Of(role).worn[slot].has_value() != replace || !Fits(server, role, slot, *stack)) {
    return;
  }
  // One rune leaves the stack only after every check has passed, so a refused request costs
  // nothing.
  std::optional<ItemDataWrapper> rune = TakeStack(role, series, 1);
  if (!rune) return;
  // The old rune goes back to the bag before the next line overwrites it.
  if (auto& old = Of(role).worn[slot]) PutStack(role, *old);
  Of(role).worn[slot] = *rune;
  // Must follow the change to worn, since RuneAttrs computes from what is worn at that moment.
  RefreshAttrs(server, role);
  if (replace) {
    role.Send(SCReplaceBattleFuwenInfo{.slot = slot, .item_data = *rune});
  } else {
    role.Send(SCClothBattleFuwenInfo{.slot = slot, .item_data = *rune});
  }
}

void UpLevel(GameServer& server, Role& role, int slot) {
  if (!IsSlot(slot) || !Of(role).worn[slot]) return;
  ItemDataWrapper& rune = *Of(role).worn[slot];
  // The price stands in the row of the level being reached: going from 3 to 4 costs the Streng of
  // row 4.
  const BattlePatternLevel* next = LevelRow(server, rune.item_id, LevelOf(rune) + 1);
  if (!next || next->Streng <= 0 || Of(role).essence < next->Streng) return;
  Of(role).essence -= next->Streng;
  // Going through LevelOf makes a rune with durability 0 rise to 2, not 1.
  rune.durability = LevelOf(rune) + 1;
  RefreshAttrs(server, role);
  role.Send(SCUpLevelBattleFuwenInfo{.slot = slot, .level = static_cast<int>(rune.durability)});
  SendEssence(role);
}

void Decompose(GameServer& server, Role& role, const CSDecomposeBattleFuwenReq& request) {
  int64_t gained = 0;
  for (const RuneStack& entry : request.decompose_item_list) {
    const ItemDataWrapper* stack = FindStack(role, entry.series);
    if (!stack || GetItemConfig(server, stack->item_id).type != ItemType::itBattlePattern) continue;
    // A count of 0 still takes one rune, and 50 asked from a stack of 20 takes 20.
    const int64_t count = std::clamp<int64_t>(entry.count, 1, stack->num);
    // The yield is read before TakeStack, while the stack found above is still untouched. At 30
    // essence each, 4 runes give 120.
    const BattlePatternLevel* row = LevelRow(server, stack->item_id, LevelOf(*stack));
    const int64_t each = row ? row->decompose : 0;
    if (TakeStack(role, entry.series, count)) gained += each * count;
  }
  Of(role).essence += gained;
  role.Send(SCDecomposeBattleFuwenInfo{});
  SendEssence(role);
}

}  // namespace

void InstallBattleRunes(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) { return RuneAttrs(server, role); });
  server.OnRoleEntered([](Role& role) { SendAll(role); });
  server.On<CSClothBattleFuwenReq>([&server](Role& role, const CSClothBattleFuwenReq& request) {
    PutOn(server, role, request.uid, request.slot, false);
  });
  server.On<CSReplaceBattleFuwenReq>([&server](Role& role, const CSReplaceBattleFuwenReq& request) {
    PutOn(server, role, request.uid, request.slot, true);
  });
  server.On<CSUpLevelBattleFuwenReq>(
      [&server](Role& role, const CSUpLevelBattleFuwenReq& request) { UpLevel(server, role, request.slot); });
  server.On<CSDecomposeBattleFuwenReq>(
      [&server](Role& role, const CSDecomposeBattleFuwenReq& request) { Decompose(server, role, request); });

  // Sets a slot directly, bypassing the bag and the floor, band and type checks of Fits. An ID of
  // 0 or less empties the slot.
  server.Gm("battlerune SLOT ID [LEVEL]", [&server](Role& role, const GmArgs& args) {
    const int slot = static_cast<int>(args.Int(0));
    if (!IsSlot(slot)) return;
    const int item_id = static_cast<int>(args.Int(1));
    if (item_id <= 0) {
      Of(role).worn[slot].reset();
    } else {
      ItemDataWrapper rune = NewItem(server, item_id);
      rune.durability = std::max<int64_t>(args.Int(2, 1), 1);
      Of(role).worn[slot] = rune;
    }
    RefreshAttrs(server, role);
    SendAll(role);
  });
  server.Gm("runeessence AMOUNT", [](Role& role, const GmArgs& args) {
    Of(role).essence = std::max<int64_t>(args.Int(0), 0);
    SendEssence(role);
  });
}

}  // namespace tavo::sandbox
