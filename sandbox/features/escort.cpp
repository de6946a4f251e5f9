// The escort window's side of the escort: the cart's quality, refreshed at random to 1 to 4 (free a few times a day,
// then for a token), the escorts left, and the start, normal or insured, which puts the role into the escort. The
// escort NPC 镖局总管 offers the escort in his talk and opens the window; so does a GM line:
//   @escortview      the window, with the role's quality, refreshes, escorts and the double-reward state
#include <algorithm>
#include <random>

#include "base/format.h"
#include "base/lookup.h"
#include "config/activity_rows_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "protocolcommon/protocol/protocol_248_escort.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/npc_talks.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr int kEscortActivity = 8;
constexpr int kEscortsADay = 3;
constexpr int kTopQuality = 4;
constexpr int kEscortWindowLink = 270;
// 镖局总管 in 龙城, and 镖局接头人 in 落霞谷, the daily activity's entrance.
constexpr int kEscortNpcs[] = {101, 82};
constexpr char kOpenWindow[] = "escort_open";

// role.State<Cart>()
struct Cart {
  int quality = 1;
  int refreshes = 0;
  int left_times = kEscortsADay;
  bool escorting = false;
  bool insured = false;
};

const ActivityRowCfg& Row(GameServer& server) {
  static const ActivityRowCfg kEmpty;
  const ActivityRowCfg* row = FindIn(server.Tables().Keep(ActivityRows), kEscortActivity);
  return row ? *row : kEmpty;
}

void Refresh(GameServer& server, Role& role, const CSRefreshQualityReq& request) {
  static std::minstd_rand random(38);
  Cart& cart = role.State<Cart>();
  const ActivityRowCfg& row = Row(server);
  if (request.is_onekey_to_top) {
    const Consume price{.type = tagAwardType::qatYuanbao, .id = 0, .count = row.onekeyConsume};
    if (!TakeConsumes(role, std::span(&price, 1))) return;
    cart.quality = kTopQuality;
  } else {
    if (cart.refreshes >= row.maxRefresh) {
      // Past the free ones each refresh takes a token.
      const Consume token{.id = row.tYBL ? row.tYBL->id : 0, .count = 1};
      if (!row.tYBL || !TakeConsumes(role, std::span(&token, 1))) return;
    }
    cart.quality = std::uniform_int_distribution(1, kTopQuality)(random);
  }
  cart.refreshes += 1;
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

// The NPC's page offers the escort while the role has escorts left and none running.
void Talk(GameServer& server, Role& role, const SCVisibleObjEnter& npc, const std::string& func_name) {
  const Cart& cart = role.State<Cart>();
  if (func_name == kOpenWindow && !cart.escorting && cart.left_times > 0) {
    role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = npc.obj_id});
    return OpenWindow(server, role);
  }
  if (!func_name.empty()) return role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = npc.obj_id});
  std::string text;
  if (cart.escorting) {
    text = "【护送镖车】 你的镖车已经上路，快去护送吧。<#BN离开/@CloseNpcDialog>";
  } else if (cart.left_times <= 0) {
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
  server.On<CSRefreshQualityReq>(
      [&](Role& role, const CSRefreshQualityReq& request) { Refresh(server, role, request); });
  server.On<CSStartEscortingReq>([](Role& role, const CSStartEscortingReq& request) {
    Cart& cart = role.State<Cart>();
    if (cart.escorting || cart.left_times <= 0) return;
    cart.escorting = true;
    cart.insured = request.is_buy_insure != 0;
    cart.left_times -= 1;
    role.Send(SCEscortLeftTimes{.left_times = cart.left_times});
    role.Send(SCOpenView{.view_type = kEscortWindowLink, .is_close = 1});
    role.Send(SCEscortStateChange{.escort_state = 1});
  });
  // The cart reached its end: its quality's awards, and the quality starts again from the first.
  server.On<CSSubmitEscortReq>([&](Role& role, const CSSubmitEscortReq&) {
    Cart& cart = role.State<Cart>();
    if (!cart.escorting) return;
    if (const auto* awards = FindAt(Row(server).tBiaoche, cart.quality - 1)) GiveAwards(server, role, awards->Awards);
    cart.escorting = false;
    cart.quality = 1;
    role.Send(SCEscortStateChange{.escort_state = 0});
  });
  // Giving the escort up ends it here too: the cart is lost, and the next escort may start.
  server.On<CSQuitEscortReq>([](Role& role, const CSQuitEscortReq&) {
    Cart& cart = role.State<Cart>();
    cart.escorting = false;
    cart.quality = 1;
  });
  // A role that goes to a scene the escort does not run through, by a flight or a town stone, leaves its cart behind:
  // the escort is lost, and says so, so that the HUD gives the task tracker back.
  World::Of(server).OnArrived([&server](Role& role) {
    Cart& cart = role.State<Cart>();
    const std::vector<int>& route = Row(server).DartsSceneId;
    if (!cart.escorting || std::ranges::find(route, World::PlaceOf(role).map.scene_id) != route.end()) return;
    cart.escorting = false;
    cart.quality = 1;
    role.Send(SCEscortStateChange{.escort_state = 0});
    role.Hint("离开了护送路线，镖车已丢失");
  });
  server.OnRoleEntered([](Role& role) { role.Send(SCEscortLeftTimes{.left_times = role.State<Cart>().left_times}); });
  OnNewDay(server, [](Role& role) {
    Cart& cart = role.State<Cart>();
    cart.refreshes = 0;
    cart.left_times = kEscortsADay;
    role.Send(SCEscortLeftTimes{.left_times = cart.left_times});
  });
  for (const int id : kEscortNpcs) {
    server.State<NpcTalks>().by_npc[id] = [&server](Role& role, const SCVisibleObjEnter& npc,
                                                    const std::string& func_name) { Talk(server, role, npc, func_name); };
  }
  server.Gm("escortview", [&server](Role& role, const GmArgs&) { OpenWindow(server, role); });
}

}  // namespace tavo::sandbox
