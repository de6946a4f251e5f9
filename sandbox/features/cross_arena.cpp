// The cross-server arena and ice-fire battlefield, and the magic equipment. A match request finds scripted opponents
// a few a second; when both camps are full the role fights in the battle's scene for a short while, its camp wins, and
// the result, a used try and arena score follow. Tries are bought for gold, score boxes claimed from the day's score,
// and the week ranking is scripted roles beside the role. Magic equipment and its pill are raised by paying the rows
// of their tables. GM words set the scores and send sample standings.
#include <algorithm>

#include "base/lookup.h"
#include "config/battlefield_cfg.h"
#include "config/magic_equip_cfg.h"
#include "protocolcommon/protocol/protocol_225_cross_arena.h"
#include "protocolcommon/scene_enums.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr int kTypes = 2;
constexpr int kFreeTriesRule = 3;
constexpr double kFoundEvery = 1;      // seconds between two opponents found
constexpr double kBattleSeconds = 20;  // from the entry to the naming of the winner
constexpr int kWinScore = 120;         // the arena score of a battle won

struct ArenaState {
  std::array<JingjiTimes, kTypes> tries{};
  uint32_t claimed = 0;  // score boxes, box i at bit i − 1
  int day_score = 0;
  int week_score = 0;
  int matching = 0;    // the competition type being matched, 0 for none
  int generation = 0;  // a cancel or a new match ends the steps of the one before
  Place before;        // where the role was before the battle
};

struct MagicState {
  std::vector<int> orders;  // by slot from 0
  std::vector<int> levels;
  int dan = 0;
};

// The others on the week ranking, with their week scores: each has the score that the reward of its place asks.
const std::pair<const char*, int> kRivals[] = {{"s3.战神无双", 6120}, {"s2.冰封千里", 4870}, {"s5.烈焰刀", 3960},
                                               {"s2.独孤求败", 2750}, {"s4.月下独酌", 1880}, {"s3.一剑霜寒", 1740},
                                               {"s6.风云再起", 1620}, {"s2.小李飞刀", 1530}};

const BattlefieldConfig& Table(GameServer& server) { return server.Tables().Keep(BattlefieldCfg); }

int FreeTries(const BattlefieldConfig::Battle& battle) {
  for (const auto& rule : battle.actRule) {
    if (rule.type == kFreeTriesRule) return rule.value;
  }
  return 0;
}

void SendTimes(Role& role) {
  const ArenaState& state = role.State<ArenaState>();
  role.Send(SCJingjiChangTime{.jj_time_list = {state.tries.begin(), state.tries.end()},
                              .rew_sign = state.claimed,
                              .jj_jifen = state.day_score});
}

void SendWeek(Role& role) {
  std::vector<std::pair<std::string, int>> scores;
  for (const auto& [name, score] : kRivals) scores.emplace_back(name, score);
  const int own = role.State<ArenaState>().week_score;
  if (own > 0) scores.emplace_back(role.name, own);
  std::ranges::stable_sort(scores, std::greater{}, &std::pair<std::string, int>::second);
  SCWeekRankData week;
  for (size_t i = 0; i < scores.size(); ++i) {
    const bool mine = scores[i].first == role.name;
    week.rank_list.push_back({.rank = static_cast<int>(i) + 1,
                              .role_id = mine ? role.id : 91000u + static_cast<uint32_t>(i),
                              .role_name = scores[i].first,
                              .per_score = scores[i].second});
    if (mine) week.my_rank = static_cast<int>(i) + 1;
  }
  role.Send(week);
}

