// What paying for something credits: gold, the day's and the total charge, the first charge and the offer that the
// recharge type names. The payment notice of the web side and the GM lines come here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace tavo::sandbox {

class GameServer;
class Role;

// A type of the recharge road: 0 gold, 1 to 9 but 6, 100 + a grade, 200 or 300 + an index, or an activity's offer
// written "act|cmd".
struct RechargeType {
  int code = 0;  // the activity's id for an activity's offer
  std::optional<int> cmd_id;

  // Nothing for a type that the road never sends.
  static std::optional<RechargeType> Read(std::string_view text);
};

// server.State<WebPriceList>(): what the operator's price list answers in place of the packaged list.
struct WebPriceList {
  std::optional<Value> reply;
};

// One charge of the role's charge record.
struct ChargeMade {
  int64_t time = 0;  // Unix time
  int64_t gold = 0;
};

// role.State<RoleCharges>()
struct RoleCharges {
  std::optional<int64_t> first_charge_time;  // Unix time
  int days = 0;                              // days with a charge, today's among them
  // Every charge in the order made; a total set as charged before today stands as one charge a day before now.
  std::vector<ChargeMade> charges;
};

// The days on which the role charged, from its charge record: each day's first charge counts one, and a total set as
// charged before today counts an earlier day.
int ChargeDays(Role& role);

// The charges of the record made from `from` to `to`, both included, in the order made: what the pages of single
// charges count over an activity's period.
std::vector<ChargeMade> ChargesBetween(Role& role, int64_t from, int64_t to);

// A feature that sells an offer gives it here, after the gold is credited; `amount` is in money units.
using OfferHook = std::function<void(Role&, const RechargeType&, double amount)>;
void OnRecharge(GameServer& server, OfferHook give);

// Hears every charge, paid or by a GM line, after the charge sums went out.
void OnCharged(GameServer& server, std::function<void(Role&)> tell);

// The role's total charge, in gold, is one record, `SCChargeInfoData::charge_gold_sum`: the VIP points, the noble
// points and every page of the total charge read it. `tell` hears it change, by a charge or by SetChargeTotal, after
// the charge sums went out.
void OnChargeTotal(GameServer& server, std::function<void(Role&)> tell);
// Puts the total charge at `gold`, as charged before today: today's charge and the pages of a charge made today stay
// as they are, and the part beyond today's charge stands for one earlier day of charge, one charge made a day before
// now in the charge record. A GM line of a grade sets it.
void SetChargeTotal(GameServer& server, Role& role, int64_t gold);
// The least sum of whole money units, in gold, that reaches `gold`: what a role charged to hold that much.
int64_t WholeMoneyReaching(GameServer& server, int64_t gold);

// Hears gold consumed, by any feature that spends it or by the GM line, after the day's sums went out; with the gold
// spent.
void OnConsumed(GameServer& server, std::function<void(Role&, int64_t gold)> tell);
// role.State<EarlierSpending>(): the gold that the role consumed before today, as one sum spent a day before the GM
// line set it (`@consumed GOLD`), as a total of earlier charge stands as one charge of the day before: the pages that
// count the consumption of an activity's period add it when the period holds that day.
struct EarlierSpending {
  int64_t gold = 0;
  int64_t time = 0;  // Unix time
};
// Gold that was consumed and given back is no longer consumed: the day's sums and every listener of consumption lose
// it, the listeners as a negative amount. No more than the day's consumption is taken back.
void GiveBackConsumed(GameServer& server, Role& role, int64_t gold);

// Gold for one money unit, by the packaged price list.
double GoldPerMoney(GameServer& server);

// Credits a paid order and tells the role's client what changed.
void CreditPayment(GameServer& server, Role& role, double amount, const RechargeType& type);
// Whether the role holds privilege card 1 to 4.
bool HoldsPrivilegeCard(Role& role, int card);

// Gold as charged, without an offer.
void Charge(GameServer& server, Role& role, int64_t gold);

}  // namespace tavo::sandbox
