// The wheel pages on the sandbox: the one draw rule that every wheel uses, the lucky gift wheel (act 25, draws from
// GM lines and a shop of six slots dealt again after its period or for yuanbao), the consumption wheel (act 27, turns
// for what is spent today, up to a cap), the super-value wheel (act 78, points a draw), the gold multiple wheel (act
// 38, a draw for each grade the charge unlocks, paying the multiple of its cost), the task-score wheel (act 102,
// each prize once, at the cost of the lowest not yet won), the explore wheel (act 85, unlocked by the treasure hunts
// of the role's record made within its period, in cycles of twelve), the lucky draw (act 45, a draw for
// every step spent), the charge wheel (act 54, a draw for every step charged up to its most) and the score wheel (act
// 57, score from what its tasks gave, each draw dearer and never the same prize twice), with GM lines that set a
// wheel's score and its draws. The records are the server's, and a scripted player draws on a wheel by GM line.
#include "sandbox/act_wheel_draw.h"

#include <bit>
#include <limits>
#include <map>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/activity_points.h"
#include "sandbox/boss_kills.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"
#include "sandbox/scripted.h"
#include "sandbox/treasure_hunts.h"

namespace tavo::sandbox {

namespace {
// role.State<WheelSlots>()
struct WheelSlots {
  std::map<int, int> last;
};
}  // namespace

int WheelLastSlot(Role& role, int act_id) {
  const auto& last = role.State<WheelSlots>().last;
  const auto found = last.find(act_id);
  return found == last.end() ? 0 : found->second;
}

void RefuseDraw(Role& role, int act_id, std::string_view why) {
  Log("[sandbox] activity {}: {}", act_id, why);
  SendActivityResult(role, act_id, 1, 0);
}

std::optional<Award> WheelAwardAt(const Value& list, int index) {
  if (index < 1) return std::nullopt;
  const Value& entry = list[static_cast<size_t>(index - 1)];
  const Value& awards = entry.Has("awards") ? entry["awards"] : entry;
  const Value& row = awards.Has("type") ? awards : awards[size_t{0}];
  if (!row.IsObject()) return std::nullopt;
  const std::vector<Award> award = ActivityAwards(Value::Array({row}));
  return award.empty() ? std::nullopt : std::optional(award.front());
}

int DrawWheel(GameServer& server, Role& role, const WheelDrawRule& rule) {
  if (rule.gate) {
    if (const auto why = rule.gate()) return RefuseDraw(role, rule.act_id, *why), 0;
  }
  std::vector<int> slots;
  for (int slot = 1; slot <= rule.pool; ++slot) {
    if (!rule.unwon_only || !rule.won || !(*rule.won & (1u << (slot - 1)))) slots.push_back(slot);
  }
  if (slots.empty()) return RefuseDraw(role, rule.act_id, "every prize is won"), 0;
  if (!rule.cost.empty() && !TakeConsumes(role, rule.cost))
    return RefuseDraw(role, rule.act_id, "the cost is short"), 0;
  const int slot = slots[static_cast<size_t>(Random::Int(0, static_cast<int>(slots.size()) - 1))];
  if (rule.won && slot <= 32) *rule.won |= 1u << (slot - 1);
  role.State<WheelSlots>().last[rule.act_id] = slot;
  if (rule.record) {
    if (!rule.record->empty()) *rule.record += ";";
    *rule.record += role.name + "#" + (rule.record_fields ? rule.record_fields(slot) : std::to_string(slot));
  }
  if (rule.prize) {
    if (const std::optional<Award> award = rule.prize(slot)) GiveAwards(server, role, std::span(&*award, 1));
  }
  SendActivityResult(role, rule.act_id, 0, rule.answer_index.value_or(slot), rule.fields ? rule.fields(slot) : Value());
  return slot;
}

namespace {

constexpr int kSpendWheel = 27;
constexpr int kSpendSlots = 14;
constexpr int kLuckyDraw = 45;
constexpr int kSuperValue = 78;
constexpr int kSuperValueSlots = 8;
constexpr int64_t kSuperValuePoints = 100;
constexpr int kTaskWheel = 102;
constexpr int kTaskSlots = 8;
constexpr int kExploreWheel = 85;
constexpr int kExploreSlots = 12;
constexpr int kLuckyGift = 25;
constexpr int kLuckyGifts = 8;
constexpr int kLuckyGiftBuysADay = 5;
constexpr int kGoldWheel = 38;
constexpr int kGoldSlots = 10;
constexpr int kChargeWheel = 54;
constexpr int kChargeSlots = 10;
constexpr int kScoreWheel = 57;
constexpr int kScoreSlots = 8;

// The records of the wheels that keep one name every player who drew, so they are the server's:
// server.State<WheelRecords>()
struct WheelRecords {
  std::string charge, super_value, gold, explore;
};

// role.State<WheelPages>()
struct WheelPages {
  int charge_draws = 0;
  std::optional<int64_t> charge_set;  // a GM line's charge total for the wheel, instead of the role's
  uint32_t score_won = 0;
  int64_t score_spent = 0;
  int64_t score_extra = 0;  // score given by GM lines
  int64_t spent_today = 0;  // the gold that the consumption wheel counts, raised by a GM line too; a new day clears it
  int spend_draws = 0;      // turns taken today
  int64_t lucky_spent = 0;  // the gold that the lucky draw counts, raised by a GM line too; it has no day
  int lucky_draws = 0;
  int64_t points = 0;      // the super-value wheel's, given by GM lines
  int gold_grade = 0;      // grades drawn on the gold wheel
  int64_t task_score = 0;  // the task-score wheel's given by GM lines, less what its draws cost
  uint32_t task_won = 0;
  int cycle = 1;
  int cycle_draws = 0;
  uint32_t explore_won = 0;
  int gift_draws = 0;           // the lucky gift wheel's, given by GM lines
  std::vector<int> shop_index;  // the goods dealt to each slot
  std::vector<int> shop_sign;
  int64_t flush_time = 0;
  int gift_buys = 0;
};

// Deals the lucky gift shop anew: six slots, each goods item of the configuration picked with the random source.
void DealLuckyShop(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kLuckyGift)["config"];
  WheelPages& pages = role.State<WheelPages>();
  const int goods = static_cast<int>(config["items"].Items().size());
  pages.shop_index.clear();
  for (int slot = 0; slot < 6 && goods > 0; ++slot) pages.shop_index.push_back(Random::Int(1, goods));
  pages.shop_sign.assign(pages.shop_index.size(), 0);
  pages.flush_time = server.UnixTime();
}

Value LuckyGiftRecord(GameServer& server, Role& role) {
  WheelPages& pages = role.State<WheelPages>();
  const int64_t period = ActivityConfig(server, kLuckyGift)["config"]["params"][size_t{0}].AsInt64();
  if (pages.shop_index.empty() || (period > 0 && server.UnixTime() >= pages.flush_time + period)) {
    DealLuckyShop(server, role);
  }
  Value index = Value::Array();
  Value sign = Value::Array();
  for (size_t i = 0; i < pages.shop_index.size(); ++i) {
    index.Push(Value(pages.shop_index[i]));
    sign.Push(Value(pages.shop_sign[i]));
  }
  return Value::Object({{"draw_num", pages.gift_draws},
                        {"buy_num", kLuckyGiftBuysADay - pages.gift_buys},
                        {"flush_time", pages.flush_time},
                        {"shop_index", index},
                        {"shop_sign", sign}});
}

// Index 2 draws, 1 buys slot `tag`, 0 deals the shop again for `params[3]` yuanbao.
void OperateLuckyGift(GameServer& server, Role& role, const CSSendActivityBrillantReq& request) {
  const Value config = ActivityConfig(server, kLuckyGift)["config"];
  WheelPages& pages = role.State<WheelPages>();
  if (request.activity_index == 2) {
    // The answer names the draw (2); the gift is in the fields.
    WheelDrawRule rule{.act_id = kLuckyGift, .pool = kLuckyGifts, .answer_index = 2};
    rule.gate = [&]() -> std::optional<std::string> {
      if (pages.gift_draws <= 0) return "no draw is left";
      return std::nullopt;
    };
    rule.prize = [&](int slot) { return WheelAwardAt(config["gifts"], slot); };
    rule.fields = [](int slot) { return Value::Object({{"prize_index1", slot}, {"prize_index2", slot}}); };
    if (DrawWheel(server, role, rule) > 0) --pages.gift_draws;
    return;
  }
  if (request.activity_index == 0) {
    const Consume price{.type = tagAwardType::qatYuanbao, .id = 0, .count = config["params"][2].AsInt64()};
    if (!TakeConsumes(role, std::span(&price, 1))) return RefuseDraw(role, kLuckyGift, "not enough yuanbao");
    DealLuckyShop(server, role);
    return SendActivityResult(role, kLuckyGift, 0, 0);
  }
  const size_t slot = static_cast<size_t>(request.act_tag - 1);
  if (request.act_tag < 1 || slot >= pages.shop_index.size() || pages.shop_sign[slot] != 0) {
    return RefuseDraw(role, kLuckyGift, "no goods to buy there");
  }
  if (pages.gift_buys >= kLuckyGiftBuysADay) return RefuseDraw(role, kLuckyGift, "no purchase is left today");
  const Value& goods = config["items"][static_cast<size_t>(pages.shop_index[slot] - 1)];
  const Consume price{.type = tagAwardType::qatYuanbao, .id = 0, .count = goods["money"].AsInt64()};
  if (!TakeConsumes(role, std::span(&price, 1))) return RefuseDraw(role, kLuckyGift, "not enough yuanbao");
  pages.shop_sign[slot] = 1;
  ++pages.gift_buys;
  const std::vector<Award> awards = ActivityAwards(goods["award"]);
  GiveAwards(server, role, awards);
  SendActivityResult(role, kLuckyGift, 0, 1);
}

// The lowest prize not yet won sets the cost; every prize won leaves none.
std::optional<int64_t> TaskCost(const Value& pool, uint32_t won) {
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    if (!(won & (1u << (slot - 1)))) return pool[static_cast<size_t>(slot - 1)]["cost_score"].AsInt64();
  }
  return std::nullopt;
}

