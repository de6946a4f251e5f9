// The board activities' pages: the eggs (act 34), one smash for each charge threshold reached today; the
// firecrackers (act 39), small ones broken for items or gold, then the big ones for free, then a reset; the lucky bags
// (act 43), bought at a price, counting towards milestones; the treasure hunt (act 77), draws that raise a score with
// tiers to claim; the raw-stone appraisal (act 96), stones opened for free appraisals, items or gold, with boxes for
// the appraisals made. And two wheels drawn through the shared draw rule: the ticket wheel (act 101), for tickets of
// charge and consumption, and the rebate wheel (act 46), a draw for each step consumed; and the gold rotary table (act
// 33), drawn for tickets with a jackpot that each draw feeds. Prizes are picked with the seeded random source. GM lines
// set the hunt's score and the gold that the wheels count as consumed, and clear the boards.
#include <algorithm>
#include <map>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "config/award.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/act_wheel_draw.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr int kEggs = 34;
constexpr int kFirecrackers = 39;
constexpr int kLuckyBags = 43;
constexpr int kHunt = 77;
constexpr int kAppraisal = 96;
constexpr int kTicketWheel = 101;
// The ticket wheel's pool is fixed here, while the rebate wheel takes its pool from the length of
// its configured list.
constexpr int kTicketSlots = 8;
constexpr int kRebateWheel = 46;
constexpr int kGoldTable = 33;
// Both the table's operation and its record fall back to this value, so a role that has not used
// the table yet is shown the jackpot it will play for.
constexpr int64_t kJackpotAtStart = 10000;
constexpr int kEggCount = 12;
// Eggs 10, 11 and 12 draw from lists 1, 2 and 3 of `supereggaward`; eggs 1 to 9 draw from the list
// of the threshold they use up.
constexpr int kFirstSuperEgg = 10;
constexpr int kSmallCrackers = 9;
constexpr int kBigCrackers = 3;
constexpr int kStones = 8;

// role.State<BoardPages>()
struct BoardPages {
  // The length is the number of thresholds used up, so the next smash uses threshold size + 1. An
  // egg stands here at most once.
  std::vector<std::pair<int, std::pair<int, int>>> eggs;  // {egg, {prize, threshold}} in smash order
  // The position of the prize won, from 1, or 0 while the cracker is unbroken; `big` and `stones`
  // use 0 in the same way.
  std::vector<int> small = std::vector<int>(kSmallCrackers, 0);
  std::vector<int> big = std::vector<int>(kBigCrackers, 0);
  // Selects the price of the next small cracker; only the reset and the GM line boardreset set it
  // back to 0.
  int cracker_breaks = 0;
  int64_t bags_bought = 0;
  int64_t bag_claims = 0;  // milestone i at bit i - 1
  int64_t hunt_score = 0;
  int64_t hunt_claims = 0;  // tier t at bit t - 1
  std::string hunt_record;
  std::vector<int> stones = std::vector<int>(kStones, 0);
  int appraisals = 0;
  int free_appraisals = 1;
  double credited_at = -1;  // the server time up to which online time was counted into free appraisals
  // Unlike the other claim masks there is no shift by one: boxes are numbered from 1, so box 1 is
  // at bit 1 and bit 0 stays clear.
  int64_t box_claims = 0;   // box i at bit i
  std::string appraisal_record;
  // Also the measure of tickets used: nothing is deducted at a draw, the gate and the record
  // multiply this by the tickets of one draw.
  int ticket_draws = 0;
  int64_t ticket_consumed = 0;  // the gold consumed that the ticket wheel counts; a GM line sets it
  std::string ticket_record;
  int64_t rebate_consumed = 0;  // the gold consumed that the rebate wheel counts; a GM line sets it
  int rebate_draws = 0;
  std::map<int, int> rebate_wins;  // by slot
  std::string rebate_record;
  // Empty until the role's first operation at the gold table, which fills it with kJackpotAtStart.
  std::optional<int64_t> jackpot;
  int64_t gold_draws = 0;
  int64_t gold_claims = 0;  // reward i at bit i - 1
  std::string gold_record;
};

// Reads a configuration list by a position from 1. A position outside the list, such as a bad
// index from a request, gives a shared null value that callers recognise by IsObject, IsNull or a
// count of 0. The result refers into `list`, so the configuration must be kept in a local while it
// is used.
const Value& Entry(const Value& list, int k) {
  static const Value none;
  return k >= 1 && static_cast<size_t>(k) <= list.Items().size() ? list[static_cast<size_t>(k - 1)] : none;
}

// A random position from 1 to the list's size, each equally likely, or 0 for an empty list; Entry
// turns that 0 into the null value.
int Pick(const Value& list) {
  const int size = static_cast<int>(list.Items().size());
  return size > 0 ? Random::Int(1, size) : 0;
}