// Both camps: the role with four of its side, and five opponents; the role's camp leads. Each camp's kills are the
// other camp's deaths, and its team score is what its players scored.
SCCrossBattleData Standings(Role& role, int type, int seconds, int win_id) {
  SCCrossBattleData data{.competition_type = type, .remind_time = seconds, .win_id = win_id};
  for (int place = 1; place <= 10; ++place) {
    const bool own = place == 3;
    data.zy_rank_data.push_back(
        {.role_id = own ? role.id : 92000u + place,
         .role_name = own ? role.name : "s" + std::to_string(2 + place % 4) + ".勇士" + std::to_string(place),
         .per_score = own ? kWinScore : 150 - place * 10,
         .js_time = 11 - place,
         .bs_time = place,
         .zy_id = own || place % 2 == 1 ? 1 : 2,
         .per_gxjifen = 300 - place * 20,
         .real_score = 500 - place * 30});
  }
  data.zy_data = {{.zy_id = 1}, {.zy_id = 2}};
  for (const auto& entry : data.zy_rank_data) data.zy_data[entry.zy_id - 1].td_score += entry.per_score;
  return data;
}

void EndBattle(GameServer& server, uint32_t role_id, int type, int generation, int pp_type) {
  Role* role = server.FindRole(role_id);
  if (!role || role->State<ArenaState>().generation != generation) return;
  ArenaState& state = role->State<ArenaState>();
  const SCCrossBattleData last = Standings(*role, type, 0, 1);
  role->Send(SCJingjiRankData{
      .jj_type = type, .pp_type = pp_type, .zy_data = last.zy_data, .zy_rank_data = last.zy_rank_data});
  ++state.tries[type - 1].day_enter_time;
  if (type == 1) {
    state.day_score += kWinScore;
    state.week_score += kWinScore;
  }
  SendTimes(*role);
  // The match is over: the client's page offers its match buttons again.
  role->Send(SCBattleMateResult{.jj_type = type, .pp_type = pp_type, .pp_state = 0});
  World::Of(server).Teleport(*role, state.before);
}

void Fight(GameServer& server, Role& role, int type, int pp_type) {
  ArenaState& state = role.State<ArenaState>();
  state.matching = 0;
  role.Send(SCBattleMateResult{.jj_type = type, .pp_type = pp_type, .pp_state = 2});
  state.before = World::PlaceOf(role);
  World::Of(server).Teleport(role, {{type == 1 ? JingjiChangSceneId : BinghuoSceneId}, {}});
  const uint32_t id = role.id;
  const int generation = state.generation;
  server.After(0.5, [&server, id, type] {
    if (Role* in = server.FindRole(id)) in->Send(Standings(*in, type, static_cast<int>(kBattleSeconds), 0));
  });
  const BattlefieldConfig::Battle* battle = FindAt(Table(server).battleCfg, type - 1);
  const int win_cd = battle && battle->winCd ? *battle->winCd : 5;
  server.After(kBattleSeconds, [&server, id, type, win_cd] {
    if (Role* in = server.FindRole(id)) in->Send(Standings(*in, type, win_cd, 1));
  });
  server.After(kBattleSeconds + win_cd,
               [&server, id, type, generation, pp_type] { EndBattle(server, id, type, generation, pp_type); });
}

// Finds one more opponent, or starts the battle when both camps are full.
void FindOne(GameServer& server, uint32_t role_id, int type, int pp_type, int generation, int found) {
  Role* role = server.FindRole(role_id);
  if (!role || role->State<ArenaState>().generation != generation) return;
  const BattlefieldConfig::Battle* battle = FindAt(Table(server).battleCfg, type - 1);
  const int needed = battle && !battle->actRule.empty() ? battle->actRule.front().value * 2 : 2;
  role->Send(SCMatePersonCount{.jj_type = type, .pp_type = pp_type, .pp_num = std::min(found, needed)});
  if (found >= needed) return Fight(server, *role, type, pp_type);
  server.After(kFoundEvery, [&server, role_id, type, pp_type, generation, found] {
    FindOne(server, role_id, type, pp_type, generation, found + 1 + found % 2);
  });
}

