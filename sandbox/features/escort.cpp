// The escort: the cart's quality, refreshed at random to 1 to 4 (free a few times a day, then for a token), the
// escorts left, and the start, normal or insured. A started cart sets out from the entry of the first scene of its
// route (`DartsSceneId`) and goes through the door of each scene to the next, and in the last to 镖局接头人, a step at
// a time while its role stands within its area; one whose role goes through its next door first follows it there. At
// 镖局接头人 the role hands it in for its quality's awards, doubled in the escort's hours; a cart lost off the route or
// out of time pays an insured role its compensation. The escort NPCs 镖局总管 and 镖局接头人 offer the escort in their
// talk and open the window; so do GM lines:
//   @escortview      the window, with the role's quality, refreshes, escorts and the double-reward state
//   @escort STATE    the escort state alone, with no cart: 0 none, 1 by the cart, 2 away from it
#include <algorithm>
#include <random>

#include "base/direction.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/activity_rows_cfg.h"
#include "config/monster_cfg.h"
#include "config/scene_config.h"
#include "engine/map/path_finder.h"
#include "engine/map/zone_grid.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "protocolcommon/protocol/protocol_248_escort.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/npc_talks.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

using GameMath::GetStepDistance;

constexpr int kEscortActivity = 8;
constexpr int kEscortsADay = 3;
constexpr int kTopQuality = 4;
constexpr int kEscortWindowLink = 270;
// 镖局总管 in 龙城, and 镖局接头人 in 落霞谷, the daily activity's entrance, where the carts are handed in.
constexpr int kEscortNpcs[] = {101, 82};
constexpr int kEndNpc = 82;
constexpr int kEndReach = 2;  // Tiles from 镖局接头人 at which a cart has arrived.
constexpr int kCartArea = 6;  // Tiles on either axis within which the role escorts its cart.
constexpr int kEscortSeconds = 1800;
constexpr double kTalkHintSeconds = 5;
constexpr char kOpenWindow[] = "escort_open";
constexpr char kHandIn[] = "escort_submit";

// role.State<Cart>()
struct Cart {
  int quality = 1;
  int refreshes = 0;
  int left_times = kEscortsADay;
  int state = 0;  // 0 no escort, 1 escorting by the cart, 2 escorting away from it; as the client reports it
  bool insured = false;
  bool doubled = false;
  // The cart on its way: its entity, the scene of the route it is in, the rest of its way there and its next step.
  ObjId entity = 0;
  size_t leg = 0;
  std::vector<Tile> way;
  double next_step = 0;
  double deadline = 0;
  bool arrived = false;
  double next_talk_hint = 0;
};

const ActivityRowCfg& Row(GameServer& server) {
  static const ActivityRowCfg kEmpty;
  const ActivityRowCfg* row = FindIn(server.Tables().Keep(ActivityRows), kEscortActivity);
  return row ? *row : kEmpty;
}

const ActivityRowCfg::Cart* CartCfg(GameServer& server, int quality) {
  return FindAt(Row(server).tBiaoche, quality - 1);
}

void Refresh(GameServer& server, Role& role, const CSRefreshQualityReq& request) {
  static std::minstd_rand random(38);
  Cart& cart = role.State<Cart>();
  const ActivityRowCfg& row = Row(server);
  if (request.is_onekey_to_top) {
    const Consume price{.type = tagAwardType::qatYuanbao, .id = 0, .count = row.onekeyConsume};
    if (!TakeConsumes(role, std::span(&price, 1))) return;
    // Paid for in diamonds, it leaves the day's free refreshes as they were.
    cart.quality = kTopQuality;
  } else {
    if (cart.refreshes >= row.maxRefresh) {
      // Past the free ones each refresh takes a token.
      const Consume token{.id = row.tYBL ? row.tYBL->id : 0, .count = 1};
      if (!row.tYBL || !TakeConsumes(role, std::span(&token, 1))) return;
    }
    cart.quality = std::uniform_int_distribution(1, kTopQuality)(random);
    cart.refreshes += 1;
  }
  role.Send(SCRefreshQualityResultPost{.quality = cart.quality, .refr_time = cart.refreshes});
}

