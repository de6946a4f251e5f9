// The switch to the cross server and the way home. The cross server lists a visiting account's roles from its home
// server, so the client logs the same role in there; leaving sends it home. Both servers report the bosses of the
// cross copies as the cross server's world holds them: every second boss of a copy first waits ten minutes, and a
// boss that falls comes back ten minutes on, standing in its scene when the lists say it is up. A join asks the
// conditions of a boss of its scene, and a role that misses those of a boss strikes it in vain; both say why. Both
// servers also report the role's flop cards: a flip draws an item of the card's pool at random and costs the gold of
// its flip number; chances come with `@crossflop`. On the cross server the role learns how many bosses it may still
// fight in the cross boss scenes (`@crossbosscount`). Both report the merged cross bosses halfway to coming. A visitor
// comes down in the scene of the copy that its join named, as `@crossserver` does in the first scene of the first
// copy; a join that names none, such as the six-world battle's, in the first floor of the cross server's 魔域BOSS.
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "base/log.h"
#include "config/award.h"
#include "config/cross_server_cfg.h"
#include "config/level_cfg.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"
#include "protocolcommon/protocol/protocol_255_login.h"
#include "sandbox/accounts.h"
#include "sandbox/cross_server.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"
#include "sandbox/role_level.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr double kWaitSeconds = 600;  // of a cross boss, from its death to its refresh
constexpr int kLandingScene = 424;    // 魔域BOSS1层(跨服), for a join that names no scene of a boss copy
// The six-world battle joins as this kind, which is also the index of a boss copy; its bands are the client's to check.
constexpr int kSixWorldJoin = 4;
constexpr double kHintSeconds = 3;  // between two refusals of blows
constexpr size_t kRecordsKept = 10;

struct CrossLink {
  static constexpr bool kKept = false;
  GameServer* home = nullptr;
  GameServer* cross = nullptr;
};

// The role's deal: the item drawn on each card (0 face down), its flip chances and what every player drew.
struct FlopDeal {
  std::vector<int> drawn;
  int chances = 0;
};
// Bosses left to fight in the cross boss scenes, by kind of scene (SCCrossBossSceneCount).
struct SceneFightsLeft {
  std::map<int, int> by_kind{{1, 3}, {2, 3}, {3, 3}, {4, 3}};
};
struct FlopRecords {
  std::vector<std::string> entries;  // "name#flip#pool#item", newest last
};

// The scene that a role's last join asked for, on its home server: 0 for none.
struct CrossDestination {
  int scene_id = 0;
};

// role.State<Purse>() of a visitor on a cross server: what it held of each currency as it came, so that what it paid
// and gained there is taken home.
struct Purse {
  bool due_home = false;
  std::map<OBJ_ATTR, int64_t> brought;
  int64_t level = 0;
  int64_t exp = 0;
};

constexpr MoneyType kMoneyTypes[] = {MoneyType::BindCoin, MoneyType::Coin,       MoneyType::BindYuanbao,
                                     MoneyType::Yuanbao,  MoneyType::StorePoint, MoneyType::Honour,
                                     MoneyType::ZhanXun,  MoneyType::Energy,     MoneyType::Ticket,
                                     MoneyType::Yongzhe,  MoneyType::RedDiamond};

// A boss of the cross copies, by its scene and id.
using CrossBossKey = std::pair<int, int>;
// Of the cross server: when each boss stands, on its clock, and where one that waits for that will stand. Every second
// boss of a copy first waits ten minutes from when the server first hears of them.
struct CrossBosses {
  bool dealt = false;
  std::map<CrossBossKey, double> up_at;
  std::map<CrossBossKey, Place> waiting;
};
// Of a role struck in vain: when it may hear why again.
struct SpareHint {
  double next = 0;
};

// The server whose world holds the cross bosses: the cross server of a home server, else the server itself.
GameServer& KeeperOf(GameServer& server) {
  GameServer* cross = CrossServerOf(server);
  return cross ? *cross : server;
}

CrossBosses& BossesOf(GameServer& server) {
  GameServer& keeper = KeeperOf(server);
  CrossBosses& bosses = keeper.State<CrossBosses>();
  if (!std::exchange(bosses.dealt, true)) {
    for (const CrossCopyConfig& copy : keeper.Tables().Keep(CrossConfig).crossFBConfigList) {
      for (size_t i = 1; copy.SceneInfo && i < copy.SceneInfo->size(); i += 2) {
        const CrossBossRow& row = (*copy.SceneInfo)[i];
        bosses.up_at[{row.ScencId, row.BossId}] = keeper.Now() + kWaitSeconds;
      }
    }
  }
  return bosses;
}