// Logs the reason, shows it to the role and answers with 1 where a success answers 0. It returns
// void, so handlers can refuse and leave in one return statement.
void Refuse(Role& role, int act_id, std::string_view why) {
  Log("[sandbox] activity {}: {}", act_id, why);
  role.Hint(std::string(why));
  SendActivityResult(role, act_id, 1, 0);
}

// Wraps the one entry in an array because ActivityAwards reads a list. An entry that yields no
// award gives nothing and is not an error.
void GiveRecord(GameServer& server, Role& role, const Value& award) {
  const std::vector<Award> awards = ActivityAwards(Value::Array({award}));
  if (!awards.empty()) GiveAwards(server, role, awards);
}

// A price of 0 or less counts as paid without touching the role's gold, so callers need no special
// case when items or free turns cover the whole cost. False means that the payment was refused.
bool PayGold(Role& role, int64_t gold) {
  if (gold <= 0) return true;
  const Consume price{.type = tagAwardType::qatYuanbao, .id = 0, .count = gold};
  return TakeConsumes(role, std::span(&price, 1));
}

Value Ints(const std::vector<int>& values) {
  Value list = Value::Array();
  for (const int v : values) list.Push(Value(v));
  return list;
}

// Entries are joined with ";" and none leads or trails: "A#3#1" and then "B#5#2" make
// "A#3#1;B#5#2".
void Append(std::string& record, const std::string& entry) {
  if (!record.empty()) record += ";";
  record += entry;
}

// --- Eggs

int ThresholdsReached(GameServer& server, Role& role) {
  // Counts the rows whose `money` is covered by today's charge, each comparison adding 0 or 1.
  // With rows of 100, 500 and 1000 and a charge of 600 the result is 2, so two eggs may be smashed
  // in all.
  const int64_t today = role.State<SCChargeInfoData>().day_charge_gold_num;
  int reached = 0;
  const Value config = ActivityConfig(server, kEggs);
  for (const Value& row : config["config"]["egg_award"].Items()) {
    reached += row["money"].AsInt64() <= today;
  }
  return reached;
}

// The two lists run in step, entry for entry in smash order, and `sign` holds the same eggs as
// bits: eggs 1 and 3 give 1 + 4 = 5.
Value EggRecord(Role& role) {
  const BoardPages& pages = role.State<BoardPages>();
  Value eggs = Value::Array();
  Value won = Value::Array();
  int64_t sign = 0;
  for (const auto& [egg, prize] : pages.eggs) {
    eggs.Push(Value::Object({{"value", egg}}));
    won.Push(Value::Object({{"value", prize.first}, {"idx", prize.second}}));
    sign |= int64_t{1} << (egg - 1);
  }
  return Value::Object({{"num_2_list", eggs}, {"num_list", won}, {"sign", sign}});
}

void SmashEgg(GameServer& server, Role& role, int egg) {
  BoardPages& pages = role.State<BoardPages>();
  if (egg < 1 || egg > kEggCount) return Refuse(role, kEggs, "没有这颗金蛋");
  if (std::ranges::any_of(pages.eggs, [egg](const auto& e) { return e.first == egg; })) {
    return Refuse(role, kEggs, "这颗金蛋已砸开");
  }
  // Thresholds are used up in the order of smashing, whichever egg is chosen: the third smash
  // needs three thresholds reached and draws from row 3, even if it is egg 7. A super egg uses up
  // a threshold as well.
  const int threshold = static_cast<int>(pages.eggs.size()) + 1;
  if (threshold > ThresholdsReached(server, role)) return Refuse(role, kEggs, "砸蛋次数不足");
  const Value config = ActivityConfig(server, kEggs)["config"];
  const Value& list = egg >= kFirstSuperEgg ? Entry(config["supereggaward"], egg - kFirstSuperEgg + 1)
                                            : Entry(config["egg_award"], threshold)["award"];
  const int prize = Pick(list);
  pages.eggs.push_back({egg, {prize, threshold}});
  GiveRecord(server, role, Entry(list, prize));
  SendActivityResult(role, kEggs, 0, prize);
}

// --- Firecrackers

Value CrackerRecord(Role& role) {
  const BoardPages& pages = role.State<BoardPages>();
  return Value::Object({{"small_gift_index", Ints(pages.small)},
                        {"firecrackes_open_count", pages.cracker_breaks},
                        {"small_firecrackes_count", kSmallCrackers},
                        {"big_gift_index", Ints(pages.big)},
                        {"big_firecrackes_rewardcount", kBigCrackers}});
}

