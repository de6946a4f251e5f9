// The castle siege and the worship of its city lord. The siege is fought on the days of its calendar: its row of the
// daily activities gives the weekdays and the slot, and GuildConfig the special siege of the open-server day, which
// takes the place of the weekly ones before it. A guild that wins holds the castle; its post holders are its members
// by the guild posts of their social masks, whose records the browse answers. No siege has been fought yet on a new
// server, so no guild holds the castle and there is no lord to worship. A member of the holding guild has a siege
// reward to claim each day. Worship and despise are counted for the server and bring the rewards of the worship's row;
// every one goes into the record. GM lines:
//   @siege [GUILD]       the guild that holds the castle; none without a name
//   @siegewins N         its wins
//   @siegepost NAME POST a role's guild post (0 to 6)
#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/activity_rows_cfg.h"
#include "config/guild_cfg.h"
#include "config/wang_cheng_zheng_ba_cfg.h"
#include "protocolcommon/protocol/protocol_222_siege.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/accounts.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/guilds.h"
#include "sandbox/inventory.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

using enum SOCIAL_MASK_DEF;

constexpr int kSiegeActivity = 4;
constexpr int kWorshipActivity = 5;
constexpr int kWorshipTimes = 10;  // a role's worships and despises of a day
constexpr int kMultiples[] = {1, 3, 6, 10};

// server.State<Castle>()
struct Castle {
  std::string guild_name;  // none until a siege is won
  int winning_count = 0;
  std::optional<int> war_state;  // as last told
  // The worship of the lord: the counts so far and the record, "name#index#num#type" entries joined by ";".
  int worships = 0;
  int despises = 0;
  std::string records;
  // The guilds signed up for the next siege.
  std::vector<std::string> signed_up = {"青龙会"};
};

// role.State<Worshipper>()
struct Worshipper {
  int times_left = kWorshipTimes;
  int multiple = 0;  // an index into kMultiples
  int64_t gold_today = 0;
  bool siege_reward_taken = false;
};

int PostOf(Role& role) {
  const int64_t mask = role.Get(OBJ_ATTR::ACTOR_SOCIAL_MASK);
  for (int post = static_cast<int>(GUILD_LEADER); post >= static_cast<int>(GUILD_TANGZHU_FIR); --post) {
    if (mask >> post & 1) return post;
  }
  return static_cast<int>(GUILD_COMMON);
}

bool InHoldingGuild(GameServer& server, Role& role) {
  const std::string& holder = server.State<Castle>().guild_name;
  return !holder.empty() && role.State<RoleFacts>().guild_name == holder;
}

SCVdlBaseMsg BaseMessage(GameServer& server) {
  // The castle's post holders are the scripted players, known to the server whether or not they are in the world.
  EnsureCast(server);
  SeatGuildMembers(server);
  const Castle& castle = server.State<Castle>();
  SCVdlBaseMsg message{.guild_name = castle.guild_name, .winning_count = castle.winning_count};
  if (castle.guild_name.empty()) return message;
  // One holder a post, the first of the guild's members to hold it: of two assistant leaders, the one who came first.
  for (Role* role : GuildMembers(server, castle.guild_name)) {
    const int post = PostOf(*role);
    if (post == static_cast<int>(GUILD_COMMON) ||
        std::ranges::count(message.guild_main_mb_list, post, &VdlPostHolder::post) > 0) {
      continue;
    }
    message.guild_main_mb_list.push_back({.post = post, .role_name = role->name, .role_id = role->id});
  }
  return message;
}

Role* Lord(GameServer& server) {
  EnsureCast(server);
  SeatGuildMembers(server);
  for (Role* role : server.Roles()) {
    if (InHoldingGuild(server, *role) && PostOf(*role) == static_cast<int>(GUILD_LEADER)) return role;
  }
  return nullptr;
}