// The task-score wheel's score: what each of its tasks gives once the day's activity task that it names is done its
// number of times, beside the score of GM lines and less what the draws cost.
int64_t TaskWheelScore(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kTaskWheel)["config"];
  int64_t earned = 0;
  for (const Value& task : config["tasks"].Items()) {
    if (ActivityTaskTimes(role, task["task_id"].AsInt() + 1) >= task["max_tms"].AsInt()) {
      earned += task["add_score"].AsInt64();
    }
  }
  return earned + role.State<WheelPages>().task_score;
}

void DrawTaskWheel(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kTaskWheel)["config"];
  WheelPages& pages = role.State<WheelPages>();
  const std::optional<int64_t> cost = TaskCost(config["award_pool"], pages.task_won);
  WheelDrawRule rule{.act_id = kTaskWheel, .pool = kTaskSlots, .won = &pages.task_won, .unwon_only = true};
  rule.gate = [&]() -> std::optional<std::string> {
    if (!cost || *cost > TaskWheelScore(server, role)) return "the score is short";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["award_pool"], slot); };
  if (DrawWheel(server, role, rule) > 0) pages.task_score -= *cost;
}

// Draw n of a cycle needs `cost_dmkj_tms` hunts in all; a cycle whose twelve prizes are won gives way to the next.
void DrawExplore(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kExploreWheel)["config"];
  WheelPages& pages = role.State<WheelPages>();
  const Value& cycle = config["award_pool"][static_cast<size_t>(pages.cycle - 1)];
  const Value& entry = cycle[static_cast<size_t>(pages.cycle_draws)];
  WheelDrawRule rule{.act_id = kExploreWheel,
                     .pool = kExploreSlots,
                     .won = &pages.explore_won,
                     .unwon_only = true,
                     .record = &server.State<WheelRecords>().explore};
  const int64_t hunts = HuntsOfThePeriod(server, role, kExploreWheel);
  rule.gate = [&]() -> std::optional<std::string> {
    if (!entry.IsObject() || entry["cost_dmkj_tms"].AsInt64() > hunts) return "more hunts are needed";
    return std::nullopt;
  };
  rule.record_fields = [&](int slot) { return std::to_string(pages.cycle) + "#" + std::to_string(slot); };
  rule.prize = [&](int slot) { return WheelAwardAt(cycle, slot); };
  if (DrawWheel(server, role, rule) == 0) return;
  if (++pages.cycle_draws >= kExploreSlots && pages.cycle < static_cast<int>(config["award_pool"].Items().size())) {
    ++pages.cycle;
    pages.cycle_draws = 0;
    pages.explore_won = 0;
  }
}

