// The dragon treasure (act 62): a play costs a draw item, or gold without one, and stops each of the four reels on an
// item of its pool drawn with the seeded random source, giving the four; every third play adds an opening to a
// treasure, in turn. Plays made unlock the times awards; opening a treasure gives one of its items at random and
// writes the win into the log that every player sees. The play's or opening's results come with the answer. GM lines
// set the plays made and a treasure's openings, and add another player's win.
#include <vector>

#include "base/format.h"
#include "base/random.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr int kDragonTreasure = 62;
constexpr int kPlaysPerOpening = 3;

// role.State<DragonTreasure>()
struct DragonTreasure {
  int64_t buy_times = 0;
  int64_t times_award = 0;     // award k at bit k - 1
  std::vector<int64_t> opens;  // openings left, treasure k at k - 1
  std::string all_log;
};

int64_t& OpensOf(DragonTreasure& state, int k) {
  if (std::ssize(state.opens) < k) state.opens.resize(static_cast<size_t>(k), 0);
  return state.opens[static_cast<size_t>(k - 1)];
}

Value Record(Role& role) {
  DragonTreasure& state = role.State<DragonTreasure>();
  Value data =
      Value::Object({{"buy_times", state.buy_times}, {"times_award", state.times_award}, {"all_log", state.all_log}});
  for (size_t k = 0; k < state.opens.size(); ++k) data.Set(std::to_string(k + 1), state.opens[k]);
  return Value::Object({{"dragon_treasure_data", data}});
}

void Answer(Role& role, int index, const Value& results) {
  SendActivityResult(role, kDragonTreasure, 0, index, Value::Object({{"dragon_treasure_results", results}}));
}

void Play(GameServer& server, Role& role) {
  const Value config = ActivityOwnConfig(server, kDragonTreasure);
  const std::vector<Value> reels = ActivityEntries(config["slots"]);
  if (reels.empty()) return RefuseActivity(role, kDragonTreasure, 1, "没有转轮");
  const Value cost =
      ActivityEntries(config["grade"]).empty() ? Value() : ActivityEntries(config["grade"])[0]["firstConsume"];
  const int item_id = cost["id"].AsInt();
  const int64_t items = std::max<int64_t>(cost["count"].AsInt64(), 1);
  if (!(item_id > 0 && TakeItem(role, item_id, items))) {
    const std::vector<Consume> gold{ActivityPrice(3, cost["yb"].AsInt64())};
    if (!TakeConsumes(role, gold)) return RefuseActivity(role, kDragonTreasure, 1, "龙之秘钥和钻石都不足");
  }
  DragonTreasure& state = role.State<DragonTreasure>();
  Value stops = Value::Array();
  for (const Value& reel : reels) {
    const std::vector<Value> pool = ActivityEntries(reel["pood"]);
    if (pool.empty()) {
      stops.Push(1);
      continue;
    }
    const int stop = Random::Int(1, static_cast<int>(pool.size()));
    GiveAwards(server, role, ActivityAwards(Value::Array({pool[static_cast<size_t>(stop - 1)]})));
    stops.Push(stop);
  }
  ++state.buy_times;
  const int treasures = static_cast<int>(ActivityEntries(config["things"]).size());
  if (treasures > 0 && state.buy_times % kPlaysPerOpening == 0) {
    ++OpensOf(state, static_cast<int>((state.buy_times / kPlaysPerOpening - 1) % treasures) + 1);
  }
  Answer(role, 1, Value::Object({{"type", 1}, {"index_list", stops}}));
}

void ClaimTimesAward(GameServer& server, Role& role, int k) {
  const Value config = ActivityOwnConfig(server, kDragonTreasure);
  const std::vector<Value> awards = ActivityEntries(config["timesAward"]);
  DragonTreasure& state = role.State<DragonTreasure>();
  if (k < 1 || k > std::ssize(awards) || k > 32 || (state.times_award >> (k - 1) & 1) ||
      state.buy_times < awards[static_cast<size_t>(k - 1)]["times"].AsInt64()) {
    return RefuseActivity(role, kDragonTreasure, 2, "不能领取这个奖励");
  }
  state.times_award |= int64_t{1} << (k - 1);
  GrantActivity(server, role, kDragonTreasure, 2, awards[static_cast<size_t>(k - 1)]["award"]);
}

void OpenTreasure(GameServer& server, Role& role, int k) {
  const Value config = ActivityOwnConfig(server, kDragonTreasure);
  const std::vector<Value> things = ActivityEntries(config["things"]);
  DragonTreasure& state = role.State<DragonTreasure>();
  if (k < 1 || k > std::ssize(things) || OpensOf(state, k) <= 0) {
    return RefuseActivity(role, kDragonTreasure, 3, "没有开启次数");
  }
  const std::vector<Value> items = ActivityEntries(things[static_cast<size_t>(k - 1)]);
  if (items.empty()) return RefuseActivity(role, kDragonTreasure, 3, "宝藏是空的");
  const int won = Random::Int(1, static_cast<int>(items.size()));
  const Value& award = items[static_cast<size_t>(won - 1)];
  --OpensOf(state, k);
  GiveAwards(server, role, ActivityAwards(Value::Array({award})));
  state.all_log = Format("%s#%d#%d#%d", role.name, won, award["count"].AsInt64(), k) +
                  (state.all_log.empty() ? "" : "@" + state.all_log);
  Answer(role, 3, Value::Object({{"type", 3}, {"box_index", k}, {"item_index", won}}));
}

}  // namespace

void InstallDragonTreasure(GameServer& server) {
  OnActivityRecord(server, kDragonTreasure, Record);
  OnActivityOperation(server, kDragonTreasure, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    switch (request.activity_index) {
      case 1: return Play(server, role);
      case 2: return ClaimTimesAward(server, role, request.act_tag);
      case 3: return OpenTreasure(server, role, request.act_tag);
      default: return RefuseActivity(role, kDragonTreasure, request.activity_index, "没有这种操作");
    }
  });
  server.Gm("dragonplays COUNT", [&server](Role& role, const GmArgs& args) {
    role.State<DragonTreasure>().buy_times = std::max<int64_t>(args.Int(0), 0);
    SendActivityRecord(server, role, kDragonTreasure);
  });
  server.Gm("dragonopens TREASURE COUNT", [&server](Role& role, const GmArgs& args) {
    if (args.Int(0) < 1) return;
    OpensOf(role.State<DragonTreasure>(), static_cast<int>(args.Int(0))) = std::max<int64_t>(args.Int(1), 0);
    SendActivityRecord(server, role, kDragonTreasure);
  });
  // Another player's win, for the log: NAME TREASURE ITEM.
  server.Gm("dragonlog NAME TREASURE ITEM", [&server](Role& role, const GmArgs& args) {
    std::string& log = role.State<DragonTreasure>().all_log;
    log = args.Text(0) + "#" + args.Text(2) + "#1#" + args.Text(1) + (log.empty() ? "" : "@" + log);
    SendActivityRecord(server, role, kDragonTreasure);
  });
}

}  // namespace tavo::sandbox
