// The contest, ranking, tier and rebate pages: the daily top-up and consumption contests (acts 18 and 90), the charge
// and consumption rankings (acts 17, 11, 88 and 87), the cumulative tiers (acts 3, 13 and 29), the limited charge
// (act 91), the consecutive and cumulative rebates (acts 61 and 59), the super-value charge (act 16), the consumption
// rewards (act 89) and returns (act 94). The rankings place the role among the scripted players by the sums that
// they have charged and consumed, one record for every ranking, each at the best place whose amount he meets, so the
// places that nobody meets stay vacant; "@charge GOLD" and "@consume GOLD" move the role's own amounts.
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

constexpr int kLeiChong = 3;
constexpr int kChargeGift = 11;
constexpr int kLeiJi = 13;
constexpr int kSuperValue = 16;
constexpr int kChargeRank = 17;
constexpr int kTopup = 18;
constexpr int kConsumeTiers = 29;
constexpr int kChargeFanli = 59;
constexpr int kLianxuFanli = 61;
constexpr int kConsumeRank = 87;
constexpr int kConsumeGift = 88;
constexpr int kConsumeRewards = 89;
constexpr int kContend = 90;
constexpr int kLimitCharge = 91;
constexpr int kReturns = 94;

// role.State<ContestPages>()
struct ContestPages {
  int64_t consumed = 0;           // gold consumed since the sandbox counted
  std::map<int, uint64_t> words;  // claim words by act, in the act's own bit order
  std::map<int, uint64_t> today;  // the claim words that a new day clears
  std::map<int, bool> joined;     // participation rewards taken
  std::map<int, int> days;        // days on which grade g of act 61 (key g) or act 59's amount (key 0) was reached
  std::set<int> counted_today;
  std::set<int> seeded;  // the keys of `days` whose days before the first count are counted
};

bool HasBit(uint64_t word, int bit) { return bit >= 0 && bit < 64 && ((word >> bit) & 1) != 0; }

int64_t TodayCharge(Role& role) { return role.State<SCChargeInfoData>().day_charge_gold_num; }
int64_t TotalCharge(Role& role) { return role.State<SCChargeInfoData>().charge_gold_sum; }
int64_t TodayConsume(Role& role) { return role.State<SCChargeInfoData>().day_consume_gold_num; }
// The gold consumed over the activity's period: what the sandbox saw consumed, and the earlier days' that the period
// holds.
int64_t TotalConsume(GameServer& server, Role& role, int act_id) {
  return role.State<ContestPages>().consumed + EarlierSpendingOfThePeriod(server, role, act_id);
}
bool IsChargeAct(int act_id) { return act_id == kTopup || act_id == kChargeRank || act_id == kChargeGift; }

// The role's own amount in a contest or ranking.
int64_t OwnAmount(GameServer& server, int act_id, Role& role) {
  if (act_id == kTopup) return TodayCharge(role);
  if (act_id == kContend) return TodayConsume(role);
  return IsChargeAct(act_id) ? TotalCharge(role) : TotalConsume(server, role, act_id);
}

struct Ranked {
  std::string name;
  int64_t amount = 0;
  bool own = false;
  int place = 0;  // 1-based
};

// What a scripted player has in a contest or ranking: the same sums that every other ranking of the thing reads.
int64_t CastAmount(int act_id, Role& player) {
  const CastSums sums = CastSumsOf(player);
  if (act_id == kTopup) return sums.charged_today;
  if (act_id == kContend) return sums.consumed_today;
  return IsChargeAct(act_id) ? sums.charged : sums.consumed;
}

}  // namespace

// Best first, each player takes the best place below the one before him whose least amount he meets, so a place
// whose amount nobody meets stays vacant above those who meet a lower one; who meets no place left is unplaced.
std::vector<int> PlacesByAmount(const std::vector<int64_t>& least, const std::vector<int64_t>& amounts) {
  std::vector<int> placed;
  size_t next = 0;
  for (const int64_t amount : amounts) {
    while (next < least.size() && amount < least[next]) ++next;
    if (next >= least.size()) break;
    placed.push_back(static_cast<int>(++next));
  }
  placed.resize(amounts.size(), 0);
  return placed;
}

