// The daily activities: the calendar of StdActivityCfg decides which are open; a role that comes into an open
// activity's scene is in it and hears its record, and the boss and camp activities rank it among scripted players;
// inspires are sold up to their limit; leaving. The escort's run is escort.cpp's.
#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/daily_activity_cfg.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "sandbox/calendar.h"
#include "sandbox/scripted.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

struct Joined {
  int act_id = 0;  // 0 outside activities
  int inspire_times = 0;
  std::optional<int> forced_scene;  // a GM line put the role into its activity in this scene
};

constexpr int kBossOrder = 1;
constexpr int kSampleSeconds = 1800;

// The scene in which an activity is played, if it has one.
std::optional<int> SceneOf(const DailyActivityConfig& row) {
  if (row.sceneid) return row.sceneid;
  if (row.lowSceenId) return row.lowSceenId;
  return row.sceneId;
}

// The seconds the range around `time` still runs, or none when the activity is not open then.
std::optional<int> OpenSecondsLeft(const DailyActivityConfig& row, int64_t time) {
  const Date date = ToDate(time);
  const int weekday = date.weekday == 0 ? 7 : date.weekday;
  const auto& weeks = row.tOpenTime.weeks;
  if (weeks.empty() || (weeks.front() != 0 && std::ranges::find(weeks, weekday) == weeks.end())) return std::nullopt;
  const int now = (date.hour * 60 + date.min) * 60 + date.sec;
  for (const std::vector<int>& range : row.tOpenTime.times) {
    if (range.size() < 4) continue;
    const int start = (range[0] * 60 + range[1]) * 60;
    const int end = ((range[2] == 0 ? 24 : range[2]) * 60 + range[3]) * 60;
    if (start <= now && now < end) return end - now;
  }
  return std::nullopt;
}

// The scripted players and the role itself, by a score that each has for the day.
ActRankingFields Ranking(GameServer& server, Role& role, bool by_guild) {
  EnsureCast(server);
  ActRankingFields fields;
  int64_t score = 90000;
  for (Role* other : server.Roles()) {
    if (other != &role && !IsScripted(*other)) continue;
    ActRankingRow row{.id = other->obj_id, .name = other->name, .score = score};
    if (by_guild) row.id = other->Get(OBJ_ATTR::ACTOR_GUILD_ID);
    if (other == &role) fields.my_score = score;
    fields.rakning_list.push_back(row);
    score = score * 4 / 5;
  }
  fields.ranking_count = static_cast<int>(fields.rakning_list.size());
  return fields;
}

// The record of an activity that the role has come into, with sample figures.
SCRefreActivityData RecordOf(GameServer& server, Role& role, int act_id, int seconds_left) {
  using namespace DAILY_ACTIVITY_TYPE;
  SCRefreActivityData record{.act_id = act_id, .act_left_time = seconds_left};
  switch (act_id) {
    case BI_GUAN:
    case MO_BAI:
    case DUO_BAO_QI_BING:
      record.total_revenue = "已获得经验：{color;1eff00;12000}\n已获得钻石：{color;1eff00;20}";
      break;
    case WULIN_ZHENG_BA: record.values = {seconds_left}; break;
    case HANG_HUI: record.values = {1, seconds_left}; break;
    case YUAN_BAO: record.left_time = 60, record.wave_num = 1; break;
    case GONG_CHENG: record.ensure_left_time = 600; break;
    case HANG_HUI_BOSS:
      record.boss_order = kBossOrder;
      record.inspire_times = role.State<Joined>().inspire_times;
      record.ranking = Ranking(server, role, true);
      break;
    case ZHEN_YING: record.ranking = Ranking(server, role, false); break;
    default: break;
  }
  return record;
}

}  // namespace

bool ActivityOpenNow(GameServer& server, int act_id) {
  const auto* row = FindIn(server.Tables().Keep(StdActivityCfg), act_id);
  return row && OpenSecondsLeft(*row, server.UnixTime());
}