void InstallArena(GameServer& server) {
  server.OnRoleEntered([](Role& role) {
    SendTimes(role);
    const MagicState& magic = role.State<MagicState>();
    role.Send(SCAllMagicEquipData{.order_list = magic.orders, .magic_list = magic.levels});
  });

  server.On<CSBattleMatchReq>([&server](Role& role, const CSBattleMatchReq& request) {
    const int type = request.sport_type;
    const BattlefieldConfig::Battle* battle = FindAt(Table(server).battleCfg, type - 1);
    if (!battle) return;
    ArenaState& state = role.State<ArenaState>();
    const JingjiTimes& tries = state.tries[type - 1];
    if (tries.day_buy_time + FreeTries(*battle) - tries.day_enter_time <= 0) return role.Hint("今日次数已用完");
    state.matching = type;
    const int generation = ++state.generation;
    role.Send(SCBattleMateResult{.jj_type = type, .pp_type = request.match_type, .pp_state = 1});
    const uint32_t id = role.id;
    server.After(kFoundEvery, [&server, id, type, pp_type = request.match_type, generation] {
      FindOne(server, id, type, pp_type, generation, 1);
    });
  });

  server.On<CSCancelMatchReq>([](Role& role, const CSCancelMatchReq&) {
    ArenaState& state = role.State<ArenaState>();
    if (state.matching == 0) return;
    role.Send(SCCancelMateResult{.jj_type = state.matching, .pp_type = 0});
    state.matching = 0;
    ++state.generation;
  });

  server.On<CSBuyBattleTimeReq>([&server](Role& role, const CSBuyBattleTimeReq& request) {
    const BattlefieldConfig::Battle* battle = FindAt(Table(server).battleCfg, request.buy_type - 1);
    if (!battle) return;
    const int price = battle->buyTmsCost.empty() ? 0 : battle->buyTmsCost.front().count;
    if (!role.Spend(OBJ_ATTR::ACTOR_GOLD, price)) return role.Hint("钻石不足");
    ++role.State<ArenaState>().tries[request.buy_type - 1].day_buy_time;
    SendTimes(role);
  });

  server.On<CSRewardJifenReq>([&server](Role& role, const CSRewardJifenReq& request) {
    const auto* arena = FindAt(Table(server).battleCfg, 0);
    const auto* box = arena ? FindAt(arena->addScoreAward, request.jifen_index - 1) : nullptr;
    ArenaState& state = role.State<ArenaState>();
    const uint32_t bit = request.jifen_index >= 1 && request.jifen_index <= 32 ? 1u << (request.jifen_index - 1) : 0;
    if (!box || !bit || (state.claimed & bit) || state.day_score < box->score.value_or(0)) return;
    state.claimed |= bit;
    GiveAwards(server, role, box->awards);
    SendTimes(role);
  });

  server.On<CSWeekRankDataReq>([](Role& role, const CSWeekRankDataReq&) { SendWeek(role); });

  server.Gm("arenascore DAY [WEEK]", [](Role& role, const GmArgs& args) {
    ArenaState& state = role.State<ArenaState>();
    state.day_score = static_cast<int>(args.Int(0));
    state.week_score = static_cast<int>(args.Int(1, state.week_score));
    SendTimes(role);
    SendWeek(role);
  });
  // KIND 1 is the arena, 2 the battlefield. The role stands sixth, in camp 1.
  server.Gm("arena KIND SECONDS [PLAYERS]", [](Role& role, const GmArgs& args) {
    SCCrossBattleData data{.competition_type = static_cast<int>(args.Int(0, 1)),
                           .remind_time = static_cast<int>(args.Int(1, 300))};
    const int players = static_cast<int>(args.Int(2, 10));
    for (int rank = 1; rank <= players; ++rank) {
      const bool own = rank == 6;
      data.zy_rank_data.push_back({.role_id = own ? role.id : 90000u + rank,
                                   .role_name = own ? role.name : "s2.勇士" + std::to_string(rank),
                                   .per_score = 1000 - rank * 70,
                                   .js_time = 12 - rank,
                                   .bs_time = rank / 2,
                                   .zy_id = own ? 1 : 1 + rank % 2});
    }
    data.zy_data = {{.zy_id = 1, .td_score = 1250}, {.zy_id = 2, .td_score = 980}};
    role.Send(data);
  });
  // Leaving the cross server is the login's business.
  server.On<CSQuitCrossServerReq>([](Role&, const CSQuitCrossServerReq&) {});
}