void DrawSuperValue(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kSuperValue)["config"];
  WheelPages& pages = role.State<WheelPages>();
  WheelDrawRule rule{
      .act_id = kSuperValue, .pool = kSuperValueSlots, .record = &server.State<WheelRecords>().super_value};
  rule.gate = [&]() -> std::optional<std::string> {
    if (pages.points < kSuperValuePoints) return "the points are short";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["proTable"], slot); };
  rule.record_fields = [&](int slot) {
    const std::optional<Award> award = WheelAwardAt(config["proTable"], slot);
    return (award ? AwardName(server, *award) : std::string()) + "#0";
  };
  if (DrawWheel(server, role, rule) > 0) pages.points -= kSuperValuePoints;
}

// Grade g is unlocked once the charge reaches its `paymoney`; each unlocked grade draws once, for its `consume` in
// yuanbao, and pays that many times the multiple won.
int GoldUnlocked(GameServer& server, Role& role) {
  int unlocked = 0;
  const int64_t charged = role.State<SCChargeInfoData>().charge_gold_sum;
  const Value grades = ActivityConfig(server, kGoldWheel)["config"];
  for (const Value& grade : grades.Items()) {
    if (grade["paymoney"].AsInt64() > charged) break;
    ++unlocked;
  }
  return unlocked;
}