void InstallActivities(GameServer& server) {
  World& world = World::Of(server);
  const auto& rows = server.Tables().Keep(StdActivityCfg);

  const auto join = [&server](Role& role, int act_id, int seconds_left) {
    Joined& joined = role.State<Joined>();
    if (joined.act_id != act_id) joined.inspire_times = 0;
    joined.act_id = act_id;
    role.Send(RecordOf(server, role, act_id, seconds_left));
    if (act_id == DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS) {
      const ActRankingFields ranking = Ranking(server, role, false);
      role.Send(SCUpdateWorldBossRanking{.ranking_count = ranking.ranking_count, .rakning_list = ranking.rakning_list});
      role.Send(SCUpdateWorldBossMyScore{.my_score = ranking.my_score.value_or(0)});
    }
  };

  // Coming into an activity's scene while the calendar has it open joins it.
  world.OnArrived([&, join](Role& role) {
    const int scene_id = World::PlaceOf(role).map.scene_id;
    Joined& joined = role.State<Joined>();
    if (joined.forced_scene == scene_id) return;
    joined.forced_scene.reset();
    for (const auto& [act_id, row] : rows) {
      if (SceneOf(row) != scene_id) continue;
      if (const std::optional<int> left = OpenSecondsLeft(row, server.UnixTime())) join(role, act_id, *left);
      return;
    }
    // Out of an activity's scene is out of the activity, but the escort runs through the world.
    if (joined.act_id != 0 && joined.act_id != DAILY_ACTIVITY_TYPE::YA_SONG) {
      const auto* row = FindIn(rows, joined.act_id);
      if (row && SceneOf(*row)) {
        joined.act_id = 0;
        role.Send(SCExitActivity{});
      }
    }
  });

  // Into an activity whatever the calendar says, in the scene given.
  server.Gm("activity ACT_ID SCENE", [&, join](Role& role, const GmArgs& args) {
    const int act_id = static_cast<int>(args.Int(0));
    role.State<Joined>().forced_scene = static_cast<int>(args.Int(1));  // arriving there does not join another
    if (!world.Teleport(role, {{static_cast<int>(args.Int(1))}, {}})) {
      Log("[sandbox] no scene {}", args.Text(1));
      return;
    }
    join(role, act_id, kSampleSeconds);
  });
  server.Gm("bossdie", [](Role& role, const GmArgs&) { role.Send(SCWorldBossDie{}); });
  server.Gm("carhp HP", [](Role& role, const GmArgs& args) {
    role.Send(SCHuSongCarHpAck{.car_cur_hp = static_cast<int>(args.Int(0))});
  });

  server.On<CSExitActivity>([&](Role& role, const CSExitActivity& request) {
    if (request.act_id != role.State<Joined>().act_id) return;
    role.State<Joined>().act_id = 0;
    role.Send(SCExitActivity{});
    world.Teleport(role, {{kTownSceneId}, {}});
  });
  // The row's price and limit, from its own fields or its buyInfo; the gold is taken for each.
  server.On<CSBuyInspireReq>([&](Role& role, const CSBuyInspireReq& request) {
    Joined& joined = role.State<Joined>();
    const auto* row = FindIn(rows, request.act_id);
    if (!row || joined.act_id != request.act_id) return;
    const auto& info = row->buyInfo;
    const int cost = row->buffConsume ? *row->buffConsume : info && info->needYb ? *info->needYb : 0;
    const int limit = row->maxBuyBuffTms ? *row->maxBuyBuffTms : info && info->limit ? *info->limit : 5;
    if (joined.inspire_times >= limit) return Log("[sandbox] inspires of activity {} used up", request.act_id);
    if (cost > 0 && !role.Spend(OBJ_ATTR::ACTOR_GOLD, cost)) return Log("[sandbox] not enough gold to inspire");
    ++joined.inspire_times;
    role.Send(SCBuyInspirResultse{.act_id = request.act_id, .inspire_times = joined.inspire_times});
  });
}

}  // namespace tavo::sandbox