// Each break takes its items, and gold for those that are missing.
void BreakCracker(GameServer& server, Role& role, int index) {
  BoardPages& pages = role.State<BoardPages>();
  const Value config = ActivityConfig(server, kFirecrackers)["config"];
  // The reset's index follows the configured cracker counts: with a cannonCount of 9 and a
  // bigCount of 3 it is 13. The big crackers share the single index 10.
  const int reset = static_cast<int>(config["cannonCount"].AsInt64() + config["bigCount"].AsInt64()) + 1;
  if (index >= 1 && index <= kSmallCrackers) {
    if (pages.small[static_cast<size_t>(index - 1)] != 0) return Refuse(role, kFirecrackers, "这个鞭炮已消声");
    // The price depends on how many crackers were broken before, not on which one is chosen: after
    // two breaks the third entry of `consume` applies.
    const int64_t need = Entry(config["consume"], pages.cracker_breaks + 1).AsInt64();
    const int item_id = config["reel"]["id"].AsInt();
    const int64_t held = std::min(CountItem(role, item_id), need);
    // With 5 items needed, 3 held and a `yb` of 20, the role pays 2 * 20 = 40 gold and its 3
    // items.
    const int64_t gold = (need - held) * config["reel"]["yb"].AsInt64();
    // The gold is asked first because it is the part that can be refused; items taken before it
    // would be lost on a refusal.
    if (!PayGold(role, gold)) return Refuse(role, kFirecrackers, "钻石不足");
    if (held > 0) TakeItem(role, item_id, held);
    const int prize = Pick(config["small"]);
    pages.small[static_cast<size_t>(index - 1)] = prize;
    ++pages.cracker_breaks;
    GiveRecord(server, role, Entry(config["small"], prize)["award"]);
    return SendActivityResult(role, kFirecrackers, 0, prize);
  }
  if (index == kSmallCrackers + 1) {
    if (std::ranges::count(pages.small, 0) > 0) return Refuse(role, kFirecrackers, "还有小鞭炮未消声");
    // The three big crackers are filled together in the loop below, so the last one tells whether
    // all of them were opened.
    if (pages.big.back() != 0) return Refuse(role, kFirecrackers, "大鞭炮已砸开");
    for (int& slot : pages.big) {
      slot = Pick(config["big"]);
      GiveRecord(server, role, Entry(config["big"], slot)["award"]);
    }
    return SendActivityResult(role, kFirecrackers, 0, index);
  }
  // A new round begins only after the big prizes were won, so they cannot be skipped by accident.
  // It also takes the price of the small crackers back to the first entry.
  if (index == reset) {
    if (pages.big.back() == 0) return Refuse(role, kFirecrackers, "大鞭炮还未砸开");
    std::ranges::fill(pages.small, 0);
    std::ranges::fill(pages.big, 0);
    pages.cracker_breaks = 0;
    return SendActivityResult(role, kFirecrackers, 0, index);
  }
  Refuse(role, kFirecrackers, "没有这个鞭炮");
}

// --- Lucky bags

void LuckyBag(GameServer& server, Role& role, int index) {
  BoardPages& pages = role.State<BoardPages>();
  const Value config = ActivityConfig(server, kLuckyBags)["config"];
  // Index 0 buys a bag; any other index claims the milestone of that number.
  if (index == 0) {
    const std::vector<Consume> price = ActivityConsumes(Value::Array({Entry(config["sellItem"], 1)}));
    if (!TakeConsumes(role, price)) return Refuse(role, kLuckyBags, "购买福袋的货币不足");
    const int prize = Pick(config["randList"]);
    ++pages.bags_bought;
    GiveRecord(server, role, Entry(config["randList"], prize));
    return SendActivityResult(role, kLuckyBags, 0, prize);
  }
  const Value& milestone = Entry(config["awardList"], index);
  // The order of the tests matters: a milestone that is an object proves that the index lies
  // within the list, so the shift after it never gets a negative count. The claim bit and the bags
  // bought are tested only then.
  if (!milestone.IsObject() || (pages.bag_claims >> (index - 1) & 1) ||
      pages.bags_bought < milestone["buytime"].AsInt64()) {
    return Refuse(role, kLuckyBags, "不能领取这个奖励");
  }
  pages.bag_claims |= int64_t{1} << (index - 1);
  GiveAwards(server, role, ActivityAwards(milestone["award"]));
  SendActivityResult(role, kLuckyBags, 0, index);
}

// --- The treasure hunt

