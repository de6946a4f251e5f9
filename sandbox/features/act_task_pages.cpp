// The appraisal, card draw, score-task, degree, boss, hunt, money tree and fashion activities. The role's counters of
// the day (score from GM lines) make their records and reset when a day passes; the boss kills by kind are the day's
// of the role's record of boss kills. The hunt count, super draw and fashion activities count the hunts of the role's
// record of treasure hunts made within their periods. The tasks of the score pages count the day's charge,
// consumption and activity points, the day's hunts, the kills and the day's login. Prizes are picked with the seeded
// random source. GM lines: "actscore N", "actbosskill GROUP BOSS", "actonline MINUTES" and "actcarddraws CARD N".
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "config/award.h"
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
#include "sandbox/treasure_hunts.h"

namespace tavo::sandbox {
namespace {

// Registers, for each activity, a record builder that the client's page reads and an operation
// that pays, claims or draws. An operation checks the configuration and the role's `TaskPages`,
// refuses with an error result, or takes the price, updates the counters, gives awards and
// answers. Scores and hunt balances are not stored: each is worked out on demand as what was
// earned less what was spent, so records and operations share the same functions. Event hooks only
// resend records, and the new-day hook clears the daily part of the state.
constexpr int kAppraisal = 1;
constexpr int kSuperDraw = 6;
constexpr int kHuntTiers = 15;
constexpr int kDegree = 35;
constexpr int kBossKills = 36;
constexpr int kScoreTasks = 49;
constexpr int kClassicBoss = 51;
constexpr int kFashion = 74;
constexpr int kXunbao = 86;
constexpr int kMoneyTree = 95;
constexpr int kCardDraw = 106;
constexpr int kBlessStep = 10;
constexpr int64_t kSecondsAShake = 30 * 60;

// role.State<TaskPages>()
struct TaskPages {
  // The day's counters.
  int64_t extra_score = 0;
  int64_t spent_49 = 0;
  int64_t spent_35 = 0;
  std::map<int, int64_t> card_draws;  // by card type
  // What the activities keep.
  int64_t super_draws = 0;
  // Hunts already paid for sets; the balance is the period's hunts less this sum, so it may only
  // grow by prices really redeemed.
  int64_t fashion_spent = 0;
  uint32_t bz_taken = 0;  // tier i at bit i - 1
  uint32_t xb_taken = 0;
  std::map<int, uint32_t> boss_sign;      // by row key: bit 0 the total, bit i tier i
  std::map<int, uint32_t> classic_kills;  // by group: boss b at bit b - 1
  uint32_t classic_taken = 0;             // group g at bit g
  // Position in `draw_awards`, from 1. The stage and its draws are not cleared on a new day,
  // unlike the score that pays for them.
  int stage = 1;
  int stage_draws = 0;
  int64_t bless = 0;
  std::string ident_record;
  int shakes = 0;
  // Unix seconds; 0 means the role never shook, and `ShakeCountsFrom` then falls back to the
  // login.
  int64_t last_shake = 0;
  std::string shake_record;
};

// A copy: hold it in a local before taking references into it.
Value Config(GameServer& server, int act_id) { return ActivityConfig(server, act_id)["config"]; }

// Reads position `k`, from 1, of a list that may be an array or an object with number keys: 3 is
// element 2 of an array, or the member "3". A position below 1 gives a shared empty value, so
// callers can test the result with `IsTable` instead of checking the index first. The reference
// points into `list`, which has to outlive it.
const Value& At(const Value& list, int k) {
  static const Value none;
  if (k < 1) return none;
  if (list.IsArray()) return list[static_cast<size_t>(k - 1)];
  return list[std::to_string(k)];
}

// Collects the children of an array or an object alike, so callers need not know which form the
// configuration took. The pointers go into `list` and dangle once it is gone, so never pass a
// temporary and keep the result.
std::vector<const Value*> Entries(const Value& list) {
  std::vector<const Value*> entries;
  for (const Value& item : list.Items()) entries.push_back(&item);
  for (const auto& member : list.Members()) entries.push_back(&member.value);
  return entries;
}

// Sends the failing result (1, with index 0) and logs why. It returns void so that an operation
// can leave with `return Refuse(...)`, which has to come before anything is taken or marked.
void Refuse(Role& role, int act_id, std::string_view why) {
  Log("[sandbox] activity {}: {}", act_id, why);
  SendActivityResult(role, act_id, 1, 0);
}

// What a task of the score pages has counted today: 1 the gold charged, 2 the gold consumed, 3 the activity points,
// 4 the day's boss kills, 5 those of bosses of the task's `condition` level and above, 8 hunts, 10 the login; the
// others nothing.
int64_t TaskProgress(GameServer& server, Role& role, int type, const Value& task) {
  // The day's sums live in the role's charge data, not in `TaskPages`, so this page neither
  // updates nor resets them.
  const SCChargeInfoData& sums = role.State<SCChargeInfoData>();
  switch (type) {
    case 1: return sums.day_charge_gold_num;
    case 2: return sums.day_consume_gold_num;
    case 3: return ActivityPointsOfTheDay(server, role);
    case 4: return BossKillsToday(role);
    // The level is the first entry of the task's `condition` list.
    case 5: return BossKillsToday(role, static_cast<int>(At(task["condition"], 1).AsInt64()));
    case 8: return HuntsToday(role);
    // Calling this at all means that the role is here today, so the login counts as one
    // completion.
    case 10: return 1;
    default: return 0;
  }
}

// The score of a task: a completion each `tarval` of progress, up to `maxscore`.
int64_t TaskScore(const Value& task, int64_t progress) {
  const int64_t target = task["tarval"].AsInt64();
  // Guards the division below; a task without a positive target earns nothing.
  if (target <= 0) return 0;
  // The integer division comes first, so part of a completion is worth nothing. With `tarval` 100,
  // `score` 10 and `maxscore` 15, a progress of 250 is 2 completions, 20 points, cut to 15.
  return std::min(progress / target * task["score"].AsInt64(), task["maxscore"].AsInt64());
}

// Adds up all the task scores afresh at each call, then takes off the day's draws. Nothing caches
// the result, so it follows new progress at once.
int64_t Score49(GameServer& server, Role& role) {
  const TaskPages& pages = role.State<TaskPages>();
  int64_t earned = pages.extra_score;
  const Value tasks = Config(server, kScoreTasks)["tasks"];
  for (int type = 1; type <= 16; ++type) {
    earned += TaskScore(At(tasks, type), TaskProgress(server, role, type, At(tasks, type)));
  }
  return earned - pages.spent_49;
}

// The degree tasks: 1 the day's boss kills, 2 the day's hunts, 3 the login, each worth its score a completion.
int64_t DegreeTaskMine(const Value& task, Role& role, int id) {
  // There is no `tarval` here: one kill or hunt is one completion. Three kills at a `score` of 20
  // make 60, or 50 under a `maxscore` of 50; ids 4 to 8 stay at 0.
  const int64_t done = id == 1 ? BossKillsToday(role) : id == 2 ? HuntsToday(role) : id == 3 ? 1 : 0;
  return std::min(done * task["score"].AsInt64(), task["maxscore"].AsInt64());
}

// The same balance as `Score49`, but with the degree tasks and `spent_35`, so a draw on one page
// leaves the other's score alone.
int64_t Score35(GameServer& server, Role& role, const TaskPages& pages) {
  int64_t earned = pages.extra_score;
  const Value tasks = Config(server, kDegree)["tasks"];
  for (int id = 1; id <= 8; ++id) earned += DegreeTaskMine(At(tasks, id), role, id);
  return earned - pages.spent_35;
}

// Wraps the single row in an array because `ActivityAwards` reads a list. A row that yields no
// award becomes an empty optional, which `Give` passes over.
std::optional<Award> AwardOf(const Value& row) {
  const std::vector<Award> awards = ActivityAwards(Value::Array({row}));
  return awards.empty() ? std::nullopt : std::optional(awards.front());
}

void Give(GameServer& server, Role& role, const std::optional<Award>& award) {
  // The span covers the one award inside the optional, which has to live until the call returns.
  if (award) GiveAwards(server, role, std::span(&*award, 1));
}

// A prize position of a list, from 1; 0 for an empty one.
int Pick(const Value& list) {
  // The result is meant for `At`, so an object list needs the keys 1 to its size. The 0 of an
  // empty list leads `At` to the empty value, and so to no prize.
  const int size = static_cast<int>(Entries(list).size());
  return size > 0 ? Random::Int(1, size) : 0;
}

// Entries are joined with ";" and their fields with "#", so two entries read "a#x;b#y" with no
// separator at either end.
void AddRecord(std::string& record, const std::string& entry) {
  if (!record.empty()) record += ";";
  record += entry;
}

// --- The operations

void Appraise(GameServer& server, Role& role) {
  const Value config = Config(server, kAppraisal);
  TaskPages& pages = role.State<TaskPages>();
  const Value& reel = config["Reel"];
  const Consume items{.type = tagAwardType::qatEquipment, .id = reel["id"].AsInt(), .count = reel["count"].AsInt64()};
  const Consume gold{.type = tagAwardType::qatYuanbao, .id = 0, .count = reel["yb"].AsInt64()};
  // The items are tried first, and the gold only if they could not be taken; the short circuit
  // keeps a role from paying both.
  if (!TakeConsumes(role, std::span(&items, 1)) && !TakeConsumes(role, std::span(&gold, 1))) {
    return Refuse(role, kAppraisal, "neither the appraisal items nor the gold");
  }
  const Value& shown = config["exhibition"];
  const int prize = Pick(shown);
  const std::optional<Award> award = AwardOf(At(shown, prize));
  // Each appraisal adds 10 until the cap: 95 becomes 100 when `nMaxBless` is 100.
  pages.bless = std::min(pages.bless + kBlessStep, config["nMaxBless"].AsInt64());
  Give(server, role, award);
  // Only items make a record: a currency has no item name.
  if (award && award->type == tagAwardType::qatEquipment) {
    AddRecord(pages.ident_record, role.name + "#" + ItemName(server, award->id));
  }
  SendActivityResult(role, kAppraisal, 0, prize);
}

void DrawCard(GameServer& server, Role& role, int card, int option) {
  const Value config = Config(server, kCardDraw);
  // The card is looked up by its number as a key first, then by position, to serve both forms of
  // the configuration.
  const Value& entry = config[std::to_string(card)].IsTable() ? config[std::to_string(card)] : At(config, card);
  const Value& choice = At(entry["continuetms"], option);
  const int64_t draws = choice["tms"].AsInt64();
  TaskPages& pages = role.State<TaskPages>();
  // The day's allowance is the base number plus a bonus for a holder of that privilege card: 10
  // and 5 allow 15.
  const int64_t allowed =
      entry["daymaxtms"].AsInt64() + (HoldsPrivilegeCard(role, card) ? entry["cardAddtms"].AsInt64() : 0);
  // A batch is made whole or not at all: with 12 of 15 made, an option of 5 is refused, as 17
  // exceeds 15. An option whose count is not positive is refused here too, before the price is
  // read.
  if (draws <= 0 || pages.card_draws[card] + draws > allowed) return Refuse(role, kCardDraw, "no draws left");
  const std::vector<Consume> price = ActivityConsumes(choice["consumes"]);
  if (!TakeConsumes(role, price)) return Refuse(role, kCardDraw, "the price is short");
  // Counted only after the price is taken, so a refusal costs no draws.
  pages.card_draws[card] += draws;
  // Each draw of the batch picks from the pool anew, so the same prize can come more than once.
  for (int64_t i = 0; i < draws; ++i) Give(server, role, AwardOf(At(entry["pools"], Pick(entry["pools"]))["award"]));
  SendActivityResult(role, kCardDraw, 0, card);
}

// A score above the stage's price pays for a draw; the last draw of a stage opens the next. The last stage stays the
// current one, as the page reads it as the finished state, until its own draws are made.
void DrawScoreTask(GameServer& server, Role& role) {
  const Value stages = Config(server, kScoreTasks)["draw_awards"];
  TaskPages& pages = role.State<TaskPages>();
  const Value& stage = At(stages, pages.stage);
  // A stage that names no maximum allows one draw.
  const int64_t most = stage["draw_max_tms"].IsNull() ? 1 : stage["draw_max_tms"].AsInt64();
  // Stops the role at the end: the last stage keeps its full `stage_draws`, so this test goes on
  // refusing.
  if (!stage.IsTable() || pages.stage_draws >= most) return Refuse(role, kScoreTasks, "every stage is drawn");
  const int64_t price = stage["draw_score"].AsInt64();
  // The score has to exceed the price: with a price of 100, a score of 100 is refused and 101
  // pays.
  if (price >= Score49(server, role)) return Refuse(role, kScoreTasks, "the score is short");
  pages.spent_49 += price;
  const int slot = Pick(stage["awardlist"]);
  Give(server, role, AwardOf(At(At(stage["awardlist"], slot)["awards"], 1)));
  // The increment sits on the left of `&&` and so runs on every draw. Only when a next stage
  // exists does the count return to 0; without one, the full count stays as the finished state.
  if (++pages.stage_draws >= most && At(stages, pages.stage + 1).IsTable()) {
    ++pages.stage;
    pages.stage_draws = 0;
  }
  SendActivityResult(role, kScoreTasks, 0, slot);
}

void StrikeEgg(GameServer& server, Role& role) {
  const Value config = Config(server, kDegree);
  TaskPages& pages = role.State<TaskPages>();
  const int64_t price = config["draw_score"].AsInt64();
  // Here a score equal to the price is enough, unlike on the score-task page.
  if (price > Score35(server, role, pages)) return Refuse(role, kDegree, "the score is short");
  pages.spent_35 += price;
  const int prize = Pick(config["draw_awards"]);
  Give(server, role, AwardOf(At(At(config["draw_awards"], prize)["awards"], 1)));
  SendActivityResult(role, kDegree, 0, prize);
}

// Claims tier `index` of a count list once its threshold is reached.
void ClaimTier(GameServer& server, Role& role, int act_id, const char* threshold, int64_t count, uint32_t& taken,
               int index) {
  const Value config = Config(server, act_id);
  const Value& tier = At(config, index);
  // The order matters. `At` turns an index below 1 into a value that is not a table, and the limit
  // of 32 comes next, so the shift by `index - 1` runs only for 0 to 31.
  if (!tier.IsTable() || index > 32 || (taken >> (index - 1) & 1) != 0 || tier[threshold].AsInt64() > count) {
    return Refuse(role, act_id, "the tier is not to claim");
  }
  // `taken` refers to the word in the role's state, so the mark lasts and a second claim of the
  // tier is refused. Tier 3 sets bit 2.
  taken |= 1u << (index - 1);
  GiveAwards(server, role, ActivityAwards(tier["award"]));
  SendActivityResult(role, act_id, 0, index);
}

void ClaimBoss(GameServer& server, Role& role, int key, int tier) {
  const Value config = Config(server, kBossKills);
  const Value& row = At(config["bosscfg"], key);
  TaskPages& pages = role.State<TaskPages>();
  // Tier 0 is the reward for the row's total and the others are its grades, all marked in this one
  // word. A map reference stays valid while other keys are added.
  uint32_t& sign = pages.boss_sign[key];
  const int64_t kills = BossKillsToday(role, static_cast<BossKind>(row["indx"].AsInt()));
  const Value& grade = At(row["grades"], tier);
  // The total needs at least one kill, so a `maxKillCount` of 0 pays nobody who killed nothing.
  // Grades do not depend on each other: with counts 5, 10 and 20, 12 kills make both 1 and 2 due,
  // in either order.
  const bool due = tier == 0 ? kills > 0 && row["maxKillCount"].AsInt64() <= kills
                             : grade.IsTable() && grade["killcount"].AsInt64() <= kills;
  // The range of `tier` is tested before the shift, which is undefined outside the 32 bits of the
  // word.
  if (!row.IsTable() || tier < 0 || tier > 31 || (sign >> tier & 1) != 0 || !due) {
    return Refuse(role, kBossKills, "the kill tier is not to claim");
  }
  sign |= 1u << tier;
  GiveAwards(server, role, ActivityAwards(tier == 0 ? row["special_awards"] : grade["awards"]));
  // The answer carries the row's key and not the tier.
  SendActivityResult(role, kBossKills, 0, key);
}

void ClaimClassic(GameServer& server, Role& role, int group) {
  TaskPages& pages = role.State<TaskPages>();
  const Value config = Config(server, kClassicBoss);
  const Value& awards = At(config["awards"], group);
  // The mask 3 asks for bosses 1 and 2 of the group, bits 0 and 1; further bosses do not matter.
  // The taken bit is the group number itself, so group 2 sets the value 4, and the range test has
  // to precede the shift.
  if (group < 1 || group > 31 || (pages.classic_taken >> group & 1) != 0 || (pages.classic_kills[group] & 3u) != 3u ||
      !awards.IsTable()) {
    return Refuse(role, kClassicBoss, "the group's reward is not to claim");
  }
  pages.classic_taken |= 1u << group;
  GiveAwards(server, role, ActivityAwards(awards));
  SendActivityResult(role, kClassicBoss, 0, group);
}

void SuperDraw(GameServer& server, Role& role) {
  const Value config = Config(server, kSuperDraw);
  TaskPages& pages = role.State<TaskPages>();
  const int64_t per = At(config["params"], 1).AsInt64();
  // Each draw made uses up `per` hunts, and the rest carries over. At 10 a draw, 25 hunts with one
  // draw made leave 15, enough for another; after that, 5 are too few. A step that is not positive
  // would make draws endless, so it is refused.
  if (per <= 0 || HuntsOfThePeriod(server, role, kSuperDraw) - pages.super_draws * per < per) return Refuse(role, kSuperDraw, "no super draw is due");
  ++pages.super_draws;
  const int prize = Pick(config["award"]);
  Give(server, role, AwardOf(At(config["award"], prize)));
  SendActivityResult(role, kSuperDraw, 0, prize);
}

void RedeemFashion(GameServer& server, Role& role, int set) {
  const Value config = Config(server, kFashion);
  TaskPages& pages = role.State<TaskPages>();
  const int64_t price = At(config["params"], set).AsInt64();
  const Value& awards = At(config["award"], set);
  // A price equal to the balance is accepted: 30 hunts with 10 spent can buy a set for 20.
  if (set < 1 || set > 3 || !awards.IsTable() || price > HuntsOfThePeriod(server, role, kFashion) - pages.fashion_spent) {
    return Refuse(role, kFashion, "the set is not to redeem");
  }
  pages.fashion_spent += price;
  GiveAwards(server, role, ActivityAwards(awards));
  SendActivityResult(role, kFashion, 0, set);
}

// A shake is due once half an hour has passed since the last, while shakes are left.
// The moment from which the money tree counts the online time: the last shake, or the role's login of the day while it
// never shook, the moment its online timer counts from.
int64_t ShakeCountsFrom(GameServer& server, Role& role) {
  const TaskPages& pages = role.State<TaskPages>();
  // Taking the online seconds from the current time gives a moment that stands still while the
  // role stays online: after 600 seconds it is 600 seconds ago.
  return pages.last_shake != 0 ? pages.last_shake : server.UnixTime() - OnlineToday(role);
}

void Shake(GameServer& server, Role& role) {
  const Value config = Config(server, kMoneyTree);
  TaskPages& pages = role.State<TaskPages>();
  const int64_t now = server.UnixTime();
  // `params` entry 2 is the most shakes. The limit is 1800 seconds, and exactly 1800 is enough.
  if (pages.shakes >= At(config["params"], 2).AsInt() || now - ShakeCountsFrom(server, role) < kSecondsAShake) {
    return Refuse(role, kMoneyTree, "no shake is due");
  }
  const int prize = Pick(config["award"]);
  const Value& reward = At(config["award"], prize);
  GiveItem(server, role, reward["id"].AsInt(), reward["count"].AsInt64(), 1);
  ++pages.shakes;
  // The wait starts over from now, so extra time is not saved up: 65 minutes without a shake still
  // give one.
  pages.last_shake = now;
  AddRecord(pages.shake_record,
            role.name + "#" + std::to_string(prize) + "#" + std::to_string(reward["count"].AsInt64()));
  SendActivityResult(role, kMoneyTree, 0, prize);
}

// --- The records

Value Flags(const std::map<int, uint32_t>& words, int count) {
  // Makes a dense list for groups 1 to `count`, with 0 for a group that has no word yet, so the
  // place in the list tells the group.
  Value list = Value::Array();
  for (int g = 1; g <= count; ++g) {
    const auto found = words.find(g);
    list.Push(Value(static_cast<int64_t>(found == words.end() ? 0 : found->second)));
  }
  return list;
}

Value ClassicRecord(GameServer& server, Role& role) {
  const TaskPages& pages = role.State<TaskPages>();
  const Value config = Config(server, kClassicBoss);
  const std::vector<const Value*> groups = Entries(config["monster"]);
  Value counts = Value::Array();
  // One boss count for each group, in the order of the configuration; `Flags` goes by number, so
  // the groups have to be keyed 1 to n for the two lists to match.
  for (const Value* group : groups) counts.Push(Value(static_cast<int64_t>(Entries(*group).size())));
  return Value::Object({{"boss_count", static_cast<int64_t>(groups.size())},
                        {"boss_num", counts},
                        {"boss_kill_tag", Flags(pages.classic_kills, static_cast<int>(groups.size()))},
                        {"boss_awake_tag", static_cast<int64_t>(pages.classic_taken)}});
}

Value BossRecord(GameServer& server, Role& role) {
  // Not const, because `boss_sign[key]` below adds a 0 for a row that has no claims yet.
  TaskPages& pages = role.State<TaskPages>();
  Value list = Value::Array();
  int key = 0;
  const Value config = Config(server, kBossKills);
  for (const Value* row : Entries(config["bosscfg"])) {
    // The key is the row's place from 1, and `ClaimBoss` looks the row up by the same number, so
    // both rely on the configuration's order.
    ++key;
    list.Push(Value::Object(
        {{"kill_num", BossKillsToday(role, static_cast<BossKind>((*row)["indx"].AsInt()))}, {"sign", static_cast<int64_t>(pages.boss_sign[key])}}));
  }
  return Value::Object({{"boss_list", list}});
}

Value ScoreTaskRecord(GameServer& server, Role& role) {
  const TaskPages& pages = role.State<TaskPages>();
  const Value tasks = Config(server, kScoreTasks)["tasks"];
  Value rank = Value::Object();
  for (int type = 1; type <= 16; ++type) {
    const Value& task = At(tasks, type);
    // Types that the configuration leaves out get no entry, and the type as key keeps the others
    // in their place.
    if (!task.IsTable()) continue;
    const int64_t progress = TaskProgress(server, role, type, task);
    // Each entry is a pair: the raw progress, then the points it earned after the cap.
    rank.Set(std::to_string(type), Value::Array({Value(progress), Value(TaskScore(task, progress))}));
  }
  return Value::Object({{"rank_list", rank},
                        {"sign", pages.stage},
                        {"sign_2", pages.stage_draws},
                        {"mine_num", Score49(server, role)}});
}

Value DegreeRecord(GameServer& server, Role& role) {
  const TaskPages& pages = role.State<TaskPages>();
  const Value tasks = Config(server, kDegree)["tasks"];
  Value list = Value::Array();
  for (int id = 1; id <= 8; ++id) {
    const Value& task = At(tasks, id);
    if (!task.IsTable()) continue;
    list.Push(Value::Object({{"task_id", id},
                             {"task_target", task["maxscore"].AsInt64()},
                             {"task_mine", DegreeTaskMine(task, role, id)}}));
  }
  return Value::Object({{"task_list", list}, {"all_mine", Score35(server, role, pages)}});
}

Value CardRecord(Role& role) {
  Value made = Value::Object();
  for (const auto& [card, draws] : role.State<TaskPages>().card_draws) made.Set(std::to_string(card), Value(draws));
  return made;
}

// Every card entry has a count from the day's start.
void StartCards(GameServer& server, Role& role) {
  const Value config = Config(server, kCardDraw);
  TaskPages& pages = role.State<TaskPages>();
  // `try_emplace` leaves a count that is already there, so building the record again loses no
  // draws. The key is the entry's `cardtype`, the number under which `DrawCard` counts.
  for (const Value* entry : Entries(config)) pages.card_draws.try_emplace((*entry)["cardtype"].AsInt(), 0);
}

void Resend(GameServer& server, Role& role, std::initializer_list<int> acts) {
  for (const int act_id : acts) {
    // Closed activities are passed over, so the event hooks can name all the pages that an event
    // may change.
    if (ActivityOpen(server, act_id)) SendActivityRecord(server, role, act_id);
  }
}

}  // namespace

// Call once, when the server is set up. Most handlers hold `server` by reference, so it has to
// outlive them.
void InstallActTaskPages(GameServer& server) {
  OnActivityRecord(server, kAppraisal, [](Role& role) {
    const TaskPages& pages = role.State<TaskPages>();
    return Value::Object({{"now_bless_value", pages.bless}, {"ident_record_str", pages.ident_record}});
  });
  OnActivityOperation(server, kAppraisal,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { Appraise(server, role); });
  OnActivityRecord(server, kCardDraw, [&server](Role& role) {
    // Fills in the zeros first, since a new day empties the map.
    StartCards(server, role);
    return CardRecord(role);
  });
  OnActivityOperation(server, kCardDraw, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    DrawCard(server, role, request.activity_index, request.act_tag);
  });
  OnActivityRecord(server, kScoreTasks, [&server](Role& role) { return ScoreTaskRecord(server, role); });
  OnActivityOperation(server, kScoreTasks,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawScoreTask(server, role); });
  OnActivityRecord(server, kDegree, [&server](Role& role) { return DegreeRecord(server, role); });
  OnActivityOperation(server, kDegree,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { StrikeEgg(server, role); });
  OnActivityRecord(server, kClassicBoss, [&server](Role& role) { return ClassicRecord(server, role); });
  OnActivityOperation(server, kClassicBoss, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimClassic(server, role, request.activity_index);
  });
  OnActivityRecord(server, kBossKills, [&server](Role& role) { return BossRecord(server, role); });
  OnActivityOperation(server, kBossKills, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimBoss(server, role, request.activity_index, request.act_tag);
  });
  OnActivityRecord(server, kHuntTiers, [&server](Role& role) {
    const TaskPages& pages = role.State<TaskPages>();
    return Value::Object({{"baozan_num", HuntsOfThePeriod(server, role, kHuntTiers)},
                          {"sign", static_cast<int64_t>(pages.bz_taken)}});
  });
  OnActivityOperation(server, kHuntTiers, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    TaskPages& pages = role.State<TaskPages>();
    // Passes this page's own threshold key and claim word; the kXunbao page uses the same function
    // with "count" and `xb_taken`, so the claims on the two stay apart.
    ClaimTier(server, role, kHuntTiers, "times", HuntsOfThePeriod(server, role, kHuntTiers), pages.bz_taken,
              request.activity_index);
  });
  OnActivityRecord(server, kXunbao, [&server](Role& role) {
    const TaskPages& pages = role.State<TaskPages>();
    return Value::Object(
        {{"xunbao_num", HuntsOfThePeriod(server, role, kXunbao)}, {"sign", static_cast<int64_t>(pages.xb_taken)}});
  });
  OnActivityOperation(server, kXunbao, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    TaskPages& pages = role.State<TaskPages>();
    ClaimTier(server, role, kXunbao, "count", HuntsOfThePeriod(server, role, kXunbao), pages.xb_taken,
              request.activity_index);
  });
  OnActivityRecord(server, kSuperDraw, [&server](Role& role) {
    const TaskPages& pages = role.State<TaskPages>();
    const int64_t per = At(Config(server, kSuperDraw)["params"], 1).AsInt64();
    // The hunts left over for draws, the same balance that `SuperDraw` tests. The step is held at
    // 0 or above so that a negative one cannot add hunts.
    return Value::Object({{"spare_xb_num", HuntsOfThePeriod(server, role, kSuperDraw) -
                                               pages.super_draws * std::max<int64_t>(per, 0)}});
  });
  OnActivityOperation(server, kSuperDraw,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { SuperDraw(server, role); });
  OnActivityRecord(server, kFashion, [&server](Role& role) {
    const TaskPages& pages = role.State<TaskPages>();
    return Value::Object({{"spare_szxb_num", HuntsOfThePeriod(server, role, kFashion) - pages.fashion_spent}});
  });
  OnActivityOperation(server, kFashion, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    RedeemFashion(server, role, request.activity_index);
  });
  OnActivityRecord(server, kMoneyTree, [&server](Role& role) {
    const TaskPages& pages = role.State<TaskPages>();
    return Value::Object({{"last_yaoqian_time", ShakeCountsFrom(server, role)},
                          {"yaoqian_num", pages.shakes},
                          {"jilv", pages.shake_record}});
  });
  OnActivityOperation(server, kMoneyTree,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { Shake(server, role); });

  OnNewDay(server, [](Role& role) {
    TaskPages& pages = role.State<TaskPages>();
    // The extra score and both spent sums go together with the day's progress. If a spent sum of
    // 200 stayed while the progress fell to 0, the new day would begin at -200.
    pages.extra_score = pages.spent_49 = pages.spent_35 = 0;
    pages.card_draws.clear();
  });

  OnHunted(server, [&server](Role& role) {
    // The hunts feed the tiers, draws and balances of the first four pages, and a task on each of
    // the two score pages.
    Resend(server, role, {kHuntTiers, kXunbao, kSuperDraw, kFashion, kScoreTasks, kDegree});
  });
  OnBossKilled(server, [&server](Role& role, const BossKill&) { Resend(server, role, {kBossKills, kScoreTasks, kDegree}); });
  server.Gm("actscore N", [&server](Role& role, const GmArgs& args) {
    role.State<TaskPages>().extra_score += args.Int(0);
    Resend(server, role, {kScoreTasks, kDegree});
  });
  server.Gm("actbosskill GROUP BOSS", [&server](Role& role, const GmArgs& args) {
    const int64_t group = args.Int(0);
    const int64_t boss = args.Int(1);
    // The limit of 32 keeps the shift below within the word.
    if (group < 1 || boss < 1 || boss > 32) return Log("[sandbox] no boss {} of group {}", boss, group);
    // Setting a bit again changes nothing. Bosses 1 and 2 of a group together give the 3 that
    // `ClaimClassic` asks for.
    role.State<TaskPages>().classic_kills[static_cast<int>(group)] |= 1u << (boss - 1);
    Resend(server, role, {kClassicBoss});
  });
  // Moves the last shake back, as though the role had been online so long.
  server.Gm("actonline MINUTES", [&server](Role& role, const GmArgs& args) {
    TaskPages& pages = role.State<TaskPages>();
    // For a role that never shook, this stores the login moment less the minutes, which from then
    // on counts as its last shake. 30 minutes make a shake due at once, if any are left.
    pages.last_shake = ShakeCountsFrom(server, role) - args.Int(0) * 60;
    Resend(server, role, {kMoneyTree});
  });
  server.Gm("actcarddraws CARD N", [&server](Role& role, const GmArgs& args) {
    // Sets the day's count instead of adding to it, so 0 gives the role its whole allowance back.
    role.State<TaskPages>().card_draws[static_cast<int>(args.Int(0, 1))] = args.Int(1);
    Resend(server, role, {kCardDraw});
  });
}

}  // namespace tavo::sandbox
