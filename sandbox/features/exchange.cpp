// Face-to-face trade. Either side puts in unbound bag items (twenty at most) and red diamonds up to its balance, locks,
// and confirms once both have locked; when both have confirmed the items and red diamonds change hands. A side that
// leaves, or cancels, ends the trade for both. A scripted player asked to trade accepts, puts in an item and red
// diamonds, locks and confirms; "@bot NAME trade" makes one ask the player, and "@bot NAME canceltrade" walk away.
#include "protocolcommon/protocol/protocol_219_exchange.h"
#include "sandbox/inventory.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

constexpr int kMostItems = 20;
constexpr int kBotOfferItem = 3477;
constexpr int64_t kBotOfferDiamonds = 100;
constexpr int kRedDiamond = 10;

// The partner is kept as an id and looked up afresh at each use, so one who can't be found comes
// back as null rather than as a stale pointer. The items are series only: the stacks stay in their
// owner's bag until Hand moves them.
struct Side {
  uint32_t partner = 0;
  std::vector<ItemSeries> items;
  int64_t money = 0;
  bool locked = false;
  bool confirmed = false;
  bool done = false;  // carried out; the next cancel ends it quietly
};

// A running trade is two entries, each naming the other's role id. A std::map leaves its elements
// in place while others are added or erased, so a pointer from SideOf holds until that very entry
// is erased.
struct Trades {
  std::map<uint32_t, Side> by_role;
};

Side* SideOf(GameServer& server, Role& role) {
  auto& trades = server.State<Trades>().by_role;
  const auto found = trades.find(role.id);
  return found == trades.end() ? nullptr : &found->second;
}

// Null both when the role has no trade and when its partner can't be found, so callers test the
// result before they use it.
Role* PartnerOf(GameServer& server, Role& role) {
  const Side* side = SideOf(server, role);
  return side ? server.FindRole(side->partner) : nullptr;
}

// Each client sees the locks from its own end, so a change has to be sent once to each role. With
// A locked and B not, A gets 1 and 0 while B gets 0 and 1.
void SendLocks(GameServer& server, Role& role) {
  Side* mine = SideOf(server, role);
  Role* partner = PartnerOf(server, role);
  Side* theirs = partner ? SideOf(server, *partner) : nullptr;
  if (!mine || !theirs) return;
  role.Send(SCExchanLockStateChangeResult{.myself_locking = mine->locked ? 1 : 0,
                                          .opposite_locking = theirs->locked ? 1 : 0});
}

// Sends the cancel to the role even if it has no entry, so the callers check for a trade first.
void End(GameServer& server, Role& role) {
  auto& trades = server.State<Trades>().by_role;
  // The partner is reached through the role's own entry, so it must be found before that entry is
  // erased.
  Role* partner = PartnerOf(server, role);
  trades.erase(role.id);
  role.Send(SCCancleExchange{});
  // The erase count tells whether the partner still had an entry; without one it hears nothing.
  if (partner && trades.erase(partner->id)) partner->Send(SCCancleExchange{});
}

// Replaces any entry the two already have, which would strand an earlier partner; the callers
// therefore refuse roles that are already trading.
void Begin(GameServer& server, Role& a, Role& b) {
  auto& trades = server.State<Trades>().by_role;
  trades[a.id] = {.partner = b.id};
  trades[b.id] = {.partner = a.id};
  a.Send(SCBeginExchange{.opposite_role_id = b.id,
                         .opposite_name = b.name,
                         .opposite_lev = static_cast<int>(b.Get(OBJ_ATTR::CREATURE_LEVEL))});
  b.Send(SCBeginExchange{.opposite_role_id = a.id,
                         .opposite_name = a.name,
                         .opposite_lev = static_cast<int>(a.Get(OBJ_ATTR::CREATURE_LEVEL))});
}

// Only records the series as offered. The stack stays in the bag and may still change or go, which
// is why CanCarryOut looks for it again. Each refusal also sends the serial back, marked as not
// added.
void PutIn(GameServer& server, Role& role, ItemSeries serial) {
  Side* side = SideOf(server, role);
  const ItemDataWrapper* item = FindStack(role, serial);
  const auto refuse = [&](const char* why) {
    role.Hint(why);
    role.Send(SCSelfInputItemResult{.is_add_succe = 0, .serial = serial});
  };
  if (!side || side->done) return refuse("当前没有进行中的交易");
  if (!item) return refuse("背包中没有该物品");
  if (item->is_bind != 0) return refuse("绑定物品不能交易");
  // A series listed twice would take two of the twenty places and count twice against the
  // partner's free cells.
  if (std::ranges::find(side->items, serial) != side->items.end()) return refuse("该物品已放入");
  if (std::ssize(side->items) >= kMostItems) return refuse("最多放入20件物品");
  side->items.push_back(serial);
  role.Send(SCSelfInputItemResult{.is_add_succe = 1, .serial = serial});
  if (Role* partner = PartnerOf(server, role)) partner->Send(SCOppositeInputItem{.item = *item});
}

