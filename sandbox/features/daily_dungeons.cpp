// The daily dungeons: a material dungeon's sweep takes a free entry or its cost, and leaves the tier's awards waiting
// until they are collected; the records go out at the client's asking and after every change, and a day resets them.
// The purgatory's run takes the role into its dungeon, a GM line passes its waves, and a sweep (once every wave was
// beaten) passes them all; the waves' awards wait until they are collected at a chosen multiple. The experience
// dungeon's run is the same, a level at a time: its fifteen waves of monsters stand up around the role one after the
// other, and the waves beaten reach a score level that prices the reward.
#include "base/log.h"
#include "base/lookup.h"
#include "config/vip_cfg.h"
#include "config/fuben_cfg.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "sandbox/activity_points.h"
#include "sandbox/calendar.h"
#include "sandbox/dungeon_stay.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

struct MaterialDays {
  std::map<int, CailiaoFubenRecord> records;  // by static_id
};

const auto& Rows(GameServer& server) { return server.Tables().Keep(FubenZongGuanCfg).fubens; }

void SendRecords(GameServer& server, Role& role) {
  MaterialDays& days = role.State<MaterialDays>();
  SCCailiaoFubenInfo info;
  for (const auto& row : Rows(server)) {
    if (!row.static_id) continue;
    CailiaoFubenRecord& record = days.records[*row.static_id];
    record.static_id = *row.static_id;
    info.fuben_info_data.push_back(record);
  }
  role.Send(info);
}

// The day's activity task that a run of this material dungeon does, told by the dungeon's name: none for the coin
// and forge dungeons, which the daily page does not list.
std::optional<int> ActivityTaskOf(const FubenZongGuanTable::Row& row) {
  static const std::map<std::string, int, std::less<>> tasks = {{"羽毛副本", ActivityTask::kFeatherDungeon},
                                                                {"魂珠副本", ActivityTask::kSoulBeadDungeon},
                                                                {"护盾副本", ActivityTask::kShieldDungeon},
                                                                {"宝石副本", ActivityTask::kGemDungeon}};
  const auto found = tasks.find(row.fbname);
  return found == tasks.end() ? std::nullopt : std::optional(found->second);
}

void Sweep(GameServer& server, Role& role, const CSCailiaoFubenReq& request) {
  const auto* row = FindBy(Rows(server), &FubenZongGuanTable::Row::static_id, std::optional(request.fuben_id));
  if (!row || !FindAt(row->awardlist, request.fuben_index - 1))
    return Log("[sandbox] no material tier {}", request.fuben_index);
  CailiaoFubenRecord& record = role.State<MaterialDays>().records[request.fuben_id];
  if (record.is_lingqu == 1) return role.Hint("请先领取扫荡奖励");
  const int total = row->free_count.value_or(0) + record.vip_count + row->day_sweep;
  if (record.challge_count >= total) return role.Hint("今日次数已用完");
  if (record.challge_count >= row->free_count.value_or(0) && !TakeConsumes(role, row->consumes)) {
    return role.Hint("钻石不足");
  }
  ++record.challge_count;
  record.is_lingqu = 1;
  record.old_index = request.fuben_index;
  SendRecords(server, role);
  if (const auto task = ActivityTaskOf(*row)) CountActivityTask(server, role, *task);
}

void Collect(GameServer& server, Role& role, const CSCailiaoFubenReq& request) {
  const auto* row = FindBy(Rows(server), &FubenZongGuanTable::Row::static_id, std::optional(request.fuben_id));
  CailiaoFubenRecord& record = role.State<MaterialDays>().records[request.fuben_id];
  if (!row || record.is_lingqu != 1) return role.Hint("没有可领取的奖励");
  if (const auto* tier = FindAt(row->awardlist, record.old_index - 1)) GiveAndTell(server, role, tier->awards);
  record.is_lingqu = 0;
  SendRecords(server, role);
}

struct PurgatoryDay {
  int enter_times = 0;
  int had_buy_num = 0;
  int had_bo_num = 0;
  int max_bo_num = 0;  // kept across days
};

const PurgatoryTable& Purgatory(GameServer& server) { return server.Tables().Keep(PurgatoryFubenConfig); }

void SendPurgatory(Role& role, bool swept = false) {
  const PurgatoryDay& day = role.State<PurgatoryDay>();
  role.Send(SCLianyuFubenData{.enter_times = day.enter_times,
                              .had_buy_num = day.had_buy_num,
                              .had_bo_num = day.had_bo_num,
                              .max_bo_num = day.max_bo_num,
                              .is_saodang = swept ? 1 : 0});
}

