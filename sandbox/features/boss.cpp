// The bosses: their lists, respawns and teleports, the reminder flags, the devil tokens that kills take, the scene
// times, online counts and layers of the experience boss, the day's counters, the bounty, the altar and the crest
// slots.
#include "base/log.h"
#include "base/lookup.h"
#include "base/random.h"
#include "config/boss_cfg.h"
#include "config/client_global_cfg.h"
#include "config/cross_boss_cfg.h"
#include "config/level_cfg.h"
#include "config/monster_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "protocolcommon/protocol/protocol_223_boss.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "sandbox/boss_kills.h"
#include "sandbox/calendar.h"
#include "sandbox/dungeon_stay.h"
#include "sandbox/inventory.h"
#include "sandbox/role_level.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr int kGoldBossKind = 17;
constexpr int kMoyuBossKind = 18;
constexpr int kDailyGoldOwner = 3, kDailyGoldJoin = 5, kDailyMoyuKills = 3;
constexpr double kJinyanWait = 60;
// No table numbers the experience boss's dungeon: its layers are copies of a scene of their own, under a dungeon id of
// the sandbox's own beside the personal bosses'.
constexpr int kJinyanFuben = 76;
constexpr int kJinyanStay = 600;         // seconds in a layer's copy
constexpr int kJinyanScene = 908;        // every layer's copy is a copy of this scene
// No table names the personal boss dungeons' scene: those of this server are copies of a secret realm that no boss
// row uses, and those of merged servers copies of the merged servers' first exclusive boss map.
constexpr int kPersonalBossScene = 986;        // 烈焰炼狱(秘12)
constexpr int kMergedPersonalBossScene = 121;  // (合服)专属BOSS1
constexpr double kPersonalBossCooldown = 600;
constexpr int kPersonalBossStay = 600;   // seconds in a personal boss dungeon
constexpr int64_t kMoyuBuyPrice = 100;   // gold
constexpr int64_t kSceneSeconds = 3600;  // a day's stay in a timed boss scene

// The world bosses of merged servers come when the server's field boss kills reach their count.
struct MergeBosses {
  std::map<int, SCMergeWorldBoss> by_id;
};

// The damage rankings of the world bosses that the scripted players hold, by kind and place in the kind's list.
struct WorldRanks {
  std::map<std::pair<int, int>, WorldBossRankRecord> records;
};

struct BossState {
  std::map<int, double> back_at;  // By boss id.
  std::map<int, Place> fallen;    // By boss id: the home of a hall's boss that waits for its back_at.
  int64_t altar_count = 0;
  std::vector<BossDropRecord> kills;  // the newest last
};

// The devil tokens refill one an interval from `start`, while the role has fewer than the most.
struct DevilRefill {
  int64_t start = 0;  // unix seconds; 0 while full
};

struct DayCounts {
  SCGoldBossCounts gold{.count_1 = kDailyGoldOwner, .count_2 = kDailyGoldJoin};
  SCMoyuBossCounts moyu{.count_1 = kDailyMoyuKills};
  std::map<int, BossSceneTime> scene_time;  // by calTimeType: the scene of today's stay and when it runs out
};

// A hall's boss comes back after its row's time between refreshes; a row without one (or whose time is the stay in
// a timed scene) waits the hall's usual hour.
constexpr double kBossRefreshSeconds = 3600;

const FieldBossConfig* HallRow(GameServer& server, int boss_id) {
  for (const auto& [kind, rows] : server.Tables().Keep(ModBossConfig)) {
    if (const FieldBossConfig* row = FindBy(rows, &FieldBossConfig::BossId, boss_id)) return row;
  }
  return nullptr;
}

double RefreshSeconds(const FieldBossConfig& row) {
  return row.calTimeType == 0 && row.Time && *row.Time > 0 ? *row.Time : kBossRefreshSeconds;
}

SCBossList BossList(GameServer& server) {
  SCBossList list;
  for (const auto& [kind, rows] : server.Tables().Keep(ModBossConfig)) {
    for (const FieldBossConfig& row : rows) {
      if (row.SceneId > 0)
        list.boss_list.push_back({row.BossId, kind, row.SceneId, server.State<BossState>().back_at[row.BossId]});
    }
  }
  return list;
}