// Seconds until the boss stands, 0 while it stands.
double SecondsToRefresh(GameServer& server, const CrossBossKey& key) {
  const auto& up_at = BossesOf(server).up_at;
  const auto found = up_at.find(key);
  return found == up_at.end() ? 0 : std::max(0.0, found->second - KeeperOf(server).Now());
}

// The boss's row in some cross copy, or null for a monster that is none of theirs.
const CrossBossRow* CrossRowOf(GameServer& server, const CrossBossKey& key) {
  for (const CrossCopyConfig& copy : server.Tables().Keep(CrossConfig).crossFBConfigList) {
    if (!copy.SceneInfo) continue;
    for (const CrossBossRow& row : *copy.SceneInfo) {
      if (row.ScencId == key.first && row.BossId == key.second) return &row;
    }
  }
  return nullptr;
}

// The rows of the join's copy (its index in the list, from 1), or null.
const std::vector<CrossBossRow>* JoinedRows(GameServer& home, const CSJoinCrossServerReq& request) {
  const auto& copies = home.Tables().Keep(CrossConfig).crossFBConfigList;
  if (request.cross_server_type < 1 || request.cross_server_type > static_cast<int>(copies.size())) return nullptr;
  const auto& rows = copies[static_cast<size_t>(request.cross_server_type - 1)].SceneInfo;
  return rows ? &*rows : nullptr;
}

// The row of the join's entrance (its place in the copy, from 1), which names the scene, or null.
const CrossBossRow* JoinedRow(GameServer& home, const CSJoinCrossServerReq& request) {
  const std::vector<CrossBossRow>* rows = JoinedRows(home, request);
  if (!rows || request.entrance_index < 1 || request.entrance_index > static_cast<int>(rows->size())) return nullptr;
  return &(*rows)[static_cast<size_t>(request.entrance_index - 1)];
}

// A scene is open to a role that may fight one of its bosses; otherwise the answer is why not, for its entrance's boss.
std::string RefusedJoin(GameServer& home, Role& role, const CSJoinCrossServerReq& request) {
  const CrossBossRow* entrance = JoinedRow(home, request);
  if (!entrance) return "";
  for (const CrossBossRow& row : *JoinedRows(home, request)) {
    if (row.ScencId == entrance->ScencId && UnmetLevelOrCircle(role, row).empty()) return "";
  }
  return UnmetLevelOrCircle(role, *entrance);
}

// The experience that took the visitor from where it came, level and experience, to where it stands now.
int64_t GainedExp(GameServer& server, const Purse& purse, const Role& visitor) {
  int64_t gained = visitor.attr.GetWide(OBJ_ATTR::ACTOR_EXP_L) - purse.exp;
  for (int64_t level = purse.level; level < visitor.Get(OBJ_ATTR::CREATURE_LEVEL); ++level)
    gained += LevelExp(server, level);
  return gained;
}

// What a visitor paid and gained on the cross server it has paid and gained at home, once for each visit: its money,
// and the experience that it gained there with the levels that this brings; what came to the home role meanwhile, such
// as a payment, stays.
void SettlePurse(GameServer& home_server, Role& visitor, Role& home) {
  Purse& purse = visitor.State<Purse>();
  if (!std::exchange(purse.due_home, false)) return;
  for (const auto& [money, brought] : purse.brought) {
    if (const int64_t change = visitor.Get(money) - brought)
      home.Set(money, std::max<int64_t>(home.Get(money) + change, 0));
  }
  if (const int64_t gained = GainedExp(home_server, purse, visitor); gained > 0) AddExp(home_server, home, gained);
}

// Notes what the visitor holds as it comes.
void OpenPurse(Role& visitor) {
  Purse& purse = visitor.State<Purse>();
  purse.due_home = true;
  purse.brought.clear();
  for (const MoneyType type : kMoneyTypes) {
    if (const auto money = MoneyType2AttrName(type)) purse.brought[*money] = visitor.Get(*money);
  }
  purse.level = visitor.Get(OBJ_ATTR::CREATURE_LEVEL);
  purse.exp = visitor.attr.GetWide(OBJ_ATTR::ACTOR_EXP_L);
}

