// The charge and consumption pages that count days, amounts and claims: the consumption tiers (act 28), the
// consecutive charges (acts 32 and 42), the single charge (act 47), the consume count (act 52), the charge progress
// (act 69), the lucky bags (act 72), the three grades (act 73), the multi-day charges (acts 108 and 109) and the
// free first charge's claimants (act 66). A day counts for a tier when that day's charge reaches it; a single charge
// counts by the charge record.
#include <algorithm>
#include <map>
#include <set>

#include "base/log.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

constexpr int kConsumeTiers = 28;
constexpr int kDays32 = 32;
constexpr int kDays42 = 42;
constexpr int kSingle = 47;
constexpr int kConsumeCount = 52;
constexpr int kFreeCharge = 66;
constexpr int kProgress = 69;
constexpr int kBags = 72;
constexpr int kThree = 73;
constexpr int kMultiDay[] = {108, 109};

// role.State<ChargeDayPages>()
struct ChargeDayPages {
  int64_t spent = 0;  // gold consumed while the sandbox has counted
  int64_t spent_today_seen = 0;
  std::map<int, uint32_t> words;  // claim words by act: tier k at bit k - 1
  std::map<int, uint32_t> today;  // today's claims by act
  // Days on which a tier (or group) was reached, and those reached today, by act and tier from 1.
  std::map<int, std::map<int, int>> days;
  std::map<int, std::set<int>> counted_today;
  std::map<int, std::set<int>> seeded;                // the tiers whose days before the first count are counted, by act
  std::map<int, std::map<int, uint32_t>> tier_words;  // claims of a tier's rewards, by act and tier
  std::map<int, int> single_taken;                    // act 47: claims taken by tier
  int consume_claims = 0;
  int progress_grade = 1;
  int charge_days = 0;  // act 72: days on which the role charged
  bool charged_today = false;
};

bool Has(uint32_t word, int k) { return k >= 1 && k <= 32 && ((word >> (k - 1)) & 1) != 0; }
void Set(uint32_t& word, int k) {
  if (k >= 1 && k <= 32) word |= 1u << (k - 1);
}

// The gold consumed over the activity's period: what the sandbox saw consumed, and the earlier days' that the period
// holds.
int64_t Spent(GameServer& server, Role& role, int act_id) {
  ChargeDayPages& pages = role.State<ChargeDayPages>();
  const int64_t today = role.State<SCChargeInfoData>().day_consume_gold_num;
  pages.spent += today >= pages.spent_today_seen ? today - pages.spent_today_seen : today;
  pages.spent_today_seen = today;
  return pages.spent + EarlierSpendingOfThePeriod(server, role, act_id);
}

// --- Days of charging, counted after each charge

// Today counts for every tier that today's charge has reached, also of an activity that opened after the charge; at
// a tier's first count, so do the earlier days of the charge record that lie within the activity's period.
void CountToday(GameServer& server, Role& role) {
  ChargeDayPages& pages = role.State<ChargeDayPages>();
  const int64_t today = role.State<SCChargeInfoData>().day_charge_gold_num;
  const auto seed = [&](int act_id, int tier, int64_t need) {
    return pages.seeded[act_id].insert(tier).second ? EarlierChargeDays(server, role, act_id, need) : 0;
  };
  const auto count = [&](int act_id, int tier, int64_t need) {
    pages.days[act_id][tier] += seed(act_id, tier, need);
    if (today < need || pages.counted_today[act_id].contains(tier)) return;
    pages.counted_today[act_id].insert(tier);
    ++pages.days[act_id][tier];
  };
  for (const int act_id : {kDays32, kDays42}) {
    if (!ActivityOpen(server, act_id)) continue;
    int t = 0;
    for (const Value& tier : ActivityEntries(ActivityOwnConfig(server, act_id)["listTbl"]))
      count(act_id, ++t, tier["paycount"].AsInt64());
  }
  if (ActivityOpen(server, kThree)) {
    int g = 0;
    for (const Value& grade : ActivityEntries(ActivityOwnConfig(server, kThree)))
      count(kThree, ++g, grade["paymoney"].AsInt64());
  }
  for (const int act_id : kMultiDay) {
    if (!ActivityOpen(server, act_id)) continue;
    int g = 0;
    for (const Value& group : ActivityEntries(ActivityOwnConfig(server, act_id)))
      count(act_id, ++g, group["paycount"].AsInt64());
  }
  if (ActivityOpen(server, kBags)) pages.charge_days += seed(kBags, 0, 1);
  if (today > 0 && !pages.charged_today && ActivityOpen(server, kBags)) {
    pages.charged_today = true;
    ++pages.charge_days;
  }
}

