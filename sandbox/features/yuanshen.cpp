// The yuanshen: a level paid in yuanqi, or in items at a breakthrough, and three exchanges a day of experience and
// coins for yuanqi. The level's attributes add to the role's.
#include "base/lookup.h"
#include "config/growth_cfg.h"
#include "protocolcommon/protocol/protocol_139_growth.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

// Raises the yuanshen level and exchanges experience for awards, both driven by CSYuanShenReq,
// whose event_index picks Raise or Exchange. The level sits in a role attribute and feeds the
// source registered in InstallYuanShen; the day's exchange count sits in YuanShenState, is sent on
// entry and after each exchange, and is cleared on a new day. The pairs here give an item id and
// the yuanqi that one such item yields.
constexpr std::pair<int, int64_t> kYuanQiItems[] = {{6327, 50000}, {6328, 100000}};

struct YuanShenState {
  int exchanges_made = 0;
};

// The level is only the low 16 bits of the attribute; Raise has to preserve the rest.
int LevelOf(const Role& role) { return static_cast<int>(role.Get(OBJ_ATTR::ACTOR_YUANSHEN_LEVEL) & 0xFFFF); }

void Raise(GameServer& server, Role& role) {
  const YuanShenConfig& config = server.Tables().Keep(YuanShenCfg);
  const int level = LevelOf(role);
  const YuanShenLevel* next = FindIn(config.upgrade, level + 1);
  // A level without a price cannot be reached, and the price is taken last.
  if (!next || next->consumes.empty() || !TakeConsumes(role, next->consumes)) return;
  const int64_t high = role.Get(OBJ_ATTR::ACTOR_YUANSHEN_LEVEL) & ~int64_t{0xFFFF};
  // Puts the kept high bits back: 0x20003 is level 3 and becomes 0x20004.
  role.Set(OBJ_ATTR::ACTOR_YUANSHEN_LEVEL, high | (level + 1));
  RefreshAttrs(server, role);
}

// The loop does not stop at a match, so where ranges overlap the last row wins; null if none fits.
const YuanShenExchange* ExchangeRow(const YuanShenConfig& config, int64_t level) {
  const YuanShenExchange* found = nullptr;
  for (const YuanShenExchange& row : config.exchange) {
    if (row.minlv <= level && level <= row.maxlv) found = &row;
  }
  return found;
}

void Exchange(GameServer& server, Role& role) {
  const YuanShenConfig& config = server.Tables().Keep(YuanShenCfg);
  YuanShenState& state = role.State<YuanShenState>();
  const YuanShenExchange* row = ExchangeRow(config, role.Get(OBJ_ATTR::CREATURE_LEVEL));
  const int64_t exp = role.attr.GetWide(OBJ_ATTR::ACTOR_EXP_L);
  if (!row || state.exchanges_made >= config.dayExchangeMaxTms || exp < row->consumeexp ||
      !TakeConsumes(role, row->consumes)) {
    return;
  }
  // Experience is written before the awards are given, so that this older total cannot overwrite
  // experience they might add.
  role.SetWide(OBJ_ATTR::ACTOR_EXP_L, exp - row->consumeexp);
  GiveAwards(server, role, row->awards);
  ++state.exchanges_made;
  role.Send(SCYuanShenExchangeTimes{.exchange_num = state.exchanges_made});
}

}  // namespace

void InstallYuanShen(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) {
    const YuanShenLevel* row = FindIn(server.Tables().Keep(YuanShenCfg).upgrade, LevelOf(role));
    return row && LevelOf(role) > 0 ? row->attrs : std::vector<TypedAttr>{};
  });
  server.OnRoleEntered([](Role& role) {
    role.Send(SCYuanShenExchangeTimes{.exchange_num = role.State<YuanShenState>().exchanges_made});
  });
  OnNewDay(server, [](Role& role) {
    // The assignment inside the message resets the count and sends the 0 at once.
    role.Send(SCYuanShenExchangeTimes{.exchange_num = role.State<YuanShenState>().exchanges_made = 0});
  });
  server.On<CSYuanShenReq>([&server](Role& role, const CSYuanShenReq& request) {
    if (request.event_index == 1) Raise(server, role);
    if (request.event_index == 2) Exchange(server, role);
  });
  for (const auto& [item_id, yuanqi] : kYuanQiItems) {
    OnUseItem(server, item_id, [yuanqi](Role& role, const ItemDataWrapper&, int count) {
      // Using 3 of item 6327 adds 150000.
      role.Add(OBJ_ATTR::ACTOR_YUANQI, yuanqi * count);
      return true;
    });
  }
}

}  // namespace tavo::sandbox