void Purgatory(GameServer& server, Role& role, const CSEnterLianYuFuben& request) {
  PurgatoryDay& day = role.State<PurgatoryDay>();
  const PurgatoryTable& table = Purgatory(server);
  const int waves = static_cast<int>(table.MonsterWaveNum.size());
  const bool runs_left = day.enter_times < table.dayEnCount + day.had_buy_num;
  switch (request.operate_type) {
    case 0: {  // a run
      if (day.had_bo_num > 0) return role.Hint("请先领取奖励");
      if (!runs_left) return role.Hint("今日挑战次数已用完");
      if (!EnterDungeon(server, role, {.scene_id = table.senceid, .fb_id = table.fubenId}, "戒灵副本", 600)) return;
      ++day.enter_times;
      const int monsters = waves > 0 ? table.MonsterWaveNum.front().refreshList.empty()
                                           ? 0
                                           : table.MonsterWaveNum.front().refreshList.front().count
                                     : 0;
      return role.Send(SCLianyuFubenInFuben{.enter_times = day.enter_times,
                                            .had_buy_num = day.had_buy_num,
                                            .max_bo_num = day.max_bo_num,
                                            .cur_bo_num = 1,
                                            .remain_boss_num = monsters,
                                            .remain_num = 600});
    }
    case 1: {  // a sweep
      if (day.max_bo_num < waves || !runs_left || table.sweepConsume.empty()) return role.Hint("无法扫荡");
      const PurgatoryTable::SweepItem& item = table.sweepConsume.front();
      const Consume cost{.id = item.id, .count = item.count};
      if (!TakeConsumes(role, std::span(&cost, 1))) return role.Hint("扫荡道具不足");
      ++day.enter_times;
      day.had_bo_num = waves;
      return SendPurgatory(role, true);
    }
    case 2: {  // a bought run
      const PurgatoryTable::Price* price = FindAt(table.buyCount, day.had_buy_num);
      if (!price || !TakeConsumes(role, price->consume)) return role.Hint("无法购买");
      ++day.had_buy_num;
      return SendPurgatory(role);
    }
    case 3: {  // the waves' awards at a multiple
      const PurgatoryTable::Multiple* multiple = FindAt(table.getAwardsType, request.reward_index - 1);
      if (day.had_bo_num <= 0 || !multiple) return role.Hint("没有可领取的奖励");
      if (!TakeConsumes(role, multiple->consume)) return role.Hint("绑定钻石不足");
      for (int wave = 0; wave < std::min(day.had_bo_num, waves); ++wave) {
        GiveAndTell(server, role, table.MonsterWaveNum[static_cast<size_t>(wave)].award, multiple->times);
      }
      day.had_bo_num = 0;
      return SendPurgatory(role);
    }
  }
  Log("[sandbox] no purgatory operation {}", request.operate_type);
}

struct ExpDay {
  SCJinYanFubenInfo info;
  // The run under way: its wave from 1, the monsters of the wave still standing and when its time is over.
  int wave = 0;
  int wave_left = 0;
  double ends_at = 0;
  // Counts the runs, so that a run's end of time finds out whether it is still the run under way.
  int run = 0;
};

constexpr int kFullWaves = 15;
constexpr int kRunSeconds = 600;
// Each wave of a run: this many monsters around the role, of the kind that the run's level names.
constexpr int kWaveMonsters = 4;
constexpr int kWaveMonster[] = {2, 4, 7, 10, 12, 14};

void SendExp(Role& role, bool swept = false) {
  SCJinYanFubenInfo info = role.State<ExpDay>().info;
  info.is_saodang = swept ? 1 : 0;
  role.Send(info);
}

void SendRun(GameServer& server, Role& role) {
  const ExpDay& day = role.State<ExpDay>();
  role.Send(SCJinYanFubenInfoOnFuben{.is_had_max_Level = day.info.is_had_max_Level,
                                     .is_had_max_bo_num = day.info.is_had_max_bo_num,
                                     .last_level = day.info.last_level,
                                     .last_bo_num = day.info.last_bo_num,
                                     .had_figth_num = day.info.had_figth_num,
                                     .cur_had_bo_num = std::max(day.wave, 1),
                                     .remain_moster_num = day.wave_left,
                                     .remain_time = static_cast<int>(std::max(day.ends_at - server.Now(), 0.0))});
}

// The next wave stands up around the role, until the last is beaten.
void NextWave(GameServer& server, Role& role) {
  ExpDay& day = role.State<ExpDay>();
  if (day.wave < kFullWaves) {
    ++day.wave;
    const Place& at = World::PlaceOf(role);
    const int kind = kWaveMonster[std::clamp(day.info.last_level, 1, int{std::size(kWaveMonster)}) - 1];
    for (int i = 0; i < kWaveMonsters; ++i) {
      const Tile beside{i % 2 == 0 ? -2 : 2, i < 2 ? -2 : 2};
      if (World::Of(server).SpawnMonster({at.map, at.tile + beside}, kind)) ++day.wave_left;
    }
  }
  SendRun(server, role);
}

