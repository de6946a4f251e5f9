// The escort window's side of the escort: the cart's quality, refreshed at random to 1 to 4 (free a few times a day,
// then for a token), the escorts left, and the start, normal or insured, which puts the role into the escort. The
// escort NPC's window is opened by a GM line:
//   @escortview      the window, with the role's quality, refreshes, escorts and the double-reward state
#include <algorithm>
#include <random>

#include "base/format.h"
#include "base/lookup.h"
#include "config/activity_rows_cfg.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "protocolcommon/protocol/protocol_248_escort.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

constexpr int kEscortActivity = 8;
constexpr int kEscortsADay = 3;
constexpr int kTopQuality = 4;
constexpr int kEscortWindowLink = 270;

// role.State<Cart>()
struct Cart {
  int quality = 1;
  int refreshes = 0;
  int left_times = kEscortsADay;
  bool escorting = false;
  bool insured = false;
};

const ActivityRowCfg& Row(GameServer& server) {
  static const ActivityRowCfg kEmpty;
  const ActivityRowCfg* row = FindIn(server.Tables().Keep(ActivityRows), kEscortActivity);
  return row ? *row : kEmpty;
}

void Refresh(GameServer& server, Role& role, const CSRefreshQualityReq& request) {
  static std::minstd_rand random(38);
  Cart& cart = role.State<Cart>();
  const ActivityRowCfg& row = Row(server);
  if (request.is_onekey_to_top) {
    const Consume price{.type = tagAwardType::qatYuanbao, .id = 0, .count = row.onekeyConsume};
    if (!TakeConsumes(role, std::span(&price, 1))) return;
    cart.quality = kTopQuality;
  } else {
    if (cart.refreshes >= row.maxRefresh) {
      // Past the free ones each refresh takes a token.
      const Consume token{.id = row.tYBL ? row.tYBL->id : 0, .count = 1};
      if (!row.tYBL || !TakeConsumes(role, std::span(&token, 1))) return;
    }
    cart.quality = std::uniform_int_distribution(1, kTopQuality)(random);
  }
  cart.refreshes += 1;
  role.Send(SCRefreshQualityResultPost{.quality = cart.quality, .refr_time = cart.refreshes});
}

}  // namespace

void InstallEscort(GameServer& server) {
  server.On<CSRefreshQualityReq>(
      [&](Role& role, const CSRefreshQualityReq& request) { Refresh(server, role, request); });
  server.On<CSStartEscortingReq>([](Role& role, const CSStartEscortingReq& request) {
    Cart& cart = role.State<Cart>();
    if (cart.escorting || cart.left_times <= 0) return;
    cart.escorting = true;
    cart.insured = request.is_buy_insure != 0;
    cart.left_times -= 1;
    role.Send(SCEscortLeftTimes{.left_times = cart.left_times});
    role.Send(SCOpenView{.view_type = kEscortWindowLink, .is_close = 1});
    role.Send(SCEscortStateChange{.escort_state = 1});
  });
  // The cart reached its end: its quality's awards, and the quality starts again from the first.
  server.On<CSSubmitEscortReq>([&](Role& role, const CSSubmitEscortReq&) {
    Cart& cart = role.State<Cart>();
    if (!cart.escorting) return;
    if (const auto* awards = FindAt(Row(server).tBiaoche, cart.quality - 1)) GiveAwards(server, role, awards->Awards);
    cart.escorting = false;
    cart.quality = 1;
    role.Send(SCEscortStateChange{.escort_state = 0});
  });
  server.OnRoleEntered([](Role& role) { role.Send(SCEscortLeftTimes{.left_times = role.State<Cart>().left_times}); });
  OnNewDay(server, [](Role& role) {
    Cart& cart = role.State<Cart>();
    cart.refreshes = 0;
    cart.left_times = kEscortsADay;
    role.Send(SCEscortLeftTimes{.left_times = cart.left_times});
  });
  server.Gm("escortview", [](Role& role, const GmArgs&) {
    const Cart& cart = role.State<Cart>();
    role.Send(SCOpenView{.view_type = kEscortWindowLink,
                         .param_str = Format("%d,%d,%d,%d", cart.quality, cart.refreshes, cart.left_times, 0)});
  });
}

}  // namespace tavo::sandbox