// A draw takes one hunt item when the bag has one, else the gold of one draw.
void Hunt(GameServer& server, Role& role, int index, int tag) {
  BoardPages& pages = role.State<BoardPages>();
  const Value config = ActivityConfig(server, kHunt)["config"];
  // Index 1 claims the score tier `tag`; index 2 draws as often as the kind `tag` says.
  if (index == 1) {
    const Value& tier = Entry(config["integralAward"], tag);
    // As with the lucky bags, the object test comes first and keeps a tag of 0 or less away from
    // the shift. Claiming leaves the score as it is, so one score can open several tiers.
    if (!tier.IsObject() || (pages.hunt_claims >> (tag - 1) & 1) || pages.hunt_score < tier["needIntegral"].AsInt64()) {
      return Refuse(role, kHunt, "积分不足或已领取");
    }
    pages.hunt_claims |= int64_t{1} << (tag - 1);
    GiveAwards(server, role, ActivityAwards(tier["award"]));
    return SendActivityResult(role, kHunt, 0, index);
  }
  const Value& kind = Entry(config["grade"], tag);
  // An unknown tag reads as 0 times and is refused with the unknown operations below.
  const int64_t times = kind["times"].AsInt64();
  if (index != 2 || times <= 0) return Refuse(role, kHunt, "没有这种寻宝");
  Value price;
  // Every kind is priced by the single draw: its `firstConsume` gives the item, the items per draw
  // and the gold per draw, and a kind of many draws multiplies them.
  for (const Value& k : config["grade"].Items()) {
    if (k["times"].AsInt64() == 1) price = k["firstConsume"];
  }
  const int item_id = price["id"].AsInt();
  // At least 1, since the next line divides by it.
  const int64_t per_draw = std::max<int64_t>(price["count"].AsInt64(), 1);
  // Only whole draws are paid with items. For 10 draws at 2 items each, a role with 7 items pays 3
  // draws with 6 of them and the other 7 draws with gold.
  const int64_t by_item = item_id > 0 ? std::min(CountItem(role, item_id) / per_draw, times) : 0;
  // Gold goes first, so a refusal leaves the items in the bag.
  if (!PayGold(role, (times - by_item) * price["yb"].AsInt64())) return Refuse(role, kHunt, "钻石不足");
  if (by_item > 0) TakeItem(role, item_id, by_item * per_draw);
  Value won = Value::Array();
  for (int64_t i = 0; i < times; ++i) {
    const int prize = Pick(config["awardPood"]);
    const Value& entry = Entry(config["awardPood"], prize);
    won.Push(Value(prize));
    GiveItem(server, role, entry["id"].AsInt(), std::max<int64_t>(entry["count"].AsInt64(), 1), 1);
    Append(pages.hunt_record, role.name + "#" + std::to_string(prize) + "#" + std::to_string(entry["count"].AsInt64()));
  }
  // One point for each draw, however it was paid.
  pages.hunt_score += times;
  SendActivityResult(role, kHunt, 0, index,
                     Value::Object({{"treasure_index", 2}, {"treasure_item_num", times}, {"treasure_item_list", won}}));
}

// --- The appraisal

// Free appraisals come one for every `addCountTime` seconds online, up to `nMaxFree`.
double CountOnline(GameServer& server, Role& role) {
  BoardPages& pages = role.State<BoardPages>();
  const Value config = ActivityConfig(server, kAppraisal)["config"];
  const double now = server.Now();
  // The first call only starts the clock; time before it earns nothing.
  if (pages.credited_at < 0) pages.credited_at = now;
  const double step = config["addCountTime"].AsDouble();
  // A step of 0 would keep the loop below from ever ending.
  if (step <= 0) return 0;
  while (now - pages.credited_at >= step) {
    pages.credited_at += step;
    pages.free_appraisals = std::min<int>(pages.free_appraisals + 1, config["nMaxFree"].AsInt());
  }
  // Time spent at the limit is not saved up: the clock restarts, so after a free appraisal is used
  // a full step has to pass before the next.
  if (pages.free_appraisals >= config["nMaxFree"].AsInt()) pages.credited_at = now;
  return now - pages.credited_at;
}

Value AppraisalRecord(GameServer& server, Role& role) {
  // Has to run before the record is built, because it may raise the free appraisals that the
  // record shows.
  const double online = CountOnline(server, role);
  const BoardPages& pages = role.State<BoardPages>();
  return Value::Object({{"grift_index", Ints(pages.stones)},
                        {"shone_num", kStones},
                        {"All_open_count", pages.appraisals},
                        {"Free_open_count", pages.free_appraisals},
                        {"online_time", online},
                        {"Grif_get_tag", pages.box_claims},
                        {"Auth_record_str", pages.appraisal_record}});
}