// A monster of the run falls: the wave counts down, and a beaten wave counts for the reward.
void OnRunKill(GameServer& server, Role& role, const Place& where) {
  ExpDay& day = role.State<ExpDay>();
  if (where.map.fb_id != server.Tables().Keep(expFubenConfig).fubenId || day.wave_left <= 0) return;
  if (--day.wave_left > 0) return SendRun(server, role);
  day.info.last_bo_num = day.wave;
  NextWave(server, role);
  // The last wave beaten ends the run: the client hears that the dungeon is finished.
  if (day.wave_left == 0) role.Send(SCFinishFuBen{.fuben_id = where.map.fb_id});
}

// The further runs a day that the role's VIP grade gives, as the page counts them among its entries.
int VipRuns(GameServer& server, Role& role) {
  const auto& grades = server.Tables().Keep(VipConfig).VipGrade;
  const auto vip = std::ranges::find(grades, role.Get(OBJ_ATTR::ACTOR_VIP_GRADE), &VipGradeRow::vip);
  return vip != grades.end() ? vip->expFbAddCount : 0;
}

void Experience(GameServer& server, Role& role, int floor, bool sweep) {
  SCJinYanFubenInfo& info = role.State<ExpDay>().info;
  const ExpFubenTable& table = server.Tables().Keep(expFubenConfig);
  const ExpFubenTable::Level* level = FindAt(table.level, floor - 1);
  if (!level) return Log("[sandbox] no experience level {}", floor);
  if (info.last_level > 0) return role.Hint("请先领取奖励");
  if (info.had_figth_num >= table.dayEnCount + VipRuns(server, role) + info.buy_time) {
    return role.Hint("今日挑战次数已用完");
  }
  if (sweep) {
    const ExpFubenTable::Item* item = FindAt(table.sweepConsume, 0);
    const Consume cost{.id = item ? item->id : 0, .count = item ? item->count : 0};
    if (floor > info.is_had_max_Level || (item && !TakeConsumes(role, std::span(&cost, 1)))) {
      return role.Hint("无法扫荡");
    }
    ++info.had_figth_num;
    info.last_level = floor;
    info.last_bo_num = kFullWaves;
    return SendExp(role, true);
  }
  if (!EnterDungeon(server, role, {.scene_id = table.senceid, .fb_id = table.fubenId}, "经验副本", kRunSeconds)) return;
  ++info.had_figth_num;
  info.last_level = floor;
  info.last_bo_num = 0;
  role.State<ExpDay>().ends_at = server.Now() + kRunSeconds;
  role.State<ExpDay>().wave = role.State<ExpDay>().wave_left = 0;
  NextWave(server, role);
  // When its time is up the run ends as when its last wave falls, with the waves beaten so far.
  const int run = ++role.State<ExpDay>().run;
  server.After(kRunSeconds, [&server, id = role.id, run] {
    Role* role = server.FindRole(id);
    if (!role || role->State<ExpDay>().run != run) return;
    ExpDay& day = role->State<ExpDay>();
    const int fuben_id = World::PlaceOf(*role).map.fb_id;
    if (fuben_id != server.Tables().Keep(expFubenConfig).fubenId || day.wave_left == 0) return;
    day.wave_left = 0;
    SendRun(server, *role);
    role->Send(SCFinishFuBen{.fuben_id = fuben_id});
  });
}

void ExpReward(GameServer& server, Role& role, int times) {
  SCJinYanFubenInfo& info = role.State<ExpDay>().info;
  const ExpFubenTable& table = server.Tables().Keep(expFubenConfig);
  const FubenMultiple* multiple = FindBy(table.getAwardsType, &FubenMultiple::times, times);
  const ExpFubenTable::Level* level = FindAt(table.level, info.last_level - 1);
  if (!multiple || !level) return role.Hint("没有可领取的奖励");
  if (!TakeConsumes(role, multiple->consume)) return role.Hint("绑定钻石不足");
  const ExpFubenTable::Wave* wave = FindAt(level->MonsterWaveNum, std::max(info.last_bo_num, 1) - 1);
  if (const auto* awards = FindAt(level->scoreAwards, (wave ? wave->scorelv : 1) - 1)) {
    GiveAndTell(server, role, *awards, times);
  }
  if (info.last_level > info.is_had_max_Level) {
    info.is_had_max_Level = info.last_level;
    info.is_had_max_bo_num = info.last_bo_num;
  } else if (info.last_level == info.is_had_max_Level) {
    info.is_had_max_bo_num = std::max(info.is_had_max_bo_num, info.last_bo_num);
  }
  info.last_level = 0;
  info.last_bo_num = 0;
  SendExp(role);
}

}  // namespace