void DrawGold(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kGoldWheel)["config"];
  WheelPages& pages = role.State<WheelPages>();
  const Value& grade = config[static_cast<size_t>(pages.gold_grade)];
  const int64_t cost = grade["consume"].AsInt64();
  WheelDrawRule rule{.act_id = kGoldWheel,
                     .pool = kGoldSlots,
                     .cost = {Consume{.type = tagAwardType::qatYuanbao, .id = 0, .count = cost}},
                     .record = &server.State<WheelRecords>().gold};
  rule.gate = [&]() -> std::optional<std::string> {
    if (GoldUnlocked(server, role) <= pages.gold_grade) return "no grade is unlocked";
    return std::nullopt;
  };
  const auto paid = [&](int slot) {
    return static_cast<int64_t>(static_cast<double>(cost) *
                                grade["proTable"][static_cast<size_t>(slot - 1)]["multiple"].AsDouble());
  };
  rule.prize = [&](int slot) -> std::optional<Award> {
    return Award{.type = tagAwardType::qatYuanbao, .count = paid(slot), .bind = 1};
  };
  rule.record_fields = [&](int slot) {
    return Format("%.14g", grade["proTable"][static_cast<size_t>(slot - 1)]["multiple"].AsDouble()) + "#" +
           std::to_string(paid(slot));
  };
  if (DrawWheel(server, role, rule) > 0) ++pages.gold_grade;
}

// The lucky draw: a draw for every `money` spent; the record tells how much more gives the next.
struct LuckyDraws {
  int64_t left = 0;
  int64_t more = 0;
};
LuckyDraws LuckyDrawsOf(GameServer& server, Role& role) {
  const int64_t per_draw = ActivityConfig(server, kLuckyDraw)["config"]["money"].AsInt64();
  const WheelPages& pages = role.State<WheelPages>();
  if (per_draw <= 0) return {};
  // The gold of the activity's period, the earlier days' with it.
  const int64_t spent = pages.lucky_spent + EarlierSpendingOfThePeriod(server, role, kLuckyDraw);
  return {std::max<int64_t>(spent / per_draw - pages.lucky_draws, 0), per_draw - spent % per_draw};
}

void DrawLucky(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kLuckyDraw)["config"];
  WheelPages& pages = role.State<WheelPages>();
  WheelDrawRule rule{.act_id = kLuckyDraw, .pool = static_cast<int>(config["award"].Items().size())};
  rule.gate = [&]() -> std::optional<std::string> {
    if (LuckyDrawsOf(server, role).left <= 0) return "no draw is left";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["award"], slot); };
  if (DrawWheel(server, role, rule) > 0) ++pages.lucky_draws;
}