// The claims that single charges earned, by tier from 1: each charge of the charge record within the activity's
// period earns one of the tier whose range holds it, up to the tier's `times`; the earlier days' charges among them.
std::map<int, int> SingleChargesEarned(GameServer& server, Role& role) {
  std::map<int, int> earned;
  const std::vector<ChargeMade> charges = ChargesOfThePeriod(server, role, kSingle);
  int k = 0;
  for (const Value& tier : ActivityEntries(ActivityOwnConfig(server, kSingle))) {
    ++k;
    const auto holds = [&tier](const ChargeMade& charge) {
      return charge.gold >= tier["money"][0].AsInt64() && charge.gold <= tier["money"][1].AsInt64();
    };
    earned[k] = static_cast<int>(std::min<int64_t>(std::ranges::count_if(charges, holds), tier["times"].AsInt()));
  }
  return earned;
}

// --- Records

Value Word(uint32_t word) { return static_cast<int64_t>(word); }

// The 32 flags of a claim word, most significant first: entry 33 - k is tier k.
Value FlagArray(uint32_t word) {
  Value flags = Value::Array();
  for (int bit = 31; bit >= 0; --bit) flags.Push(static_cast<int>((word >> bit) & 1));
  return flags;
}

Value ConsecutiveRecord(GameServer& server, Role& role, int act_id) {
  CountToday(server, role);
  ChargeDayPages& pages = role.State<ChargeDayPages>();
  const int64_t today = role.State<SCChargeInfoData>().day_charge_gold_num;
  uint32_t reached = 0;
  int k = 0;
  for (const Value& tier : ActivityEntries(ActivityOwnConfig(server, act_id)["daypaycfg"])) {
    if (today >= tier["paycount"].AsInt64()) Set(reached, k + 1);
    ++k;
  }
  Value mine = Value::Array();
  int most = 0;
  const size_t tiers = ActivityEntries(ActivityOwnConfig(server, act_id)["listTbl"]).size();
  for (int t = 1; t <= static_cast<int>(tiers); ++t) {
    const int days = pages.days[act_id][t];
    most = std::max(most, days);
    mine.Push(Value::Object({{"index", t}, {"day_num", days}, {"sign", Word(pages.tier_words[act_id][t])}}));
  }
  return Value::Object({{"day_charge_sign", Word(reached)},
                        {"day_charge_lq", Word(pages.today[act_id])},
                        {"mine_list", mine},
                        {"mine_num", most}});
}

// Today's tiers take type 1, a tier's day rewards type 2 with the tier and the reward's position.
void ClaimConsecutive(GameServer& server, Role& role, int act_id, const CSSendActivityBrillantReq& request) {
  ChargeDayPages& pages = role.State<ChargeDayPages>();
  const Value config = ActivityOwnConfig(server, act_id);
  if (request.activity_index == 1) {
    const int k = request.act_tag;
    const Value tier = k >= 1 ? config["daypaycfg"][static_cast<size_t>(k - 1)] : Value();
    if (!tier.IsObject() || role.State<SCChargeInfoData>().day_charge_gold_num < tier["paycount"].AsInt64() ||
        Has(pages.today[act_id], k)) {
      return RefuseActivity(role, act_id, 1, "today's tier is not to claim");
    }
    Set(pages.today[act_id], k);
    const Value& awards = tier["awardlist"];
    return GrantActivity(server, role, act_id, 1, awards[0].IsArray() ? awards[0] : awards);
  }
  const int t = request.act_tag;
  const int c = request.award_index_1;
  const Value tier = t >= 1 ? config["listTbl"][static_cast<size_t>(t - 1)] : Value();
  const Value entry = c >= 1 && tier.IsObject() ? tier["awardlist"][static_cast<size_t>(c - 1)] : Value();
  uint32_t& word = pages.tier_words[act_id][t];
  if (!entry.IsObject() || pages.days[act_id][t] < entry["keepday"].AsInt() || Has(word, c)) {
    return RefuseActivity(role, act_id, 2, "the day reward is not to claim");
  }
  Set(word, c);
  GrantActivity(server, role, act_id, 2, entry["award"]);
}

void InstallConsecutive(GameServer& server, int act_id) {
  OnActivityRecord(server, act_id, [&server, act_id](Role& role) { return ConsecutiveRecord(server, role, act_id); });
  OnActivityOperation(server, act_id, [&server, act_id](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimConsecutive(server, role, act_id, request);
  });
}