// Pays `count` appraisals: free ones first, then items, then the gold of each stone. Nothing is taken when the
// whole cannot be paid.
bool PayAppraisals(GameServer& server, Role& role, int count) {
  // For 8 stones with 1 free appraisal and 6 items at 2 each, 1 is free, 3 are paid with the items
  // and the remaining 4 cost `nConsume` gold each.
  BoardPages& pages = role.State<BoardPages>();
  const Value config = ActivityConfig(server, kAppraisal)["config"];
  const int free = std::min(pages.free_appraisals, count);
  const int item_id = config["Reel"]["id"].AsInt();
  const int64_t per = config["Reel"]["count"].AsInt64();
  // A configured count of 0 means no payment by item, and keeps the division from failing.
  const int64_t by_item = per > 0 ? std::min<int64_t>(CountItem(role, item_id) / per, count - free) : 0;
  const int64_t rest = count - free - by_item;
  // The free appraisals and the items are touched only after the gold was paid, which is what
  // keeps a refusal from taking part of the price.
  if (!PayGold(role, rest * config["nConsume"].AsInt64())) return false;
  if (by_item > 0) TakeItem(role, item_id, by_item * per);
  pages.free_appraisals -= free;
  return true;
}

// Expects a stone number from 1 to kStones that is closed and already paid for; Appraise sees to
// both and nothing is tested here.
void OpenStone(GameServer& server, Role& role, int n) {
  BoardPages& pages = role.State<BoardPages>();
  const Value config = ActivityConfig(server, kAppraisal)["config"];
  const int prize = Pick(config["awards"]);
  pages.stones[static_cast<size_t>(n - 1)] = prize;
  ++pages.appraisals;
  const Value& award = Entry(config["awards"], prize)["award"];
  GiveRecord(server, role, award);
  // The award is converted again for its name in the record; an entry that yields none is left out
  // of the text, though the stone still counts as opened.
  const std::vector<Award> one = ActivityAwards(Value::Array({award}));
  if (!one.empty()) {
    Append(pages.appraisal_record, role.name + "#" + AwardName(server, one.front()));
  }
}

void Appraise(GameServer& server, Role& role, int index, int tag) {
  BoardPages& pages = role.State<BoardPages>();
  const Value config = ActivityConfig(server, kAppraisal)["config"];
  // Credits free appraisals up to now before any are spent, and at the limit restarts the clock at
  // the moment of spending.
  CountOnline(server, role);
  if (index == 1) {
    // Index 1 lays out new stones: free when all are open, for `nRefresh` gold while at least one
    // is closed. The count of appraisals goes on, since the boxes are earned with it.
    const bool all_open = std::ranges::count(pages.stones, 0) == 0;
    if (!all_open && !PayGold(role, config["nRefresh"].AsInt64())) return Refuse(role, kAppraisal, "钻石不足");
    std::ranges::fill(pages.stones, 0);
    return SendActivityResult(role, kAppraisal, 0, index);
  }
  if (index == 2 || index == 3) {
    // Index 2 opens every closed stone and index 3 only stone `tag`. They are gathered first so
    // that the price covers exactly the stones to be opened; an open or unknown stone leaves the
    // list empty and is refused.
    std::vector<int> opening;
    for (int n = 1; n <= kStones; ++n) {
      if (pages.stones[static_cast<size_t>(n - 1)] == 0 && (index == 2 || n == tag)) opening.push_back(n);
    }
    if (opening.empty()) return Refuse(role, kAppraisal, "没有可鉴定的原石");
    if (!PayAppraisals(server, role, static_cast<int>(opening.size()))) return Refuse(role, kAppraisal, "钻石不足");
    for (const int n : opening) OpenStone(server, role, n);
    return SendActivityResult(role, kAppraisal, 0, index);
  }
  const int64_t need = Entry(config["openCount"], tag).AsInt64();
  // A missing `openCount` reads as a need of 0, so the test of the box itself is what refuses an
  // unknown tag. It also stands before the shift, which then gets a tag of at least 1.
  if (index != 4 || Entry(config["giftBox"], tag).IsNull() || (pages.box_claims >> tag & 1) ||
      pages.appraisals < need) {
    return Refuse(role, kAppraisal, "不能领取这个宝箱");
  }
  pages.box_claims |= int64_t{1} << tag;
  GiveAwards(server, role, ActivityAwards(Entry(config["giftBox"], tag)));
  SendActivityResult(role, kAppraisal, 0, index);
}

// --- The ticket wheel

