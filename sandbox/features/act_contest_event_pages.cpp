// The contest pages' rules: the growth competitions, whose gears a role claims once each while the server still
// grants claims of them, ranked with the scripted players by the values that the rankings show; the charge ranking (act 30), where the role's own charge
// places it among the scripted players by the sums that every charge ranking shows; the red packets (act 24), sent for red-packet points and robbed with a
// cooldown between robs; and the notice record (act 120). GM lines set each counter:
//
//   @actgrowth ACT VALUE     the role's own value in a competition, for its place in the ranking; the level
//                            competition ranks the role by its own circle and level
//   @actredscore N           the role's red-packet points
//   @actredcool SECONDS      the rob cooldown from now
//   @actredrobs N            the robs left today
#include <algorithm>
#include <array>
#include <span>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/activity_rows_cfg.h"
#include "config/award.h"
#include "config/guild_cfg.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/scripted.h"
#include "sandbox/soul_stones.h"

namespace tavo::sandbox {
namespace {

constexpr std::array kCompetitions{2, 5, 8, 40, 41, 70, 75, 98, 100};
constexpr int kChargeRanking = 30;
constexpr int kRedPackets = 24;
constexpr int kNoticeRecord = 120;
constexpr int kSiegeActivity = 4;  // its row of the daily activities
constexpr int kRobCooldown = 60;  // seconds
constexpr int kRobsADay = 5;

// The players that the rankings hold besides the role, each with a value, as the board would show them.
struct Scripted {
  const char* name;
  int64_t value;
};

// The level competition compares the circle first, then the level: one value of both.
constexpr int kLevelCompetition = 8;
constexpr int64_t LevelValue(int64_t circle, int64_t level) { return circle * 1000 + level; }
// The soul-stone competition ranks the role by the summed level of its inlaid stones, as its gear rows count them.
constexpr int kSoulStoneCompetition = 41;

// What each competition counts of a scripted player: the value that the rankings show for the same growth.
int64_t CastValue(int act, Role& player) {
  const CastGrowth grown = CastGrowthOf(player);
  switch (act) {
    case 2: return grown.gems;
    case 5: return grown.wing;
    case 40: return grown.dragon_soul;
    case 41: return grown.soul_stones;
    case 70: return grown.dominion;
    case 75: return grown.office;
    case 98: return grown.war_pet;
    default: return 0;
  }
}

// role.State<ContestEventPages>()
struct ContestEventPages {
  std::map<int, uint32_t> taken;  // competition: gear i at bit i - 1
  std::map<int, int64_t> value;   // competition: the role's own value, for the ranking
  int64_t red_score = 1200;       // red-packet points
  int64_t cooling_end = 0;        // Unix time
  int robs_left = kRobsADay;
  int robs_day = 0;
};

// server.State<ContestBoard>(): what every role sees of the others.
struct ContestBoard {
  std::map<int, std::map<int, int>> claims;  // competition: gear: claims on the server
  std::vector<std::string> red_records;      // "index#name#flag#type#gold"
  std::vector<std::string> to_rob;           // the senders of the packets not robbed yet, oldest first
  int next_record = 1;
};

Value RankList(const std::vector<std::pair<std::string, int64_t>>& entries) {
  Value list = Value::Array();
  int rank = 0;
  for (const auto& [name, value] : entries) {
    list.Push(Value::Array({Value(++rank), Value(name), Value(value)}));
  }
  return list;
}

// The scripted players and the role, by value, the role only when it has one.
std::pair<Value, int> Standing(std::span<const Scripted> rivals, const std::string& own_name, int64_t own) {
  std::vector<std::pair<std::string, int64_t>> entries;
  for (const Scripted& rival : rivals) entries.emplace_back(rival.name, rival.value);
  if (own > 0) entries.emplace_back(own_name, own);
  std::ranges::stable_sort(entries, std::greater{}, &std::pair<std::string, int64_t>::second);
  int mine = 0;
  for (size_t k = 0; k < entries.size(); ++k) {
    if (own > 0 && entries[k].first == own_name) mine = static_cast<int>(k) + 1;
  }
  return {RankList(entries), mine};
}

void ResetRobsDaily(GameServer& server, ContestEventPages& pages) {
  const int today = static_cast<int>(server.UnixTime() / 86400);
  if (pages.robs_day == today) return;
  pages.robs_day = today;
  pages.robs_left = kRobsADay;
}

std::string Joined(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& record : records) text += (text.empty() ? "" : ";") + record;
  return text;
}

// The role's own value in a competition, 0 when it is not ranked: in the level competition its circle and level from
// the entry condition, the first rank award's, on; in the soul-stone competition the levels of its inlaid stones; in
// the others what the GM line set.
int64_t OwnValue(GameServer& server, Role& role, int act) {
  if (act == kSoulStoneCompetition) return InlaidStoneLevels(role);
  if (act != kLevelCompetition) return role.State<ContestEventPages>().value[act];
  const Value entry = ActivityConfig(server, act)["config"]["rank_awards"][0];
  const int64_t own = LevelValue(role.Get(OBJ_ATTR::ACTOR_CIRCLE), role.Get(OBJ_ATTR::CREATURE_LEVEL));
  return own >= LevelValue(entry["value2"].AsInt64(), entry["value1"].AsInt64()) ? own : 0;
}

// The scripted players with a value in the competition: in the level competition those whose circle and level meet
// its entry condition, as the role's must.
std::vector<Scripted> Rivals(GameServer& server, int act) {
  EnsureCast(server);
  std::vector<Scripted> rivals;
  for (Role* other : server.Roles()) {
    if (!IsScripted(*other)) continue;
    const int64_t value = act == kLevelCompetition ? OwnValue(server, *other, act) : CastValue(act, *other);
    if (value > 0) rivals.push_back({other->name.c_str(), value});
  }
  return rivals;
}

void InstallCompetitions(GameServer& server) {
  for (const int act : kCompetitions) {
    OnActivityRecord(server, act, [&server, act](Role& role) {
      ContestEventPages& pages = role.State<ContestEventPages>();
      const auto& claims = server.State<ContestBoard>().claims[act];
      Value counts = Value::Array();
      const size_t gears = ActivityConfig(server, act)["config"]["std_awards"].Items().size();
      for (size_t i = 1; i <= gears; ++i) {
        const auto found = claims.find(static_cast<int>(i));
        counts.Push(Value(found == claims.end() ? 0 : found->second));
      }
      const auto [ranking, mine] = Standing(Rivals(server, act), role.name, OwnValue(server, role, act));
      return Value::Object(
          {{"sign", pages.taken[act]}, {"receive_count_list", counts}, {"rank_list", ranking}, {"mine_rank", mine}});
    });
    OnActivityOperation(server, act, [&server, act](Role& role, const CSSendActivityBrillantReq& request) {
      const int i = request.activity_index;
      const Value gear = ActivityConfig(server, act)["config"]["std_awards"][static_cast<size_t>(std::max(i - 1, 0))];
      uint32_t& taken = role.State<ContestEventPages>().taken[act];
      int& claims = server.State<ContestBoard>().claims[act][i];
      if (i < 1 || i > 32 || !gear.IsTable() || (taken >> (i - 1) & 1) != 0 || claims >= gear["count"].AsInt()) {
        Log("[sandbox] gear {} of competition {} is not to claim", i, act);
        return SendActivityResult(role, act, 1, i);
      }
      taken |= 1u << (i - 1);
      ++claims;
      GiveAwards(server, role, ActivityAwards(gear["awards"]));
      SendActivityResult(role, act, 0, i);
    });
  }
  server.Gm("actgrowth ACT VALUE", [&server](Role& role, const GmArgs& args) {
    const int act = static_cast<int>(args.Int(0));
    if (std::ranges::find(kCompetitions, act) == kCompetitions.end()) {
      return Log("[sandbox] {} is no competition", args.Text(0));
    }
    if (act == kLevelCompetition) return Log("[sandbox] the level competition ranks the role by its circle and level");
    if (act == kSoulStoneCompetition) return Log("[sandbox] the soul-stone competition ranks the role by its stones");
    role.State<ContestEventPages>().value[act] = args.Int(1);
    SendActivityRecord(server, role, act);
  });
}

void InstallChargeRanking(GameServer& server) {
  // The scripted players by what they have charged, the sums that the other charge rankings show.
  OnActivityRecord(server, kChargeRanking, [&server](Role& role) {
    EnsureCast(server);
    std::vector<Scripted> chargers;
    for (Role* other : server.Roles()) {
      const int64_t charged = CastSumsOf(*other).charged;
      if (IsScripted(*other) && charged > 0) chargers.push_back({other->name.c_str(), charged});
    }
    const int64_t own = role.State<SCChargeInfoData>().charge_gold_sum;
    return Value::Object({{"rank_list", Standing(chargers, role.name, own).first}});
  });
}

void InstallRedPackets(GameServer& server) {
  OnActivityRecord(server, kRedPackets, [&server](Role& role) {
    ContestEventPages& pages = role.State<ContestEventPages>();
    ResetRobsDaily(server, pages);
    const int64_t now = static_cast<int64_t>(server.UnixTime());
    return Value::Object({{"red_packet_integral", pages.red_score},
                          {"cooling_endtime", pages.cooling_end},
                          {"cooling_time", std::max<int64_t>(0, pages.cooling_end - now)},
                          {"surplus_times", pages.robs_left},
                          {"red_packet_record", Joined(server.State<ContestBoard>().red_records)}});
  });
  OnActivityOperation(server, kRedPackets, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ContestEventPages& pages = role.State<ContestEventPages>();
    ContestBoard& board = server.State<ContestBoard>();
    ResetRobsDaily(server, pages);
    const int64_t now = static_cast<int64_t>(server.UnixTime());
    if (request.activity_index == 1) {
      const int type = request.act_tag;
      const Value kind =
          ActivityConfig(server, kRedPackets)["config"]["redPackList"][static_cast<size_t>(std::max(type - 1, 0))];
      const int64_t cost = kind["costScore"].AsInt64();
      if (type < 1 || !kind.IsTable() || pages.red_score < cost) {
        role.Hint("红包积分不足");
        return SendActivityResult(role, kRedPackets, 1, 1);
      }
      pages.red_score -= cost;
      board.red_records.push_back(Format("%d#%s#1#%d#0", board.next_record++, role.name, type));
      board.to_rob.push_back(role.name);
      SendActivityResult(role, kRedPackets, 0, 1, Value::Object({{"red_packet_type", 1}}));
      return;
    }
    // A rob: none while cooling, none left today, or no packet of another role that is not robbed yet. A sender
    // never robs its own.
    const auto packet = std::ranges::find_if(board.to_rob, [&](const std::string& from) { return from != role.name; });
    if (pages.cooling_end > now || pages.robs_left <= 0 || packet == board.to_rob.end()) {
      Log("[sandbox] no red packet to rob now");
      return SendActivityResult(role, kRedPackets, 0, 2, Value::Object({{"red_packet_type", 0}}));
    }
    const std::string sender = *packet;
    board.to_rob.erase(packet);
    const int gold = 20 + static_cast<int>(board.next_record * 7 % 30);
    pages.cooling_end = now + kRobCooldown;
    --pages.robs_left;
    // A packet pays diamonds, as its record's line says ("抢到了88钻石"), into the purse that every page shows.
    role.Add(OBJ_ATTR::ACTOR_GOLD, gold);
    board.red_records.push_back(Format("%d#%s#2#0#%d", board.next_record++, role.name, gold));
    // The tip shows the sender's own portrait.
    const Role* from = server.FindRole(sender);
    SendActivityResult(
        role, kRedPackets, 0, 2,
        Value::Object({{"red_packet_type", 2},
                       {"rob_red_packet_info", Value::Object({{"rob_gold", std::to_string(gold)},
                                                              {"role_prof", from ? from->Get(OBJ_ATTR::ACTOR_PROF) : 1},
                                                              {"role_sex", from ? from->Get(OBJ_ATTR::ACTOR_SEX) : 0},
                                                              {"role_name", sender},
                                                              {"packet_record", Joined(board.red_records)}})}}));
  });
  // Another role's packet, for the role to rob: a scripted player sends one of that type, at no cost.
  AddBotAction(server, "actredpacket [TYPE]", [&server](Role& bot, Role& player, const GmArgs& args) {
    ContestBoard& board = server.State<ContestBoard>();
    board.red_records.push_back(Format("%d#%s#1#%d#0", board.next_record++, bot.name, args.Int(0, 1)));
    board.to_rob.push_back(bot.name);
    SendActivityRecord(server, player, kRedPackets);
  });
  server.Gm("actredscore N", [&server](Role& role, const GmArgs& args) {
    role.State<ContestEventPages>().red_score = std::max<int64_t>(0, args.Int(0));
    SendActivityRecord(server, role, kRedPackets);
  });
  server.Gm("actredcool SECONDS", [&server](Role& role, const GmArgs& args) {
    role.State<ContestEventPages>().cooling_end = static_cast<int64_t>(server.UnixTime()) + args.Int(0);
    SendActivityRecord(server, role, kRedPackets);
  });
  server.Gm("actredrobs N", [&server](Role& role, const GmArgs& args) {
    role.State<ContestEventPages>().robs_left = static_cast<int>(std::max<int64_t>(0, args.Int(0)));
    SendActivityRecord(server, role, kRedPackets);
  });
}