// Tiers of the consumption total, claimed once each.
void InstallConsumeTiers(GameServer& server) {
  OnActivityRecord(server, kConsumeTiers, [&server](Role& role) {
    return Value::Object({{"consum_gold", Spent(server, role, kConsumeTiers)},
                          {"sign", Word(role.State<ChargeDayPages>().words[kConsumeTiers])}});
  });
  OnActivityOperation(server, kConsumeTiers, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    const int k = request.activity_index;
    const Value tier = k >= 1 ? ActivityOwnConfig(server, kConsumeTiers)[static_cast<size_t>(k - 1)] : Value();
    uint32_t& word = role.State<ChargeDayPages>().words[kConsumeTiers];
    const int64_t need = tier["money"].IsNull() ? tier["numbers"].AsInt64() : tier["money"].AsInt64();
    if (!tier.IsObject() || Spent(server, role, kConsumeTiers) < need || Has(word, k))
      return RefuseActivity(role, kConsumeTiers, k, "not to claim");
    Set(word, k);
    GrantActivity(server, role, kConsumeTiers, k, tier["award"]);
  });
}

void InstallSingleCharge(GameServer& server) {
  OnActivityRecord(server, kSingle, [&server](Role& role) {
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    std::map<int, int> claims = SingleChargesEarned(server, role);
    Value earned = Value::Array();
    Value taken = Value::Array();
    const size_t tiers = ActivityEntries(ActivityOwnConfig(server, kSingle)).size();
    for (int k = 1; k <= static_cast<int>(tiers); ++k) {
      earned.Push(Value::Object({{"index", claims[k]}}));
      taken.Push(Value::Object({{"times", pages.single_taken[k]}}));
    }
    return Value::Object({{"lingqu_times", earned}, {"sign_times", taken}});
  });
  OnActivityOperation(server, kSingle, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    const int k = request.activity_index;
    const Value tier = k >= 1 ? ActivityOwnConfig(server, kSingle)[static_cast<size_t>(k - 1)] : Value();
    if (!tier.IsObject() || pages.single_taken[k] >= SingleChargesEarned(server, role)[k]) {
      return RefuseActivity(role, kSingle, k, "no single charge to claim");
    }
    ++pages.single_taken[k];
    GrantActivity(server, role, kSingle, k, tier["award"]);
  });
}

// The client counts the claims made as `lingqu_num_52` - 1.
void InstallConsumeCount(GameServer& server) {
  OnActivityRecord(server, kConsumeCount, [&server](Role& role) {
    return Value::Object({{"mine_num", Spent(server, role, kConsumeCount)},
                          {"lingqu_num_52", role.State<ChargeDayPages>().consume_claims + 1}});
  });
  OnActivityOperation(server, kConsumeCount, [&server](Role& role, const CSSendActivityBrillantReq&) {
    const Value config = ActivityOwnConfig(server, kConsumeCount);
    const int64_t money = config["money"].AsInt64();
    int& claims = role.State<ChargeDayPages>().consume_claims;
    if (money <= 0 || Spent(server, role, kConsumeCount) - claims * money < money)
      return RefuseActivity(role, kConsumeCount, 1, "too little spent");
    ++claims;
    GrantActivity(server, role, kConsumeCount, 1, config["award"]);
  });
}

void InstallProgress(GameServer& server) {
  OnActivityRecord(server, kProgress, [](Role& role) {
    return Value::Object({{"charge_total", role.State<SCChargeInfoData>().charge_gold_sum},
                          {"cur_grade", role.State<ChargeDayPages>().progress_grade}});
  });
  OnActivityOperation(server, kProgress, [&server](Role& role, const CSSendActivityBrillantReq&) {
    int& grade = role.State<ChargeDayPages>().progress_grade;
    const Value level = ActivityOwnConfig(server, kProgress)["ChargeLevels"][static_cast<size_t>(grade - 1)];
    if (!level.IsObject() || role.State<SCChargeInfoData>().charge_gold_sum < level["paymoney"].AsInt64()) {
      return RefuseActivity(role, kProgress, 0, "the grade is not reached");
    }
    ++grade;
    GrantActivity(server, role, kProgress, 0, level["award"]);
  });
}

void InstallBags(GameServer& server) {
  OnActivityRecord(server, kBags, [&server](Role& role) {
    CountToday(server, role);
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    return Value::Object({{"charge_days", pages.charge_days}, {"sign", Word(pages.words[kBags])}});
  });
  OnActivityOperation(server, kBags, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    const int k = request.activity_index;
    const Value bag = k >= 1 ? ActivityOwnConfig(server, kBags)["ChargeLevels"][static_cast<size_t>(k - 1)] : Value();
    if (!bag.IsObject() || pages.charge_days < bag["payday"].AsInt() || Has(pages.words[kBags], k)) {
      return RefuseActivity(role, kBags, k, "the bag is not to open");
    }
    Set(pages.words[kBags], k);
    GrantActivity(server, role, kBags, k, bag["award"]);
  });
}