// The window, with the cart's quality, the refreshes used, the escorts left and whether the escort's hour doubles the
// awards now.
void OpenWindow(GameServer& server, Role& role) {
  const Cart& cart = role.State<Cart>();
  const int is_double = ActivityOpenNow(server, kEscortActivity) ? 1 : 0;
  role.Send(SCOpenView{.view_type = kEscortWindowLink,
                       .param_str = Format("%d,%d,%d,%d", cart.quality, cart.refreshes, cart.left_times, is_double)});
}

// The cart's road: the scenes of the route, each crossed from where the cart comes in to the door of the next, and the
// last to 镖局接头人.
class Road {
 public:
  // The feature's rules and caches: what it keeps lives in the states of roles and of the server.
  static constexpr bool kKept = false;

  explicit Road(GameServer& server) : server_(server), world_(World::Of(server)) {}

  const std::vector<int>& Scenes() const { return Row(server_).DartsSceneId; }
  bool OnRoute(int scene_id) const { return std::ranges::find(Scenes(), scene_id) != Scenes().end(); }

  // Where the way through the scene of that leg ends: its door to the next scene, or 镖局接头人 in the last.
  std::optional<ServerSceneConfig::Door> DoorOut(size_t leg) const {
    const auto config = Config(leg);
    if (!config || leg + 1 >= Scenes().size()) return std::nullopt;
    const auto* door = FindBy(config->teleport, &ServerSceneConfig::Door::toSceneid, Scenes()[leg + 1]);
    return door ? std::optional(*door) : std::nullopt;
  }
  std::optional<Tile> End() const {
    const auto config = Config(Scenes().size() - 1);
    const auto* npc = config ? FindBy(config->npc, &ServerSceneConfig::Npc::id, kEndNpc) : nullptr;
    return npc ? std::optional(npc->At()) : std::nullopt;
  }

  // Puts the cart into the scene of its leg, at the tile given or at the scene's entry, and finds its way on.
  bool Place(Role& role, Cart& cart, Tile tile) {
    const ActivityRowCfg::Cart* config = CartCfg(server_, cart.quality);
    const bool last = cart.leg + 1 == Scenes().size();
    const std::optional<Tile> goal = last                ? End()
                                     : DoorOut(cart.leg) ? std::optional(DoorOut(cart.leg)->At())
                                                         : std::nullopt;
    std::optional<SCVisibleObjEnter> record = config && goal ? world_.MonsterRecord(config->id) : std::nullopt;
    if (!record) {
      Log("[sandbox] the escort's route has no way through scene {}",
          cart.leg < Scenes().size() ? Scenes()[cart.leg] : 0);
      return false;
    }
    record->owner_obj_id = role.obj_id;
    record->all_name += "\\" + role.name;
    Entity* entity = &world_.Spawn({{Scenes()[cart.leg]}, tile}, std::move(*record));
    cart.entity = entity->id;
    const ZoneGrid* zones = world_.Zones(Scenes()[cart.leg]);
    cart.way = zones ? finder_.find(*zones, entity->place.tile, *goal, last ? kEndReach : 0) : std::vector<Tile>{};
    if (!cart.way.empty()) {
      cart.way.erase(cart.way.begin());  // the tile it stands on
    } else if (GetStepDistance(entity->place.tile, *goal) > (last ? kEndReach : 0)) {
      Log("[sandbox] the escort's cart finds no way to ({}, {}) in scene {}", goal->x, goal->y, Scenes()[cart.leg]);
    }
    return true;
  }

  // One step of the cart, when its time has come and its role lets it go on.
  void Step(Role& role, Cart& cart) {
    Entity* entity = world_.Find(cart.entity);
    Entity* escorter = world_.Find(role);
    if (!entity || !escorter || cart.arrived || server_.Now() < cart.next_step) return;
    const bool by_it = cart.state == 1 && escorter->place.map == entity->place.map &&
                       GetStepDistance(escorter->place.tile, entity->place.tile) <= kCartArea;
    if (!by_it) return;
    const MonsterConfig* monster = FindIn(server_.Tables().Keep(StdMonster), entity->AsCreature()->monster_id);
    cart.next_step = server_.Now() + (monster ? monster->moveSpeed : 700) / 1000.0;
    if (!cart.way.empty()) {
      world_.Move(*entity, cart.way.front());
      cart.way.erase(cart.way.begin());
      return;
    }
    if (cart.leg + 1 < Scenes().size()) return Cross(role, cart);
    cart.arrived = true;
    if (!OfferHandIn(role, cart)) role.Hint("镖车已安全抵达，快找镖局接头人交镖吧");
  }

