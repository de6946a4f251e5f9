// The guard god equipment: a bag piece goes into the place that its record names once the role meets its level, and
// the piece there goes back to the bag; 53/2 empties a place; compose type 6 turns the piece of a place into the next
// by the synthesis table. The guard shop shows six goods of each shop type, picked from its table, each bought once
// for its price until the shop refreshes every four hours or when the player pays for a refresh of one type.
#include <map>

#include "base/log.h"
#include "base/lookup.h"
#include "base/random.h"
#include "config/guard_equip_cfg.h"
#include "protocolcommon/protocol/protocol_215_guard_equip.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

// The handlers installed at the bottom work on one Guard state per role, which holds both the worn
// pieces and the shop shelves. Each change to a worn place ends in SendPlace, which reports that
// place and then has the role's attributes worked out again, with GuardAttrs as this feature's
// source. The shop's timer has no callback: SendShop compares the deadline with the clock whenever
// it is about to send a shelf, and deals new goods first if the time has come. Buy and Refresh
// change a shelf and then go through SendShop as well.
constexpr int kComposeType = 6;
constexpr int kGoodsShown = 6;
constexpr double kRefreshSeconds = 4 * 3600;

struct Guard {
  // An empty place has no entry here, so a lookup that finds nothing means nothing is worn.
  std::map<int, ItemDataWrapper> worn;              // by place
  std::map<int, std::vector<GuardShopItem>> shops;  // by shop type
  // Server clock time, one deadline for all shop types. Zero counts as due, so the first SendShop
  // stocks the shelves.
  double refresh_at = 0;
};

Guard& Of(Role& role) { return role.State<Guard>(); }

// Callers multiply this by 4 to get the number of places: with the fallback of 7, places run from
// 0 to 27.
int MaxSlot(GameServer& server) {
  const auto config = server.Tables().GetIfAny(GuardGodEquipConfig);
  return config && config->max_slot ? *config->max_slot : 7;
}

std::vector<TypedAttr> GuardAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  for (const auto& [place, piece] : Of(role).worn) {
    std::ranges::copy(GetItemConfig(server, piece.item_id).staitcAttrs, std::back_inserter(attrs));
  }
  return attrs;
}

void SendAll(Role& role) {
  SCAllGuardEquipInfo info;
  for (const auto& [place, piece] : Of(role).worn) info.all_guard_equip.push_back({.slot = place, .equip = piece});
  role.Send(info);
}

void SendPlace(GameServer& server, Role& role, int place) {
  // A place without an entry is sent with no equip, which is how the client hears that it is now
  // empty. Call this after the map has changed, since both the message and the attributes read it.
  const auto found = Of(role).worn.find(place);
  role.Send(SCWearGuardEquipResult{
      .slot = place, .equip = found == Of(role).worn.end() ? std::nullopt : std::optional(found->second)});
  RefreshAttrs(server, role);
}

// Six goods of the type's table, in a new order at each refresh.
void Restock(GameServer& server, Role& role, int shop_type) {
  std::vector<GuardShopItem>& shown = Of(role).shops[shop_type];
  shown.clear();
  const auto goods = server.Tables().GetIfAny(GuardGodEquipGoods, shop_type);
  // The shelf was cleared above, so a type without goods shows nothing rather than its old goods.
  if (!goods || goods->empty()) return;
  std::vector<int> indexes;
  for (const auto& [index, record] : *goods) indexes.push_back(index);
  for (int i = 0; i < kGoodsShown && !indexes.empty(); ++i) {
    // Each pick is erased from the candidates, so no good shows twice, and a table of fewer than
    // six shows them all. From indexes 11, 12, 13 a first pick of 1 shows 12 at shop_index 1 and
    // leaves 11 and 13.
    const int pick = Random::Int(0, static_cast<int>(indexes.size()) - 1);
    shown.push_back({.cfg_index = indexes[pick], .buy_count = 0, .shop_index = i + 1});
    indexes.erase(indexes.begin() + pick);
  }
}

// Shop types are numbered from 1 to this count; without the config it is 0 and the loops over
// types do nothing.
int ShopTypes(GameServer& server) {
  const auto config = server.Tables().GetIfAny(GuardGodEquipShopConfig);
  return config ? static_cast<int>(config->openviplvs.size()) : 0;
}

void SendShop(GameServer& server, Role& role, int shop_type) {
  Guard& guard = Of(role);
  // A due deadline restocks every type, not just the one asked for. The deadline moves first, so
  // when several types are sent in a row only the first call deals goods.
  if (guard.refresh_at <= server.Now()) {
    guard.refresh_at = server.Now() + kRefreshSeconds;
    for (int type = 1; type <= ShopTypes(server); ++type) Restock(server, role, type);
  }
  role.Send(SCGuardShopData{.shop_type = shop_type,
                            .item_list = guard.shops[shop_type],
                            .left_time = static_cast<int64_t>(guard.refresh_at - server.Now())});
}

void Wear(GameServer& server, Role& role, ItemSeries series) {
  const ItemDataWrapper* stack = FindStack(role, series);
  if (!stack) return Log("[sandbox] no guard piece of that series");
  const ItemConfig& config = GetItemConfig(server, stack->item_id);
  if (config.type != ItemType::itGuardGodEquip || !config.stype || !MeetsConditions(role, config)) {
    return Log("[sandbox] item {} cannot be worn as guard equipment", stack->item_id);
  }
  const int place = *config.stype;
  if (place < 0 || place >= MaxSlot(server) * 4) return Log("[sandbox] no guard place {}", place);
  // Everything that can refuse the piece is checked before it leaves the bag, so a refusal costs
  // the role nothing.
  std::optional<ItemDataWrapper> piece = TakeStack(role, series, 1);
  if (!piece) return;
  Guard& guard = Of(role);
  // The old piece must be returned before the assignment below overwrites it.
  if (const auto old = guard.worn.find(place); old != guard.worn.end()) PutStack(role, old->second);
  guard.worn[place] = *piece;
  SendPlace(server, role, place);
}