// A draw takes params[2] charge tickets and params[3] consumption tickets, one for each `yb` charged today or
// consumed, once today's charge has reached params[1].
void DrawTicketWheel(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kTicketWheel)["config"];
  BoardPages& pages = role.State<BoardPages>();
  // The rule has no cost, so the gate alone decides whether a draw is paid for. The lambdas below
  // refer to locals of this function and must not outlive the call of DrawWheel.
  WheelDrawRule rule{.act_id = kTicketWheel, .pool = kTicketSlots, .record = &pages.ticket_record};
  rule.gate = [&]() -> std::optional<std::string> {
    const double today = static_cast<double>(role.State<SCChargeInfoData>().day_charge_gold_num);
    const Value& params = config["params"];
    if (today < Entry(params, 1).AsDouble()) return "the wheel is not open today";
    const double yb1 = Entry(config["tickets"], 1)["yb"].AsDouble();
    const double yb2 = Entry(config["tickets"], 2)["yb"].AsDouble();
    // Both prices are divisors in the tests below.
    if (yb1 <= 0 || yb2 <= 0) return "the tickets have no price";
    // Tickets earned less tickets used must cover one more draw. At a `yb` of 100 and 3 tickets a
    // draw, a charge of 1000 earns 10: after two draws 4 are left and the wheel turns, after three
    // only 1 is left and it refuses.
    if (today / yb1 - pages.ticket_draws * Entry(params, 2).AsDouble() < Entry(params, 2).AsDouble()) {
      return "too few charge tickets";
    }
    if (static_cast<double>(pages.ticket_consumed) / yb2 - pages.ticket_draws * Entry(params, 3).AsDouble() <
        Entry(params, 3).AsDouble()) {
      return "too few consumption tickets";
    }
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["award"], slot); };
  // Counted only for a slot that was won, since each counted draw uses up tickets in the gate's
  // sums.
  if (DrawWheel(server, role, rule) > 0) ++pages.ticket_draws;
}

// --- The rebate wheel

// A draw for each `consumMoney` consumed, `maxTime` at most; the slot pays back its reward.
const Value& RebateSlots(const Value& config) { return config["rateconfig"]["non_iso"]; }

// The gold of the rebate wheel's period: what the sandbox saw consumed, or a GM line set, and the earlier days'.
int64_t RebateWheelSpent(GameServer& server, Role& role) {
  return role.State<BoardPages>().rebate_consumed + EarlierSpendingOfThePeriod(server, role, kRebateWheel);
}

void DrawRebateWheel(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kRebateWheel)["config"];
  BoardPages& pages = role.State<BoardPages>();
  const Value& slots = RebateSlots(config);
  WheelDrawRule rule{
      .act_id = kRebateWheel, .pool = static_cast<int>(slots.Items().size()), .record = &pages.rebate_record};
  rule.gate = [&]() -> std::optional<std::string> {
    const int64_t step = config["consumMoney"].AsInt64();
    if (step <= 0) return "the wheel has no step";
    // With 2500 consumed, a step of 1000 and a `maxTime` of 5, the role is entitled to 2 draws,
    // and the third is refused until 3000 is reached. Past 5000 the limit of 5 holds.
    if (std::min(RebateWheelSpent(server, role) / step, config["maxTime"].AsInt64()) <= pages.rebate_draws) {
      return "no draw is left";
    }
    return std::nullopt;
  };
  rule.record_fields = [&](int slot) {
    const Value& row = Entry(slots, slot);
    // The record then reads name, reward and rate in percent instead of the slot number.
    return std::to_string(row["reward"].AsInt64()) + "#" + Format("%s", row["giverate"].AsDouble() * 100);
  };
  rule.prize = [&](int slot) -> std::optional<Award> {
    const int64_t reward = Entry(slots, slot)["reward"].AsInt64();
    // A slot without a positive reward still counts as a draw below, but pays nothing.
    if (reward <= 0) return std::nullopt;
    return Award{.type = tagAwardType::qatYuanbao, .id = 0, .count = reward};
  };
  if (const int slot = DrawWheel(server, role, rule); slot > 0) {
    ++pages.rebate_draws;
    ++pages.rebate_wins[slot];
  }
}

Value RebateRecord(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kRebateWheel)["config"];
  const BoardPages& pages = role.State<BoardPages>();
  Value times = Value::Array();
  // Every slot gets an entry, 0 for one never won, so that a position in the list is the slot's
  // number. The lookup uses find because the state is const here and a read should not add slots
  // to the map.
  for (int slot = 1; slot <= static_cast<int>(RebateSlots(config).Items().size()); ++slot) {
    const auto won = pages.rebate_wins.find(slot);
    times.Push(Value::Object({{"times", won == pages.rebate_wins.end() ? 0 : won->second}}));
  }
  return Value::Object({{"gold_46_num", RebateWheelSpent(server, role)},
                        {"draw_46_num", pages.rebate_draws},
                        {"fl_time_list", times},
                        {"fl_qf_record", pages.rebate_record}});
}

// --- The gold rotary table