int64_t KillCost(GameServer& server, int boss_id) {
  const MonDieConsumesRow* row = FindIn(server.Tables().Keep(MonDieConsumes), boss_id);
  if (!row || row->consumes.empty() || row->consumes.front().type != tagAwardType::qat_42) return 0;
  return row->consumes.front().count.value_or(0);
}

// When the role's stays in the timed boss scenes end.
void SendSceneTimes(Role& role) {
  SCBossSceneLeftTimes times;
  for (const auto& [type, time] : role.State<DayCounts>().scene_time) times.list.push_back(time);
  role.Send(times);
}

void SendTumo(Role& role) { role.Send(SCTumoAddTime{.start_time = role.State<DevilRefill>().start}); }

void SpendTokens(GameServer& server, Role& role, int64_t cost) {
  if (cost <= 0) return;
  role.Set(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN, std::max<int64_t>(0, role.Get(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN) - cost));
  DevilRefill& refill = role.State<DevilRefill>();
  if (refill.start == 0) {
    refill.start = server.UnixTime();
    SendTumo(role);
  }
}

void RefillTokens(GameServer& server, Role& role) {
  DevilRefill& refill = role.State<DevilRefill>();
  const GlobalLevelConfig& global = server.Tables().Keep(GlobalConfig);
  if (refill.start == 0 || global.nIntervalDevilTokenTimes <= 0) return;
  if (server.UnixTime() < refill.start + global.nIntervalDevilTokenTimes) return;
  role.Add(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN, 1);
  refill.start = role.Get(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN) < global.nInitDevilToken
                     ? refill.start + global.nIntervalDevilTokenTimes
                     : 0;
  SendTumo(role);
}

SCMergeWorldBoss& MergeBoss(GameServer& server, const CombineWorldBossTable::Boss& boss) {
  auto [at, added] = server.State<MergeBosses>().by_id.try_emplace(boss.bossid);
  if (added) at->second = {.merge_boss_id = boss.bossid, .state = 2};
  return at->second;
}

// Every kill of a field boss counts towards the merged bosses that are not up; killing one that is up ends it. A
// server that was never merged has no merged bosses to bring: its kills count for none of them.
void CountMergeKills(GameServer& server, int killed_id, int kills) {
  if (CombinedDay(server) == 0) return;
  for (const auto& [index, boss] : server.Tables().Keep(CombineWolrdBossCfg).boss) {
    SCMergeWorldBoss& state = MergeBoss(server, boss);
    if (state.state == 1) {
      if (killed_id != boss.bossid) continue;
      state = {.merge_boss_id = boss.bossid, .state = 2, .times = 0};
    } else {
      state.times += kills;
      if (boss.kill_count && state.times >= *boss.kill_count) state.state = 1, state.times = 0;
    }
    server.Broadcast(state);
  }
}

SCWorldBossRanks WorldRanking(GameServer& server) {
  SCWorldBossRanks ranks;
  for (const auto& [key, record] : server.State<WorldRanks>().records) ranks.list.push_back(record);
  return ranks;
}

SCJinyanBossInfo& Jinyan(Role& role) {
  auto& info = role.State<std::optional<SCJinyanBossInfo>>();
  if (!info) info = SCJinyanBossInfo{};
  return *info;
}

// The boss of a layer's copy: the role that challenged it and the layer, from 1 (0 on any other monster).
struct JinyanCopy {
  uint32_t role = 0;
  int layer = 0;
};

// The boss of a personal boss dungeon's copy: the role that entered it (0 on any other monster).
struct PersonalBossCopy {
  uint32_t role = 0;
};

// The record with its wait as a countdown, as the wire has it.
void SendJinyan(GameServer& server, Role& role) {
  SCJinyanBossInfo answer = Jinyan(role);
  answer.next_time = std::max(0.0, answer.next_time - server.Now());
  role.Send(answer);
}