// The amount replaces the earlier one and nothing leaves the purse yet. A refusal answers with the
// amount that still stands: with 200 put in and a balance of 300, asking for 500 returns failure
// and 200.
void SetMoney(GameServer& server, Role& role, int64_t amount) {
  Side* side = SideOf(server, role);
  const bool ok = side && !side->done && amount >= 0 && amount <= role.Get(OBJ_ATTR::ACTOR_RED_DIAMONDS);
  if (ok) side->money = amount;
  role.Send(SCMyChangeExchangeMoneyResult{
      .bool_success = ok ? 1 : 0, .money_number = side ? side->money : 0, .money_type = kRedDiamond});
  if (!ok) return role.Hint("红钻不足");
  if (Role* partner = PartnerOf(server, role)) {
    partner->Send(SCOppositeChangeExchangeMoneyResult{.money_number = amount, .money_type = kRedDiamond});
  }
}

void Lock(GameServer& server, Role& role) {
  Side* side = SideOf(server, role);
  Role* partner = PartnerOf(server, role);
  if (!side || !partner) return;
  side->locked = true;
  SendLocks(server, role);
  SendLocks(server, *partner);
}

// A scripted partner confirms as soon as both sides have locked.
void ConfirmForScripted(GameServer& server, Role& role);

// Both offers must still be there: the items in their bags and the red diamonds in their purses.
bool CanCarryOut(GameServer& server, Role& a, const Side& mine, Role& b, const Side& theirs) {
  // Runs the same checks once in each direction, pairing every offer with the role that would
  // receive it. Nothing moves here, so a failure leaves both bags and purses untouched.
  for (const auto& [role, side, other] : {std::tuple(&a, &mine, &b), std::tuple(&b, &theirs, &a)}) {
    if (role->Get(OBJ_ATTR::ACTOR_RED_DIAMONDS) < side->money) return false;
    for (const ItemSeries& serial : side->items) {
      if (!FindStack(*role, serial)) return false;
    }
    // Cells that the receiver's own offer would empty are not counted. With 2 cells free, a role
    // that gives 5 stacks and gets 3 is still refused.
    if (FreeCells(server, *other) < std::ssize(side->items)) return false;
  }
  return true;
}

// Moves one side's offer one way, so a trade takes two calls. Offers of 100 and 30 red diamonds
// leave the first role 70 poorer and the second 70 richer.
void Hand(Role& from, Role& to, const Side& side) {
  for (const ItemSeries& serial : side.items) {
    if (const auto item = TakeStack(from, serial)) PutStack(to, *item);
  }
  from.Add(OBJ_ATTR::ACTOR_RED_DIAMONDS, -side.money);
  to.Add(OBJ_ATTR::ACTOR_RED_DIAMONDS, side.money);
}

// The first confirmation only sets its flag; the second one finds the other flag set and carries
// the trade out.
void Confirm(GameServer& server, Role& role) {
  Side* mine = SideOf(server, role);
  Role* partner = PartnerOf(server, role);
  Side* theirs = partner ? SideOf(server, *partner) : nullptr;
  if (!mine || !theirs || !mine->locked || !theirs->locked) return role.Hint("双方锁定后才可交易");
  mine->confirmed = true;
  if (!theirs->confirmed) return;
  if (!CanCarryOut(server, role, *mine, *partner, *theirs)) {
    role.Hint("交易物品已变化，交易取消");
    // End erases both entries, so neither mine nor theirs may be used after it.
    return End(server, role);
  }
  Hand(role, *partner, *mine);
  Hand(*partner, role, *theirs);
  // The entries outlive the exchange, and a role that has one can't begin another trade. A cancel,
  // or a role leaving, clears them.
  mine->done = theirs->done = true;
  role.Send(SCExchangeComplete{});
  partner->Send(SCExchangeComplete{});
}