  // Through the door of its scene, to where it leads.
  void Cross(Role& role, Cart& cart) {
    const std::optional<ServerSceneConfig::Door> door = DoorOut(cart.leg);
    if (!door) return;
    world_.Remove(cart.entity);
    cart.entity = 0;
    cart.leg += 1;
    if (!Place(role, cart, {door->toPosx, door->toPosy})) Lose(role, cart, "镖车已丢失");
  }

  // A role that goes through the cart's next door before it, as one does who walks ahead of a cart about to go
  // through, has it follow at once.
  void Arrived(Role& role, Cart& cart) {
    if (cart.entity && cart.leg + 1 < Scenes().size() && World::PlaceOf(role).map.scene_id == Scenes()[cart.leg + 1])
      Cross(role, cart);
  }

  // 镖局接头人's hand-in page, when he is near the role.
  bool OfferHandIn(Role& role, const Cart& cart) {
    const Entity* escorter = world_.Find(role);
    if (!escorter) return false;
    for (Entity* near : world_.Near(escorter->place, kCartArea * 2)) {
      const SCVisibleObjEnter* npc = near->AsNpc();
      if (!npc || npc->npc_id != kEndNpc) continue;
      HandInPage(role, *npc, cart);
      return true;
    }
    return false;
  }

  void HandInPage(Role& role, const SCVisibleObjEnter& npc, const Cart& cart) {
    // The cells name the items; the text says how many of each.
    std::string names, cells;
    if (const ActivityRowCfg::Cart* config = CartCfg(server_, cart.quality)) {
      for (const Award& award : config->Awards) {
        names += Format("%s%s×%d", names.empty() ? "" : "、", AwardName(server_, award), award.count * Times(cart));
        cells += Format("{reward;%d;%d;%d}", static_cast<int>(award.type), award.id, award.count * Times(cart));
      }
    }
    role.Send(SCSpecialNpcDialog{
        .dialog_type = NPC_DIALOG_TYPE::ZBT_NPCDLG,
        .obj_id = npc.obj_id,
        .cond = cart.doubled ? "镖车已安全抵达，辛苦少侠了！{color;1eff00;活动时间内护送，奖励翻倍。}"
                             : "镖车已安全抵达，辛苦少侠了！",
        .bottom = Format("交镖可获得：{color;1eff00;%s}\n", names) + cells,
        .btn_list = Format("{btn;1;交镖;%s;}{btn;1;离开;CloseNpcDialog}", kHandIn),
    });
  }

  static int Times(const Cart& cart) { return cart.doubled ? 2 : 1; }

  // The escort ends: the cart leaves the world, the quality starts again from the first, and the client hears it.
  void End(Role& role, Cart& cart) {
    if (cart.entity) world_.Remove(cart.entity);
    const int left = cart.left_times, refreshes = cart.refreshes;
    cart = {.refreshes = refreshes, .left_times = left};
    role.Send(SCEscortStateChange{.escort_state = 0});
    role.Send(SCExitActivity{});
  }

  // Lost on the way: an insured role is paid its compensation.
  void Lose(Role& role, Cart& cart, const std::string& why) {
    const ActivityRowCfg::Cart* config = CartCfg(server_, cart.quality);
    const bool insured = cart.insured;
    End(role, cart);
    // As a given-up escort ends: the client stops following the cart, and the HUD gives the task tracker back.
    role.Send(SCQuitEscortResultPost{.result = 1});
    role.Hint(why);
    if (!insured || !config) return;
    std::vector<Award> compensation;
    for (const ActivityRowCfg::NamedAward& award : config->otherAwards) compensation.push_back(award.award);
    GiveAndTell(server_, role, compensation);
  }

 private:
  std::optional<ServerSceneConfig> Config(size_t leg) const {
    if (leg >= Scenes().size()) return std::nullopt;
    const auto table = server_.Tables().GetIfAny(kServerSceneTable, Scenes()[leg]);
    return table ? std::optional(*table) : std::nullopt;
  }

  GameServer& server_;
  World& world_;
  PathFinder finder_;
};