void TakeOff(GameServer& server, Role& role, int place) {
  Guard& guard = Of(role);
  const auto found = guard.worn.find(place);
  if (found == guard.worn.end() || FreeCells(server, role) < 1)
    return Log("[sandbox] nothing to take off at {}", place);
  // The piece is handed back before the erase, which would invalidate the iterator it is read
  // through.
  PutStack(role, found->second, ItemGetType::TakeOffItem);
  guard.worn.erase(found);
  SendPlace(server, role, place);
}

void Synthesise(GameServer& server, Role& role, const CSComposeEquipReq& request) {
  if (request.compose_type != kComposeType) return;
  const auto table = server.Tables().GetIfAny(GuardGodEquipSynthesisCfg);
  if (!table) return Log("[sandbox] no guard synthesis table");
  Guard& guard = Of(role);
  const auto found = guard.worn.find(request.equip_pos);
  // Item id 0 stands for an empty place.
  const int worn_id = found == guard.worn.end() ? 0 : found->second.item_id;
  const std::optional<int> made =
      PayComposeStep(server, role, *table, request.equip_pos, worn_id, ComposeGate::EveryBound, true);
  if (!made) return Log("[sandbox] guard synthesis of place {} refused", request.equip_pos);
  // The new piece overwrites the old one, which does not return to the bag.
  guard.worn[request.equip_pos] = NewItem(server, *made, 1, 1);
  SendPlace(server, role, request.equip_pos);
}

void Buy(GameServer& server, Role& role, const CSBuyGuardEquipReq& request) {
  std::vector<GuardShopItem>& shown = Of(role).shops[request.shop_type];
  const auto item = std::ranges::find(shown, request.item_index, &GuardShopItem::shop_index);
  const auto goods = server.Tables().GetIfAny(GuardGodEquipGoods, request.shop_type);
  // A record is found only if the item is on the shelf, so the checks below may read the item once
  // the record is known to exist.
  const GuardGoods* record = goods && item != shown.end() ? FindIn(*goods, item->cfg_index) : nullptr;
  if (!record || item->buy_count >= 1 || record->awards.empty()) return Log("[sandbox] no such guard goods");
  // The free cell is checked first, so that a full bag is refused before any price is taken.
  if (FreeCells(server, role) < 1 || !TakeConsumes(role, record->consumes)) return;
  GiveAwards(server, role, record->awards);
  // Mark the sale before SendShop: a due restock there clears the vector that this iterator points
  // into.
  item->buy_count = 1;
  SendShop(server, role, request.shop_type);
}

void Refresh(GameServer& server, Role& role, int shop_type) {
  const auto config = server.Tables().GetIfAny(GuardGodEquipShopConfig);
  if (!config || shop_type < 1 || shop_type > ShopTypes(server)) return;
  // The type is validated before payment. A paid refresh deals one shelf anew, with its buy counts
  // at zero, and leaves the shared deadline alone.
  if (!TakeConsumes(role, config->refreshConsumes)) return;
  Restock(server, role, shop_type);
  SendShop(server, role, shop_type);
}

}  // namespace

void InstallGuardEquip(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) { return GuardAttrs(server, role); });
  server.OnRoleEntered([](Role& role) { SendAll(role); });
  server.On<CSWearGuardEquipReq>(
      [&server](Role& role, const CSWearGuardEquipReq& request) { Wear(server, role, request.series); });
  server.On<CSTakeOffGuardEquipReq>(
      [&server](Role& role, const CSTakeOffGuardEquipReq& request) { TakeOff(server, role, request.slot); });
  server.On<CSComposeEquipReq>(
      [&server](Role& role, const CSComposeEquipReq& request) { Synthesise(server, role, request); });
  server.On<CSGuardShopInfoReq>([&server](Role& role, const CSGuardShopInfoReq&) {
    for (int type = 1; type <= ShopTypes(server); ++type) SendShop(server, role, type);
  });
  server.On<CSBuyGuardEquipReq>(
      [&server](Role& role, const CSBuyGuardEquipReq& request) { Buy(server, role, request); });
  server.On<CSFlushGuardEquipReq>(
      [&server](Role& role, const CSFlushGuardEquipReq& request) { Refresh(server, role, request.shop_type); });

  server.Gm("guard PLACE ID", [&server](Role& role, const GmArgs& args) {
    const int place = static_cast<int>(args.Int(0));
    const int item_id = static_cast<int>(args.Int(1));
    if (place < 0 || place >= MaxSlot(server) * 4) return;
    // An id of 0 or less empties the place, as in "guard 3 0". Neither branch touches the bag or
    // checks the role's conditions.
    if (item_id <= 0) {
      Of(role).worn.erase(place);
    } else {
      Of(role).worn[place] = NewItem(server, item_id, 1, 1);
    }
    SendPlace(server, role, place);
  });
  server.Gm("guardshop refresh", [&server](Role& role, const GmArgs&) {
    // This makes the deadline due, so the first SendShop below restocks all types and the rest
    // only send theirs.
    Of(role).refresh_at = 0;
    for (int type = 1; type <= ShopTypes(server); ++type) SendShop(server, role, type);
  });
}

}  // namespace tavo::sandbox