// --- Magic equipment

template <class Table>
size_t SlotsOf(GameServer& server, const Table& table) {
  size_t slots = 0;
  while (server.Tables().GetIfAny(table, static_cast<int>(slots))) ++slots;
  return slots;
}

template <class Table>
const auto* NextRow(GameServer& server, const Table& table, int slot, int value) {
  const auto file = server.Tables().GetIfAny(table, slot);
  using Row = typename std::remove_cvref_t<decltype(*file)>::value_type::value_type;
  const Row* row = file && !file->empty() ? FindAt(file->front(), value) : nullptr;
  return row;
}

void InstallMagicEquip(GameServer& server) {
  server.OnRoleCreated([&server](Role& role) {
    MagicState& magic = role.State<MagicState>();
    magic.orders.assign(SlotsOf(server, MagicEquipAdvancedCfg), 0);
    magic.levels.assign(SlotsOf(server, MagicEquipEnchantmentCfg), 0);
  });

  server.On<CSMagicEquipSyntheticReq>([&server](Role& role, const CSMagicEquipSyntheticReq& request) {
    MagicState& magic = role.State<MagicState>();
    if (request.slot < 0 || request.slot >= std::ssize(magic.orders)) return;
    int& order = magic.orders[request.slot];
    const auto* next = NextRow(server, MagicEquipAdvancedCfg, request.slot, order);
    if (!next || !TakeConsumes(role, next->consumes)) return role.Hint("合成材料不足");
    ++order;
    role.Send(SCMagicEquipSyntheticData{.slot = request.slot, .lv = order});
  });

  server.On<CSMagicEquipMagicReq>([&server](Role& role, const CSMagicEquipMagicReq& request) {
    MagicState& magic = role.State<MagicState>();
    if (request.slot < 0 || request.slot >= std::ssize(magic.levels)) return;
    int& level = magic.levels[request.slot];
    const auto* next = NextRow(server, MagicEquipEnchantmentCfg, request.slot, level);
    if (!next) return;
    const int order = request.slot < std::ssize(magic.orders) ? magic.orders[request.slot] : 0;
    if (next->level && *next->level > order) return role.Hint("魔装阶数不足");
    if (!TakeConsumes(role, next->consumes)) return role.Hint("附魔材料不足");
    ++level;
    role.Send(SCMagicEquipMagicData{.slot = request.slot, .lv = level});
  });

  server.On<CSMagicEquipDanReq>([&server](Role& role, const CSMagicEquipDanReq& request) {
    MagicState& magic = role.State<MagicState>();
    if (request.index == 2) {
      const auto& levels = server.Tables().Keep(MeridiansCfg).upgrade;
      const auto* next = FindAt(levels, magic.dan);
      if (!next || !TakeConsumes(role, next->consumes)) return role.Hint("战功不足");
      ++magic.dan;
    }
    role.Send(SCMagicEquipDan{.index = request.index, .level = magic.dan});
  });

  // SLOT from 1; the order and the enchant level.
  server.Gm("magicequip SLOT ORDER [LEVEL]", [](Role& role, const GmArgs& args) {
    MagicState& magic = role.State<MagicState>();
    const auto slot = static_cast<size_t>(args.Int(0, 1) - 1);
    if (slot < magic.orders.size()) magic.orders[slot] = static_cast<int>(args.Int(1));
    if (slot < magic.levels.size()) magic.levels[slot] = static_cast<int>(args.Int(2));
    role.Send(SCAllMagicEquipData{.order_list = magic.orders, .magic_list = magic.levels});
  });
}

}  // namespace

void InstallCrossArena(GameServer& server) {
  InstallArena(server);
  InstallMagicEquip(server);
}

}  // namespace tavo::sandbox