void Start(GameServer& server, Road& road, Role& role, const CSStartEscortingReq& request) {
  Cart& cart = role.State<Cart>();
  if (cart.state != 0 || cart.left_times <= 0 || road.Scenes().empty()) return;
  cart.leg = 0;
  cart.arrived = false;
  if (!road.Place(role, cart, {})) return;
  cart.state = 1;
  cart.insured = request.is_buy_insure != 0;
  cart.doubled = ActivityOpenNow(server, kEscortActivity);
  cart.deadline = server.Now() + kEscortSeconds;
  cart.left_times -= 1;
  role.Send(SCEscortLeftTimes{.left_times = cart.left_times});
  role.Send(SCOpenView{.view_type = kEscortWindowLink, .is_close = 1});
  const Entity& entity = *World::Of(server).Find(cart.entity);
  // Where the cart sets out, before the record that has the client follow it: a client that stands by 镖局接头人
  // would otherwise turn to him rather than set off.
  role.Send(SCMoveToEsCarNear{
      .pos_x = entity.place.tile.x, .pos_y = entity.place.tile.y, .scene_id = entity.place.map.scene_id});
  const SCVisibleObjEnter& monster = std::get<SCVisibleObjEnter>(entity.record);
  const int64_t max_hp = monster.attr.GetWide(OBJ_ATTR::CREATURE_MAX_HP_L);
  const ActivityRowCfg::Cart* config = CartCfg(server, cart.quality);
  const auto* monster_cfg = config ? FindIn(server.Tables().Keep(StdMonster), config->id) : nullptr;
  role.Send(SCRefreActivityData{.act_id = kEscortActivity,
                                .esc_left_time = kEscortSeconds,
                                .is_double = cart.doubled ? 1 : 0,
                                .car_name = monster_cfg ? monster_cfg->name : "",
                                .max_hp = static_cast<int>(max_hp),
                                .is_buy_insure = cart.insured ? 1 : 0,
                                .award_id = cart.quality});
  role.Send(SCHuSongCarHpAck{.car_cur_hp = static_cast<int>(max_hp)});
  role.Send(SCEscortStateChange{.escort_state = cart.state});
  const auto scene = server.Tables().GetIfAny(kSceneTable, road.Scenes().front());
  role.Hint(Format("镖车已从%s出发，快去护送吧", scene ? scene->name : std::string()));
}

void HandIn(GameServer& server, Road& road, Role& role) {
  Cart& cart = role.State<Cart>();
  if (cart.state == 0) return;
  if (!cart.arrived) return role.Hint("镖车还未抵达，护送它到镖局接头人身边再来交镖");
  std::vector<Award> awards;
  if (const ActivityRowCfg::Cart* config = CartCfg(server, cart.quality)) awards = config->Awards;
  const int times = Road::Times(cart);
  road.End(role, cart);
  GiveAndTell(server, role, awards, times);
}

// The NPC's page offers the escort while the role has escorts left and none running, and takes the cart in once it
// has arrived.
void Talk(GameServer& server, Road& road, Role& role, const SCVisibleObjEnter& npc, const std::string& func_name) {
  Cart& cart = role.State<Cart>();
  if (func_name == kOpenWindow && cart.state == 0 && cart.left_times > 0) {
    role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = npc.obj_id});
    return OpenWindow(server, role);
  }
  if (func_name == kHandIn) {
    role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = npc.obj_id});
    return HandIn(server, road, role);
  }
  if (!func_name.empty()) return role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = npc.obj_id});
  if (cart.arrived && npc.npc_id == kEndNpc) return road.HandInPage(role, npc, cart);
  if (cart.state != 0) {
    // No page while the cart is on its way: following it, the client talks to 镖局接头人 whenever he is in view, and a
    // page would hold the role there. A hint says where the cart is to go, now and then.
    role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = npc.obj_id});
    if (server.Now() < cart.next_talk_hint) return;
    cart.next_talk_hint = server.Now() + kTalkHintSeconds;
    return role.Hint("你的镖车已经上路，护送它到落霞谷的镖局接头人处交镖");
  }
  std::string text;
  if (cart.left_times <= 0) {
    text = "【护送镖车】 今天的镖车都已送完，明天再来吧。<#BN离开/@CloseNpcDialog>";
  } else {
    text = Format(
        "【护送镖车】 城外镖路凶险，正缺少侠这样的好手。镖车品质越高，护送成功的奖励越丰厚；活动时间内护送奖励翻倍。"
        "今天还可护送{color;1eff00;%d}次。<#BN离开/@CloseNpcDialog><#BN护送镖车/@%s>",
        cart.left_times, kOpenWindow);
  }
  role.Send(SCNpcTalkAck{.is_open = 1, .obj_id = npc.obj_id, .talk_str = text});
}

}  // namespace