// The siege's days as its calendar holds them: the special first siege on the open-server day of GuildConfig, then
// the weekdays of its row of the daily activities, at the start of its slot.
std::string SiegeNotice(GameServer& server) {
  static constexpr const char* kWeekdays[] = {"一", "二", "三", "四", "五", "六", "日"};
  const ActivityRowCfg* row = FindIn(server.Tables().Keep(ActivityRows), kSiegeActivity);
  if (!row || !row->tOpenTime || row->tOpenTime->times.empty()) return "王城争霸敬请期待。";
  const std::vector<Value>& slot = row->tOpenTime->times.front();
  const std::string start = Format("%02d:%02d", slot.empty() ? 20 : slot[0].AsInt(20),
                                   slot.size() < 2 ? 0 : slot[1].AsInt(0));
  std::string weekdays;
  for (const int week : row->tOpenTime->weeks) {
    if (week >= 1 && week <= 7) weekdays += (weekdays.empty() ? "" : "、") + std::string(kWeekdays[week - 1]);
  }
  const std::optional<int> open_day = server.Tables().Keep(GuildConfig).VdlSignUpTime.openDay;
  const std::string weekly = Format("每周%s %s开启。", weekdays, start);
  return open_day ? Format("王城争霸开服第%d天 %s首战，此后", *open_day, start) + weekly : "王城争霸" + weekly;
}

}  // namespace

void InstallActContestEventPages(GameServer& server) {
  InstallCompetitions(server);
  InstallChargeRanking(server);
  InstallRedPackets(server);
  OnActivityRecord(server, kNoticeRecord, [&server](Role&) {
    return Value::Object({{"hggg_record",
                           "<font color='#ffd060' size='24'>近期活动</font>\n<font color='#edd9b2'>1. " +
                               SiegeNotice(server) +
                               "</font>\n"
                               // The boss's own page names no hour, and no table gives it one.
                               "<font color='#edd9b2'>2. 全民BOSS降临野外，击杀可获得丰厚奖励。</font>\n<font "
                               "color='#1eff00'>3. 活动期间每日登录可领取登录奖励。</font>"}});
  });
}

}  // namespace tavo::sandbox