// Whether the calendar holds a siege on the day with these open-server and combined-server day counts and weekday
// (1 Monday to 7 Sunday): until the special siege of the open-server day, or of the combined-server day after a merge
// (which comes first), that day alone; after it a weekday of the row, but for the one right after the special day.
bool SiegeDay(GameServer& server, int open_day, int combined_day, int week) {
  const ActivityRowCfg* row = FindIn(server.Tables().Keep(ActivityRows), kSiegeActivity);
  if (!row || !row->tOpenTime || row->tOpenTime->times.empty()) return false;
  const VdlSignUpTimeCfg& special = server.Tables().Keep(GuildConfig).VdlSignUpTime;
  if (special.combineDay && combined_day > 0 && combined_day <= *special.combineDay) {
    return combined_day == *special.combineDay;
  }
  if (special.openDay && open_day >= 1 && open_day <= *special.openDay) return open_day == *special.openDay;
  const bool after_special = (special.openDay && open_day == *special.openDay + 1) ||
                             (special.combineDay && combined_day == *special.combineDay + 1);
  return !after_special && std::ranges::count(row->tOpenTime->weeks, week) > 0;
}

// Whether the next siege is the special one of the open-server or combined-server day, which is fought without
// sign-ups: from before that day until its slot is over.
bool NextSiegeIsSpecial(GameServer& server) {
  const VdlSignUpTimeCfg& special = server.Tables().Keep(GuildConfig).VdlSignUpTime;
  const ActivityRowCfg* row = FindIn(server.Tables().Keep(ActivityRows), kSiegeActivity);
  const Date now = ToDate(server.UnixTime());
  int slot_end = 21 * 60;
  if (row && row->tOpenTime && !row->tOpenTime->times.empty()) {
    const std::vector<Value>& slot = row->tOpenTime->times.front();
    slot_end = (slot.size() > 2 ? slot[2].AsInt(21) : 21) * 60 + (slot.size() > 3 ? slot[3].AsInt(0) : 0);
  }
  const bool over_today = now.hour * 60 + now.min >= slot_end;
  const auto ahead = [&](std::optional<int> day, int count) {
    return day && count >= 1 && (count < *day || (count == *day && !over_today));
  };
  const int combined = CombinedDay(server);
  if (special.combineDay && combined > 0 && combined <= *special.combineDay) return ahead(special.combineDay, combined);
  return ahead(special.openDay, OpenDay(server));
}

// 1 while the siege's slot runs on a day that the calendar holds it, else 0.
int WarState(GameServer& server) {
  const Date now = ToDate(server.UnixTime());
  if (!SiegeDay(server, OpenDay(server), CombinedDay(server), now.weekday == 0 ? 7 : now.weekday)) return 0;
  const ActivityRowCfg* row = FindIn(server.Tables().Keep(ActivityRows), kSiegeActivity);
  const std::vector<Value>& slot = row->tOpenTime->times.front();
  const auto at = [&](size_t i, int fallback) { return i < slot.size() ? slot[i].AsInt(fallback) : fallback; };
  const int minute = now.hour * 60 + now.min;
  return at(0, 20) * 60 + at(1, 0) <= minute && minute < at(2, 21) * 60 + at(3, 0) ? 1 : 0;
}

std::string Share(int part, int whole) { return whole > 0 ? Format("%.1f", 100.0 * part / whole) : "0"; }

SCWorshipData WorshipData(GameServer& server, Role& role) {
  const Castle& castle = server.State<Castle>();
  const int whole = castle.worships + castle.despises;
  Role* lord = Lord(server);
  return {.castellan_name = lord ? lord->name : "",
          .activity_time = "每日 21:30-22:00",
          .guid_name = castle.guild_name,
          .worship_multiple = kMultiples[role.State<Worshipper>().multiple],
          .despise_percentage = Share(castle.despises, whole),
          .worship_percentage = Share(castle.worships, whole),
          .castellan_id = lord ? lord->id : 0,
          .worship_despise_num = whole};
}