// --- The bounty: a boss kill adds one to the first target of each type that is not yet reached.

SCBossOfferInfo& Offers(GameServer& server, Role& role) {
  SCBossOfferInfo& info = role.State<SCBossOfferInfo>();
  for (const auto& [type, row] : server.Tables().Keep(BossPostRewardCfg)) {
    if (!FindBy(info.boss_data, &BossOfferRecord::big_type, type)) info.boss_data.push_back({.big_type = type});
  }
  return info;
}

int KillsOf(uint32_t packed, size_t target) { return static_cast<int>((packed >> (8 * target)) & 0xff); }

void CountOfferKill(GameServer& server, Role& role) {
  SCBossOfferInfo& info = Offers(server, role);
  for (BossOfferRecord& record : info.boss_data) {
    const BossPostRewardRow* row = FindIn(server.Tables().Keep(BossPostRewardCfg), record.big_type);
    if (!row || record.is_rew) continue;
    for (size_t target = 0; target < row->finishCond.size() && target < 4; ++target) {
      if (KillsOf(record.kill_num, target) >= std::min(row->finishCond[target].need, 255)) continue;
      record.kill_num += uint32_t{1} << (8 * target);
      break;
    }
  }
  role.Send(info);
}

const std::vector<Award>* OfferAwards(GameServer& server, const BossPostRewardRow& row, int rew_index) {
  const auto within = [](const auto& range, int day) {
    return range && day >= range->days[0] && day <= range->days[1];
  };
  if (within(row.awardslist.combine, CombinedDay(server))) return &row.awardslist.combine->awards;
  if (within(row.awardslist.opensvr, OpenDay(server))) return &row.awardslist.opensvr->awards;
  const auto& normal = row.awardslist.normal.awards;
  return normal.empty() ? nullptr : &normal[rew_index % normal.size()];
}

// --- The crest slots

std::map<int, int>& Crests(Role& role) { return role.State<std::map<int, int>>(); }

SCCrestInfo CrestInfo(Role& role) {
  SCCrestInfo info;
  for (int slot = 1; slot <= 4; ++slot) info.crest_info.push_back(static_cast<uint16_t>(Crests(role)[slot]));
  return info;
}

}  // namespace