// When the role logs in at home again.
void BringPursesHome(GameServer& home, GameServer& cross, const std::string& account_name) {
  for (Role* role : GetAccount(home, account_name).roles) {
    if (Role* visitor = cross.FindRole(role->id)) SettlePurse(home, *visitor, *role);
  }
}

// Before the login's own handler, which then lists them. Each visitor comes down where its join asked.
void TakeInVisitors(GameServer& cross, GameServer& home, const std::string& account_name) {
  Account& account = GetAccount(cross, account_name);
  for (Role* visitor : GetAccount(home, account_name).roles) {
    Role* role = cross.FindRole(visitor->id);
    if (!role) account.roles.push_back(role = &cross.AdoptRole(*visitor));
    // A login again on the cross server, without going home between, keeps what the role holds there.
    SettlePurse(home, *role, *visitor);
    cross.TakeInVisitor(*role, *visitor);
    MirrorAttrs(cross, *role, *visitor);
    OpenPurse(*role);
    int scene = std::exchange(visitor->State<CrossDestination>().scene_id, 0);
    if (!World::Of(cross).HasMap(scene)) scene = kLandingScene;
    role->State<Place>() = {.map = {.scene_id = scene}};
  }
}

void SendCrossAddress(GameServer& home, Role& role) {
  GameServer* cross = CrossServerOf(home);
  if (!cross || cross->Port() == 0) return Log("[sandbox] {} asks for a cross server, and there is none", role.name);
  role.Send(
      SCCrossServerAddress{.server_id = cross->ServerId(), .server_ip = "127.0.0.1", .server_port = cross->Port()});
}

void SendCopy(GameServer& server, Role& role, int copy_id) {
  const CrossConfigTable& table = server.Tables().Keep(CrossConfig);
  SCCrossCopyBosses copy{.copy_id = copy_id};
  for (const CrossCopyConfig& entry : table.crossFBConfigList) {
    if (entry.FbId != copy_id || !entry.SceneInfo) continue;
    for (const CrossBossRow& row : *entry.SceneInfo) {
      copy.boss_list.push_back({.boss_id = row.BossId,
                                .boss_type = row.type,
                                .scene_id = row.ScencId,
                                .refresh_time = SecondsToRefresh(server, {row.ScencId, row.BossId}),
                                .state = 1});
    }
  }
  if (copy.boss_list.empty()) return Log("[sandbox] no cross copy {}", copy_id);
  std::map<int, int> scenes;
  for (const CrossBossRecord& boss : copy.boss_list) ++scenes[boss.scene_id];
  for (const auto& [scene, count] : scenes) copy.scene_list.push_back({.scene_id = scene, .boss_num = count});
  copy.scene_num = static_cast<int>(copy.scene_list.size());
  role.Send(copy);
}

// Every online role of the cross server and its home hears the copies that hold the scene again.
void TellCopiesOf(GameServer& keeper, int scene_id) {
  for (GameServer* server : {&keeper, HomeServerOf(keeper)}) {
    if (!server) continue;
    for (const CrossCopyConfig& copy : server->Tables().Keep(CrossConfig).crossFBConfigList) {
      if (!copy.SceneInfo ||
          std::ranges::none_of(*copy.SceneInfo, [&](const CrossBossRow& row) { return row.ScencId == scene_id; }))
        continue;
      for (Role* role : server->OnlineRoles()) SendCopy(*server, *role, copy.FbId);
    }
  }
}

