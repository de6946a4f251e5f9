// The privilege cards: a paid order of recharge type 1 whose amount is a card's price activates that card, or renews
// it by the time its purchase adds, and one of the bundle's price does so for every card that is sold; a card that is
// not sold comes with the charge total that its condition names; an active card's reward of the day is taken once.
#include "base/log.h"
#include "config/chongzhi_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr int kCards = 4;
constexpr int kActive = 1 << 0;
constexpr int kBought = 1 << 1;
constexpr int kTaken = 1 << 4;

struct Card {
  int flags = 0;
  double expires = 0;  // on Now(); 0 for a card that lasts
};

// role.State<PrivilegeCards>()
struct PrivilegeCards {
  std::array<Card, kCards> cards;
};

const std::vector<PrivilegeCard>& Records(GameServer& server) { return server.Tables().Keep(PrivilegeCardCfg).Pros; }

// The bundle costs the second of its prices, or the fourth in the second price set.
bool IsBundlePrice(GameServer& server, double amount) {
  const std::vector<double>& group = server.Tables().Keep(PrivilegeCardCfg).group;
  return (group.size() > 1 && group[1] == amount) || (group.size() > 3 && group[3] == amount);
}

// A card with an `activeLimit` of 0 or more is not sold, and so is not in the bundle.
bool Sold(const PrivilegeCard& record) { return record.activeLimit.value_or(-1) < 0; }

// A timed card that has run out is no longer active.
Card& CardOf(GameServer& server, Role& role, int card) {
  Card& held = role.State<PrivilegeCards>().cards[static_cast<size_t>(card - 1)];
  if (held.expires > 0 && held.expires <= server.Now()) held.flags &= ~kActive;
  return held;
}

void SendCards(GameServer& server, Role& role) {
  SCPrivilegeInfo info;
  int* signs[] = {&info.v1_sign, &info.v2_sign, &info.v3_sign, &info.v4_sign};
  for (int card = 1; card <= kCards; ++card) *signs[card - 1] = CardOf(server, role, card).flags;
  const auto left = [&](int card) {
    const double expires = CardOf(server, role, card).expires;
    return expires > server.Now() ? static_cast<int>(expires - server.Now()) : 0;
  };
  info.v1_time = left(1);
  info.v2_time = left(2);
  role.Send(info);
}

void Buy(GameServer& server, Role& role, int card) {
  Card& held = CardOf(server, role, card);
  const PrivilegeCard& record = Records(server)[static_cast<size_t>(card - 1)];
  const int64_t adds = record.addTimeSec.value_or(0);
  held.flags |= kActive | kBought;
  if (adds > 0) held.expires = std::max(held.expires, server.Now()) + static_cast<double>(adds);
  Log("[sandbox] {} holds privilege card {}", role.name, card);
}

// Each card that is not sold and whose condition the role's charge total meets becomes the role's, for good.
void FollowTheTotal(GameServer& server, Role& role) {
  const auto& records = Records(server);
  const int64_t total = role.State<SCChargeInfoData>().charge_gold_sum;
  bool changed = false;
  for (int card = 1; card <= std::min<int>(kCards, static_cast<int>(records.size())); ++card) {
    const int limit = records[static_cast<size_t>(card - 1)].activeLimit.value_or(0);
    if (limit <= 0 || total < limit || (CardOf(server, role, card).flags & kBought)) continue;
    Buy(server, role, card);
    changed = true;
  }
  if (changed) SendCards(server, role);
}

}  // namespace

bool HoldsPrivilegeCard(Role& role, int card) {
  if (card < 1 || card > kCards) return false;
  return (role.State<PrivilegeCards>().cards[static_cast<size_t>(card - 1)].flags & kActive) != 0;
}

void InstallPrivilege(GameServer& server) {
  server.OnRoleEntered([&server](Role& role) {
    FollowTheTotal(server, role);
    SendCards(server, role);
  });
  OnChargeTotal(server, [&server](Role& role) { FollowTheTotal(server, role); });
  server.On<CSPrivilegeReq>([&server](Role& role, const CSPrivilegeReq& request) {
    if (request.op_type == 2 && request.op_idx == 3 && request.view_idx >= 1 && request.view_idx <= kCards) {
      Card& held = CardOf(server, role, request.view_idx);
      if ((held.flags & kActive) && !(held.flags & kTaken)) held.flags |= kTaken;
    }
    SendCards(server, role);
  });
  // The amount names the card by its price, in either price set.
  OnRecharge(server, [&server](Role& role, const RechargeType& type, double amount) {
    if (type.code != 1 || type.cmd_id) return;
    const auto& records = Records(server);
    const int cards = std::min<int>(kCards, static_cast<int>(records.size()));
    if (IsBundlePrice(server, amount)) {
      for (int card = 1; card <= cards; ++card) {
        if (Sold(records[static_cast<size_t>(card - 1)])) Buy(server, role, card);
      }
      return SendCards(server, role);
    }
    for (int card = 1; card <= cards; ++card) {
      const auto& prices = records[static_cast<size_t>(card - 1)].CostYB;
      if (std::ranges::find(prices, amount) == prices.end()) continue;
      Buy(server, role, card);
      return SendCards(server, role);
    }
    Log("[sandbox] no privilege card costs {}", amount);
  });
  OnNewDay(server, [&server](Role& role) {
    for (Card& held : role.State<PrivilegeCards>().cards) held.flags &= ~kTaken;
    SendCards(server, role);
  });
  server.Gm("privilege CARD [0|1]", [&server](Role& role, const GmArgs& args) {
    const auto card = static_cast<int>(args.Int(0));
    if (card < 1 || card > std::min<int>(kCards, static_cast<int>(Records(server).size()))) {
      return Log("[sandbox] no privilege card {}", card);
    }
    if (args.Int(1, 1) != 0) {
      Buy(server, role, card);
    } else {
      role.State<PrivilegeCards>().cards[static_cast<size_t>(card - 1)] = {};
    }
    SendCards(server, role);
  });
}

}  // namespace tavo::sandbox