// The consumption wheel: a turn for every `params[1]` spent today, at most `params[2]` a day.
struct SpendTurns {
  int64_t earned = 0;
  int64_t left = 0;
};
SpendTurns SpendTurnsOf(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kSpendWheel)["config"];
  const WheelPages& pages = role.State<WheelPages>();
  const int64_t per_turn = config["params"][size_t{0}].AsInt64();
  const int64_t earned = per_turn > 0 ? std::min(pages.spent_today / per_turn, config["params"][1].AsInt64()) : 0;
  return {earned, std::max<int64_t>(earned - pages.spend_draws, 0)};
}

void DrawSpendWheel(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kSpendWheel)["config"];
  WheelPages& pages = role.State<WheelPages>();
  WheelDrawRule rule{.act_id = kSpendWheel, .pool = kSpendSlots};
  rule.gate = [&]() -> std::optional<std::string> {
    if (SpendTurnsOf(server, role).left <= 0) return "no turn is left";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["award"], slot); };
  if (DrawWheel(server, role, rule) > 0) ++pages.spend_draws;
}

int64_t ChargeOf(Role& role) {
  const WheelPages& pages = role.State<WheelPages>();
  return pages.charge_set.value_or(role.State<SCChargeInfoData>().charge_gold_sum);
}

// Progress of every configured task, by type from 1: the day's charge, the gold consumed today, the day's activity
// points, the day's boss kills and those of bosses of the task's `condition` level and above, as the other pages
// count them; the rest nothing yet. Each gives its score a completion, up to its most.
Value ScoreTasks(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kScoreWheel)["config"];
  const SCChargeInfoData& sums = role.State<SCChargeInfoData>();
  Value rows = Value::Array();
  for (size_t i = 0; i < config["tasks"].Items().size(); ++i) {
    const Value& task = config["tasks"][i];
    const int64_t done = i == 0   ? sums.day_charge_gold_num
                         : i == 1 ? sums.day_consume_gold_num
                         : i == 2 ? ActivityPointsOfTheDay(server, role)
                         : i == 3 ? BossKillsToday(role)
                         : i == 4 ? BossKillsToday(role, static_cast<int>(task["condition"][size_t{0}].AsInt64()))
                                  : 0;
    const int64_t tarval = task["tarval"].AsInt64();
    const int64_t gained =
        tarval > 0 ? std::min(done / tarval * task["score"].AsInt64(), task["maxscore"].AsInt64()) : 0;
    rows.Push(Value::Array({Value(done), Value(gained)}));
  }
  return rows;
}

// The score is what the tasks gave, each no more than its most, and what GM lines gave, less what the draws cost.
int64_t ScoreOf(GameServer& server, Role& role) {
  const WheelPages& pages = role.State<WheelPages>();
  int64_t gained = 0;
  const Value tasks = ScoreTasks(server, role);
  for (const Value& task : tasks.Items()) gained += task[1].AsInt64();
  return gained + pages.score_extra - pages.score_spent;
}

void DrawChargeWheel(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kChargeWheel)["config"];
  WheelPages& pages = role.State<WheelPages>();
  const int64_t step = config["money"].AsInt64();
  const int64_t earned = step > 0 ? std::min(ChargeOf(role) / step, config["maxTime"].AsInt64()) : 0;
  WheelDrawRule rule{.act_id = kChargeWheel, .pool = kChargeSlots, .record = &server.State<WheelRecords>().charge};
  rule.gate = [&]() -> std::optional<std::string> {
    if (earned - pages.charge_draws <= 0) return "no draw is earned";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["award"], slot); };
  if (DrawWheel(server, role, rule) > 0) ++pages.charge_draws;
}

// The n-th draw costs entry n of `draw_cost`, 100 where it has none; a score equal to the cost pays for it.
void DrawScoreWheel(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kScoreWheel)["config"];
  WheelPages& pages = role.State<WheelPages>();
  const int next = std::popcount(pages.score_won & 0xffu) + 1;
  const Value& listed = config["draw_cost"][static_cast<size_t>(next - 1)];
  const int64_t cost = listed.IsNull() ? 100 : listed.AsInt64();
  WheelDrawRule rule{.act_id = kScoreWheel, .pool = kScoreSlots, .won = &pages.score_won, .unwon_only = true};
  rule.gate = [&]() -> std::optional<std::string> {
    if (cost > ScoreOf(server, role)) return "the score is short";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["draw_awards"], slot); };
  if (DrawWheel(server, role, rule) > 0) pages.score_spent += cost;
}

}  // namespace