// op 1 draws once, ten or fifty times for its tickets; 2 buys a row of the ticket shop; 3 claims a cumulative reward.
// A draw lands on any of the twelve slots: a share slot wins its share of the jackpot, an item slot one of its prizes,
// and every draw adds `addYb` to the jackpot.
void GoldTable(GameServer& server, Role& role, int index, int tag) {
  const Value config = ActivityConfig(server, kGoldTable)["config"];
  BoardPages& pages = role.State<BoardPages>();
  if (!pages.jackpot) pages.jackpot = kJackpotAtStart;
  if (index == 2) {
    const Value& row = Entry(config["buy_key"], tag);
    const std::vector<Consume> price = ActivityConsumes(Value::Array({Entry(row["consumes"], 1)}));
    // An unknown row is refused before TakeConsumes runs, so the price built from its null entries
    // is never charged.
    if (!row.IsObject() || !TakeConsumes(role, price)) return Refuse(role, kGoldTable, "钻石不足");
    GiveRecord(server, role, Entry(row["awards"], 1));
    return SendActivityResult(role, kGoldTable, 0, index);
  }
  if (index == 3) {
    const Value& reward = Entry(config["add_tms_award"], tag);
    if (!reward.IsObject() || (pages.gold_claims >> (tag - 1) & 1) || pages.gold_draws < reward["count"].AsInt64()) {
      return Refuse(role, kGoldTable, "不能领取这个奖励");
    }
    pages.gold_claims |= int64_t{1} << (tag - 1);
    GiveAwards(server, role, ActivityAwards(reward["awards"]));
    return SendActivityResult(role, kGoldTable, 0, index);
  }
  const Value& count = Entry(config["draw_consume"]["counts"], tag);
  // The tag fixes the number of draws, while `counts` only says how many tickets they cost, 1
  // where it has no entry.
  const int64_t draws = tag == 1 ? 1 : tag == 2 ? 10 : tag == 3 ? 50 : 0;
  if (index != 1 || draws == 0) return Refuse(role, kGoldTable, "没有这种抽奖");
  const std::vector<Consume> ticket = ActivityConsumes(Value::Array({Entry(config["draw_consume"]["consumes"], 1)}));
  // The tickets of the whole batch are taken before the first draw, so a batch is either drawn in
  // full or refused.
  if (ticket.empty() || !TakeItem(role, ticket.front().id, count.IsNull() ? 1 : count.AsInt64())) {
    return Refuse(role, kGoldTable, "抽奖券不足");
  }
  const Value& pool = config["award_pool"];
  Value won = Value::Array();
  for (int64_t k = 0; k < draws; ++k) {
    const int slot = Pick(pool);
    const Value& awards = Entry(pool, slot)["awards"];
    // Slots 1, 4, 7 and 10 of the twelve are the share slots and use their first award; in the
    // others the prize is picked a second time, within the slot.
    const int award = slot % 3 == 1 ? 1 : Pick(awards);
    int64_t amount = Entry(awards, award)["count"].AsInt64();
    if (slot % 3 == 1) {
      // The share is cut to whole gold: with 10000 in the jackpot and a `percent` of 0.25 the role
      // gets 2500 and 7500 stay. Later draws of the same batch see the smaller jackpot, each with
      // `addYb` added after the draw before.
      amount = static_cast<int64_t>(static_cast<double>(*pages.jackpot) * Entry(awards, 1)["percent"].AsDouble());
      *pages.jackpot -= amount;
      if (amount > 0) GiveAwards(server, role, std::vector<Award>{{.type = tagAwardType::qatYuanbao, .count = amount}});
    } else {
      GiveRecord(server, role, Entry(awards, award));
    }
    *pages.jackpot += config["addYb"].AsInt64();
    ++pages.gold_draws;
    won.Push(Value::Object({{"grid_index", slot}, {"award_index", award}}));
    Append(pages.gold_record,
           role.name + "#" + std::to_string(slot) + "#" + std::to_string(award) + "#" + std::to_string(amount));
  }
  SendActivityResult(role, kGoldTable, 0, index, Value::Object({{"award_list", won}}));
}

// The tickets used are computed from the draws with the same `params` as in the gate of
// DrawTicketWheel, so the two have to change together.
Value TicketRecord(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kTicketWheel)["config"];
  const BoardPages& pages = role.State<BoardPages>();
  return Value::Object({{"use_num", pages.ticket_draws},
                        {"consum_gold", pages.ticket_consumed},
                        {"ylq_num", pages.ticket_draws * Entry(config["params"], 2).AsInt64()},
                        {"cqq_num", pages.ticket_draws * Entry(config["params"], 3).AsInt64()},
                        {"xunbao_list", pages.ticket_record}});
}

}  // namespace