void InstallEscort(GameServer& server) {
  auto& road_store = server.State<std::unique_ptr<Road>>();
  road_store = std::make_unique<Road>(server);
  Road& road = *road_store;
  World& world = World::Of(server);
  server.On<CSRefreshQualityReq>(
      [&](Role& role, const CSRefreshQualityReq& request) { Refresh(server, role, request); });
  server.On<CSStartEscortingReq>(
      [&](Role& role, const CSStartEscortingReq& request) { Start(server, road, role, request); });
  server.On<CSSubmitEscortReq>([&](Role& role, const CSSubmitEscortReq&) { HandIn(server, road, role); });
  // Giving the escort up loses the cart, so that the next escort may start.
  server.On<CSQuitEscortReq>([&](Role& role, const CSQuitEscortReq&) {
    Cart& cart = role.State<Cart>();
    if (cart.state == 0) return;
    road.End(role, cart);
    role.Send(SCQuitEscortResultPost{.result = 1});
  });
  // The client says whether it stands by its cart; only an escorting role's report counts.
  server.On<CSChangeEscortStateReq>([](Role& role, const CSChangeEscortStateReq& request) {
    Cart& cart = role.State<Cart>();
    if (cart.state == 0 || (request.escort_state != 1 && request.escort_state != 2)) return;
    if (cart.state == request.escort_state) return;
    cart.state = request.escort_state;
    role.Send(SCEscortStateChange{.escort_state = cart.state});
  });
  server.On<CSTransmitToCarReq>([&](Role& role, const CSTransmitToCarReq&) {
    if (Entity* entity = world.Find(role.State<Cart>().entity)) world.Teleport(role, entity->place);
  });
  server.On<CSContinueEscortReq>([&](Role& role, const CSContinueEscortReq&) {
    if (Entity* entity = world.Find(role.State<Cart>().entity)) {
      role.Send(SCMoveToEsCarNear{
          .pos_x = entity->place.tile.x, .pos_y = entity->place.tile.y, .scene_id = entity->place.map.scene_id});
    }
  });
  server.OnTick([&](double) {
    for (Role* role : server.OnlineRoles()) {
      Cart& cart = role->State<Cart>();
      if (!cart.entity) continue;
      if (server.Now() >= cart.deadline) {
        road.Lose(*role, cart, "护送超时，镖车已丢失");
      } else {
        road.Step(*role, cart);
      }
    }
  });
  // A role that goes to a scene the escort does not run through, by a flight or a town stone, leaves its cart behind:
  // the escort is lost, and says so, so that the HUD gives the task tracker back.
  world.OnArrived([&](Role& role) {
    Cart& cart = role.State<Cart>();
    if (cart.state == 0) return;
    if (!road.OnRoute(World::PlaceOf(role).map.scene_id)) return road.Lose(role, cart, "离开了护送路线，镖车已丢失");
    road.Arrived(role, cart);
  });
  // A cart does not wait for a role that has left the game.
  server.OnRoleLeft([&](Role& role) {
    Cart& cart = role.State<Cart>();
    if (cart.entity) world.Remove(cart.entity);
    const int left = cart.left_times, refreshes = cart.refreshes;
    cart = {.refreshes = refreshes, .left_times = left};
  });
  server.OnRoleEntered([](Role& role) { role.Send(SCEscortLeftTimes{.left_times = role.State<Cart>().left_times}); });
  OnNewDay(server, [](Role& role) {
    Cart& cart = role.State<Cart>();
    cart.refreshes = 0;
    cart.left_times = kEscortsADay;
    role.Send(SCEscortLeftTimes{.left_times = cart.left_times});
  });
  for (const int id : kEscortNpcs) {
    server.State<NpcTalks>().by_npc[id] = [&](Role& role, const SCVisibleObjEnter& npc, const std::string& func_name) {
      Talk(server, road, role, npc, func_name);
    };
  }
  server.Gm("escortview", [&server](Role& role, const GmArgs&) { OpenWindow(server, role); });
  server.Gm("escort STATE", [](Role& role, const GmArgs& args) {
    role.State<Cart>().state = static_cast<int>(args.Int(0));
    role.Send(SCEscortStateChange{.escort_state = role.State<Cart>().state});
  });
}

}  // namespace tavo::sandbox
