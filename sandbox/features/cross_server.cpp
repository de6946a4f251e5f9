// The switch to the cross server and the way home. The cross server lists a visiting account's roles from its home
// server, so the client logs the same role in there; leaving sends it home. Both servers report the bosses of the
// cross copies (every second boss of a copy waits ten minutes for its refresh) and the role's flop cards: a flip
// draws an item of the card's pool at random and costs the gold of its flip number; chances come with `@crossflop`.
// On the cross server the role learns how many bosses it may still fight in the cross boss scenes (`@crossbosscount`).
// Both report the merged cross bosses halfway to coming. A visitor comes down in the scene of the copy that its join
// named, as `@crossserver` does in the first scene of the first copy, or, where the sandbox has no map of that scene,
// in the first floor of the cross server's 魔域BOSS.
#include <algorithm>
#include <random>

#include "base/log.h"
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
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr double kWaitSeconds = 600;
constexpr int kLandingScene = 424;  // 魔域BOSS1层(跨服)
constexpr size_t kRecordsKept = 10;

struct CrossLink {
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

// The scene of the join's copy (its index in the list, from 1) and scene (its place in the copy, from 1).
int JoinedScene(GameServer& home, const CSJoinCrossServerReq& request) {
  const auto& copies = home.Tables().Keep(CrossConfig).crossFBConfigList;
  if (request.cross_server_type < 1 || request.cross_server_type > static_cast<int>(copies.size())) return 0;
  const auto& scenes = copies[static_cast<size_t>(request.cross_server_type - 1)].SceneInfo;
  if (!scenes || request.entrance_index < 1 || request.entrance_index > static_cast<int>(scenes->size())) return 0;
  return (*scenes)[static_cast<size_t>(request.entrance_index - 1)].ScencId;
}

// Before the login's own handler, which then lists them. Each visitor comes down where its join asked.
void TakeInVisitors(GameServer& cross, GameServer& home, const std::string& account_name) {
  Account& account = GetAccount(cross, account_name);
  for (Role* visitor : GetAccount(home, account_name).roles) {
    Role* role = cross.FindRole(visitor->id);
    if (!role) account.roles.push_back(role = &cross.AdoptRole(*visitor));
    cross.TakeInVisitor(*role, *visitor);
    MirrorAttrs(cross, *role, *visitor);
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
    for (size_t i = 0; i < entry.SceneInfo->size(); ++i) {
      const CrossBossRow& row = (*entry.SceneInfo)[i];
      const double refresh = i % 2 == 1 ? kWaitSeconds : 0;
      copy.boss_list.push_back(
          {.boss_id = row.BossId, .boss_type = row.type, .scene_id = row.ScencId, .refresh_time = refresh, .state = 1});
    }
  }
  if (copy.boss_list.empty()) return Log("[sandbox] no cross copy {}", copy_id);
  std::map<int, int> scenes;
  for (const CrossBossRecord& boss : copy.boss_list) ++scenes[boss.scene_id];
  for (const auto& [scene, count] : scenes) copy.scene_list.push_back({.scene_id = scene, .boss_num = count});
  copy.scene_num = static_cast<int>(copy.scene_list.size());
  role.Send(copy);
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
  // A new role holds the cross devil tokens that refill by themselves, so that its first cross boss can be challenged.
  server.OnRoleCreated([&server](Role& role) {
    role.Set(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN, server.Tables().Keep(GlobalConfig).nInitDevilToken);
  });
  server.On<CSLoginReq>([&server](Session&, const CSLoginReq& request) {
    if (GameServer* home = HomeServerOf(server); home && !request.account.empty()) {
      TakeInVisitors(server, *home, request.account);
    }
  });
  server.On<CSJoinCrossServerReq>([&server](Role& role, const CSJoinCrossServerReq& request) {
    role.State<CrossDestination>().scene_id = JoinedScene(server, request);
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
  // Goes over at once, without a page to join from, into the scene of the copy and entrance (from 1) that a join names.
  server.Gm("crossserver [COPY] [ENTRANCE]", [&server](Role& role, const GmArgs& args) {
    const CSJoinCrossServerReq join{.cross_server_type = static_cast<int>(args.Int(0, 1)),
                                    .entrance_index = static_cast<int>(args.Int(1, 1))};
    role.State<CrossDestination>().scene_id = JoinedScene(server, join);
    SendCrossAddress(server, role);
  });
  server.Gm("crossflop [CHANCES]", [&server](Role& role, const GmArgs& args) {
    DealOf(server, role).chances += static_cast<int>(args.Int(0, 1));
    SendBrand(server, role);
  });
}

}  // namespace tavo::sandbox
