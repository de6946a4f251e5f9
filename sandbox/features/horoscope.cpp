// Star souls: wearing them on the twelve seats, strengthening the seats from one pool of experience that
// decomposing fills, collecting spare ones, and turning a worn one into a better one.
#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "config/item_synthesis_cfg.h"
#include "config/star_soul_cfg.h"
#include "config/suit_plus_cfg.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_240_horoscope.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role_attrs.h"
#include "sandbox/star_souls.h"

namespace tavo::sandbox {
namespace {

// A seat number runs from 0 to 11; SeatOf turns away a configured stype outside that range, so an
// item it accepts can key the worn map directly.
constexpr int kSeats = 12;
// Fifteen grids per seat, in three colour blocks of five: grids 0 to 4, 5 to 9 and 10 to 14.
// Dividing a grid index by 5 gives its block.
constexpr int kGrids = 15;
constexpr int kSuitType = 8;
constexpr int kSynthesisType = 7;

// A role's whole star-soul state. A seat's level lives in slots, apart from the soul in worn, so
// taking a soul off or swapping it leaves the level for the next one.
struct StarSouls {
  std::map<int, ItemDataWrapper> worn;
  // A seat with no entry here counts as level 0.
  std::map<int, SlotInfo> slots;
  // One pool for all seats: Decompose adds to it and Strengthen spends from it.
  int pool = 0;
  std::map<std::pair<int, int>, ItemDataWrapper> collection;  // by seat and grid
};

StarSouls& Of(Role& role) { return role.State<StarSouls>(); }

// The seat of a bag star soul; none for anything else.
std::optional<int> SeatOf(GameServer& server, const ItemDataWrapper& stack) {
  const ItemConfig& config = GetItemConfig(server, stack.item_id);
  // The optional stype is tested before it is read, so a star soul configured without a seat
  // yields none, as another type of item does.
  if (config.type != ItemType::itStarSoul || !config.stype || *config.stype < 0 || *config.stype >= kSeats) return {};
  return config.stype;
}

// The block of five grids that a grade belongs in.
std::optional<int> ColorOf(GameServer& server, int item_id) {
  // An item without an orderType reads as 0 and so falls in no block. Orders 7 to 9 give block 0,
  // 10 to 12 block 1 and 13 to 15 block 2; order 12, for example, gives (12 - 7) / 3 = 1.
  const int order = GetItemConfig(server, item_id).orderType.value_or(0);
  if (order < 7 || order > 15) return {};
  return (order - 7) / 3;
}

// Gathers the attributes of worn souls, seat levels, collected souls and suit rows into one flat
// list. Nothing is summed here, so the same attribute type can appear several times. The seat
// level counts while a soul is worn on that seat.
std::vector<TypedAttr> StarSoulAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  const StarSouls& souls = Of(role);
  for (const auto& [seat, soul] : souls.worn) {
    std::ranges::copy(GetItemConfig(server, soul.item_id).staitcAttrs, std::back_inserter(attrs));
    // The strengthening table is kept per seat and looked up by level. A seat never strengthened
    // uses the row of level 0 if there is one; a missing table or row adds nothing.
    const auto table = server.Tables().GetIfAny(SSStrongAttrs, seat);
    const StarSoulSlotAttrs* row =
        table ? FindIn(*table, FindIn(souls.slots, seat) ? souls.slots.at(seat).level : 0) : nullptr;
    if (row) std::ranges::copy(row->attrs, std::back_inserter(attrs));
  }
  // A collected soul gives its item's own attributes, without any seat level, and does not count
  // towards the suit below.
  for (const auto& [grid, soul] : souls.collection) {
    std::ranges::copy(GetItemConfig(server, soul.item_id).staitcAttrs, std::back_inserter(attrs));
  }
  const SuitPlus* suit = FindIn(server.Tables().Keep(SuitPlusConfig), kSuitType);
  for (const SuitRow& row : suit ? suit->list : std::vector<SuitRow>{}) {
    // A soul counts for its own suit and for each lower one. With worn suitIds 3, 2 and 2, a row
    // of suitId 2 counts three souls and a row of suitId 3 counts one.
    const auto count = std::ranges::count_if(souls.worn, [&](const auto& entry) {
      return GetItemConfig(server, entry.second.item_id).suitId >= row.suitId;
    });
    // Rows do not exclude each other: every row whose count is reached adds its attributes, so a
    // higher suit stacks on the lower ones.
    if (count >= row.count) std::ranges::copy(row.attrs, std::back_inserter(attrs));
  }
  return attrs;
}

// Sends two messages: first the pool, the worn souls and the seat levels, then the collection,
// whose map key is split back into seat and grid.
void SendInfo(Role& role) {
  const StarSouls& souls = Of(role);
  SCHoroscopeInfo info{.sur_exp = souls.pool};
  for (const auto& [seat, soul] : souls.worn) info.item_list.push_back({seat, soul});
  for (const auto& [seat, slot] : souls.slots) info.slot_list.push_back({seat, slot});
  role.Send(info);
  SCCollectionInfo collection;
  for (const auto& [at, soul] : souls.collection) collection.collection_list.push_back({at.first, at.second, soul});
  role.Send(collection);
}

void PutOn(GameServer& server, Role& role, ItemSeries series) {
  const ItemDataWrapper* stack = FindStack(role, series);
  const auto seat = stack ? SeatOf(server, *stack) : std::nullopt;
  // An absent stack leaves seat empty, so the first test also protects the read of stack in the
  // second. A refusal sends the client nothing.
  if (!seat || !MeetsConditions(role, GetItemConfig(server, stack->item_id))) return;
  // The soul is copied out of the bag before the old one goes back, and the stack pointer is not
  // used after this.
  ItemDataWrapper soul = *TakeStack(role, series, 1);
  auto& worn = Of(role).worn;
  // Extracting from an empty seat gives an empty node, which skips the branch. Otherwise the node
  // owns the old soul, already out of the map, while it returns to the bag.
  if (auto old = worn.extract(*seat)) PutStack(role, old.mapped(), ItemGetType::TakeOffItem);
  worn[*seat] = soul;
  role.Send(SCPutOnConstellation{.slot_idx = *seat, .constellation = soul});
  // StarSoulAttrs reads the worn map, so the refresh has to follow the change.
  RefreshAttrs(server, role);
}

void TakeOff(GameServer& server, Role& role, int seat) {
  auto& worn = Of(role).worn;
  // The soul must have a cell to return to; with a full bag it stays on its seat. This check comes
  // before any change.
  if (!worn.contains(seat) || FreeCells(server, role) < 1) return;
  role.Send(SCTakeOffOneConstellation{.slot_idx = seat});
  PutStack(role, worn.extract(seat).mapped(), ItemGetType::TakeOffItem);
  RefreshAttrs(server, role);
}

void Strengthen(GameServer& server, Role& role, int seat) {
  StarSouls& souls = Of(role);
  const auto* rows = FindIn(server.Tables().Keep(StarSoulStrongConsumes), seat);
  SlotInfo& slot = souls.slots[seat];
  // The row at the current level is the price of the next one: level 0 reads index 0. Once the
  // level passes the last row there is no next row and the seat can rise no further.
  const StarSoulStrongRow* next = rows ? FindAt(*rows, slot.level) : nullptr;
  if (!souls.worn.contains(seat) || !next || souls.pool < next->exp) return;
  souls.pool -= next->exp;
  // The slot's exp holds what is left in the shared pool, not progress of its own. With a pool of
  // 120 and a price of 50, the level rises by one and both pool and exp become 70.
  slot = {.level = slot.level + 1, .exp = souls.pool};
  role.Send(SCStrengthenSlot{.slot_idx = seat, .slot_level = slot.level, .slot_exp = souls.pool});
  RefreshAttrs(server, role);
}

// All or nothing: a request naming a stack that is gone, too small or not decomposable changes nothing.
void Decompose(GameServer& server, Role& role, const CSStrengthenExpReq& request) {
  const auto& exchanges = server.Tables().Keep(StarSoulStrongExchanges);
  int64_t gained = 0;
  // Counts are summed per stack because a request may name the same one twice. For a stack of 5
  // named twice with 3 each, the second entry brings the sum to 6 and the whole request is
  // refused.
  std::map<ItemSeries, int64_t> taken;
  for (const StrengthenStack& entry : request.item_list) {
    const ItemDataWrapper* stack = FindStack(role, entry.series);
    const StarSoulExchange* row = stack ? FindIn(exchanges, stack->item_id) : nullptr;
    taken[entry.series] += entry.count;
    if (!row || entry.count <= 0 || taken[entry.series] > stack->num) return;
    gained += row->exp * entry.count;
  }
  // Nothing is taken until every entry has passed, which is what keeps a refused request without
  // effect.
  for (const auto& [series, count] : taken) TakeStack(role, series, count);
  Of(role).pool += static_cast<int>(gained);
  role.Send(SCStrengthenExpInfo{.expres = Of(role).pool});
}

void Collect(GameServer& server, Role& role, const CSCollect& request) {
  const ItemDataWrapper* stack = FindStack(role, request.series);
  // An empty seat never equals the requested one, so an item that is not a star soul fails here,
  // and a request that passes has a type between 0 and 11.
  if (!stack || SeatOf(server, *stack) != request.type || request.grid_idx < 0 || request.grid_idx >= kGrids) return;
  // The soul's colour must match the grid's block: grid 7 is in block 7 / 5 = 1 and takes orders
  // 10 to 12. A soul without a colour matches no block.
  if (ColorOf(server, stack->item_id) != request.grid_idx / 5) return;
  // Each colour's five grids are opened by its privilege card: purple by the first, orange the second, red the third.
  const int card = request.grid_idx / 5 + 1;
  if (!HoldsPrivilegeCard(role, card))
    return Log("[sandbox] star-soul grid {} wants privilege card {}", request.grid_idx, card);
  auto& collection = Of(role).collection;
  // A filled grid is not replaced; its soul has to be taken out through CancelCollect first. This
  // comes before the bag is touched, so a refusal costs nothing.
  if (collection.contains({request.type, request.grid_idx})) return;
  ItemDataWrapper soul = *TakeStack(role, request.series, 1);
  collection[{request.type, request.grid_idx}] = soul;
  role.Send(SCCollect{.type = request.type, .grid_idx = request.grid_idx, .item = soul});
  RefreshAttrs(server, role);
}

void CancelCollect(GameServer& server, Role& role, const CSCancelCollect& request) {
  auto& collection = Of(role).collection;
  auto found = collection.find({request.type, request.grid_idx});
  // The lookup stands in for range checks: a seat and grid that hold nothing are not found. A free
  // cell is needed for the soul's return.
  if (found == collection.end() || FreeCells(server, role) < 1) return;
  role.Send(SCCancelCollect{.type = request.type, .grid_idx = request.grid_idx});
  PutStack(role, found->second, ItemGetType::TakeOffItem);
  // The erase comes last because it destroys the soul that found refers to.
  collection.erase(found);
  RefreshAttrs(server, role);
}

// Upgrades a soul where it is worn. The old soul's id goes into PayComposeStep as the base of the
// step, and the product then overwrites it; the old soul does not go back to the bag.
void Synthesise(GameServer& server, Role& role, const CSComposeEquipReq& request) {
  auto& worn = Of(role).worn;
  const auto config = server.Tables().GetIfAny(StarSoulEquipSynthesisCfg);
  if (request.compose_type != kSynthesisType || !config || !worn.contains(request.equip_pos)) return;
  const std::optional<int> made = PayComposeStep(server, role, *config, request.equip_pos,
                                                 worn.at(request.equip_pos).item_id, ComposeGate::EveryBound, true);
  // With no product the worn soul stays as it was and no reply is sent.
  if (!made) return;
  ItemDataWrapper product = NewItem(server, *made, 1, 1);
  worn[request.equip_pos] = product;
  role.Send(SCPutOnConstellation{.slot_idx = request.equip_pos, .constellation = product});
  RefreshAttrs(server, role);
}

// The recipes of the star-soul advancing page; other compose types are not the sandbox's.
void Compose(GameServer& server, Role& role, const CSComposeItem& request) {
  constexpr int kAdvancing = 13;
  const SynthesisType* type = FindIn(server.Tables().Keep(ItemSynthesisConfig), request.compose_type);
  if (request.compose_type != kAdvancing || !type || request.compose_num <= 0) return;
  // The request counts groups and recipes from 1 and the lists from 0, hence the two subtractions.
  const SynthesisGroup* group = FindAt(type->list, request.secompose_type - 1);
  const SynthesisRecipe* recipe = group ? FindAt(group->itemList, request.compose_index - 1) : nullptr;
  const auto met = [&](const SynthesisOpenLimit& limit) {
    return limit.Met(static_cast<int>(role.Get(OBJ_ATTR::CREATURE_LEVEL)),
                     static_cast<int>(role.Get(OBJ_ATTR::ACTOR_CIRCLE)), OpenDay(server),
                     static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX)));
  };
  // The order matters: a found recipe implies a found group, so both can be read once the first
  // test passes. The limits of type, group and recipe must all be met.
  const bool open = recipe && met(type->openlimit) && met(group->openlimit) && met(recipe->openlimit) &&
                    !recipe->openlimit.isClient && !recipe->award.empty();
  // Consumes are taken only for an open recipe, and awards follow only if they could be paid. The
  // result message goes out either way, unlike the early return above, which is silent.
  bool made = open && TakeConsumes(role, recipe->consume, request.compose_num);
  if (made) GiveAwards(server, role, recipe->award, request.compose_num);
  role.Send(SCComposeItemResult{.item_type = request.compose_type, .result = made ? 1 : 0});
}

}  // namespace