// Registers the record and operation handlers of the eight activities, the consumption hook and
// the GM lines. The lambdas keep a reference to the server, so it has to outlive them.
void InstallActBoardPages(GameServer& server) {
  OnActivityRecord(server, kTicketWheel, [&server](Role& role) { return TicketRecord(server, role); });
  OnActivityOperation(server, kTicketWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawTicketWheel(server, role); });
  OnActivityRecord(server, kRebateWheel, [&server](Role& role) { return RebateRecord(server, role); });
  // The rebate wheel and the ticket wheel's consumption tickets count the gold consumed, as the other consumption
  // pages do.
  OnConsumed(server, [&server](Role& role, int64_t gold) {
    // Both counts rise whether or not their wheels are open; only the sending of the records
    // depends on that.
    role.State<BoardPages>().rebate_consumed += gold;
    role.State<BoardPages>().ticket_consumed += gold;
    if (ActivityOpen(server, kRebateWheel)) SendActivityRecord(server, role, kRebateWheel);
    if (ActivityOpen(server, kTicketWheel)) SendActivityRecord(server, role, kTicketWheel);
  });
  OnActivityOperation(server, kRebateWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawRebateWheel(server, role); });
  OnActivityRecord(server, kGoldTable, [](Role& role) {
    const BoardPages& pages = role.State<BoardPages>();
    // Asking for the record does not fill the jackpot in, so an unset one is shown at its starting
    // value.
    return Value::Object({{"jackpot", pages.jackpot.value_or(kJackpotAtStart)},
                          {"draw_num", pages.gold_draws},
                          {"sign", pages.gold_claims},
                          {"jc_record", pages.gold_record}});
  });
  OnActivityOperation(server, kGoldTable, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    GoldTable(server, role, request.activity_index, request.act_tag);
  });
  server.Gm("flconsume GOLD", [&server](Role& role, const GmArgs& args) {
    // Replaces the count instead of adding to it, with negative input read as 0. RebateWheelSpent
    // still adds the earlier days' spending, so the client may see more than the number given.
    role.State<BoardPages>().rebate_consumed = std::max<int64_t>(args.Int(0), 0);
    SendActivityRecord(server, role, kRebateWheel);
  });
  server.Gm("zpconsume GOLD", [&server](Role& role, const GmArgs& args) {
    role.State<BoardPages>().ticket_consumed = std::max<int64_t>(args.Int(0), 0);
    SendActivityRecord(server, role, kTicketWheel);
  });
  OnActivityRecord(server, kEggs, EggRecord);
  OnActivityOperation(server, kEggs, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    SmashEgg(server, role, request.activity_index);
  });
  OnActivityRecord(server, kFirecrackers, CrackerRecord);
  OnActivityOperation(server, kFirecrackers, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    BreakCracker(server, role, request.activity_index);
  });
  OnActivityRecord(server, kLuckyBags, [](Role& role) {
    const BoardPages& pages = role.State<BoardPages>();
    return Value::Object({{"mine_num", pages.bags_bought}, {"sign", pages.bag_claims}});
  });
  OnActivityOperation(server, kLuckyBags, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    LuckyBag(server, role, request.activity_index);
  });
  OnActivityRecord(server, kHunt, [](Role& role) {
    const BoardPages& pages = role.State<BoardPages>();
    return Value::Object({{"treasure_score", pages.hunt_score},
                          {"treasure_reward", pages.hunt_claims},
                          {"treasure_record", pages.hunt_record}});
  });
  OnActivityOperation(server, kHunt, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    Hunt(server, role, request.activity_index, request.act_tag);
  });
  OnActivityRecord(server, kAppraisal, [&server](Role& role) { return AppraisalRecord(server, role); });
  OnActivityOperation(server, kAppraisal, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    Appraise(server, role, request.activity_index, request.act_tag);
  });
  server.Gm("huntscore SCORE", [&server](Role& role, const GmArgs& args) {
    // Sets the score alone; tiers already claimed stay claimed.
    role.State<BoardPages>().hunt_score = std::max<int64_t>(args.Int(0), 0);
    SendActivityRecord(server, role, kHunt);
  });
  // Another player's draw, for the record: NAME POSITION COUNT.
  server.Gm("huntrecord NAME POSITION COUNT", [&server](Role& role, const GmArgs& args) {
    Append(role.State<BoardPages>().hunt_record, args.Text(0) + "#" + args.Text(1) + "#" + args.Text(2));
    SendActivityRecord(server, role, kHunt);
  });
  server.Gm("boardreset", [&server](Role& role, const GmArgs&) {
    // Also empties the jackpot, the consumed gold and the appraisal clock and gives back the one
    // free appraisal. Today's charge is kept in another state, so thresholds already reached allow
    // the eggs to be smashed anew.
    role.State<BoardPages>() = BoardPages{};
    for (const int act_id :
         {kEggs, kFirecrackers, kLuckyBags, kHunt, kAppraisal, kTicketWheel, kRebateWheel, kGoldTable}) {
      if (ActivityOpen(server, act_id)) SendActivityRecord(server, role, act_id);
    }
  });
}

}  // namespace tavo::sandbox