void Worship(GameServer& server, Role& role, int type) {
  Worshipper& self = role.State<Worshipper>();
  if (self.times_left <= 0 || (type != 1 && type != 2)) return;
  if (!Lord(server)) return role.Hint("王城尚无城主");
  Castle& castle = server.State<Castle>();
  const bool worships = type == 2;
  (worships ? castle.worships : castle.despises) += 1;
  --self.times_left;
  // The row of the multiple reached; the first act of a day also brings the extra reward.
  const auto& rows = server.Tables().Keep(ActivityRows);
  const ActivityRowCfg* row = FindIn(rows, kWorshipActivity);
  const int num = std::min<int>(self.multiple + 1, row ? static_cast<int>(row->psmbAward.size()) : 1);
  const bool extra = self.times_left == kWorshipTimes - 1;
  if (row) {
    if (const auto* awards = FindAt(row->psmbAward, num - 1)) GiveAwards(server, role, awards->awards);
    if (const auto* awards = extra ? FindAt(row->extraAward, num - 1) : nullptr) {
      GiveAwards(server, role, awards->awards);
    }
  }
  self.gold_today += 100 * kMultiples[self.multiple];
  castle.records +=
      Format("%s%s#%d#%d#%d", castle.records.empty() ? "" : ";", role.name, extra ? 2 : 1, num, worships ? 1 : 2);
  const int whole = castle.worships + castle.despises;
  role.Send(SCWorshipOrDespisePost{.despise_per = static_cast<float>(100.0 * castle.despises / whole),
                                   .worship_per = static_cast<float>(100.0 * castle.worships / whole),
                                   .cur_times = self.times_left,
                                   .award_count = self.gold_today});
  server.Broadcast(SCWorshipRecord{.extend_str = castle.records});
}

SCGongChengGuildList SignUpList(GameServer& server, Role& role, int day) {
  const std::vector<std::string>& list = server.State<Castle>().signed_up;
  const std::string& guild = role.State<RoleFacts>().guild_name;
  return {.is_sign_up = !guild.empty() && std::ranges::count(list, guild) > 0 ? 1 : 0,
          .day = day,
          .sign_up_guild_name = guild,
          .sign_up_guild_num = static_cast<int>(list.size()),
          .sign_up_guild_list = list};
}

}  // namespace