void InstallActWheelPages(GameServer& server) {
  OnBossKilled(server, [&server](Role& role, const BossKill&) {
    if (ActivityOpen(server, kScoreWheel)) SendActivityRecord(server, role, kScoreWheel);
  });
  OnConsumed(server, [&server](Role& role, int64_t gold) {
    role.State<WheelPages>().spent_today += gold;
    role.State<WheelPages>().lucky_spent += gold;
    SendActivityRecord(server, role, kSpendWheel);
    SendActivityRecord(server, role, kLuckyDraw);
  });
  OnActivityRecord(server, kSpendWheel, [&server](Role& role) {
    const SpendTurns turns = SpendTurnsOf(server, role);
    return Value::Object(
        {{"consum_gold", role.State<WheelPages>().spent_today}, {"draw_num", turns.left}, {"all_num", turns.earned}});
  });
  OnActivityOperation(server, kSpendWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawSpendWheel(server, role); });
  // The consumption wheel counts today's spending and today's turns; the lucky draw keeps its own.
  OnNewDay(server, [](Role& role) {
    WheelPages& pages = role.State<WheelPages>();
    pages.spent_today = 0;
    pages.spend_draws = 0;
  });
  const WheelRecords& records = server.State<WheelRecords>();
  OnActivityRecord(server, kSuperValue, [&records](Role& role) {
    const WheelPages& pages = role.State<WheelPages>();
    return Value::Object({{"draw_integral", pages.points}, {"cz_draw_record", records.super_value}});
  });
  OnActivityOperation(server, kSuperValue,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawSuperValue(server, role); });
  OnActivityRecord(server, kTaskWheel, [&server](Role& role) {
    const WheelPages& pages = role.State<WheelPages>();
    return Value::Object({{"zphl_data", Value::Object({{"hl_score", TaskWheelScore(server, role)},
                                                       {"hl_sign", static_cast<int64_t>(pages.task_won)}})}});
  });
  OnActivityOperation(server, kTaskWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawTaskWheel(server, role); });
  OnActivityRecord(server, kExploreWheel, [&server, &records](Role& role) {
    const WheelPages& pages = role.State<WheelPages>();
    return Value::Object({{"tsmb_list", Value::Object({{"cound_time", pages.cycle},
                                                       {"luck_time", pages.cycle_draws},
                                                       {"xunbao_time", HuntsOfThePeriod(server, role, kExploreWheel)},
                                                       {"zj_sign", static_cast<int64_t>(pages.explore_won)},
                                                       {"record_list", records.explore}})}});
  });
  OnActivityOperation(server, kExploreWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawExplore(server, role); });
  OnActivityRecord(server, kLuckyGift, [&server](Role& role) { return LuckyGiftRecord(server, role); });
  OnActivityOperation(server, kLuckyGift, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    OperateLuckyGift(server, role, request);
  });
  OnActivityRecord(server, kGoldWheel, [&server, &records](Role& role) {
    const WheelPages& pages = role.State<WheelPages>();
    return Value::Object({{"cur_draw_grade", pages.gold_grade + 1},
                          {"cur_charge_money", role.State<SCChargeInfoData>().charge_gold_sum},
                          {"unlock_grade", GoldUnlocked(server, role) + 1},
                          {"gold_draw_record", records.gold}});
  });
  OnActivityOperation(server, kGoldWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawGold(server, role); });
  OnActivityRecord(server, kLuckyDraw, [&server](Role& role) {
    const LuckyDraws draws = LuckyDrawsOf(server, role);
    return Value::Object({{"lk_draw_num", draws.left}, {"mine_num", draws.more}});
  });
  OnActivityOperation(server, kLuckyDraw,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawLucky(server, role); });
  OnActivityRecord(server, kChargeWheel, [&records](Role& role) {
    const WheelPages& pages = role.State<WheelPages>();
    return Value::Object(
        {{"mine_num", ChargeOf(role)}, {"cz_draw_num", pages.charge_draws}, {"record_54", records.charge}});
  });
  OnActivityOperation(server, kChargeWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawChargeWheel(server, role); });
  OnActivityRecord(server, kScoreWheel, [&server](Role& role) {
    return Value::Object({{"mine_num", ScoreOf(server, role)},
                          {"sign", static_cast<int64_t>(role.State<WheelPages>().score_won)},
                          {"rank_list", ScoreTasks(server, role)}});
  });
  OnActivityOperation(server, kScoreWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawScoreWheel(server, role); });

  // Adds score to the score wheel and points to the super-value wheel; a negative number takes them away.
  server.Gm("wheelscore N", [&server](Role& role, const GmArgs& args) {
    role.State<WheelPages>().score_extra += args.Int(0);
    role.State<WheelPages>().points += args.Int(0);
    role.State<WheelPages>().task_score += args.Int(0);
    for (const int act_id : {kScoreWheel, kSuperValue, kTaskWheel}) SendActivityRecord(server, role, act_id);
  });
  // Sets the charge that the charge wheel counts, so that it has N draws on top of those made, and gives the lucky
  // gift wheel N draws more.
  server.Gm("wheeldraws N", [&server](Role& role, const GmArgs& args) {
    const int64_t step = std::max<int64_t>(ActivityConfig(server, kChargeWheel)["config"]["money"].AsInt64(), 1);
    WheelPages& pages = role.State<WheelPages>();
    pages.charge_set = (pages.charge_draws + std::max<int64_t>(args.Int(0), 0)) * step;
    pages.gift_draws += static_cast<int>(std::max<int64_t>(args.Int(0), 0));
    SendActivityRecord(server, role, kChargeWheel);
    SendActivityRecord(server, role, kLuckyGift);
  });
  // Counts N more spent today for the consumption wheel and the lucky draw.
  server.Gm("wheelspend N", [&server](Role& role, const GmArgs& args) {
    role.State<WheelPages>().spent_today += args.Int(0);
    role.State<WheelPages>().lucky_spent += args.Int(0);
    SendActivityRecord(server, role, kSpendWheel);
    SendActivityRecord(server, role, kLuckyDraw);
  });
  OnHunted(server, [&server](Role& role) {
    if (ActivityOpen(server, kExploreWheel)) SendActivityRecord(server, role, kExploreWheel);
  });
  // A scripted player draws once on a wheel that keeps a record, given what the draw takes, and the role hears of
  // the record.
  AddBotAction(server, "wheeldraw ACT", [&server](Role& bot, Role& player, const GmArgs& args) {
    WheelPages& pages = bot.State<WheelPages>();
    const int act_id = static_cast<int>(args.Int(0));
    if (act_id == kSuperValue) {
      pages.points += kSuperValuePoints;
      DrawSuperValue(server, bot);
    } else if (act_id == kExploreWheel) {
      CountHunts(server, bot, std::numeric_limits<int32_t>::max() - HuntsOfThePeriod(server, bot, kExploreWheel));
      DrawExplore(server, bot);
    } else if (act_id == kChargeWheel) {
      pages.charge_set = (pages.charge_draws + 1) * ActivityConfig(server, kChargeWheel)["config"]["money"].AsInt64();
      DrawChargeWheel(server, bot);
    } else if (act_id == kGoldWheel) {
      const Value grade = ActivityConfig(server, kGoldWheel)["config"][static_cast<size_t>(pages.gold_grade)];
      bot.State<SCChargeInfoData>().charge_gold_sum =
          std::max(bot.State<SCChargeInfoData>().charge_gold_sum, static_cast<int64_t>(grade["paymoney"].AsInt64()));
      const Award cost{.type = tagAwardType::qatYuanbao, .count = grade["consume"].AsInt64()};
      GiveAwards(server, bot, std::span(&cost, 1));
      DrawGold(server, bot);
    } else {
      return Log("[sandbox] activity {} keeps no wheel record", act_id);
    }
    SendActivityRecord(server, player, act_id);
  });
  // Forgets the wheels' draws, won prizes and records.
  server.Gm("wheelreset", [&server](Role& role, const GmArgs&) {
    role.State<WheelPages>() = {};
    server.State<WheelRecords>() = {};
    for (const int act_id :
         {kSpendWheel, kLuckyDraw, kChargeWheel, kScoreWheel, kSuperValue, kGoldWheel, kTaskWheel, kExploreWheel})
      SendActivityRecord(server, role, act_id);
  });
}

}  // namespace tavo::sandbox
