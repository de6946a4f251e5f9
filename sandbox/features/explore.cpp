// The treasure hunt: a hunt takes its maps (or, when the player allows it, yuanbao for the missing ones), draws its
// prizes from the page's showcase with the seeded random source into the treasure warehouse, and earns treasure
// points; the warehouse holds 750 stacks and hands them to the bag; points buy the exchange's rows; the world's
// stages advance with the draws of a few scripted players, and a full stage draws its prize among its players; the
// personal draw-count rewards and the rare treasure wheel follow the table.
#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "base/log.h"
#include "config/explore_cfg.h"
#include "protocolcommon/protocol/protocol_36_explore.h"
#include "sandbox/accounts.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/guilds.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/scripted.h"
#include "sandbox/treasure_hunts.h"

namespace tavo::sandbox {
namespace {

constexpr size_t kWarehousePlaces = 750;
constexpr int kPointsPerDraw = 10;
constexpr int kStages = 5;
constexpr int kWheelSlots = 8;

struct HuntState {
  int64_t bz_score = 0;
  int own_all_num = 0;
  int day_draws = 0;  // of the draw page
  uint32_t own_rew_num = 0;
  std::map<ItemSeries, ItemDataWrapper> warehouse;
  int award_times = 0;
  uint32_t award_tag = 0;
  std::vector<RareTreasureRecord> wheel_records;
};

// The world's progress, shared by every role.
struct WorldState {
  int index = 1;
  int xb_time = 0;
  std::map<std::string, WorldStageEntry> players;
  std::vector<WorldPrizeEntry> prizes;
  std::vector<WorldRecordEntry> records;
};


std::minstd_rand& Random() {
  static std::minstd_rand random(36);
  return random;
}

// The scripted players' own, so that their hunts leave the role's draws as they were.
std::minstd_rand& OthersRandom() {
  static std::minstd_rand random(37);
  return random;
}

WorldState& TheWorld(GameServer& server) { return server.State<WorldState>(); }

void SendBlessing(Role& role) {
  const HuntState& hunt = role.State<HuntState>();
  role.Send(SCXunBaoBlessingInfo{.bz_score = hunt.bz_score,
                                 .own_all_num = hunt.own_all_num,
                                 .lhmb = RareplaceCounts{},
                                 .own_rew_num = hunt.own_rew_num,
                                 .own_xb_num = hunt.own_all_num,
                                 .new_own_xb_num = hunt.day_draws});
}

// The rare treasure's periods run seven open-server days from the first; the record names the day on which the
// current one is over. A GM line may set another end day.
constexpr int kPeriodDays = 7;

struct RarePeriod {
  int end_day = 0;  // 0: the seven-day periods
};

int RarePeriodEndDay(GameServer& server) {
  if (const int set = server.State<RarePeriod>().end_day; set > 0) return set;
  const int day = std::max(OpenDay(server), 1);
  return ((day - 1) / kPeriodDays + 1) * kPeriodDays + 1;
}

void SendWheel(GameServer& server, Role& role, int won_slot = 0) {
  const HuntState& hunt = role.State<HuntState>();
  role.Send(SCRareTreasureData{.end_time = RarePeriodEndDay(server),
                               .award_pools_index = 1,
                               .record_list = hunt.wheel_records,
                               .explore_times = hunt.own_all_num,
                               .award_times = hunt.award_times,
                               .award_tag = hunt.award_tag,
                               .award_index = won_slot});
}

void SendWorld(GameServer& server, Role& role) {
  WorldState& world = TheWorld(server);
  SCWorldRewardData data{.xb_time = world.xb_time, .index = world.index, .rew_data = world.prizes};
  // The stage's players as a ranking: the most draws first.
  for (const auto& [name, entry] : world.players) data.xb_list.push_back(entry);
  std::ranges::stable_sort(data.xb_list, std::greater{}, &WorldStageEntry::xb_num);
  role.Send(data);
}

// Draws that fill the current stage draw its prize among its players, at random by their draws.
void CountWorldDraws(GameServer& server, const std::string& name, int level, const std::string& guild, int draws) {
  WorldState& world = TheWorld(server);
  const DmkjTable& table = server.Tables().Keep(DmkjConfig);
  while (draws > 0 && std::ssize(world.prizes) < kStages && world.index <= std::ssize(table.fullSvrAwards)) {
    const int64_t need = table.fullSvrAwards[static_cast<size_t>(world.index - 1)].dmTimes - world.xb_time;
    const int now = static_cast<int>(std::min<int64_t>(draws, std::max<int64_t>(need, 0)));
    WorldStageEntry& entry = world.players[name];
    entry = {.role_name = name, .level = level, .guild_name = guild, .xb_num = entry.xb_num + now};
    world.xb_time += now;
    draws -= now;
    if (world.xb_time < table.fullSvrAwards[static_cast<size_t>(world.index - 1)].dmTimes) break;
    int64_t ticket = static_cast<int64_t>(Random()() % static_cast<uint32_t>(std::max(world.xb_time, 1)));
    for (const auto& [who, player] : world.players) {
      if ((ticket -= player.xb_num) >= 0) continue;
      world.prizes.push_back({.rew_type = world.index,
                              .role_name = who,
                              .level = player.level,
                              .guild_name = player.guild_name,
                              .xb_num = player.xb_num});
      break;
    }
    world.players.clear();
    // The last stage stays full once drawn, so that every stage shows as reached.
    if (world.index < kStages) {
      world.xb_time = 0;
      ++world.index;
    }
    if (now == 0) break;
  }
}

std::vector<Award> Prizes(GameServer& server) {
  std::vector<Award> prizes;
  for (const DreamNewRow& row : server.Tables().Keep(DreamNew)) {
    if (row.award.IsItem() && row.award.id > 0) prizes.push_back(row.award);
  }
  return prizes;
}

void KeepWorldRecord(GameServer& server, const WorldRecordEntry& record) {
  std::vector<WorldRecordEntry>& records = TheWorld(server).records;
  records.push_back(record);
  if (records.size() > 50) records.erase(records.begin(), records.end() - 50);
}

// The server's scripted players hunt too, with their levels and guilds: what they draw goes into the server's records
// beside the role's own.
void ScriptedDraws(GameServer& server, int draws) {
  EnsureCast(server);
  SeatGuildMembers(server);
  std::vector<Role*> hunters;
  for (Role* other : server.Roles()) {
    if (IsScripted(*other)) hunters.push_back(other);
  }
  if (hunters.empty()) return;
  const std::vector<Award> prizes = Prizes(server);
  for (int i = 0; i < draws; ++i) {
    Role& player = *hunters[OthersRandom()() % hunters.size()];
    CountWorldDraws(server, player.name, static_cast<int>(player.Get(OBJ_ATTR::CREATURE_LEVEL)),
                    player.State<RoleFacts>().guild_name, 1);
    if (prizes.empty()) continue;
    const Award& prize = prizes[OthersRandom()() % prizes.size()];
    KeepWorldRecord(server, {.role_name = player.name, .item_id = prize.id, .item_num = static_cast<int>(prize.count)});
  }
}

// The others hunt as time passes, one draw in every kSecondsADraw: a record read again at the same moment holds the
// same draws, however often a window asks for it. The first read finds the few that they made before it, and a read
// after a long while the last few of those made meanwhile.
constexpr int64_t kSecondsADraw = 5 * 60;
constexpr int kDrawsAtMost = 5;

struct ScriptedHuntClock {
  std::optional<int64_t> drawn_until;  // Unix time
};

void ScriptedDrawsUntilNow(GameServer& server) {
  ScriptedHuntClock& clock = server.State<ScriptedHuntClock>();
  const int64_t now = server.UnixTime();
  if (!clock.drawn_until) {
    clock.drawn_until = now;
    return ScriptedDraws(server, 1 + static_cast<int>(OthersRandom()() % kDrawsAtMost));
  }
  const int64_t due = std::max<int64_t>(now - *clock.drawn_until, 0) / kSecondsADraw;
  *clock.drawn_until += due * kSecondsADraw;
  if (due > 0) ScriptedDraws(server, static_cast<int>(std::min<int64_t>(due, kDrawsAtMost)));
}

// The maps for `draws` draws of a tier, or yuanbao for those missing when the player allows it.
bool PayMaps(Role& role, const DmkjTable& table, const HuntTier& tier, bool replace) {
  const int64_t need = tier.count.value_or(0);
  const int64_t held = CountItem(role, tier.item.id);
  const int64_t missing = std::max<int64_t>(need - held, 0);
  if (missing > 0 && !replace) {
    role.Hint("藏宝图不足");
    return false;
  }
  if (missing > 0) {
    const int64_t price = table.moneys ? table.moneys->count * missing : 0;
    const std::vector<Consume> cost{
        {.type = table.moneys ? table.moneys->type : tagAwardType::qatYuanbao, .id = 0, .count = price}};
    if (!TakeConsumes(role, cost)) {
      role.Hint("钻石不足");
      return false;
    }
  }
  if (need - missing > 0) TakeItem(role, tier.item.id, need - missing);
  return true;
}

void Put(Role& role, const ItemDataWrapper& item) {
  role.State<HuntState>().warehouse[item.series] = item;
  role.Send(SCExploreStorageAddItem{.item = item});
}

// A hunt of tier `tier`: answers the drawn items, or nothing when it is refused.
std::optional<std::vector<XunBaoItem>> DoHunt(GameServer& server, Role& role, const DmkjTable& table, int tier,
                                              bool replace, bool counts_for_day) {
  HuntState& hunt = role.State<HuntState>();
  const HuntTier* row = table.Tier(tier);
  if (!row || !row->count) {
    role.Hint("没有这种寻宝");
    return std::nullopt;
  }
  const int draws = static_cast<int>(*row->count);
  if (counts_for_day && table.dayMaxDmTms > 0 && hunt.day_draws + draws > table.dayMaxDmTms) {
    role.Hint("今日寻宝次数不足");
    return std::nullopt;
  }
  if (hunt.warehouse.size() + static_cast<size_t>(draws) > kWarehousePlaces) {
    role.Hint("寻宝仓库已满，请先取出物品");
    return std::nullopt;
  }
  const std::vector<Award> prizes = Prizes(server);
  if (prizes.empty() || !PayMaps(role, table, *row, replace)) return std::nullopt;
  std::vector<XunBaoItem> items;
  SCXunBaoRecord records{.bool_add = 1};
  for (int i = 0; i < draws; ++i) {
    const Award& prize = prizes[Random()() % prizes.size()];
    Put(role, NewItem(server, prize.id, prize.count, prize.bind));
    items.push_back({.item_id = prize.id, .item_num = static_cast<int>(prize.count)});
    records.record_list.push_back(
        {.role_name = role.name, .item_id = prize.id, .item_num = static_cast<int>(prize.count)});
  }
  const int spins_before = hunt.own_all_num / 50;
  hunt.own_all_num += draws;
  hunt.award_times += hunt.own_all_num / 50 - spins_before;
  hunt.bz_score += static_cast<int64_t>(draws) * kPointsPerDraw;
  if (counts_for_day) hunt.day_draws += draws;
  CountHunts(server, role, draws);
  CountWorldDraws(server, role.name, static_cast<int>(role.Get(OBJ_ATTR::CREATURE_LEVEL)),
                  role.State<RoleFacts>().guild_name, draws);
  for (const WorldRecordEntry& record : records.record_list) KeepWorldRecord(server, record);
  role.Send(records);
  // The rare treasure's page counts the hunts and the draws that they earned.
  SendWheel(server, role);
  return items;
}

// A hunt of the draw page, answered as the page expects.
void HuntOnDrawPage(GameServer& server, Role& role, int tier, bool replace) {
  const auto items = DoHunt(server, role, server.Tables().Keep(NewDmkjCfg), tier, replace, true);
  if (!items) return;
  role.Send(SCNewXunBaoResult{.item_list = *items, .times = role.State<HuntState>().day_draws});
  SendBlessing(role);
}

void MoveToBag(GameServer& server, Role& role, ItemSeries series) {
  HuntState& hunt = role.State<HuntState>();
  SCMoveToBag moved;
  for (auto it = hunt.warehouse.begin(); it != hunt.warehouse.end();) {
    if (series && it->first != series) {
      ++it;
      continue;
    }
    if (FreeCells(server, role) <= 0) {
      role.Hint("背包已满");
      break;
    }
    PutStack(role, it->second);
    moved.item_list.push_back(it->first);
    it = hunt.warehouse.erase(it);
  }
  role.Send(moved);
}

void Exchange(GameServer& server, Role& role, const CSExchangeItemReq& request) {
  HuntState& hunt = role.State<HuntState>();
  for (const ExchangeGroup& group : server.Tables().Keep(TreasureIntegral)) {
    if (group.type != request.exc_type) continue;
    for (const ExchangeRow& row : group.ExChangeData) {
      if (row.id != request.exc_index) continue;
      if (hunt.bz_score < row.needScore) return role.Hint("宝藏积分不足");
      const std::vector<Consume> cost(row.consume.begin(),
                                      row.consume.begin() + std::min<size_t>(row.consume.size(), 1));
      if (!TakeConsumes(role, cost)) return role.Hint("材料不足");
      hunt.bz_score -= row.needScore;
      GiveAwards(server, role, std::span(row.award.data(), std::min<size_t>(row.award.size(), 1)));
      role.Send(SCExchangeResult{.xb_score = hunt.bz_score});
      return;
    }
  }
  role.Hint("没有这项兑换");
}

void ClaimCountReward(GameServer& server, Role& role, int index) {
  HuntState& hunt = role.State<HuntState>();
  const auto& rows = server.Tables().Keep(DmkjConfig).individualCfg;
  const auto pool = rows.find(1);
  if (pool == rows.end() || index < 1 || index > std::ssize(pool->second) || index > 32)
    return role.Hint("没有这项奖励");
  const HuntStage& row = pool->second[static_cast<size_t>(index - 1)];
  if (hunt.own_rew_num >> (index - 1) & 1u) return role.Hint("已领取");
  if (hunt.own_all_num < row.dmTimes) return role.Hint("寻宝次数不足");
  hunt.own_rew_num |= 1u << (index - 1);
  GiveAwards(server, role, row.awards);
  SendBlessing(role);
}

void SpinWheel(GameServer& server, Role& role) {
  HuntState& hunt = role.State<HuntState>();
  if (hunt.award_times <= 0) return role.Hint("没有剩余的夺宝次数");
  const auto& pools = server.Tables().Keep(LoongDmPool);
  const auto pool = pools.find(1);
  if (pool == pools.end()) return;
  std::vector<int> open;
  for (int slot = 1; slot <= std::min<int>(kWheelSlots, std::ssize(pool->second.Slots())); ++slot) {
    if (!(hunt.award_tag >> (slot - 1) & 1u)) open.push_back(slot);
  }
  if (open.empty()) return role.Hint("奖励已全部获得");
  const int slot = open[Random()() % open.size()];
  hunt.award_tag |= 1u << (slot - 1);
  --hunt.award_times;
  const auto& awards = pool->second.Slots()[static_cast<size_t>(slot - 1)].awards;
  if (!awards.empty()) {
    const Award& prize = awards.front();
    if (prize.IsItem()) {
      Put(role, NewItem(server, prize.id, prize.count, prize.bind));
    } else {
      GiveAwards(server, role, std::span(&prize, 1));
    }
    hunt.wheel_records.push_back(
        {.role_name = role.name, .item_id = prize.id, .item_type = 0, .item_num = static_cast<int>(prize.count)});
  }
  SendWheel(server, role, slot);
}

}  // namespace

void InstallExplore(GameServer& server) {
  server.On<CSFirstPageDataReq>([&](Role& role, const CSFirstPageDataReq&) {
    ScriptedDrawsUntilNow(server);
    SendBlessing(role);
    role.Send(SCXunBaoInfo{.xunbao_jifen = role.State<HuntState>().bz_score});
    role.Send(SCXunBaoRecord{.bool_add = 2, .record_list = TheWorld(server).records});
    SendWheel(server, role);
  });
  server.On<CSReturnWarehouseDataReq>([](Role& role, const CSReturnWarehouseDataReq&) {
    SCWearHouseData data;
    for (const auto& [series, item] : role.State<HuntState>().warehouse) data.storage_list.push_back(item);
    role.Send(data);
  });
  server.On<CSNewXunbaoReq>([&](Role& role, const CSNewXunbaoReq& request) {
    HuntOnDrawPage(server, role, request.type, request.index == 1);
  });
  server.On<CSXunbaoReq>([&](Role& role, const CSXunbaoReq& request) {
    const auto items =
        DoHunt(server, role, server.Tables().Keep(DmkjConfig), request.type_index, request.is_replace == 1, false);
    if (!items) return;
    const HuntState& hunt = role.State<HuntState>();
    role.Send(SCXunBaoResult{.xunbao_item_list = *items,
                             .bz_score = hunt.bz_score,
                             .own_all_num = hunt.own_all_num,
                             .lhmb = RareplaceCounts{}});
    SendBlessing(role);
  });
  server.On<CSMovetoBagReq>(
      [&](Role& role, const CSMovetoBagReq& request) { MoveToBag(server, role, request.series); });
  server.On<CSExchangeItemReq>([&](Role& role, const CSExchangeItemReq& request) { Exchange(server, role, request); });
  server.On<CSWorldInfoReq>([&](Role& role, const CSWorldInfoReq&) {
    ScriptedDrawsUntilNow(server);
    SendWorld(server, role);
  });
  server.On<CSOwnNumRewardReq>(
      [&](Role& role, const CSOwnNumRewardReq& request) { ClaimCountReward(server, role, request.rew_index); });
  server.On<CSRareTreasureReq>([&](Role& role, const CSRareTreasureReq&) { SpinWheel(server, role); });
  server.On<CSEnterRareplaceReq>([](Role& role, const CSEnterRareplaceReq&) { role.Hint("秘境尚未开放"); });
  server.On<CSBuyRareplaceTimesReq>([](Role& role, const CSBuyRareplaceTimesReq&) { role.Hint("秘境尚未开放"); });
  OnNewDay(server, [](Role& role) { role.State<HuntState>().day_draws = 0; });
  // Scripted players hunt N times; points, spins and a full warehouse for a test or a person; the role hunts on the
  // draw page's tier N with the maps for it given.
  server.Gm("explore world N|points N|spins N|fill|hunt N", [&](Role& role, const GmArgs& args) {
    const std::string what = args.Text(0);
    const int64_t n = std::max<int64_t>(args.Int(1), 0);
    HuntState& hunt = role.State<HuntState>();
    if (what == "world") {
      ScriptedDraws(server, static_cast<int>(n));
      return SendWorld(server, role);
    }
    if (what == "points") {
      hunt.bz_score = n;
      return SendBlessing(role);
    }
    if (what == "spins") {
      hunt.award_times = static_cast<int>(n);
      return SendWheel(server, role);
    }
    if (what == "hunt") {
      const HuntTier* tier = server.Tables().Keep(NewDmkjCfg).Tier(static_cast<int>(n));
      if (!tier || !tier->count) return Log("[sandbox] no hunt tier {}", n);
      PutStack(role, NewItem(server, tier->item.id, *tier->count));
      return HuntOnDrawPage(server, role, static_cast<int>(n), false);
    }
    if (what == "fill") {
      while (hunt.warehouse.size() < kWarehousePlaces) Put(role, NewItem(server, 4101, 1, 1));
      return;
    }
    Log("[sandbox] no explore command {}", what);
  });
  // The rare treasure's period ends on open-server day DAY; 0 goes back to the seven-day periods.
  server.Gm("rareperiod DAY", [&](Role& role, const GmArgs& args) {
    server.State<RarePeriod>().end_day = static_cast<int>(std::max<int64_t>(args.Int(0), 0));
    SendWheel(server, role);
  });
}

}  // namespace tavo::sandbox