// The cross bosses stand in the cross server's world when the lists say they are up.
void KeepCrossBosses(GameServer& server) {
  World& world = World::Of(server);
  const auto is_keeper = [&server] { return CrossServerOf(server) == nullptr; };
  world.TakeResidents([&server, is_keeper](const Place& home, int monster_id) {
    const CrossBossKey key{home.map.scene_id, monster_id};
    if (!is_keeper() || !CrossRowOf(server, key) || SecondsToRefresh(server, key) <= 0) return false;
    BossesOf(server).waiting[key] = home;
    return true;
  });
  world.TakeRespawn([&server, is_keeper](Entity& victim) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (!is_keeper() || !creature || !victim.home) return false;
    const CrossBossKey key{victim.place.map.scene_id, creature->monster_id};
    if (!CrossRowOf(server, key)) return false;
    CrossBosses& bosses = BossesOf(server);
    bosses.up_at[key] = server.Now() + kWaitSeconds;
    bosses.waiting[key] = Place{victim.place.map, *victim.home};
    TellCopiesOf(server, key.first);
    return true;
  });
  server.OnTick([&server, &world](double) {
    CrossBosses& bosses = server.State<CrossBosses>();
    for (auto it = bosses.waiting.begin(); it != bosses.waiting.end();) {
      if (SecondsToRefresh(server, it->first) > 0) {
        ++it;
        continue;
      }
      world.Respawn(it->second, it->first.second);
      it = bosses.waiting.erase(it);
    }
  });
  // A role strikes a boss whose conditions it misses in vain, and hears why.
  world.Spare([&server, is_keeper](Entity& victim, Entity& attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    Role* role = attacker.AsRole();
    if (!is_keeper() || !creature || !role) return false;
    const CrossBossRow* row = CrossRowOf(server, {victim.place.map.scene_id, creature->monster_id});
    const std::string why = row ? UnmetLevelOrCircle(*role, *row) : "";
    if (why.empty()) return false;
    if (double& next = role->State<SpareHint>().next; next <= server.Now()) {
      next = server.Now() + kHintSeconds;
      role->Hint(why);
    }
    return true;
  });
}

FlopDeal& DealOf(GameServer& server, Role& role) {
  FlopDeal& deal = role.State<FlopDeal>();
  deal.drawn.resize(server.Tables().Keep(TurnOverCardsCfg).allCards.size());
  return deal;
}

int OpenCards(const FlopDeal& deal) {
  return static_cast<int>(std::count_if(deal.drawn.begin(), deal.drawn.end(), [](int d) { return d > 0; }));
}

void SendBrand(GameServer& server, Role& role, int turned = 0) {
  FlopDeal& deal = DealOf(server, role);
  SCCrossBrandInfo info{.flop_num = deal.chances,
                        .is_can_draw = deal.chances > 0 && OpenCards(deal) < static_cast<int>(deal.drawn.size()),
                        .flop_opt = turned};
  const auto& records = server.State<FlopRecords>().entries;
  for (size_t i = 0; i < records.size(); ++i) info.flop_record += (i ? ";" : "") + records[i];
  for (size_t i = 0; i < deal.drawn.size(); ++i) {
    info.brands_data.push_back(
        {.card_idx = static_cast<int>(i) + 1, .item_index = deal.drawn[i], .pool_idx = static_cast<int>(i) + 1});
  }
  role.Send(info);
}

void TurnCard(GameServer& server, Role& role, int card) {
  const TurnOverCardsTable& table = server.Tables().Keep(TurnOverCardsCfg);
  FlopDeal& deal = DealOf(server, role);
  if (card < 1 || card > static_cast<int>(deal.drawn.size()) || deal.drawn[card - 1] > 0) {
    return role.Hint("这张牌不能翻");
  }
  if (deal.chances <= 0) return role.Hint("没有翻牌次数");
  const int flip = OpenCards(deal) + 1;
  const int price = flip <= static_cast<int>(table.extraConsumes.size()) ? table.extraConsumes[flip - 1].count : 0;
  if (price > 0 && !role.Spend(OBJ_ATTR::ACTOR_GOLD, price)) return role.Hint("钻石不足");
  static std::minstd_rand random(23);
  const auto& pool = table.allCards[card - 1];
  if (pool.empty()) return Log("[sandbox] the flop pool {} is empty", card);
  const int item = static_cast<int>(random() % pool.size()) + 1;
  deal.drawn[card - 1] = item;
  --deal.chances;
  GiveAwards(server, role, std::span(pool[item - 1].awards).first(std::min<size_t>(1, pool[item - 1].awards.size())));
  auto& records = server.State<FlopRecords>().entries;
  records.push_back(fmt::format("{}#{}#{}#{}", role.name, flip, card, item));
  if (records.size() > kRecordsKept) records.erase(records.begin());
  SendBrand(server, role, card);
}

}  // namespace

void LinkCrossServer(GameServer& home, GameServer& cross) {
  home.State<CrossLink>().cross = &cross;
  cross.State<CrossLink>().home = &home;
}

GameServer* CrossServerOf(GameServer& home) { return home.State<CrossLink>().cross; }
GameServer* HomeServerOf(GameServer& cross) { return cross.State<CrossLink>().home; }

