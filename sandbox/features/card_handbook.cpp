// The card handbook: a card is activated from a bag stack of its item and raised level by level, each step paid by its
// row of `consume`; the activated cards add their level's attributes. Decomposing takes whole stacks of cards for
// their resolve value.
#include <map>

#include "base/lookup.h"
#include "config/card_handlebook_cfg.h"
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "sandbox/inventory.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

using Key = std::pair<int, int>;  // Series and slot.

// A card present at level 0 is activated but not yet raised; an absent one is not activated.
// Lookups have to keep the two apart.
struct Cards {
  std::map<Key, int> levels;  // Only activated cards.
  int64_t essence = 0;        // What decomposing has credited.
  bool operator==(const Cards&) const = default;
};

Cards& Of(Role& role) { return role.State<Cards>(); }

// The item's conditions give the key: ucRuneSuitID the series, ucRuneTakeOnPos the slot. Without a
// slot condition the card lands on slot 0; an item of another type, or one without a series, is no
// card.
std::optional<Key> CardOf(GameServer& server, int item_id) {
  const ItemConfig& config = GetItemConfig(server, item_id);
  const std::optional<int> series = config.LastCondition(UseCondition::ucRuneSuitID);
  if (config.type != ItemType::itPokedex || !series) return std::nullopt;
  return Key{*series, config.LastCondition(UseCondition::ucRuneTakeOnPos).value_or(0)};
}

// Null when the table lacks the series or the slot, which is how the callers turn away a card that
// is not configured.
const PokedexCardCfg* CardCfg(GameServer& server, Key key) {
  const auto* slots = FindIn(server.Tables().Keep(PokedexUpgradeConfig), key.first);
  return slots ? FindIn(*slots, key.second) : nullptr;
}

// Rows are indexed by level from 0, so a card that was just activated already draws on the first
// row. On null, CardAttrs passes over the card.
const std::vector<TypedAttr>* LevelAttrs(GameServer& server, Key key, int level) {
  const auto file = server.Tables().GetIfAny(PokedexSuitAttrs, key.first);
  if (!file || file->empty()) return nullptr;
  const auto* rows = FindIn(file->front(), key.second);
  return rows ? FindAt(*rows, level) : nullptr;
}

// The last row's index, since row 0 belongs to level 0: 11 rows allow levels 0 to 10. Without rows
// it is 0, and UpLevel then refuses every raise.
int MaxLevel(GameServer& server, Key key) {
  const auto file = server.Tables().GetIfAny(PokedexSuitAttrs, key.first);
  const auto* rows = file && !file->empty() ? FindIn(file->front(), key.second) : nullptr;
  return rows && !rows->empty() ? static_cast<int>(rows->size()) - 1 : 0;
}

// A card adds just the row of its present level. Lower rows are not summed, so each row has to
// hold the full total for its level.
std::vector<TypedAttr> CardAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  for (const auto& [key, level] : Of(role).levels) {
    if (const auto* row = LevelAttrs(server, key, level)) std::ranges::copy(*row, std::back_inserter(attrs));
  }
  return attrs;
}

void SendAll(Role& role) {
  SCCardHandleInfo info;
  for (const auto& [key, level] : Of(role).levels) {
    info.card_list.push_back({.type_index = key.first, .caowei_index = key.second, .card_level = level});
  }
  role.Send(info);
}

// The stack's card is configured and not activated, and its first cost is paid.
void Fire(GameServer& server, Role& role, ItemSeries series) {
  const ItemDataWrapper* stack = FindStack(role, series);
  // The stack only tells which card is meant. The key is a copy, so it stays valid even if the
  // payment uses the stack up.
  const std::optional<Key> key = stack ? CardOf(server, stack->item_id) : std::nullopt;
  const PokedexCardCfg* cfg = key ? CardCfg(server, *key) : nullptr;
  if (!cfg || Of(role).levels.contains(*key)) return;
  // At most the first row is charged here; an empty list gives an empty span instead of reaching
  // past its end.
  const std::span<const Consume> cost(cfg->consume.data(), std::min<size_t>(cfg->consume.size(), 1));
  if (!CanPay(role, cost) || !TakeConsumes(role, cost)) return;
  // Stored before the refresh, because CardAttrs reads the levels from here.
  Of(role).levels[*key] = 0;
  RefreshAttrs(server, role);
  role.Send(SCCardFireResult{.type_index = key->first, .caowei_index = key->second, .card_level = 0});
}

