// Charging and spending gold: the charge sums of role.State<SCChargeInfoData>(), the first charge, and the offers
// that paid orders name.
#include "sandbox/recharge.h"

#include <algorithm>
#include <random>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "config/chongzhi_cfg.h"
#include "config/operator_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

constexpr int kRedDiamondType = 4;  // the recharge road's type of a red-diamond purchase
constexpr int64_t kDay = 86400;

struct Offers {
  static constexpr bool kKept = false;
  std::vector<OfferHook> hooks;
  std::vector<std::function<void(Role&)>> charged;
  std::vector<std::function<void(Role&)>> totals;
  std::vector<std::function<void(Role&, int64_t)>> consumed;
};

// Whether the double rebate is on, for everyone.
struct DoubleRebate {
  bool on = false;
};

// role.State<TierRebates>(): the double rebates that each tier, told by its gold, has used.
struct TierRebates {
  std::map<int64_t, int> used;
};

// role.State<FreeRound>(): the free recharge game.
struct FreeRound {
  std::optional<int> left;  // today's; the allowance until the first round
  int64_t total = 0;
  bool running = false;
  int round = 0;  // tells a round's end from a later round's
};

int FreeAllowance(GameServer& server, Role& role) {
  int allowance = server.Tables().Keep(FreePayCfg).dayFreeTms;
  const auto& cards = server.Tables().Keep(PrivilegeCardCfg).Pros;
  for (int card = 1; card <= std::ssize(cards); ++card) {
    if (HoldsPrivilegeCard(role, card)) allowance += cards[static_cast<size_t>(card - 1)].freePayTms;
  }
  return allowance;
}

void SendFreeRound(GameServer& server, Role& role) {
  FreeRound& game = role.State<FreeRound>();
  if (!game.left) game.left = FreeAllowance(server, role);
  role.Send(SCFreeRecharge{.data = {.sum = *game.left, .total_money = game.total, .old_total_money = game.total}});
}

void SendTierRebates(Role& role) {
  SCChongZhiInfo info;
  for (const auto& [gold, times] : role.State<TierRebates>().used) info.chongzhi_info_list.push_back({gold, times});
  role.Send(info);
}

// A tier's gold bought while the double rebate is on, and while the tier has some left, is credited again as many
// times as its extra multiple says.
int64_t RebateOf(GameServer& server, Role& role, int64_t gold) {
  if (!server.State<DoubleRebate>().on) return 0;
  for (const auto& [tier, extra, most] : server.Tables().Keep(PayMoneyLevelCfg)) {
    if (tier != gold) continue;
    int& used = role.State<TierRebates>().used[tier];
    if (used >= most) return 0;
    ++used;
    return gold * extra;
  }
  return 0;
}

void StartFreeRound(GameServer& server, Role& role) {
  FreeRound& game = role.State<FreeRound>();
  if (!game.left) game.left = FreeAllowance(server, role);
  if (game.running || *game.left <= 0) return Log("[sandbox] {} has no free recharge left", role.name);
  --*game.left;
  game.running = true;
  game.total = 0;
  const int round = ++game.round;
  SendFreeRound(server, role);
  const auto& cfg = server.Tables().Keep(FreePayCfg);
  server.After(cfg.totalRounds * cfg.interval + 1, [&server, id = role.id, round] {
    Role* const player = server.FindRole(id);
    if (!player || player->State<FreeRound>().round != round) return;
    FreeRound& ended = player->State<FreeRound>();
    ended.running = false;
    // The winnings are gold given, not money paid: no charge sum counts them.
    if (ended.total > 0) player->Add(ACTOR_GOLD, ended.total);
    ended.total = 0;
    SendFreeRound(server, *player);
  });
}

void TapFreeRound(GameServer& server, Role& role) {
  FreeRound& game = role.State<FreeRound>();
  if (!game.running) return;
  static std::minstd_rand random(7);
  game.total += 1 + static_cast<int64_t>(random() % 10);
  SendFreeRound(server, role);
}

