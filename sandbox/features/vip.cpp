// The VIP grades and the noble grades: both follow the role's total charge by their thresholds, its gold being the
// VIP points and the noble points; day gifts, level rewards, noble rewards, investments and the king road check the
// level and their flags, set the bit and give the awards; a VIP boss chapter takes the role into its dungeon, and a GM
// line wins it; the noble maps and the VIP treasure scenes are copies of one scene each.
#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "config/chongzhi_cfg.h"
#include "config/vip_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_218_vip.h"
#include "sandbox/calendar.h"
#include "sandbox/dungeon_stay.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

constexpr int kKingRoadType = 9;
constexpr int kInvestTypes = 300;
constexpr int kChallengeGain = 100;  // the points that a won chapter gives
constexpr int kDefaultStay = 30;     // seconds in a chapter whose boss names no time
constexpr int kNobleMapScene = 987;  // each tier of noble maps is its own copy of this scene
constexpr int kNobleTiers = 5;
constexpr int kTreasureScene = 983;  // each type of VIP treasure scene is its own copy of this one

struct VipState {
  uint32_t days_gift = 0;
  uint32_t level_reward = 0;
  int guan_num = 0;
  int64_t points = kChallengeGain;  // challenge points
};

struct NobleState {
  uint32_t free_flags = 0;
  uint32_t gift_flags = 0;
  std::map<int, NobleInvestEntry> invests;
  KingRoadRecord road;
};

bool Bit(uint32_t word, int n) { return n >= 1 && n <= 32 && (word >> (n - 1) & 1); }
void SetBit(uint32_t& word, int n) {
  if (n >= 1 && n <= 32) word |= 1u << (n - 1);
}

int NobleLevel(const Role& role) { return NobleLevelOf(role.Get(ACTOR_CUTTING_LEVEL)); }

void SetNobleLevel(Role& role, int level) {
  role.Set(ACTOR_CUTTING_LEVEL, (int64_t{level} << 16) | (role.Get(ACTOR_CUTTING_LEVEL) & 0xFFFF));
}

void SendVipInfo(Role& role) {
  const VipState& state = role.State<VipState>();
  role.Send(SCIssueVIPInfo{.all_server_vip_user_num = 4,
                           .daily_recv_reward_flag = 1,
                           .vip_lev = static_cast<int>(role.Get(ACTOR_VIP_GRADE)),
                           .charge_total_yuanbao = role.State<SCChargeInfoData>().charge_gold_sum,
                           .daysgift_tag = state.days_gift});
}

void SendNobleFlags(Role& role) {
  const NobleState& state = role.State<NobleState>();
  role.Send(SCZsVipFlags{.zs_reward_flag = state.free_flags, .th_reward_flag = state.gift_flags});
}

void SendInvests(Role& role) {
  SCNobleInvestInfo info;
  for (const auto& [index, entry] : role.State<NobleState>().invests) info.sign_list.push_back(entry);
  role.Send(info);
}

void SendRoad(Role& role) { role.Send(SCKingRoadData{.data = role.State<NobleState>().road}); }

void SendGuan(Role& role) {
  const VipState& state = role.State<VipState>();
  role.Send(SCVipBossGuanInfo{.guan_num = state.guan_num, .count = state.points});
}

// The grades whose thresholds the role's total charge reaches, with the points of that total.
void FollowTheTotal(GameServer& server, Role& role) {
  const int64_t total = role.State<SCChargeInfoData>().charge_gold_sum;
  role.SetWide(ACTOR_VIP_POINT_L, total);
  int grade = 0;
  for (const VipGradeRow& row : server.Tables().Keep(VipConfig).VipGrade) {
    if (total >= row.needYuanBao) grade = row.vip;
  }
  role.Set(ACTOR_VIP_GRADE, grade);
  role.SetWide(ACTOR_ZS_VIP_L, total);
  int noble = 0;
  for (const SVipGradeRow& row : server.Tables().Keep(SVipConfig).SVipGrade) {
    if (total >= row.needYuanBao) noble = row.vip;
  }
  SetNobleLevel(role, noble);
  SendVipInfo(role);
}