void InstallCrossServer(GameServer& server) {
  KeepCrossBosses(server);
  // A new role holds the cross devil tokens that refill by themselves, so that its first cross boss can be challenged.
  server.OnRoleCreated([&server](Role& role) {
    role.Set(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN, server.Tables().Keep(GlobalConfig).nInitDevilToken);
  });
  server.On<CSLoginReq>([&server](Session&, const CSLoginReq& request) {
    if (GameServer* home = HomeServerOf(server); home && !request.account.empty()) {
      TakeInVisitors(server, *home, request.account);
    }
    if (GameServer* cross = CrossServerOf(server); cross && !request.account.empty()) {
      BringPursesHome(server, *cross, request.account);
    }
  });
  server.On<CSJoinCrossServerReq>([&server](Role& role, const CSJoinCrossServerReq& request) {
    const CrossBossRow* entrance = JoinedRow(server, request);
    if (const std::string why = RefusedJoin(server, role, request);
        !why.empty() && request.cross_server_type != kSixWorldJoin)
      return role.Hint(why);
    role.State<CrossDestination>().scene_id = entrance ? entrance->ScencId : 0;
    SendCrossAddress(server, role);
  });
  server.On<CSQuitCrossServerReq>([&server](Role& role, const CSQuitCrossServerReq&) {
    if (HomeServerOf(server)) role.Send(SCReturnOriginalServer{});
  });
  server.On<CSCrossCopyBossesReq>(
      [&server](Role& role, const CSCrossCopyBossesReq& request) { SendCopy(server, role, request.copy_id); });
  server.On<CSCrossTurnBrandReq>([&server](Role& role, const CSCrossTurnBrandReq& request) {
    if (request.opt_type == 1) return TurnCard(server, role, request.brand_index);
    if (request.opt_type != 2) return Log("[sandbox] a flop request of kind {}", request.opt_type);
    FlopDeal& deal = DealOf(server, role);
    std::fill(deal.drawn.begin(), deal.drawn.end(), 0);
    SendBrand(server, role);
  });
  server.OnRoleEntered([&server](Role& role) {
    SendBrand(server, role);
    // The merged cross bosses are halfway to coming.
    SCMergeCrossBossTimes kills;
    for (const auto& [index, boss] : server.Tables().Keep(CombineCsBossCfg).boss) {
      kills.boss_list.push_back({.boss_id = boss.bossid, .times = boss.kill_count.value_or(0) / 2});
    }
    role.Send(kills);
    if (!HomeServerOf(server)) return;
    role.Send(SCNeedValSceneInfo{.val = 0, .can_buy_times = 3, .consume = 50, .get_val = 100});
    for (const auto& [kind, count] : role.State<SceneFightsLeft>().by_kind) {
      role.Send(SCCrossBossSceneCount{.kind = kind, .count = count});
    }
  });
  server.Gm("crossbosscount KIND COUNT", [](Role& role, const GmArgs& args) {
    const int kind = static_cast<int>(args.Int(0, 1));
    const int count = static_cast<int>(args.Int(1, 3));
    role.State<SceneFightsLeft>().by_kind[kind] = count;
    role.Send(SCCrossBossSceneCount{.kind = kind, .count = count});
  });
  // Goes over at once, without a page to join from, into a scene of the copy and entrance (from 1) that a join names.
  server.Gm("crossserver [COPY] [ENTRANCE]", [&server](Role& role, const GmArgs& args) {
    const CSJoinCrossServerReq join{.cross_server_type = static_cast<int>(args.Int(0, 1)),
                                    .entrance_index = static_cast<int>(args.Int(1, 1))};
    const CrossBossRow* entrance = JoinedRow(server, join);
    if (!entrance) return role.Hint("没有这个跨服场景");
    role.State<CrossDestination>().scene_id = entrance->ScencId;
    SendCrossAddress(server, role);
  });
  // Every cross boss that waits stands that many seconds from now, 0 at once.
  server.Gm("crossbossback [SECONDS]", [&server](Role&, const GmArgs& args) {
    GameServer& keeper = KeeperOf(server);
    std::set<int> scenes;
    for (auto& [key, up_at] : BossesOf(server).up_at) {
      if (up_at <= keeper.Now()) continue;
      up_at = keeper.Now() + static_cast<double>(args.Int(0, 0));
      scenes.insert(key.first);
    }
    for (const int scene : scenes) TellCopiesOf(keeper, scene);
  });
  server.Gm("crossflop [CHANCES]", [&server](Role& role, const GmArgs& args) {
    DealOf(server, role).chances += static_cast<int>(args.Int(0, 1));
    SendBrand(server, role);
  });
}

}  // namespace tavo::sandbox