bool IsRoadCode(int code) {
  return (code >= 0 && code <= 9 && code != 6) || (code > 100 && code < 400 && code % 100 != 0);
}

}  // namespace

std::optional<RechargeType> RechargeType::Read(std::string_view text) {
  const std::vector<std::string> parts = Split(text, "|");
  if (parts.empty()) return std::nullopt;
  const std::optional<int> code = ToInt(parts[0]);
  if (parts.size() == 1) return code && IsRoadCode(*code) ? std::optional(RechargeType{*code}) : std::nullopt;
  const std::optional<int> cmd_id = ToInt(parts[1]);
  if (parts.size() != 2 || !code || !cmd_id || *code <= 0 || *cmd_id <= 0) return std::nullopt;
  return RechargeType{*code, cmd_id};
}

void OnRecharge(GameServer& server, OfferHook give) { server.State<Offers>().hooks.push_back(std::move(give)); }

void OnCharged(GameServer& server, std::function<void(Role&)> tell) {
  server.State<Offers>().charged.push_back(std::move(tell));
}

void OnChargeTotal(GameServer& server, std::function<void(Role&)> tell) {
  server.State<Offers>().totals.push_back(std::move(tell));
}

int ChargeDays(Role& role) { return role.State<RoleCharges>().days; }

std::vector<ChargeMade> ChargesBetween(Role& role, int64_t from, int64_t to) {
  std::vector<ChargeMade> within;
  for (const ChargeMade& charge : role.State<RoleCharges>().charges) {
    if (charge.time >= from && charge.time <= to) within.push_back(charge);
  }
  return within;
}

void SetChargeTotal(GameServer& server, Role& role, int64_t gold) {
  auto& sums = role.State<SCChargeInfoData>();
  sums.charge_gold_sum = std::max<int64_t>(gold, 0);
  auto& charges = role.State<RoleCharges>();
  if (sums.charge_gold_sum > 0 && !charges.first_charge_time) charges.first_charge_time = server.UnixTime();
  const int today = sums.day_charge_gold_num > 0 ? 1 : 0;
  const bool earlier = sums.charge_gold_sum > sums.day_charge_gold_num;
  charges.days = earlier ? std::max(charges.days, today + 1) : today;
  // The charges of earlier days become the one charge of the part beyond today's.
  const int64_t now = server.UnixTime();
  std::erase_if(charges.charges, [&](const ChargeMade& charge) { return charge.time < DayStart(now); });
  if (earlier) {
    charges.charges.insert(charges.charges.begin(),
                           ChargeMade{.time = now - kDay, .gold = sums.charge_gold_sum - sums.day_charge_gold_num});
  }
  if (earlier && (OpenDay(server) <= 1 || LoginDays(role) <= 1))
    Log("[sandbox] {} is given a charge of earlier days on its first day", role.name);
  role.Send(sums);
  for (const auto& tell : server.State<Offers>().totals) tell(role);
}

int64_t WholeMoneyReaching(GameServer& server, int64_t gold) {
  const auto rate = static_cast<int64_t>(GoldPerMoney(server));
  if (rate <= 0 || gold <= 0) return std::max<int64_t>(gold, 0);
  return (gold + rate - 1) / rate * rate;
}

void OnConsumed(GameServer& server, std::function<void(Role&, int64_t)> tell) {
  server.State<Offers>().consumed.push_back(std::move(tell));
}

void GiveBackConsumed(GameServer& server, Role& role, int64_t gold) {
  auto& sums = role.State<SCChargeInfoData>();
  gold = std::min(gold, sums.day_consume_gold_num);
  if (gold <= 0) return;
  sums.day_consume_gold_num -= gold;
  sums.day_consume_diamond_num = std::max<int64_t>(sums.day_consume_diamond_num - gold, 0);
  role.Send(sums);
  for (const auto& tell : server.State<Offers>().consumed) tell(role, -gold);
}