void DayGift(GameServer& server, Role& role, int level) {
  VipState& state = role.State<VipState>();
  const auto& grades = server.Tables().Keep(VipConfig).VipGrade;
  const VipGradeRow* row = FindAt(grades, level - 1);
  if (!row || level > role.Get(ACTOR_VIP_GRADE) || Bit(state.days_gift, level)) {
    return Log("[sandbox] {} may not buy the day gift of VIP {}", role.name, level);
  }
  if (!TakeConsumes(role, row->daysGift.consumes)) return Log("[sandbox] {} cannot pay the day gift", role.name);
  SetBit(state.days_gift, level);
  GiveAwards(server, role, row->daysGift.awards);
  SendVipInfo(role);
}

void LevelReward(GameServer& server, Role& role, int level) {
  VipState& state = role.State<VipState>();
  const VipGradeRow* row = FindAt(server.Tables().Keep(VipConfig).VipGrade, level - 1);
  if (!row || level > role.Get(ACTOR_VIP_GRADE) || Bit(state.level_reward, level)) {
    return Log("[sandbox] {} may not take the level reward of VIP {}", role.name, level);
  }
  SetBit(state.level_reward, level);
  GiveAwards(server, role, row->reward);
  role.Send(SCGetVIPLevRewardFlag{.recv_vip_reward_flag = state.level_reward});
}

void Challenge(GameServer& server, Role& role) {
  const VipState& state = role.State<VipState>();
  const VipChapterRow* row = FindAt(server.Tables().Keep(VipChapterConfig).Chapters, state.guan_num);
  if (!row) return Log("[sandbox] {} has passed every VIP chapter", role.name);
  // A dungeon like any other: the client hears it is inside, and leaving takes the role back where it was.
  const int seconds = row->boss.liveTime.value_or(kDefaultStay);
  if (!EnterDungeon(server, role, {.scene_id = row->sceneid, .fb_id = row->fbId}, "VIP关卡", seconds)) {
    Log("[sandbox] no scene {} for the VIP chapter {}", row->sceneid, state.guan_num + 1);
  }
}

void NobleAward(GameServer& server, Role& role, const CSGetZsVipAwardReq& request) {
  NobleState& state = role.State<NobleState>();
  const SVipGradeRow* row = FindAt(server.Tables().Keep(SVipConfig).SVipGrade, request.gift_level - 1);
  if (!row || request.gift_level > NobleLevel(role))
    return Log("[sandbox] {} has no noble grade {}", role.name, request.gift_level);
  if (request.gift_type == 1 && !Bit(state.free_flags, row->vip) &&
      role.attr.GetWide(ACTOR_ZS_VIP_L) >= row->needYuanBao) {
    SetBit(state.free_flags, row->vip);
    GiveAwards(server, role, row->reward);
  } else if (request.gift_type == 2 && !Bit(state.gift_flags, row->vip)) {
    if (!TakeConsumes(role, row->buyGift.consume)) return Log("[sandbox] {} cannot pay the noble gift", role.name);
    SetBit(state.gift_flags, row->vip);
    GiveAwards(server, role, row->buyGift.award);
  } else {
    return Log("[sandbox] the noble award {} of grade {} is taken", request.gift_type, request.gift_level);
  }
  SendNobleFlags(role);
}

// The noble map of the role's tier, for the gold that its grade's row asks.
void IntoNobleMap(GameServer& server, Role& role) {
  const int level = NobleLevel(role);
  const SVipGradeRow* row = FindAt(server.Tables().Keep(SVipConfig).SVipGrade, level - 1);
  if (!row) return role.Hint("成为贵族后才能进入贵族地图");
  if (!role.Spend(ACTOR_GOLD, row->SceneNeedYB)) return role.Hint("钻石不足");
  const int tier = std::clamp((level + 2) / 3, 1, kNobleTiers);
  World::Of(server).Teleport(role, {{.scene_id = kNobleMapScene, .copy = tier}, {}});
}

// The VIP treasure scene of a type, for any role with a VIP grade.
void IntoTreasureScene(GameServer& server, Role& role, int scene_type) {
  if (role.Get(ACTOR_VIP_GRADE) < 1) return role.Hint("成为VIP后才能进入");
  World::Of(server).Teleport(role, {{.scene_id = kTreasureScene, .copy = scene_type}, {}});
}