// A grade's day j is bit j of its word and the free reward bit 0; today's charge of grade g is bit g - 1.
void InstallThreeGrades(GameServer& server) {
  OnActivityRecord(server, kThree, [&server](Role& role) {
    CountToday(server, role);
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    Value grades = Value::Array();
    uint32_t today = 0;
    const size_t count = ActivityEntries(ActivityOwnConfig(server, kThree)).size();
    for (int g = 1; g <= static_cast<int>(count); ++g) {
      grades.Push(Value::Object({{"charge_day", pages.days[kThree][g]}, {"sign", Word(pages.tier_words[kThree][g])}}));
      if (pages.counted_today[kThree].contains(g)) Set(today, g);
    }
    return Value::Object({{"charge_grad_list", grades}, {"cur_day", Word(today)}});
  });
  OnActivityOperation(server, kThree, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    const int g = request.activity_index;
    const int day = request.act_tag;
    const Value grade = g >= 1 ? ActivityOwnConfig(server, kThree)[static_cast<size_t>(g - 1)] : Value();
    const int days = pages.days[kThree][g];
    uint32_t& word = pages.tier_words[kThree][g];
    const bool reached = day == 0 ? days >= 3 : day <= days;
    if (!grade.IsObject() || !reached || ((word >> day) & 1) != 0 || day < 0 || day > 3) {
      return RefuseActivity(role, kThree, g, "the day reward is not to claim");
    }
    word |= 1u << day;
    GrantActivity(server, role, kThree, g,
                  day == 0 ? grade["freeAward"] : grade["award"][static_cast<size_t>(day - 1)]);
  });
}

void InstallMultiDay(GameServer& server, int act_id) {
  OnActivityRecord(server, act_id, [&server, act_id](Role& role) {
    CountToday(server, role);
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    Value groups = Value::Array();
    const size_t count = ActivityEntries(ActivityOwnConfig(server, act_id)).size();
    for (int g = 1; g <= static_cast<int>(count); ++g) {
      groups.Push(
          Value::Object({{"day_num", pages.days[act_id][g]}, {"sign", FlagArray(pages.tier_words[act_id][g])}}));
    }
    return Value::Object({{"hhlc_data", groups}});
  });
  OnActivityOperation(server, act_id, [&server, act_id](Role& role, const CSSendActivityBrillantReq& request) {
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    const int g = request.activity_index;
    const int j = request.act_tag;
    const Value group = g >= 1 ? ActivityOwnConfig(server, act_id)[static_cast<size_t>(g - 1)] : Value();
    const Value grade = j >= 1 && group.IsObject() ? group["grade"][static_cast<size_t>(j - 1)] : Value();
    uint32_t& word = pages.tier_words[act_id][g];
    if (!grade.IsObject() || pages.days[act_id][g] < grade["adddays"].AsInt() || Has(word, j)) {
      return RefuseActivity(role, act_id, g, "the grade is not to claim");
    }
    Set(word, j);
    GrantActivity(server, role, act_id, g, grade["awards"]);
  });
}

// The names of the players who took the free first charge, newest last; the cast takes it by "@bot NAME firstcharge".
struct FreeChargeClaimants {
  std::vector<std::string> names;
};

}  // namespace

void InstallActChargeDayPages(GameServer& server) {
  InstallConsumeTiers(server);
  InstallConsecutive(server, kDays32);
  InstallConsecutive(server, kDays42);
  InstallSingleCharge(server);
  InstallConsumeCount(server);
  InstallProgress(server);
  InstallBags(server);
  InstallThreeGrades(server);
  for (const int act_id : kMultiDay) InstallMultiDay(server, act_id);
  // Consumption given back leaves the count as though it had not been spent, not as though a new day began.
  OnConsumed(server, [](Role& role, int64_t gold) {
    if (gold >= 0) return;
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    const int64_t counted = std::min(-gold, pages.spent_today_seen);
    pages.spent = std::max<int64_t>(pages.spent - counted, 0);
    pages.spent_today_seen -= counted;
  });
  OnActivityRecord(server, kFreeCharge, [&server](Role&) {
    std::string text;
    for (const std::string& name : server.State<FreeChargeClaimants>().names) text += name + ";";
    return Value::Object({{"sz_play_name", text}});
  });
  AddBotAction(server, "firstcharge", [&server](Role& bot, Role& player, const GmArgs&) {
    server.State<FreeChargeClaimants>().names.push_back(bot.name);
    SendActivityRecord(server, player, kFreeCharge);
  });
  OnCharged(server, [&server](Role& role) { CountToday(server, role); });
  OnNewDay(server, [](Role& role) {
    ChargeDayPages& pages = role.State<ChargeDayPages>();
    pages.today.clear();
    pages.counted_today.clear();
    pages.charged_today = false;
  });
}

}  // namespace tavo::sandbox