void InstallDailyDungeons(GameServer& server) {
  server.OnRoleEntered([](Role& role) { SendExp(role); });
  World::Of(server).OnKilled([&server](Entity& victim, Entity* killer) {
    if (Role* role = killer ? killer->AsRole() : nullptr; role && victim.AsCreature())
      OnRunKill(server, *role, victim.place);
  });
  server.On<CSReqEnterJiYanFuben>(
      [&](Role& role, const CSReqEnterJiYanFuben& request) { Experience(server, role, request.foor_level, false); });
  server.On<CSSweepJIYanFuben>(
      [&](Role& role, const CSSweepJIYanFuben& request) { Experience(server, role, request.foor_level, true); });
  server.On<CSGetJiYanReWard>(
      [&](Role& role, const CSGetJiYanReWard& request) { ExpReward(server, role, request.get_index); });
  server.On<CSBuyExpFubenTime>([&](Role& role, const CSBuyExpFubenTime&) {
    const ExpFubenTable::Item* price = FindAt(server.Tables().Keep(expFubenConfig).buyTmsCost, 0);
    if (!role.Spend(OBJ_ATTR::ACTOR_GOLD, price ? price->count : 0)) return role.Hint("钻石不足");
    ++role.State<ExpDay>().info.buy_time;
    SendExp(role);
  });
  // The experience dungeon's highest level and its waves, the runs used, and the run whose reward waits.
  server.Gm("jiyan MAX_LEVEL MAX_WAVES [USED] [LAST_LEVEL] [LAST_WAVES]", [](Role& role, const GmArgs& args) {
    SCJinYanFubenInfo& info = role.State<ExpDay>().info;
    info.is_had_max_Level = static_cast<int>(args.Int(0));
    info.is_had_max_bo_num = static_cast<int>(args.Int(1));
    info.had_figth_num = static_cast<int>(args.Int(2));
    info.last_level = static_cast<int>(args.Int(3));
    info.last_bo_num = static_cast<int>(args.Int(4));
    SendExp(role);
  });
  server.OnRoleEntered([](Role& role) { SendPurgatory(role); });
  server.On<CSEnterLianYuFuben>(
      [&](Role& role, const CSEnterLianYuFuben& request) { Purgatory(server, role, request); });
  // The purgatory's runs used and bought today, the waves of the run whose awards wait, and the best.
  server.Gm("lianyu USED BOUGHT WAITING [BEST]", [](Role& role, const GmArgs& args) {
    PurgatoryDay& day = role.State<PurgatoryDay>();
    day.enter_times = static_cast<int>(args.Int(0));
    day.had_buy_num = static_cast<int>(args.Int(1));
    day.had_bo_num = static_cast<int>(args.Int(2));
    day.max_bo_num = static_cast<int>(args.Int(3, std::max(day.max_bo_num, day.had_bo_num)));
    SendPurgatory(role);
  });
  server.On<CSCailiaoFubenReq>([&](Role& role, const CSCailiaoFubenReq& request) {
    switch (request.enter_type) {
      case 2: return Sweep(server, role, request);
      case 3: return SendRecords(server, role);
      case 4: return Collect(server, role, request);
    }
    Log("[sandbox] no material request {}", request.enter_type);
  });
  OnNewDay(server, [&](Role& role) {
    role.State<MaterialDays>() = {};
    SendRecords(server, role);
    PurgatoryDay& day = role.State<PurgatoryDay>();
    day = {.had_bo_num = day.had_bo_num, .max_bo_num = day.max_bo_num};
    SendPurgatory(role);
    SCJinYanFubenInfo& info = role.State<ExpDay>().info;
    info.had_figth_num = 0;
    info.buy_time = 0;
    SendExp(role);
  });
  // The entries of a material dungeon used today, and whether a sweep's tier waits to be collected.
  server.Gm("cailiao STATIC_ID USED [WAITING_TIER]", [&](Role& role, const GmArgs& args) {
    CailiaoFubenRecord& record = role.State<MaterialDays>().records[static_cast<int>(args.Int(0))];
    record.challge_count = static_cast<int>(args.Int(1));
    record.old_index = static_cast<int>(args.Int(2));
    record.is_lingqu = record.old_index > 0 ? 1 : 0;
    SendRecords(server, role);
  });
}

}  // namespace tavo::sandbox
