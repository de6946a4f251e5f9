// The tower: a fight takes the role into a copy of the next floor with its boss, whose death clears the floor and
// drops its awards; sweeps, bought fights and draws of the wheel (an undrawn slot at random) follow the table, and the
// ranking is the scripted roles' floors with the role's own. A role that has cleared nothing hears nothing at entry,
// as the client counts none until the tower speaks.
#include <algorithm>
#include <random>

#include "base/log.h"
#include "config/fuben_cfg.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "sandbox/calendar.h"
#include "sandbox/dungeon_stay.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/scripted.h"
#include "sandbox/tower.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr int kWheelSlots = 10;

struct TowerDay {
  int had_fight_num = 0;
  int add_fight_num = 0;
  int had_buy_num = 0;
  int sweep_num = 0;
  int chingjiang_num = 0;
  int had_chou_num = 0;
  uint32_t reward_index = 0;
};


const BabelTable& Table(GameServer& server) { return server.Tables().Keep(BabelTowerFubenConfig); }

void SendTower(Role& role, bool won = false) {
  const TowerDay& day = role.State<TowerDay>();
  role.Send(SCBabelData{.had_fight_num = day.had_fight_num,
                        .add_fight_num = day.add_fight_num,
                        .had_buy_num = day.had_buy_num,
                        .sweep_num = day.sweep_num,
                        .togguang_level = ClearedFloors(role),
                        .chingjiang_num = day.chingjiang_num,
                        .had_chou_num = day.had_chou_num,
                        .reward_index = day.reward_index,
                        .is_success = won});
}

// The boss of the floor that the role last went to fight.
struct TowerBoss {
  ObjId id{};
};

void Fight(GameServer& server, Role& role) {
  const BabelTable::Layer* row = Table(server).Floor(ClearedFloors(role) + 1);
  if (!row) return role.Hint("已通关通天塔全部楼层");
  const int seconds = row->boss ? row->boss->liveTime : 0;
  if (!EnterDungeon(server, role, {.scene_id = row->sceneid, .fb_id = row->fbId}, "通天塔", seconds)) {
    return Log("[sandbox] the tower's scene {} has no map", row->sceneid);
  }
  ++role.State<TowerDay>().had_fight_num;
  // A few steps from the door, in the floor's clearing: a boss on the role's own tile would share its name board.
  const Entity* boss = nullptr;
  if (row->boss) {
    Place lair = World::PlaceOf(role);
    lair.tile = lair.tile + Tile{3, 2};
    boss = World::Of(server).SpawnMonster(lair, row->boss->monId);
  }
  role.State<TowerBoss>().id = boss ? boss->id : ObjId{};
}

// The floor that the role fights is won: its awards drop around where the boss stood, each on a board tile of its own
// as a kill's drops do.
void Win(GameServer& server, Role& role, const Place& at) {
  const int floor = ClearedFloors(role) + 1;
  const BabelTable::Layer* row = Table(server).Floor(floor);
  if (!row || at.map.fb_id != row->fbId) return;
  role.State<TowerFloors>().cleared = floor;
  for (const Award& award : row->awards) {
    const bool money = award.type == tagAwardType::qatMoney || award.type == tagAwardType::qatBindMoney;
    if (award.IsItem() || money)
      World::Of(server).DropItem(World::Of(server).DropPlace(at, 2), award.IsItem() ? award.id : 0,
                                 static_cast<int>(std::max<int64_t>(award.count, 1)));
  }
  SendTower(role, true);
}

void Sweep(GameServer& server, Role& role) {
  TowerDay& day = role.State<TowerDay>();
  const int cleared = ClearedFloors(role);
  const BabelTable& table = Table(server);
  if (cleared <= 0 || day.sweep_num >= table.sweepCount) return role.Hint("今日扫荡次数已用完");
  ++day.sweep_num;
  if (const BabelTable::Layer* row = table.Floor(cleared)) GiveAwards(server, role, row->sweepAward);
  SendTower(role);
}

void Buy(GameServer& server, Role& role) {
  TowerDay& day = role.State<TowerDay>();
  const auto& prices = Table(server).BuyConsume;
  if (day.had_buy_num >= std::ssize(prices)) return role.Hint("今日购买次数已用完");
  if (!TakeConsumes(role, prices[static_cast<size_t>(day.had_buy_num)].consume)) return role.Hint("钻石不足");
  ++day.had_buy_num;
  SendTower(role);
}

