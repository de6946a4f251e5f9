// The charge activities' pages: the charge-threshold tiers (act 107), reached by the role's charge total and each
// claimed once, and the repeat charge (act 14), claimed once more for every step of today's charge.
#include "base/log.h"
#include "base/table_reader.h"
#include "config/award.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

// Serves two charge pages from one per-role state: each activity gets a record handler that
// reports progress and an operation handler that claims. Both claims compare the role's charge
// counters in SCChargeInfoData with the activity's config, mark the claim in ChargePages, then
// hand out the awards and send result 0. A claim that is not due changes nothing and answers with
// result 1.
constexpr int kThreshold = 107;
constexpr int kRepeat = 14;

// role.State<ChargePages>()
struct ChargePages {
  uint32_t threshold_taken = 0;  // tier k at bit k - 1
  int repeat_taken = 0;          // today's claims
};

// The 32 flags of the claim word, most significant first: tier k stands at entry 33 - k.
Value FlagArray(uint32_t word) {
  Value flags = Value::Array();
  // Tier 1 is bit 0 and so is pushed last: word 5 (tiers 1 and 3) sets entries 32 and 30, counted
  // from 1.
  for (int bit = 31; bit >= 0; --bit) flags.Push(static_cast<int>((word >> bit) & 1));
  return flags;
}

void ClaimThreshold(GameServer& server, Role& role, const CSSendActivityBrillantReq& request) {
  const Value tiers = ActivityConfig(server, kThreshold)["config"];
  const int k = request.activity_index;
  auto& taken = role.State<ChargePages>().threshold_taken;
  // An index outside 1 to 32 yields an empty Value, which fails IsObject below, so the shift by k
  // - 1 is never evaluated with an invalid count.
  const Value& tier = k >= 1 && k <= 32 ? tiers[static_cast<size_t>(k - 1)] : Value();
  const bool reached = tier.IsObject() && tier["paycount"].AsInt64() <= role.State<SCChargeInfoData>().charge_gold_sum;
  if (!reached || (taken >> (k - 1) & 1) != 0) {
    Log("[sandbox] tier {} of activity 107 is not to claim", k);
    return SendActivityResult(role, kThreshold, 1, k);
  }
  taken |= 1u << (k - 1);
  GiveAndTell(server, role, ActivityAwards(tier["awards"]));
  SendActivityResult(role, kThreshold, 0, k);
}

void ClaimRepeat(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kRepeat)["config"];
  const int64_t step = config["params"][0].AsInt64();
  const int allowed = config["params"][1].AsInt();
  int& taken = role.State<ChargePages>().repeat_taken;
  const int64_t today = role.State<SCChargeInfoData>().day_charge_gold_num;
  // Claim n needs n steps of today's charge: with step 100 and 250 charged, claims 1 and 2 pass
  // and the third needs 300. A step of zero or less is refused, since any charge would meet it.
  if (step <= 0 || taken >= allowed || step * (taken + 1) > today) {
    Log("[sandbox] the repeat charge has no claim due");
    return SendActivityResult(role, kRepeat, 1, 0);
  }
  ++taken;
  GiveAndTell(server, role, ActivityAwards(config["award"]));
  SendActivityResult(role, kRepeat, 0, 0);
}

}  // namespace

void InstallActChargePages(GameServer& server) {
  OnActivityRecord(server, kThreshold, [](Role& role) {
    return Value::Object({{"pay_money", role.State<SCChargeInfoData>().charge_gold_sum},
                          {"sign", FlagArray(role.State<ChargePages>().threshold_taken)}});
  });
  OnActivityOperation(server, kThreshold, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimThreshold(server, role, request);
  });
  OnActivityRecord(server, kRepeat, [](Role& role) {
    return Value::Object({{"lingqu_num", role.State<ChargePages>().repeat_taken}});
  });
  OnActivityOperation(server, kRepeat,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { ClaimRepeat(server, role); });
  // Only the repeat count follows the day's charge; the threshold bits stay, because they are
  // measured against the running total.
  OnNewDay(server, [](Role& role) { role.State<ChargePages>().repeat_taken = 0; });
}

}  // namespace tavo::sandbox