double GoldPerMoney(GameServer& server) {
  const auto& rows = server.Tables().Keep(kRechargeAuto).recharge_list;
  return rows.empty() || rows[0].money <= 0 ? 100 : static_cast<double>(rows[0].gold) / rows[0].money;
}

// The gold of the price list's tier of that price, as the recharge page shows it: the operator's list while it answers
// rows, else the packaged one; a price that no tier has goes by the packaged rate.
int64_t TierGold(GameServer& server, double amount) {
  if (const auto& web = server.State<WebPriceList>().reply) {
    for (const Value& row : (*web)["data"]["recharge_list"].Items()) {
      if (row["money"].AsDouble() == amount) return static_cast<int64_t>(row["gold"].AsDouble());
    }
  }
  for (const auto& row : server.Tables().Keep(kRechargeAuto).recharge_list) {
    if (row.money == amount) return static_cast<int64_t>(row.gold);
  }
  return static_cast<int64_t>(amount * GoldPerMoney(server));
}

// The charge sums count what was paid, in gold; the gold itself is credited only where the purchase bought it.
void CountCharge(GameServer& server, Role& role, int64_t gold, bool credit_gold) {
  if (gold <= 0) return;
  if (credit_gold) role.Add(ACTOR_GOLD, gold);
  auto& sums = role.State<SCChargeInfoData>();
  auto& charges = role.State<RoleCharges>();
  if (sums.day_charge_gold_num <= 0) ++charges.days;
  sums.day_charge_gold_num += gold;
  sums.charge_gold_sum += gold;
  charges.charges.push_back({.time = server.UnixTime(), .gold = gold});
  if (!charges.first_charge_time) charges.first_charge_time = server.UnixTime();
  role.Send(sums);
  for (const auto& tell : server.State<Offers>().totals) tell(role);
  for (const auto& tell : server.State<Offers>().charged) tell(role);
}

void Charge(GameServer& server, Role& role, int64_t gold) { CountCharge(server, role, gold, true); }

void CreditPayment(GameServer& server, Role& role, double amount, const RechargeType& type) {
  const bool tier = type.code == 0 && !type.cmd_id;
  const auto gold = tier ? TierGold(server, amount) : static_cast<int64_t>(amount * GoldPerMoney(server));
  int64_t gift = 0;
  if (tier) {
    // The bonus that the recharge page promises under the tier is a gift, not a charge. It comes with the charge, so
    // that whoever hears of the charge sees both.
    const auto& bonuses = server.Tables().Keep(OtherMoneyCfg).awardslist;
    if (const auto bonus = bonuses.find(gold); bonus != bonuses.end() && bonus->second.count > 0 && gold > 0)
      role.Add(ACTOR_GOLD, gift = bonus->second.count);
  }
  // Red diamonds are bought with that money in place of gold: the red-diamond page promises no gold, and its own
  // word is the pop-up of the red diamonds credited.
  const bool red_diamonds = type.code == kRedDiamondType && !type.cmd_id;
  CountCharge(server, role, gold, !red_diamonds);
  if (red_diamonds) {
    for (const OfferHook& give : server.State<Offers>().hooks) give(role, type, amount);
    return;
  }
  int64_t rebate = 0;
  if (tier) {
    if ((rebate = RebateOf(server, role, gold)) > 0) {
      role.Add(ACTOR_GOLD, rebate);
      SendTierRebates(role);
    }
  }
  // The payment's word, on the notice at the top right and as a line of the chat's system channel.
  std::string word = fmt::format("充值成功：获得{}钻石", gold);
  if (gift > 0) word += fmt::format("，额外赠送{}钻石", gift);
  if (rebate > 0) word += fmt::format("，返利{}钻石", rebate);
  role.Send(SCSystemTipsMsg{.tips_type = kNoticeAndChatLine, .content = word});
  for (const OfferHook& give : server.State<Offers>().hooks) give(role, type, amount);
}