void Draw(GameServer& server, Role& role) {
  TowerDay& day = role.State<TowerDay>();
  const BabelTable& table = Table(server);
  if (table.needLayer <= 0 || ClearedFloors(role) / table.needLayer <= day.chingjiang_num) {
    return role.Hint("没有剩余的抽奖次数");
  }
  if (table.Roulette.empty()) return;
  const auto& prizes =
      table.Roulette[static_cast<size_t>(std::min<int>(day.had_chou_num, std::ssize(table.Roulette) - 1))];
  std::vector<int> open;
  for (int slot = 1; slot <= kWheelSlots; ++slot) {
    if (!(day.reward_index >> (slot - 1) & 1u)) open.push_back(slot);
  }
  static std::minstd_rand random(11);
  const int slot = open[random() % open.size()];
  day.reward_index |= 1u << (slot - 1);
  ++day.chingjiang_num;
  if (slot <= std::ssize(prizes)) GiveAwards(server, role, std::span(&prizes[static_cast<size_t>(slot - 1)].award, 1));
  // A row drawn out makes way for the next.
  if (day.reward_index == (1u << kWheelSlots) - 1) {
    day.reward_index = 0;
    ++day.had_chou_num;
  }
  SendTower(role);
}

// The others on the ranking are the server's scripted players, with the floors that their record says they cleared.
void SendRanking(GameServer& server, Role& role) {
  EnsureCast(server);
  std::vector<BabelRankRow> rows;
  for (Role* other : server.Roles()) {
    const int64_t floor = CastGrowthOf(*other).tower_floor;
    if (IsScripted(*other) && floor > 0) rows.push_back({.name = other->name, .floor = static_cast<int>(floor)});
  }
  if (ClearedFloors(role) > 0) rows.push_back({.name = role.name, .floor = ClearedFloors(role)});
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.floor > b.floor; });
  SCBabelRankingListData ranking{.ranking_list_data = rows};
  for (size_t at = 0; at < rows.size(); ++at) {
    if (rows[at].name == role.name) ranking.my_rank = static_cast<int>(at) + 1;
  }
  role.Send(ranking);
}

}  // namespace

void InstallBabel(GameServer& server) {
  server.OnRoleEntered([](Role& role) {
    if (ClearedFloors(role) > 0) SendTower(role);
  });
  server.On<CSOpenrateBabel>([&](Role& role, const CSOpenrateBabel& request) {
    switch (static_cast<OperateType>(request.operate_type)) {
      case OperateType::Fighting: return Fight(server, role);
      case OperateType::Sweep: return Sweep(server, role);
      case OperateType::BuyNum: return Buy(server, role);
      case OperateType::Choujiang: return Draw(server, role);
      case OperateType::ReqRankingList: return SendRanking(server, role);
    }
    Log("[sandbox] no tower operation {}", request.operate_type);
  });
  World::Of(server).OnKilled([&](Entity& victim, Entity* killer) {
    Role* role = killer ? killer->AsRole() : nullptr;
    if (role && victim.AsCreature()) Win(server, *role, victim.place);
  });
  OnNewDay(server, [](Role& role) {
    TowerDay& day = role.State<TowerDay>();
    day = {.chingjiang_num = day.chingjiang_num, .had_chou_num = day.had_chou_num, .reward_index = day.reward_index};
  });
  // Sets the floors cleared, or wins the floor the role is on without the fight; the floor's boss goes with the
  // win, as it falls in the fight, so that no boss of a won floor stands on.
  server.Gm("babel FLOORS|win", [&](Role& role, const GmArgs& args) {
    if (args.Text(0) == "win") {
      World& world = World::Of(server);
      if (const Entity* boss = world.Find(role.State<TowerBoss>().id)) world.Remove(boss->id);
      role.State<TowerBoss>() = {};
      return Win(server, role, World::PlaceOf(role));
    }
    role.State<TowerFloors>().cleared = static_cast<int>(std::max<int64_t>(args.Int(0), 0));
    SendTower(role);
  });
}

}  // namespace tavo::sandbox