namespace {

// The scripted players and the role (once it has an amount) who hold a place, best first.
std::vector<Ranked> Standings(GameServer& server, Role& role, int act_id) {
  EnsureCast(server);
  std::vector<int64_t> least;
  for (const Value& place : ActivityEntries(ActivityOwnConfig(server, act_id)["rankings"]))
    least.push_back(place["count"].AsInt64());
  std::vector<Ranked> rows;
  for (Role* other : server.Roles()) {
    if (!IsScripted(*other)) continue;
    if (const int64_t amount = CastAmount(act_id, *other); amount > 0) rows.push_back({other->name, amount});
  }
  if (const int64_t own = OwnAmount(server, act_id, role); own > 0) rows.push_back({role.name, own, true});
  std::ranges::stable_sort(rows, std::greater{}, &Ranked::amount);
  std::vector<int64_t> amounts;
  for (const Ranked& row : rows) amounts.push_back(row.amount);
  const std::vector<int> placed = PlacesByAmount(least, amounts);
  for (size_t r = 0; r < rows.size(); ++r) rows[r].place = placed[r];
  std::erase_if(rows, [](const Ranked& row) { return row.place == 0; });
  return rows;
}

int OwnRank(const std::vector<Ranked>& rows) {
  const auto own = std::ranges::find(rows, true, &Ranked::own);
  return own == rows.end() ? 0 : own->place;
}

// The records by place: entry p - 1 holds place p, a vacant place above a held one is null.
Value ByPlace(const std::vector<Ranked>& rows, const auto& record) {
  Value list = Value::Array();
  for (const Ranked& row : rows) {
    while (std::ssize(list.Items()) < row.place - 1) list.Push(Value());
    list.Push(record(row));
  }
  return list;
}

// --- The daily contests

Value ContestRecord(GameServer& server, Role& role, int act_id) {
  const std::vector<Ranked> rows = Standings(server, role, act_id);
  const Value ranking = ByPlace(rows, [](const Ranked& row) {
    return Value::Object(
        {{"rank_num", static_cast<int64_t>(row.place)}, {"role_name", row.name}, {"rank_count", row.amount}});
  });
  const auto word = static_cast<int64_t>(role.State<ContestPages>().today[act_id]);
  if (act_id == kTopup) {
    return Value::Object({{"topupRank_data", ranking},
                          {"todayRank_num", OwnRank(rows)},
                          {"Topup_value", TodayCharge(role)},
                          {"Topup_tag", word}});
  }
  return Value::Object({{"ranking_data", ranking},
                        {"ranktoday_num", OwnRank(rows)},
                        {"today_value", TodayConsume(role)},
                        {"get_tag", word}});
}

// A personal reward's flag is bit `grade`.
void ClaimContest(GameServer& server, Role& role, int act_id, int grade) {
  const std::vector<Value> rows = ActivityEntries(ActivityOwnConfig(server, act_id)["join_award"]);
  uint64_t& word = role.State<ContestPages>().today[act_id];
  if (grade < 1 || grade > std::ssize(rows) || grade >= 64)
    return RefuseActivity(role, act_id, grade, "no such reward");
  const Value& row = rows[static_cast<size_t>(grade - 1)];
  if (HasBit(word, grade)) return RefuseActivity(role, act_id, grade, "reward taken");
  if (row["count"].AsInt64() > OwnAmount(server, act_id, role))
    return RefuseActivity(role, act_id, grade, "amount not reached");
  word |= uint64_t{1} << grade;
  GrantActivity(server, role, act_id, grade, row["award"]);
}

// --- The rankings

Value RankRecord(GameServer& server, Role& role, int act_id) {
  const std::vector<Ranked> rows = Standings(server, role, act_id);
  const Value list = ByPlace(rows, [](const Ranked& row) {
    return Value::Array({static_cast<int64_t>(row.place), row.name, row.amount});
  });
  return Value::Object({{"rank_list", list},
                        {"mine_num", OwnAmount(server, act_id, role)},
                        {"mine_rank", OwnRank(rows)},
                        {"is_lingqu", role.State<ContestPages>().joined[act_id] ? 1 : 0}});
}

void ClaimJoin(GameServer& server, Role& role, int act_id) {
  const Value join = ActivityOwnConfig(server, act_id)["join_award"];
  bool& joined = role.State<ContestPages>().joined[act_id];
  if (!join.IsObject() || join["count"].AsInt64() <= 0)
    return RefuseActivity(role, act_id, 0, "no participation reward");
  if (joined) return RefuseActivity(role, act_id, 0, "participation reward taken");
  if (OwnAmount(server, act_id, role) < join["count"].AsInt64())
    return RefuseActivity(role, act_id, 0, "amount not reached");
  joined = true;
  GrantActivity(server, role, act_id, 0, join["award"]);
}

// --- The tier lists: tier i at bit i - 1, reached by a running total

int64_t TierTotal(GameServer& server, int act_id, Role& role) {
  if (act_id == kLeiChong) return TodayCharge(role);
  if (act_id == kLeiJi || act_id == kLimitCharge) return TotalCharge(role);
  return TotalConsume(server, role, act_id);
}

int64_t TierNeed(int act_id, const Value& tier) {
  if (act_id == kLimitCharge) return tier["paymoney"].AsInt64();
  if (act_id == kConsumeRewards) return tier["numbers"].AsInt64();
  return tier.Has("money") ? tier["money"].AsInt64() : tier["numbers"].AsInt64();
}

Value TierRecord(GameServer& server, int act_id, Role& role) {
  const auto word = static_cast<int64_t>(role.State<ContestPages>().words[act_id]);
  const int64_t total = TierTotal(server, act_id, role);
  switch (act_id) {
    case kLeiChong: return Value::Object({{"sign", word}, {"mine_num", 0}});
    case kLeiJi: return Value::Object({{"sign", word}, {"all_charge", total}});
    case kLimitCharge: return Value::Object({{"sign", word}, {"charge_money", total}});
    // Threshold i of the consumption rewards stands at bit i.
    case kConsumeRewards: return Value::Object({{"act_pay_tag", word << 1}, {"act_pay_num", total}});
    default: return Value::Object({{"sign", word}, {"consum_gold", total}});
  }
}

void ClaimTier(GameServer& server, Role& role, int act_id, int index) {
  const std::vector<Value> tiers = ActivityEntries(ActivityOwnConfig(server, act_id));
  uint64_t& word = role.State<ContestPages>().words[act_id];
  if (index < 1 || index > std::ssize(tiers) || index > 63) return RefuseActivity(role, act_id, index, "no such tier");
  const Value& tier = tiers[static_cast<size_t>(index - 1)];
  if (HasBit(word, index - 1)) return RefuseActivity(role, act_id, index, "tier taken");
  if (TierNeed(act_id, tier) > TierTotal(server, act_id, role))
    return RefuseActivity(role, act_id, index, "tier not reached");
  word |= uint64_t{1} << (index - 1);
  GrantActivity(server, role, act_id, index, act_id == kConsumeRewards ? tier["awards"] : tier["award"]);
}

// --- The rebates

// After each charge: a day counts for a grade of act 61, and for act 59's amount, once its charge is reached; at a
// key's first count, so do the earlier days of the charge record that lie within the activity's period.
void CountDays(GameServer& server, Role& role) {
  ContestPages& pages = role.State<ContestPages>();
  const int64_t today = TodayCharge(role);
  const auto count = [&](int key, int64_t need) {
    if (pages.seeded.insert(key).second)
      pages.days[key] += EarlierChargeDays(server, role, key == 0 ? kChargeFanli : kLianxuFanli, need);
    if (today < need || pages.counted_today.contains(key)) return;
    pages.counted_today.insert(key);
    ++pages.days[key];
  };
  if (ActivityOpen(server, kLianxuFanli)) {
    int g = 0;
    for (const Value& grade : ActivityEntries(ActivityOwnConfig(server, kLianxuFanli)))
      count(++g, grade["paymoney"].AsInt64());
  }
  if (ActivityOpen(server, kChargeFanli)) count(0, ActivityOwnConfig(server, kChargeFanli)["pay"].AsInt64());
}

Value LianxuRecord(GameServer& server, Role& role) {
  ContestPages& pages = role.State<ContestPages>();
  Value list = Value::Array();
  const size_t grades = ActivityEntries(ActivityOwnConfig(server, kLianxuFanli)).size();
  for (size_t g = 1; g <= grades; ++g) {
    const int key = static_cast<int>(g);
    list.Push(Value::Object(
        {{"charge_day", pages.days[key]}, {"sign", static_cast<int64_t>(pages.words[kLianxuFanli * 100 + key])}}));
  }
  return Value::Object({{"fanli_list", list}});
}

// Day j of grade g at bit j of the grade's word, the free rebate at bit 0; the rebate is gold.
void ClaimLianxu(GameServer& server, Role& role, int g, int day) {
  const std::vector<Value> grades = ActivityEntries(ActivityOwnConfig(server, kLianxuFanli));
  if (g < 1 || g > std::ssize(grades)) return RefuseActivity(role, kLianxuFanli, g, "no such grade");
  const Value& grade = grades[static_cast<size_t>(g - 1)];
  const std::vector<Value> rebates = ActivityEntries(grade["award"]);
  ContestPages& pages = role.State<ContestPages>();
  uint64_t& word = pages.words[kLianxuFanli * 100 + g];
  if (day < 0 || day > std::ssize(rebates) || day > 62) return RefuseActivity(role, kLianxuFanli, g, "no such day");
  const int need = day == 0 ? grade["freeAwardDay"].AsInt() : day;
  if (HasBit(word, day)) return RefuseActivity(role, kLianxuFanli, g, "rebate taken");
  if (pages.days[g] < need) return RefuseActivity(role, kLianxuFanli, g, "days not reached");
  word |= uint64_t{1} << day;
  role.Add(OBJ_ATTR::ACTOR_BIND_GOLD,
           day == 0 ? grade["freeAward"].AsInt64() : rebates[static_cast<size_t>(day - 1)].AsInt64());
  SendActivityResult(role, kLianxuFanli, 0, g);
}

Value ChargeFanliRecord(Role& role) {
  ContestPages& pages = role.State<ContestPages>();
  return Value::Object({{"charge_grade", TodayCharge(role)},
                        {"charge_day", pages.days[0]},
                        {"charge_count", static_cast<int64_t>(pages.words[kChargeFanli])}});
}

// Tier k is the next to take: bit k - 1 is the lowest clear one.
void ClaimChargeFanli(GameServer& server, Role& role, int k) {
  const Value config = ActivityOwnConfig(server, kChargeFanli);
  const std::vector<Value> tiers = ActivityEntries(config["listTbl"]);
  ContestPages& pages = role.State<ContestPages>();
  uint64_t& word = pages.words[kChargeFanli];
  int next = 1;
  while (next <= 63 && HasBit(word, next - 1)) ++next;
  if (k != next || k > std::ssize(tiers)) return RefuseActivity(role, kChargeFanli, k, "not the next tier");
  const Value& tier = tiers[static_cast<size_t>(k - 1)];
  if (pages.days[0] < tier["keepday"].AsInt() || TodayCharge(role) < config["pay"].AsInt64()) {
    return RefuseActivity(role, kChargeFanli, k, "tier not reached");
  }
  word |= uint64_t{1} << (k - 1);
  GrantActivity(server, role, kChargeFanli, k, tier["award"]);
}

Value SuperValueRecord(Role& role) {
  ContestPages& pages = role.State<ContestPages>();
  return Value::Object(
      {{"act_71_info", Value::Object({{"cur_day_charge", TodayCharge(role)},
                                      {"everyday_sign", static_cast<int64_t>(pages.today[kSuperValue])},
                                      {"cumulative_charge", TotalCharge(role)},
                                      {"cumulative_sign", static_cast<int64_t>(pages.words[kSuperValue])}})}});
}

// Kind 1 is a daily tier, kind 2 a cumulative one; tier i at bit i - 1 of its word.
void ClaimSuperValue(GameServer& server, Role& role, int kind, int i) {
  const bool daily = kind == 1;
  const std::vector<Value> tiers =
      ActivityEntries(ActivityOwnConfig(server, kSuperValue)[daily ? "everyday" : "manyday"]);
  ContestPages& pages = role.State<ContestPages>();
  uint64_t& word = daily ? pages.today[kSuperValue] : pages.words[kSuperValue];
  if ((kind != 1 && kind != 2) || i < 1 || i > std::ssize(tiers) || i > 63) {
    return RefuseActivity(role, kSuperValue, kind, "no such tier");
  }
  const Value& tier = tiers[static_cast<size_t>(i - 1)];
  if (HasBit(word, i - 1)) return RefuseActivity(role, kSuperValue, kind, "tier taken");
  if (tier["paymoney"].AsInt64() > (daily ? TodayCharge(role) : TotalCharge(role))) {
    return RefuseActivity(role, kSuperValue, kind, "tier not reached");
  }
  word |= uint64_t{1} << (i - 1);
  GrantActivity(server, role, kSuperValue, kind, tier["award"]);
}

void Resend(GameServer& server, Role& role, std::initializer_list<int> acts) {
  for (const int act_id : acts) {
    if (ActivityOpen(server, act_id)) SendActivityRecord(server, role, act_id);
  }
}

}  // namespace