void InstallBoss(GameServer& server) {
  World& world = World::Of(server);
  server.OnRoleCreated([&server](Role& role) {
    role.Set(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN, server.Tables().Keep(GlobalConfig).nInitDevilToken);
  });
  server.OnRoleEntered([&](Role& role) {
    role.Send(BossList(server));
    role.Send(role.State<SCBossRemindFlags>());
    SendTumo(role);
    role.Send(role.State<DayCounts>().gold);
    role.Send(role.State<DayCounts>().moyu);
    role.Send(Offers(server, role));
    for (const auto& [index, boss] : server.Tables().Keep(CombineWolrdBossCfg).boss) role.Send(MergeBoss(server, boss));
    role.Send(WorldRanking(server));
  });
  OnNewDay(server, [](Role& role) {
    role.State<DayCounts>() = {};
    Jinyan(role).times = 0;
  });
  server.OnTick([&](double) {
    for (Role* role : server.OnlineRoles()) {
      RefillTokens(server, *role);
      // The first visit of the day to a timed boss scene starts the day's stay there, and the role is told when it
      // ends.
      const int scene_id = World::PlaceOf(*role).map.scene_id;
      bool started = false;
      for (const auto& [kind, rows] : server.Tables().Keep(ModBossConfig)) {
        for (const FieldBossConfig& row : rows) {
          if (row.calTimeType == 0 || row.SceneId != scene_id) continue;
          started |= role->State<DayCounts>()
                         .scene_time
                         .try_emplace(row.calTimeType, BossSceneTime{.cal_time_type = row.calTimeType,
                                                                     .scene_id = scene_id,
                                                                     .end_time = server.UnixTime() + kSceneSeconds})
                         .second;
        }
      }
      if (started) SendSceneTimes(*role);
    }
  });

  // A hall's boss stands again when its refresh time comes, which @bossback may bring forward.
  world.TakeRespawn([&](Entity& victim) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (!creature || creature->monster_type != MONSTER_TYPE::BOSS || !HallRow(server, creature->monster_id))
      return false;
    server.State<BossState>().fallen[creature->monster_id] = Place{victim.place.map, *victim.home};
    return true;
  });
  server.OnTick([&](double) {
    BossState& state = server.State<BossState>();
    for (auto it = state.fallen.begin(); it != state.fallen.end();) {
      if (state.back_at[it->first] > server.Now()) {
        ++it;
        continue;
      }
      world.Respawn(it->second, it->first);
      it = state.fallen.erase(it);
    }
  });
  world.OnKilled([&](Entity& victim, Entity* killer) {
    if (!victim.home || victim.AsCreature()->monster_type != MONSTER_TYPE::BOSS) return;
    const int boss_id = victim.AsCreature()->monster_id;
    const FieldBossConfig* hall_row = HallRow(server, boss_id);
    server.State<BossState>().back_at[boss_id] =
        server.Now() + (hall_row ? RefreshSeconds(*hall_row) : World::kRespawnSeconds);
    server.Broadcast(BossList(server));
    CountMergeKills(server, boss_id, 1);
    Role* role = killer ? killer->AsRole() : nullptr;
    if (!role) return;
    server.State<BossState>().kills.push_back({.role_name = role->name, .boss_id = boss_id, .time = server.UnixTime()});
    SpendTokens(server, *role, KillCost(server, boss_id));
    bool dropped = false;
    for (const auto& [kind, rows] : server.Tables().Keep(ModBossConfig)) {
      const FieldBossConfig* row = FindBy(rows, &FieldBossConfig::BossId, boss_id);
      if (!row) continue;
      // What the boss hall shows as its drop falls beside it, once, besides what any monster may drop.
      for (const Award& drop : std::exchange(dropped, true) ? std::vector<Award>{} : row->drops) {
        if (drop.type != tagAwardType::qatEquipment || drop.id <= 0) continue;
        // On a board tile of its own beside the others, so that the heap's names stay readable.
        World::Of(server).DropItem(World::Of(server).DropPlace(victim.place, 2), drop.id,
                                   static_cast<int>(std::max<int64_t>(drop.count, 1)));
      }
      DayCounts& counts = role->State<DayCounts>();
      if (kind == kGoldBossKind && counts.gold.count_1 > 0) --counts.gold.count_1, role->Send(counts.gold);
      if (kind == kMoyuBossKind && counts.moyu.count_1 > 0) --counts.moyu.count_1, role->Send(counts.moyu);
    }
  });

  // The teleport: to the boss's scene or the line asked for, unless the role lacks the level or rebirth that the row
  // asks, or a kill there takes more devil tokens than the role holds. A row with a cost takes it, but not while the
  // role's free stay in that scene runs.
  server.On<CSBossTeleportReq>([&](Role& role, const CSBossTeleportReq& request) {
    const SCBossList list = BossList(server);
    const auto* boss = FindBy(list.boss_list, &BossRecord::boss_id, request.boss_id);
    if (!boss) return role.Hint("没有这只BOSS");
    if (role.Get(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN) < KillCost(server, request.boss_id)) return role.Hint("魔令不足");
    const auto* rows = FindIn(server.Tables().Keep(ModBossConfig), request.boss_type);
    const FieldBossConfig* row = rows ? FindBy(*rows, &FieldBossConfig::BossId, request.boss_id) : nullptr;
    if (const std::string unmet = row ? UnmetLevelOrCircle(role, *row) : ""; !unmet.empty()) return role.Hint(unmet);
    const int scene = request.scene_id > 0 ? request.scene_id : boss->scene_id;
    if (row && !row->consumes.empty()) {
      const BossSceneTime* stay = FindIn(role.State<DayCounts>().scene_time, row->calTimeType);
      const bool free = stay && stay->end_time > server.UnixTime() && stay->scene_id == scene;
      if (!free && !TakeConsumes(role, row->consumes)) return role.Hint("消耗不足");
    }
    if (!world.Teleport(role, {{scene}})) world.Teleport(role, {{boss->scene_id}});
  });
  server.On<CSSetBossRemindFlagsReq>([](Role& role, const CSSetBossRemindFlagsReq& request) {
    auto& saved = role.State<SCBossRemindFlags>();
    std::erase_if(saved.flag_list, [&](const BossRemindFlags& flags) { return flags.type == request.flags.type; });
    saved.flag_list.push_back(request.flags);
    role.Send(saved);
  });

  server.On<CSBossDropReq>(
      [&](Role& role, const CSBossDropReq&) { role.Send(SCBossRecord{.drop_list = server.State<BossState>().kills}); });
  server.On<CSBossSceneLeftTimeReq>([](Role& role, const CSBossSceneLeftTimeReq&) { SendSceneTimes(role); });
  server.On<CSBossOnlineCountReq>([&](Role& role, const CSBossOnlineCountReq& request) {
    SCBossOnlineCounts counts;
    const auto* rows = FindIn(server.Tables().Keep(ModBossConfig), request.boss_type);
    const auto& lines = server.Tables().Keep(CLIENT_GAME_GLOBAL_CFG).boss_line_cfg;
    for (const FieldBossConfig& row : rows ? *rows : std::vector<FieldBossConfig>{}) {
      // The scene and the copies of it that players choose among.
      std::vector<int> scenes = {row.SceneId};
      if (const auto* copies = FindIn(lines, row.SceneId)) scenes.insert(scenes.end(), copies->begin(), copies->end());
      for (const int scene_id : scenes) {
        if (FindBy(counts.online_count_list, &BossSceneOnline::scene_id, scene_id)) continue;
        int count = 0;
        for (Role* other : server.OnlineRoles()) count += World::PlaceOf(*other).map.scene_id == scene_id;
        counts.online_count_list.push_back({scene_id, count});
      }
    }
    role.Send(counts);
  });
  // The experience boss: `times` counts the challenges of the day. A challenge of the next layer (1) or an entry of a
  // passed one (2) pays the layer's cost and a challenge and takes the role into a copy with the layer's boss, a few
  // steps from the door; the layer is passed when that boss falls, and its drops are the reward.
  server.On<CSJinyanBossReq>([&](Role& role, const CSJinyanBossReq& request) {
    SCJinyanBossInfo& info = Jinyan(role);
    const DiGongExpBossTable& table = server.Tables().Keep(DiGongExpBossCfg);
    if (request.index == 1 || request.index == 2) {
      const int number = request.index == 1 ? info.old_layer + 1 : request.value;
      if (request.index == 1 && number > std::ssize(table.layers)) return role.Hint("已通关全部层数");
      if (request.index == 2 && (number < 1 || number > info.old_layer)) return role.Hint("该层尚未通关");
      const auto* layer = FindAt(table.layers, number - 1);
      if (!layer) return role.Hint("该层尚未开启");
      if (info.times >= table.daytms) return role.Hint("今日挑战次数已用完");
      if (info.next_time > server.Now()) return role.Hint("挑战冷却中");
      if (role.Get(OBJ_ATTR::ACTOR_CIRCLE) < layer->circle) return role.Hint("转生不足");
      if (!CanPay(role, layer->consumes)) return role.Hint("挑战消耗不足");
      if (!EnterDungeon(server, role, {.scene_id = kJinyanScene, .fb_id = kJinyanFuben}, layer->name, kJinyanStay)) {
        return Log("[sandbox] the experience boss's scene {} has no map", kJinyanScene);
      }
      TakeConsumes(role, layer->consumes);
      ++info.times;
      info.cur_layer = number;
      info.cur_index = request.index;
      info.next_time = server.Now() + kJinyanWait;
      Place lair = World::PlaceOf(role);
      lair.tile = lair.tile + Tile{3, 2};
      if (Entity* boss = world.SpawnMonster(lair, layer->boss_id))
        boss->State<JinyanCopy>() = {.role = role.id, .layer = number};
    }
    SendJinyan(server, role);
  });
  // A personal boss dungeon is won with its boss.
  world.OnKilled([&](Entity& victim, Entity*) {
    const uint32_t entered_by = victim.State<PersonalBossCopy>().role;
    Role* role = entered_by ? server.FindRole(entered_by) : nullptr;
    const int fuben_id = victim.place.map.fb_id;
    if (role && fuben_id > 0 && World::PlaceOf(*role).map.fb_id == fuben_id)
      role->Send(SCFinishFuBen{.fuben_id = fuben_id});
  });
  world.OnKilled([&](Entity& victim, Entity*) {
    const JinyanCopy copy = victim.State<JinyanCopy>();
    Role* role = copy.layer > 0 ? server.FindRole(copy.role) : nullptr;
    if (!role) return;
    SCJinyanBossInfo& info = Jinyan(*role);
    info.old_layer = std::max(info.old_layer, copy.layer);
    const auto* layer = FindAt(server.Tables().Keep(DiGongExpBossCfg).layers, copy.layer - 1);
    if (layer) role->Hint(layer->name + "已通关");
    SendJinyan(server, *role);
    // The layer's copy is won with its boss: the role is told, as in any dungeon, and leaves by the exit.
    if (World::PlaceOf(*role).map.fb_id == kJinyanFuben) role->Send(SCFinishFuBen{.fuben_id = kJinyanFuben});
  });
  // A personal boss dungeon: its entry item, then a copy of its scene; a cooldown follows each entry.
  server.On<CSEnterFubenReq>([&](Role& role, const CSEnterFubenReq& request) {
    const auto& list = server.Tables().Keep(GameFubenCfg).fubenList;
    const PersonalBossFuben* fuben = FindBy(list, &PersonalBossFuben::fubenId, request.fuben_id);
    if (!fuben) return;
    double& ready = role.State<std::map<int, double>>()[fuben->fubenId];
    if (ready > server.Now()) return role.Hint("副本冷却中");
    if (fuben->needItem && !TakeConsumes(role, std::span(&*fuben->needItem, 1))) return role.Hint("副本卷轴不足");
    ready = server.Now() + kPersonalBossCooldown;
    // A dungeon like any other: the client hears it is inside, and leaving takes the role back where it was. Its boss
    // waits a few steps from the door.
    const int scene = fuben->Exclusivetype == 2 ? kMergedPersonalBossScene : kPersonalBossScene;
    if (!EnterDungeon(server, role, {.scene_id = scene, .fb_id = fuben->fubenId}, fuben->fubenName,
                      kPersonalBossStay)) {
      return Log("[sandbox] the personal boss scene {} has no map", scene);
    }
    Place lair = World::PlaceOf(role);
    lair.tile = lair.tile + Tile{3, 2};
    if (Entity* boss = fuben->BossId > 0 ? world.SpawnMonster(lair, fuben->BossId) : nullptr)
      boss->State<PersonalBossCopy>() = {.role = role.id};
  });
  server.On<CSMoyuBossBuyReq>([](Role& role, const CSMoyuBossBuyReq&) {
    if (!role.Spend(OBJ_ATTR::ACTOR_GOLD, kMoyuBuyPrice)) return role.Hint("钻石不足");
    ++role.State<DayCounts>().moyu.count_1;
    role.Send(role.State<DayCounts>().moyu);
  });

  server.On<CSBossOfferClaimReq>([&](Role& role, const CSBossOfferClaimReq& request) {
    SCBossOfferInfo& info = Offers(server, role);
    BossOfferRecord* record = FindBy(info.boss_data, &BossOfferRecord::big_type, request.big_type);
    const BossPostRewardRow* row = FindIn(server.Tables().Keep(BossPostRewardCfg), request.big_type);
    if (!record || !row || record->is_rew) return role.Hint("已领取");
    for (size_t target = 0; target < row->finishCond.size(); ++target) {
      if (KillsOf(record->kill_num, target) < row->finishCond[target].need) return role.Hint("悬赏未完成");
    }
    record->is_rew = 1;
    if (const auto* awards = OfferAwards(server, *row, info.rew_index)) GiveAwards(server, role, *awards);
    role.Send(info);
  });

  server.On<CSChiYouReq>([&](Role& role, const CSChiYouReq& request) {
    BossState& state = server.State<BossState>();
    if (request.req_type == 2) {
      const ChiYouJieZhenTable& altar = server.Tables().Keep(ChiYouJieZhenCfg);
      if (!altar.consume || !TakeConsumes(role, std::span(&*altar.consume, 1))) return role.Hint("祭品不足");
      ++state.altar_count;
      return server.Broadcast(SCChiYouCount{.chiyou_time = state.altar_count});
    }
    role.Send(SCChiYouCount{.chiyou_time = state.altar_count});
  });

  server.On<CSCrestInfoReq>([](Role& role, const CSCrestInfoReq&) { role.Send(CrestInfo(role)); });
  server.On<CSUpCrestSlotReq>([&](Role& role, const CSUpCrestSlotReq& request) {
    const auto* levels = FindIn(server.Tables().Keep(bossArmsUpgradeCfg), request.crest_slot);
    int& level = Crests(role)[request.crest_slot];
    const CrestLevelCost* next = levels ? FindIn(*levels, level + 1) : nullptr;
    if (!next || !TakeConsumes(role, next->consumes)) return role.Hint("积分不足");
    ++level;
    role.Send(SCUpCrestSlotResult{.crest_slot = request.crest_slot, .slot_level = level});
  });

  server.Gm("devil N", [&](Role& role, const GmArgs& args) {
    role.Set(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN, args.Int(0, 0));
    if (role.Get(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN) < server.Tables().Keep(GlobalConfig).nInitDevilToken &&
        role.State<DevilRefill>().start == 0) {
      role.State<DevilRefill>().start = server.UnixTime();
    }
    SendTumo(role);
  });
  server.Gm("jinyan OLD_LAYER TIMES", [&](Role& role, const GmArgs& args) {
    SCJinyanBossInfo& info = Jinyan(role);
    info.old_layer = static_cast<int>(args.Int(0, 0));
    info.times = static_cast<int>(args.Int(1, 0));
    info.next_time = 0;
    SendJinyan(server, role);
  });
  // Every boss that the role strikes down counts for the boss bounty.
  OnBossKilled(server, [&](Role& role, const BossKill&) { CountOfferKill(server, role); });
  // Kills of field bosses by the scripted players, which bring the merged world bosses nearer.
  server.Gm("mergekill N",
            [&](Role&, const GmArgs& args) { CountMergeKills(server, 0, static_cast<int>(args.Int(0, 1))); });
  // A scripted player's damage to a world boss: its kind and place in the kind's list, both from 1.
  server.Gm("worldrank KIND PLACE NAME DAMAGE", [&](Role&, const GmArgs& args) {
    const int kind = static_cast<int>(args.Int(0, 1)), place = static_cast<int>(args.Int(1, 1));
    WorldBossRankRecord& record = server.State<WorldRanks>().records[{kind, place}];
    record.group = kind, record.position = place;
    const std::string name = args.Text(2);
    std::erase_if(record.rank_list, [&](const BossHurtRow& row) { return row.name == name; });
    record.rank_list.push_back({.rank = 0, .name = name, .value = args.Int(3, 0)});
    std::ranges::stable_sort(record.rank_list, std::greater{}, &BossHurtRow::value);
    for (size_t i = 0; i < record.rank_list.size(); ++i) record.rank_list[i].rank = static_cast<int>(i) + 1;
    server.Broadcast(WorldRanking(server));
  });
  server.Gm("bossback SECONDS", [&](Role&, const GmArgs& args) {
    // Every listed boss comes back that many seconds from now; 0 brings them all back at once.
    for (const BossRecord& boss : BossList(server).boss_list)
      server.State<BossState>().back_at[boss.boss_id] = server.Now() + static_cast<double>(args.Int(0, 0));
    server.Broadcast(BossList(server));
  });
}

}  // namespace tavo::sandbox
