// Charging and spending gold: the charge sums of role.State<SCChargeInfoData>(), the first charge, and the offers
// that paid orders name.
#include "sandbox/recharge.h"

#include "base/log.h"
#include "base/text.h"
#include "config/operator_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

struct Offers {
  std::vector<OfferHook> hooks;
};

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

double GoldPerMoney(GameServer& server) {
  const auto& rows = server.Tables().Keep(kRechargeAuto).recharge_list;
  return rows.empty() || rows[0].money <= 0 ? 100 : static_cast<double>(rows[0].gold) / rows[0].money;
}

void Charge(GameServer& server, Role& role, int64_t gold) {
  if (gold <= 0) return;
  role.Add(ACTOR_GOLD, gold);
  auto& sums = role.State<SCChargeInfoData>();
  sums.day_charge_gold_num += gold;
  sums.charge_gold_sum += gold;
  auto& charges = role.State<RoleCharges>();
  if (!charges.first_charge_time) charges.first_charge_time = server.UnixTime();
  role.Send(sums);
}

void CreditPayment(GameServer& server, Role& role, double amount, const RechargeType& type) {
  Charge(server, role, static_cast<int64_t>(amount * GoldPerMoney(server)));
  for (const OfferHook& give : server.State<Offers>().hooks) give(role, type, amount);
}

void InstallRecharge(GameServer& server) {
  server.Gm("charge GOLD", [&server](Role& role, const GmArgs& args) { Charge(server, role, args.Int(0)); });
  server.Gm("consume GOLD", [](Role& role, const GmArgs& args) {
    const int64_t gold = args.Int(0);
    if (gold <= 0 || !role.Spend(ACTOR_GOLD, gold)) return Log("[sandbox] {} cannot spend {} gold", role.name, gold);
    auto& sums = role.State<SCChargeInfoData>();
    sums.day_consume_gold_num += gold;
    role.Send(sums);
  });
}

}  // namespace tavo::sandbox