void InstallActContestPages(GameServer& server) {
  for (const int act_id : {kTopup, kContend}) {
    OnActivityRecord(server, act_id, [&server, act_id](Role& role) { return ContestRecord(server, role, act_id); });
    OnActivityOperation(server, act_id, [&server, act_id](Role& role, const CSSendActivityBrillantReq& request) {
      ClaimContest(server, role, act_id, request.activity_index);
    });
  }
  for (const int act_id : {kChargeRank, kChargeGift, kConsumeGift, kConsumeRank}) {
    OnActivityRecord(server, act_id, [&server, act_id](Role& role) { return RankRecord(server, role, act_id); });
    OnActivityOperation(server, act_id, [&server, act_id](Role& role, const CSSendActivityBrillantReq&) {
      ClaimJoin(server, role, act_id);
    });
  }
  for (const int act_id : {kLeiChong, kLeiJi, kConsumeTiers, kLimitCharge, kConsumeRewards}) {
    OnActivityRecord(server, act_id, [&server, act_id](Role& role) { return TierRecord(server, act_id, role); });
    OnActivityOperation(server, act_id, [&server, act_id](Role& role, const CSSendActivityBrillantReq& request) {
      ClaimTier(server, role, act_id, request.activity_index);
    });
  }
  // A day whose charge was reached before the activity opened counts as soon as the role looks.
  OnActivityRecord(server, kLianxuFanli, [&server](Role& role) {
    CountDays(server, role);
    return LianxuRecord(server, role);
  });
  OnActivityOperation(server, kLianxuFanli, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimLianxu(server, role, request.activity_index, request.act_tag);
  });
  OnActivityRecord(server, kChargeFanli, [&server](Role& role) {
    CountDays(server, role);
    return ChargeFanliRecord(role);
  });
  OnActivityOperation(server, kChargeFanli, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimChargeFanli(server, role, request.activity_index);
  });
  OnActivityRecord(server, kSuperValue, [](Role& role) { return SuperValueRecord(role); });
  OnActivityOperation(server, kSuperValue, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimSuperValue(server, role, request.activity_index, request.act_tag);
  });
  OnActivityRecord(server, kReturns, [&server](Role& role) {
    return Value::Object({{"gold_consume", TotalConsume(server, role, kReturns)}});
  });

  // A charge or a consumption moves the standings and totals at once.
  OnCharged(server, [&server](Role& role) {
    CountDays(server, role);
    Resend(
        server, role,
        {kTopup, kChargeRank, kChargeGift, kLeiChong, kLeiJi, kLimitCharge, kLianxuFanli, kChargeFanli, kSuperValue});
  });
  OnConsumed(server, [&server](Role& role, int64_t gold) {
    role.State<ContestPages>().consumed += gold;
    Resend(server, role, {kContend, kConsumeGift, kConsumeRank, kConsumeTiers, kConsumeRewards, kReturns});
  });
  OnNewDay(server, [](Role& role) {
    ContestPages& pages = role.State<ContestPages>();
    pages.today.clear();
    pages.counted_today.clear();
  });
}

}  // namespace tavo::sandbox