// Takes the player who has just locked and acts for the partner. The bot's confirmation normally
// comes first, so the trade goes through on the player's own. The last test keeps a repeated lock
// from confirming twice.
void ConfirmForScripted(GameServer& server, Role& role) {
  Role* partner = PartnerOf(server, role);
  Side* mine = SideOf(server, role);
  Side* theirs = partner ? SideOf(server, *partner) : nullptr;
  if (partner && IsScripted(*partner) && mine && theirs && mine->locked && theirs->locked && !theirs->confirmed) {
    Confirm(server, *partner);
  }
}

// The scripted partner's part, once the trade has begun.
void PlayPartner(GameServer& server, uint32_t bot_id) {
  // The callback keeps the bot's id rather than a Role pointer, since the bot may be gone or the
  // trade ended by the time it runs.
  server.After(0.3, [&server, bot_id] {
    Role* bot = server.FindRole(bot_id);
    if (!bot || !SideOf(server, *bot)) return;
    const ItemDataWrapper item = NewItem(server, kBotOfferItem, 1, 0);
    // PutIn looks the series up in the bag, so the item must be there first.
    PutStack(*bot, item);
    PutIn(server, *bot, item.series);
    // SetMoney refuses more than the balance, so a bot with 40 is raised to 100 first, while one
    // with 500 keeps its 500.
    if (bot->Get(OBJ_ATTR::ACTOR_RED_DIAMONDS) < kBotOfferDiamonds)
      bot->Set(OBJ_ATTR::ACTOR_RED_DIAMONDS, kBotOfferDiamonds);
    SetMoney(server, *bot, kBotOfferDiamonds);
    Lock(server, *bot);
  });
}

void Ask(GameServer& server, Role& role, const std::string& name) {
  Role* target = server.FindRole(name);
  if (!target || target == &role || !IsOnline(*target)) return TellOffline(role);
  if (SideOf(server, role) || SideOf(server, *target)) return role.Hint("对方正在交易中");
  if (IsScripted(*target)) {
    Begin(server, role, *target);
    return PlayPartner(server, target->id);
  }
  target->Send(SCSendExchangereq{.role_entity_id = role.id, .my_name = role.name});
}

}  // namespace

void InstallExchange(GameServer& server) {
  server.On<CSExchangeReq>(
      [&server](Role& role, const CSExchangeReq& request) { Ask(server, role, request.role_name); });
  server.On<CSRespondExchangeReq>([&server](Role& role, const CSRespondExchangeReq& request) {
    // An id that doesn't fit 32 bits counts as no role; a bare cast would wrap it onto some other
    // id.
    Role* asker =
        std::in_range<uint32_t>(request.role_id) ? server.FindRole(static_cast<uint32_t>(request.role_id)) : nullptr;
    if (!asker || !IsOnline(*asker)) return TellOffline(role);
    if (request.bool_accept != 1) return asker->Send(SCExchangeRefuse{});
    // Checked again here because either role may have begun another trade since the request was
    // sent.
    if (SideOf(server, role) || SideOf(server, *asker)) return role.Hint("对方正在交易中");
    Begin(server, *asker, role);
    if (IsScripted(*asker)) PlayPartner(server, asker->id);
  });
  server.On<CSAddExchangeItemReq>(
      [&server](Role& role, const CSAddExchangeItemReq& request) { PutIn(server, role, request.serial); });
  server.On<CSChangeExchangeMoneyNumberReq>([&server](Role& role, const CSChangeExchangeMoneyNumberReq& request) {
    SetMoney(server, role, request.money_number);
  });
  server.On<CSLockingExchangeReq>([&server](Role& role, const CSLockingExchangeReq&) {
    Lock(server, role);
    ConfirmForScripted(server, role);
  });
  server.On<CSSureExchangeReq>([&server](Role& role, const CSSureExchangeReq&) { Confirm(server, role); });
  server.On<CSCancleExchangeReq>([&server](Role& role, const CSCancleExchangeReq&) {
    if (SideOf(server, role)) End(server, role);
  });
  server.OnRoleLeft([&server](Role& role) {
    if (SideOf(server, role)) End(server, role);
  });

  // Only sends the request. The trade begins when the player accepts, and the answer handler then
  // finds that the asker is scripted and starts PlayPartner.
  AddBotAction(server, "trade", [](Role& bot, Role& player, const GmArgs&) {
    player.Send(SCSendExchangereq{.role_entity_id = bot.id, .my_name = bot.name});
  });
  AddBotAction(server, "canceltrade", [&server](Role& bot, Role& player, const GmArgs&) {
    if (!SideOf(server, bot)) return player.Hint("没有进行中的交易");
    End(server, bot);
  });
}

}  // namespace tavo::sandbox