// A reference to the role's live map, so later changes to the worn souls show through it.
const std::map<int, ItemDataWrapper>& WornStarSouls(Role& role) { return Of(role).worn; }

// Wears a newly made soul without going through the bag or checking its conditions. It overwrites
// whatever is on the seat and sends no put-on message; an item with no seat is dropped.
void WearStarSoul(GameServer& server, Role& role, int item_id) {
  ItemDataWrapper soul = NewItem(server, item_id);
  if (const auto seat = SeatOf(server, soul)) Of(role).worn[*seat] = soul;
  RefreshAttrs(server, role);
}

// Registers the attribute source, through which each RefreshAttrs above takes effect, and the
// request handlers. The handlers keep a reference to the server, so it must outlive them.
void InstallHoroscope(GameServer& server) {
  AddAttrSource(server, [&](Role& role) { return StarSoulAttrs(server, role); });
  server.On<CSHoroscopeInfoReq>([](Role& role, const CSHoroscopeInfoReq&) { SendInfo(role); });
  server.On<CSPutOnConstellation>([&](Role& role, const auto& request) { PutOn(server, role, request.series); });
  server.On<CSTakeOffConstellationBySeat>(
      [&](Role& role, const auto& request) { TakeOff(server, role, request.slot_idx); });
  server.On<CSStrengthenSlot>([&](Role& role, const auto& request) { Strengthen(server, role, request.slot_idx); });
  server.On<CSStrengthenExpReq>(
      [&](Role& role, const CSStrengthenExpReq& request) { Decompose(server, role, request); });
  server.On<CSCollect>([&](Role& role, const CSCollect& request) { Collect(server, role, request); });
  server.On<CSCancelCollect>([&](Role& role, const CSCancelCollect& request) { CancelCollect(server, role, request); });
  server.On<CSComposeEquipReq>(
      [&](Role& role, const CSComposeEquipReq& request) { Synthesise(server, role, request); });
  server.On<CSComposeItem>([&](Role& role, const CSComposeItem& request) { Compose(server, role, request); });

  server.Gm("starexp AMOUNT", [](Role& role, const GmArgs& args) {
    // Sets the pool rather than adding to it; a negative amount becomes 0.
    Of(role).pool = static_cast<int>(std::max<int64_t>(args.Int(0), 0));
    role.Send(SCStrengthenExpInfo{.expres = Of(role).pool});
  });
}

}  // namespace tavo::sandbox