void InstallSiege(GameServer& server) {
  server.On<CSGetGongChengGuildList>(
      [&](Role& role, const CSGetGongChengGuildList& request) { role.Send(SignUpList(server, role, request.day)); });
  // The leader or the assistant signs the guild up, once.
  server.On<CSApplyGongCheng>([&](Role& role, const CSApplyGongCheng&) {
    const std::string& guild = role.State<RoleFacts>().guild_name;
    const int post = PostOf(role);
    if (guild.empty() || (post != static_cast<int>(GUILD_LEADER) && post != static_cast<int>(GUILD_ASSIST_LEADER))) {
      Log("[sandbox] {} may not sign a guild up for the siege", role.name);
    } else if (NextSiegeIsSpecial(server)) {
      role.Hint("下次为特别攻城战，无需报名");
    } else if (std::vector<std::string>& list = server.State<Castle>().signed_up;
               std::ranges::count(list, guild) == 0) {
      list.push_back(guild);
    }
    role.Send(SignUpList(server, role, 1));
  });
  server.On<CSGetGongChengGuildRewardMsg>([&](Role& role, const CSGetGongChengGuildRewardMsg&) {
    const bool due = InHoldingGuild(server, role) && !role.State<Worshipper>().siege_reward_taken;
    role.Send(SCVDLRewardMsg{.can_get_mark = due ? 1 : 0});
  });
  server.On<CSGetGongChengGuildReward>([&](Role& role, const CSGetGongChengGuildReward& request) {
    Worshipper& self = role.State<Worshipper>();
    if (!InHoldingGuild(server, role) || self.siege_reward_taken) return;
    const auto table = server.Tables().GetIfAny(VdlAward);
    const std::vector<Award>* awards = table ? FindAt(table->guildAward.firstAward, request.reward_index - 1) : nullptr;
    if (!awards) return Log("[sandbox] no siege reward row {}", request.reward_index);
    GiveAwards(server, role, *awards);
    self.siege_reward_taken = true;
    role.Send(SCVDLRewardMsg{.can_get_mark = 0});
  });
  server.On<CSGetVdlMag>([&](Role& role, const CSGetVdlMag&) { role.Send(BaseMessage(server)); });
  server.On<CSGetVdlState>(
      [&](Role& role, const CSGetVdlState&) { role.Send(SCVdlWarState{.state = WarState(server)}); });
  // The war's state follows the clock; a change is told to everyone.
  server.OnTick([&](double) {
    Castle& castle = server.State<Castle>();
    const int state = WarState(server);
    if (castle.war_state == state) return;
    const bool first = !castle.war_state;
    castle.war_state = state;
    if (!first) server.Broadcast(SCVdlWarState{.state = state});
  });

  server.On<CSWorshipDataReq>([&](Role& role, const CSWorshipDataReq&) {
    role.Send(WorshipData(server, role));
    role.Send(SCWorshipRecord{.extend_str = server.State<Castle>().records});
  });
  server.On<CSWorshipOrDespiseReq>(
      [&](Role& role, const CSWorshipOrDespiseReq& request) { Worship(server, role, request.type); });
  // The row's bound coins climb one multiple; its ingots go to the top at once. A refresh is paid for before it
  // raises anything, and there is nothing to pay for at the top.
  server.On<CSWorshipRefreshRateReq>([&](Role& role, const CSWorshipRefreshRateReq& request) {
    int& multiple = role.State<Worshipper>().multiple;
    const int top = static_cast<int>(std::ssize(kMultiples)) - 1;
    const ActivityRowCfg* row = FindIn(server.Tables().Keep(ActivityRows), kWorshipActivity);
    if (multiple >= top || !row || (request.money_type != 1 && request.money_type != 2)) return;
    const bool ingots = request.money_type == 2;
    const Consume price =
        ingots ? Consume{.type = tagAwardType::qatYuanbao, .id = 0, .count = row->onekeyConsume}
               : Consume{.type = tagAwardType::qatBindMoney, .id = 0, .count = row->bindcoinRefresh.AsInt64()};
    if (!TakeConsumes(role, std::span(&price, 1))) return role.Hint(ingots ? "钻石不足" : "绑定金币不足");
    multiple = ingots ? top : multiple + 1;
    role.Send(SCWorshipRefreAward{.award_index = kMultiples[multiple]});
  });
  // The day's gold gain so far, into the bag.
  server.On<CSWorshipReceiveRewardsReq>([&](Role& role, const CSWorshipReceiveRewardsReq&) {
    int64_t& gold = role.State<Worshipper>().gold_today;
    if (gold <= 0) return role.Send(SCWorshipReceiveAward{.is_receive = 0});
    const Award award{.type = tagAwardType::qatYuanbao, .count = std::exchange(gold, 0)};
    GiveAwards(server, role, std::span(&award, 1));
    role.Send(SCWorshipReceiveAward{.is_receive = 1});
  });
  server.On<CSWorshipChatelainReq>([](Role&, const CSWorshipChatelainReq&) {});
  OnNewDay(server, [](Role& role) { role.State<Worshipper>() = {}; });

  server.Gm("siege [GUILD]", [&](Role& role, const GmArgs& args) {
    server.State<Castle>().guild_name = args.Text(0);
    role.Send(BaseMessage(server));
  });
  server.Gm("siegewins N", [&](Role& role, const GmArgs& args) {
    server.State<Castle>().winning_count = static_cast<int>(args.Int(0));
    role.Send(BaseMessage(server));
  });
  server.Gm("siegepost NAME POST", [&](Role& asker, const GmArgs& args) {
    Role* role = server.FindRole(args.Text(0));
    const int64_t post = args.Int(1, -1);
    if (!role || post < 0 || post > static_cast<int>(GUILD_LEADER)) return Log("[sandbox] no such role or post");
    const int64_t mask = role->Get(OBJ_ATTR::ACTOR_SOCIAL_MASK) & ~int64_t{0x7f};
    role->Set(OBJ_ATTR::ACTOR_SOCIAL_MASK, mask | int64_t{1} << post);
    asker.Send(BaseMessage(server));
  });
}

}  // namespace tavo::sandbox