void InstallRecharge(GameServer& server) {
  // Gold that any feature takes, a purchase or a fee, counts for the day's consumption and the pages that follow it.
  // Gold is the diamonds of the money bar: the day's diamonds consumed, which the investment window's consumption
  // rewards count, are the same sum.
  server.OnRoleCreated([&server](Role& role) {
    role.spent = [&server, &role](OBJ_ATTR index, int64_t gold) {
      if (index != ACTOR_GOLD || gold <= 0) return;
      auto& sums = role.State<SCChargeInfoData>();
      sums.day_consume_gold_num += gold;
      sums.day_consume_diamond_num += gold;
      role.Send(sums);
      for (const auto& tell : server.State<Offers>().consumed) tell(role, gold);
    };
  });
  server.OnRoleEntered([&server](Role& role) {
    role.Send(SCDoubleRebageMsg{.is_open_double = server.State<DoubleRebate>().on ? 1 : 0});
    SendFreeRound(server, role);
  });
  OnNewDay(server, [&server](Role& role) {
    role.State<FreeRound>().left.reset();
    SendFreeRound(server, role);
  });
  server.On<CSChongZhiInfoReq>([](Role& role, const CSChongZhiInfoReq&) { SendTierRebates(role); });
  server.On<CSFreeRechargeReq>([&server](Role& role, const CSFreeRechargeReq& request) {
    if (request.index == 1) StartFreeRound(server, role);
    if (request.index == 2) TapFreeRound(server, role);
  });
  // Turns the double rebate of the price tiers on or off, for everyone.
  server.Gm("doublerebate 0|1", [&server](Role&, const GmArgs& args) {
    server.State<DoubleRebate>().on = args.Int(0) != 0;
    server.Broadcast(SCDoubleRebageMsg{.is_open_double = server.State<DoubleRebate>().on ? 1 : 0});
  });
  // The operator's price list answers these rows, ids from 1, until a line without rows brings the packaged list back.
  server.Gm("pricelist [MONEY:GOLD...]", [&server](Role&, const GmArgs& args) {
    std::vector<Value> rows;
    for (size_t i = 0; !args.Text(i).empty(); ++i) {
      const std::vector<std::string> pair = Split(args.Text(i), ":");
      rows.push_back(Value::Object({{"id", static_cast<int64_t>(i + 1)},
                                    {"money", pair.empty() ? "" : pair[0]},
                                    {"gold", pair.size() < 2 ? "" : pair[1]}}));
    }
    auto& list = server.State<WebPriceList>().reply;
    list.reset();
    if (!rows.empty()) list = Value::Object({{"data", Value::Object({{"recharge_list", Value::Array(rows)}})}});
  });
  server.Gm("freerecharge N", [&server](Role& role, const GmArgs& args) {
    role.State<FreeRound>().left = static_cast<int>(std::max<int64_t>(0, args.Int(0)));
    SendFreeRound(server, role);
  });
  server.Gm("charge GOLD", [&server](Role& role, const GmArgs& args) { Charge(server, role, args.Int(0)); });
  server.Gm("consumed GOLD", [&server](Role& role, const GmArgs& args) {
    role.State<EarlierSpending>() = {.gold = std::max<int64_t>(args.Int(0), 0), .time = server.UnixTime() - kDay};
    if (OpenDay(server) <= 1 || LoginDays(role) <= 1)
      Log("[sandbox] {} is given gold consumed on earlier days on its first day", role.name);
  });
  server.Gm("consume GOLD", [](Role& role, const GmArgs& args) {
    const int64_t gold = args.Int(0);
    if (gold <= 0 || !role.Spend(ACTOR_GOLD, gold)) return Log("[sandbox] {} cannot spend {} gold", role.name, gold);
  });
}

}  // namespace tavo::sandbox