void TakeInvest(GameServer& server, Role& role, int index) {
  NobleInvestEntry* entry = FindIn(role.State<NobleState>().invests, index);
  const NobleInvestmentRow* row = FindIn(server.Tables().Keep(NobleInvestmentsCfg), index);
  if (!entry || !row || entry->buy_tag != 1 || entry->day_tag == 1 || entry->days >= row->awardDayCount) return;
  entry->day_tag = 1;
  ++entry->days;
  GiveAwards(server, role, row->daysAwards);
  SendInvests(role);
}

// The exchanges of a day at a level's row, with those that the active privilege cards add.
int Allowance(GameServer& server, Role& role, const KingRoadTable::ExchangeYb& row) {
  int allowance = row.maxTms;
  const auto& cards = server.Tables().Keep(PrivilegeCardCfg).Pros;
  for (int card = 1; card <= std::min<int>(std::ssize(cards), 3); ++card) {
    const int extra = cards[static_cast<size_t>(card - 1)].kingRoadExchangeYb;
    if (extra > 0 && HoldsPrivilegeCard(role, card)) allowance += extra;
  }
  return allowance;
}

void KingRoad(GameServer& server, Role& role, const CSKingRoadReq& request) {
  KingRoadRecord& road = role.State<NobleState>().road;
  const KingRoadTable& table = server.Tables().Keep(KingRoadCfg);
  const auto& upgrade = table.forever.upgrade;
  const auto refused = [&] {
    Log("[sandbox] {} may not make king road operation {} ({})", role.name, request.index, request.value);
  };
  switch (request.index) {
    case 1: road.is_open = 1; break;
    case 2:
      if (road.is_open != 1 || road.award_tag[0] != 0) return refused();
      road.award_tag[0] = 1;
      GiveAwards(server, role, table.limittime.dayAwards);
      break;
    case 3:
      if (road.buy_tag != 1 || road.award_tag[1] != 0 || upgrade.empty()) return refused();
      road.award_tag[1] = 1;
      GiveAwards(server, role, upgrade.front().dayAwards);
      break;
    case 4: {
      const int level = static_cast<int>(request.value);
      const KingRoadTable::Upgrade* row = FindAt(upgrade, level - 1);
      if (!row || level > road.level || level > 32 || (road.level_sign >> (level - 1) & 1)) return refused();
      road.level_sign |= 1u << (level - 1);
      GiveAwards(server, role, row->awards);
      break;
    }
    case 5: {
      const auto& rows = table.forever.exchangeYb;
      const KingRoadTable::ExchangeYb* row = FindAt(rows, road.level - 1);
      if (!row || road.times >= Allowance(server, role, *row) || !TakeConsumes(role, row->consumes)) return refused();
      ++road.times;
      GiveAwards(server, role, row->awards);
      break;
    }
    case 6: {
      const int64_t times = std::max<int64_t>(request.value, 1);
      const auto& rule = table.forever.exchangeExp;
      if (!TakeConsumes(role, std::span(&rule.consume, 1), times)) return refused();
      road.exp += rule.exp.value_or(1) * times;
      while (const KingRoadTable::Upgrade* next = FindAt(upgrade, road.level)) {
        const int64_t need = std::max<int64_t>(next->lvexp.value_or(1), 1);
        if (road.exp < need) break;
        road.exp -= need;
        ++road.level;
      }
      break;
    }
    default: return Log("[sandbox] no king road operation {}", request.index);
  }
  SendRoad(role);
}

}  // namespace