void UpLevel(GameServer& server, Role& role, Key key) {
  // Points into the map, so the increment below changes the stored level itself. It is null for a
  // card that is not activated, which therefore cannot be raised.
  int* level = FindIn(Of(role).levels, key);
  const PokedexCardCfg* cfg = CardCfg(server, key);
  if (!level || !cfg || *level >= MaxLevel(server, key)) return;
  const Consume* cost = FindAt(cfg->consume, *level);
  // A level without a cost row is raised free of charge.
  if (cost && (!CanPay(role, {cost, 1}) || !TakeConsumes(role, {cost, 1}))) return;
  ++*level;
  RefreshAttrs(server, role);
  role.Send(SCCardUpLevelResult{.type_index = key.first, .caowei_index = key.second, .card_level = *level});
}

// The value is the second number of the card's entry. When any part is missing the result is 0:
// Decompose still takes the stack and counts its cards, but they add nothing to exp.
int64_t ResolveValue(GameServer& server, Key key) {
  const PokedexResolveSeries* series = FindIn(server.Tables().Keep(PokedexResolveCfg), key.first);
  const std::vector<int64_t>* entry = series ? FindIn(series->items, key.second) : nullptr;
  const int64_t* value = entry ? FindAt(*entry, 1) : nullptr;
  return value ? *value : 0;
}

// Each entry is judged on its own, and one that fails is skipped while the rest go on. Stacks of 3
// cards worth 20 and 2 cards worth 50 give exp 160 and num 5.
void Decompose(GameServer& server, Role& role, const CSDecomposeCardReq& request) {
  SCDecomposeCardResult result;
  for (const CardDecomposeEntry& entry : request.equip_t) {
    const ItemDataWrapper* stack = FindStack(role, entry.series);
    const std::optional<Key> key = stack ? CardOf(server, stack->item_id) : std::nullopt;
    // The series named in the request must match the one read from the item, or the stack stays in
    // the bag.
    if (!key || key->first != entry.cfg_index || !CardCfg(server, *key)) continue;
    const std::optional<ItemDataWrapper> taken = TakeStack(role, entry.series);
    if (!taken) continue;
    result.exp += ResolveValue(server, *key) * taken->num;
    result.num += static_cast<int>(taken->num);
  }
  // Nothing decomposed gets no answer: the page stays as it was.
  if (result.num == 0) return;
  Of(role).essence += result.exp;
  role.Send(result);
}

}  // namespace

void InstallCardHandbook(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) { return CardAttrs(server, role); });
  server.On<CSCardHandleInfoReq>([](Role& role, const CSCardHandleInfoReq&) { SendAll(role); });
  server.On<CSCardFireReq>([&server](Role& role, const CSCardFireReq& request) { Fire(server, role, request.series); });
  server.On<CSCardUpLevelReq>([&server](Role& role, const CSCardUpLevelReq& request) {
    UpLevel(server, role, {request.type_index, request.caowei_index});
  });
  server.On<CSDecomposeCardReq>(
      [&server](Role& role, const CSDecomposeCardReq& request) { Decompose(server, role, request); });

  // A level below 0 takes the card back.
  server.Gm("card SERIES SLOT LEVEL", [&server](Role& role, const GmArgs& args) {
    const Key key{static_cast<int>(args.Int(0)), static_cast<int>(args.Int(1))};
    if (!CardCfg(server, key)) return;
    const int64_t level = args.Int(2);
    if (level < 0) {
      Of(role).levels.erase(key);
    } else {
      // Capped before the cast to int: with 11 rows, 99 becomes 10. Nothing is paid, and a card
      // that was not activated becomes so.
      Of(role).levels[key] = static_cast<int>(std::min<int64_t>(level, MaxLevel(server, key)));
    }
    RefreshAttrs(server, role);
    SendAll(role);
  });
}

}  // namespace tavo::sandbox
