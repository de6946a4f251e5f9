// The rebirth circle: a circle paid in cultivation and coins once the server has been open long enough, and three
// exchanges a day of experience and coins for cultivation. The circle's attributes add to the role's.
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

// Raises the rebirth circle and exchanges experience for awards, with CSZhuanShengReq choosing
// between Raise and Exchange by its index. The circle is a role attribute read by the source
// registered in InstallZhuanSheng, so Raise refreshes the attributes after changing it.
// CircleState holds only the day's exchanges, which a new day clears. The pairs here give an item
// id and the ACTOR_CIRCLE_SOUL added per item.
constexpr std::pair<int, int64_t> kCultivationItems[] = {{6321, 50000}, {6322, 100000}};

struct CircleState {
  int exchanges_made = 0;
};

void Raise(GameServer& server, Role& role) {
  const CircleCfg& config = server.Tables().Keep(CircleConfig);
  const int64_t level = role.Get(OBJ_ATTR::CREATURE_LEVEL);
  // Limits on the whole feature; one left out of the config does not restrict.
  if ((config.openlimit.level && level < *config.openlimit.level) ||
      (config.openlimit.opendays && OpenDay(server) < *config.openlimit.opendays)) {
    return;
  }
  const int64_t circle = role.Get(OBJ_ATTR::ACTOR_CIRCLE);
  const CircleLevel* next = FindIn(config.upgrade, static_cast<int>(circle + 1));
  // The row has its own opening day. An OpenDay below 1 counts as 1 here, so a row for day 1
  // passes this test even when OpenDay returns 0.
  if (!next || next->consumes.empty() || next->opensvrday > std::max(OpenDay(server), 1) ||
      !TakeConsumes(role, next->consumes)) {
    return;
  }
  role.Set(OBJ_ATTR::ACTOR_CIRCLE, circle + 1);
  RefreshAttrs(server, role);
}

void Exchange(GameServer& server, Role& role) {
  const CircleCfg& config = server.Tables().Keep(CircleConfig);
  CircleState& state = role.State<CircleState>();
  const int64_t level = role.Get(OBJ_ATTR::CREATURE_LEVEL);
  const CircleExchange* row = nullptr;
  for (const CircleExchange& candidate : config.exchange) {
    // A missing bound leaves that side of the range open. There is no break, so the last matching
    // row is used.
    if ((!candidate.minlv || *candidate.minlv <= level) && (!candidate.maxlv || level <= *candidate.maxlv)) {
      row = &candidate;
    }
  }
  const int64_t exp = role.attr.GetWide(OBJ_ATTR::ACTOR_EXP_L);
  // Experience is only compared here; the consumes are taken last, once the row, the day's count
  // and the experience have passed.
  if (!row || state.exchanges_made >= config.exchangeMaxTms || exp < row->exp || !TakeConsumes(role, row->consumes)) {
    return;
  }
  // Deducted before the awards, so that an award of experience would not be overwritten by the
  // older total.
  role.SetWide(OBJ_ATTR::ACTOR_EXP_L, exp - row->exp);
  GiveAwards(server, role, row->awards);
  ++state.exchanges_made;
  role.Send(SCZhuanShengExchangeTimes{.times = state.exchanges_made});
}

}  // namespace

void InstallZhuanSheng(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) {
    // Looked up by the circle itself; a circle without a row adds nothing.
    const CircleLevel* row =
        FindIn(server.Tables().Keep(CircleConfig).upgrade, static_cast<int>(role.Get(OBJ_ATTR::ACTOR_CIRCLE)));
    return row ? row->attrs : std::vector<TypedAttr>{};
  });
  server.OnRoleEntered(
      [](Role& role) { role.Send(SCZhuanShengExchangeTimes{.times = role.State<CircleState>().exchanges_made}); });
  OnNewDay(server, [](Role& role) {
    role.Send(SCZhuanShengExchangeTimes{.times = role.State<CircleState>().exchanges_made = 0});
  });
  server.On<CSZhuanShengReq>([&server](Role& role, const CSZhuanShengReq& request) {
    if (request.index == 1) Raise(server, role);
    if (request.index == 2) Exchange(server, role);
  });
  for (const auto& [item_id, amount] : kCultivationItems) {
    OnUseItem(server, item_id, [amount](Role& role, const ItemDataWrapper&, int count) {
      // The amount is 64-bit, so the product is too: 2 of item 6322 add 200000.
      role.Add(OBJ_ATTR::ACTOR_CIRCLE_SOUL, amount * count);
      return true;
    });
  }
}

}  // namespace tavo::sandbox