void InstallVip(GameServer& server) {
  server.OnRoleEntered([](Role& role) {
    SendGuan(role);
    SendNobleFlags(role);
    SendInvests(role);
    SendRoad(role);
  });
  server.On<CSGetVIPInfoReq>([](Role& role, const CSGetVIPInfoReq&) { SendVipInfo(role); });
  server.On<CSGetVIPLevRewardsFlagReq>([](Role& role, const CSGetVIPLevRewardsFlagReq&) {
    role.Send(SCGetVIPLevRewardFlag{.recv_vip_reward_flag = role.State<VipState>().level_reward});
  });
  server.On<CSGetVIPRewardsReq>(
      [&](Role& role, const CSGetVIPRewardsReq& request) { LevelReward(server, role, request.lev_reward); });
  server.On<CSIntoVipDayGiftReq>(
      [&](Role& role, const CSIntoVipDayGiftReq& request) { DayGift(server, role, request.level); });
  server.On<CSChallengeVipBossReq>([&](Role& role, const CSChallengeVipBossReq&) { Challenge(server, role); });
  server.On<CSEnterVIPSceneEarnTreasuerReq>([&](Role& role, const CSEnterVIPSceneEarnTreasuerReq& request) {
    IntoTreasureScene(server, role, request.scene_type);
  });
  server.On<CSGetZsVipAwardReq>(
      [&](Role& role, const CSGetZsVipAwardReq& request) { NobleAward(server, role, request); });
  server.On<CSIntoZsVipMapReq>([&](Role& role, const CSIntoZsVipMapReq&) { IntoNobleMap(server, role); });
  server.On<CSGetZsVipInvestReq>(
      [&](Role& role, const CSGetZsVipInvestReq& request) { TakeInvest(server, role, request.idx); });
  server.On<CSKingRoadReq>([&](Role& role, const CSKingRoadReq& request) { KingRoad(server, role, request); });

  OnChargeTotal(server, [&server](Role& role) { FollowTheTotal(server, role); });
  OnRecharge(server, [&server](Role& role, const RechargeType& type, double) {
    if (type.cmd_id) return;
    if (type.code == kKingRoadType) {
      role.State<NobleState>().road.buy_tag = 1;
      SendRoad(role);
    } else if (type.code > kInvestTypes && type.code < kInvestTypes + 100) {
      const int index = type.code - kInvestTypes;
      if (!FindIn(server.Tables().Keep(NobleInvestmentsCfg), index)) return;
      role.State<NobleState>().invests[index] = {.index = index, .buy_tag = 1};
      SendInvests(role);
    }
  });
  OnNewDay(server, [](Role& role) {
    NobleState& state = role.State<NobleState>();
    state.road.award_tag = {};
    state.road.times = 0;
    for (auto& [index, entry] : state.invests) entry.day_tag = 0;
    role.State<VipState>().days_gift = 0;
  });

  // The VIP grade, by the total charge of the least whole money that reaches it; the noble grade follows.
  server.Gm("vip LEVEL", [&](Role& role, const GmArgs& args) {
    const int level = static_cast<int>(args.Int(0));
    const VipGradeRow* row = FindAt(server.Tables().Keep(VipConfig).VipGrade, level - 1);
    SetChargeTotal(server, role, row ? WholeMoneyReaching(server, row->needYuanBao) : 0);
  });
  // The noble grade, by the total charge of the least whole money that reaches it, or by the total given in gold;
  // the VIP grade follows.
  server.Gm("noble LEVEL [TOTAL]", [&](Role& role, const GmArgs& args) {
    const int level = static_cast<int>(args.Int(0));
    const SVipGradeRow* row = FindAt(server.Tables().Keep(SVipConfig).SVipGrade, level - 1);
    SetChargeTotal(server, role, args.Int(1, row ? WholeMoneyReaching(server, row->needYuanBao) : 0));
    if (NobleLevel(role) != level)
      Log("[sandbox] the total charge puts {} at noble grade {}", role.name, NobleLevel(role));
    SendNobleFlags(role);
  });
  // Wins the VIP boss chapter under way, or sets the challenge points.
  server.Gm("vipboss win|points N", [&](Role& role, const GmArgs& args) {
    VipState& state = role.State<VipState>();
    if (args.Text(0) == "points") {
      state.points = args.Int(1);
    } else {
      ++state.guan_num;
      state.points = std::max<int64_t>(state.points - kChallengeGain, 0) + kChallengeGain;
    }
    SendGuan(role);
  });
  // The king road's level and experience, and whether it is open and bought.
  server.Gm("kingroad LEVEL [OPEN] [BOUGHT]", [&](Role& role, const GmArgs& args) {
    KingRoadRecord& road = role.State<NobleState>().road;
    road.level = static_cast<int>(args.Int(0));
    road.is_open = static_cast<int>(args.Int(1, road.is_open));
    road.buy_tag = static_cast<int>(args.Int(2, road.buy_tag));
    SendRoad(role);
  });
}

}  // namespace tavo::sandbox
