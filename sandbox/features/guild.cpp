// Guilds of the server, in memory: members with their posts as bits of the social mask, funds, level and experience,
// relations and wars, join requests, invitations, league requests and summons, donations within the day's count, the
// events log, the storage, the guild boss's stages with their kills, damage and sweeps, the offer tasks with their
// score tiers, and the red envelope with its shares.
// A role joins at once where its guild takes applicants automatically; otherwise its request waits, and the officers
// hear of it. Audits, expelling, posts, hand-over and disbanding check the asker's post. GM lines:
//   @bot NAME guildapply | guildjoin | guildinvite | guildleague | guildsummon | guildenvelope | sayguild TEXT
//   @guildwar GUILD SECONDS | @guildpost POST
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/random.h"
#include "config/guild_cfg.h"
#include "config/monster_cfg.h"
#include "config/scene_config.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/accounts.h"
#include "sandbox/boss_kills.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/guilds.h"
#include "sandbox/inventory.h"
#include "sandbox/scripted.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

using enum SOCIAL_MASK_DEF;

struct Guild {
  uint32_t id = 0;
  std::string name;
  uint32_t leader = 0;
  std::string leader_name;
  std::vector<uint32_t> members;  // in the order they came
  std::vector<uint32_t> applicants;
  int level = 1;
  int64_t exp = 0;
  int64_t funds = 0;
  int auto_join = 0;
  std::map<uint32_t, int> relations;    // by guild: GUILD_RELATIONSHIP
  std::map<uint32_t, double> war_ends;  // by guild: server clock
  std::vector<GuildEventRecord> events;
  std::vector<ItemDataWrapper> storage;
  // The guild boss: the current stage from 1, the HP left of each stage (none while nobody has hurt it), the stages
  // killed, and each stage's damage by member, all of the week that began at `boss_week`.
  int64_t boss_week = 0;
  int boss_stage = 1;
  std::map<int, int64_t> boss_hp;
  std::set<int> boss_killed;
  std::map<int, std::map<uint32_t, int64_t>> boss_damage;
  // The bosses being fought, by their entity: the stage, the last member to strike and the HP before that blow.
  struct LiveBoss {
    int stage = 0;
    uint32_t striker = 0;
    int64_t hp = 0;
  };
  std::map<ObjId, LiveBoss> live_bosses;
  // The red envelope that is open, if any.
  struct Envelope {
    std::string sender;
    int64_t gold = 0;
    int64_t gold_left = 0;
    int shares_left = 0;
    double ends = 0;
    std::vector<GuildHbReceiver> receivers;
    std::set<uint32_t> grabbed;
  };
  std::optional<Envelope> envelope;
};

// role.State<GuildDay>(): what a role did today for its guild.
struct GuildDay {
  int64_t coins = 0;
  int64_t gold = 0;
  int boss_challenges = 0;
};

// role.State<GuildOffers>(): the role's offer tasks, its score and the tiers claimed.
struct GuildOffers {
  bool dealt = false;
  int64_t score = 0;
  uint32_t tiers = 0;
  std::vector<GuildOfferTask> tasks;
  uint32_t swept = 0;  // the guild boss's stages swept in the week that began at `swept_week`: stage s at bit s - 1
  int64_t swept_week = 0;
};

// The guild boss's scene: each challenge gets a copy of its own.
struct GuildBossCopy {
  uint32_t guild = 0;
  int stage = 0;
  int64_t week = 0;
};

// The gold donations, in units of the table's `ybLimit`, that the founders of the scripted guilds made: 青龙会's bring
// it to the third level, 紫云阁's to the second.
struct FoundersDonation {
  std::string_view guild;
  std::string_view founder;
  int64_t units;
};
// The scripted players' places in the scripted guilds: the leader founded it, the others joined it after.
struct FoundingMember {
  std::string_view guild;
  std::string_view role;
  SOCIAL_MASK_DEF post;
};
constexpr FoundingMember kFoundingMembers[] = {
    {"青龙会", "s1.青锋", GUILD_LEADER}, {"青龙会", "s1.小白", GUILD_ASSIST_LEADER}, {"紫云阁", "s1.紫烟", GUILD_LEADER}};
constexpr FoundersDonation kFoundersDonations[] = {
    {"青龙会", "s1.青锋", 30}, {"青龙会", "s1.小白", 15}, {"紫云阁", "s1.紫烟", 20}};
// The pieces that they put into the storage after, each for its contribution value.
struct FoundersDeposit {
  std::string_view guild;
  std::string_view founder;
  int item_id;
};
constexpr FoundersDeposit kFoundersDeposits[] = {{"青龙会", "s1.小白", 900}, {"青龙会", "s1.青锋", 902},
                                                 {"青龙会", "s1.青锋", 904}, {"紫云阁", "s1.紫烟", 900},
                                                 {"紫云阁", "s1.紫烟", 902}, {"紫云阁", "s1.紫烟", 904}};

constexpr double kEnvelopeSeconds = 600;
constexpr int kDonateTask = 1;  // the offer task that donations count towards
constexpr int kBossTask = 2;    // the offer task that boss kills count towards

// server.State<Guilds>()
struct Guilds {
  std::map<uint32_t, Guild> by_id;
  uint32_t next_id = 1;
  bool seeded = false;
};

// role.State<GuildPlace>()
struct GuildPlace {
  std::vector<uint32_t> invited_by;  // guilds whose invitations wait
  std::vector<uint32_t> leagues;     // guilds whose league requests wait, for a leader
  bool placed = false;               // a scripted player has taken its place in its guild
};

// A summons to where the caller stands, in the name of that scene.
SCOpenCallGuildMember CallFrom(GameServer& server, Role& caller, int call_type) {
  const Place& place = World::PlaceOf(caller);
  const auto scene = server.Tables().GetIfAny(kSceneTable, place.map.scene_id);
  return {.call_type = call_type,
          .role_name = caller.name,
          .scene_id = place.map.scene_id,
          .scene_name = scene ? scene->name : "",
          .x = place.tile.x,
          .y = place.tile.y};
}

int PostOf(Role& role) {
  const int64_t mask = role.Get(OBJ_ATTR::ACTOR_SOCIAL_MASK);
  for (int post = static_cast<int>(GUILD_LEADER); post >= 0; --post) {
    if (mask >> post & 1) return post;
  }
  return static_cast<int>(GUILD_COMMON);
}

// A role's or guild's name as it goes into the events log, which the client reads as markup: the characters that
// would open, split or close a mark, or stand for a word, become their full-width forms, so that a name is plain text.
std::string Plain(std::string_view name) {
  std::string text;
  for (const char c : name) {
    switch (c) {
      case '{': text += "｛"; break;
      case '}': text += "｝"; break;
      case ';': text += "；"; break;
      case '$': text += "＄"; break;
      case '<': text += "＜"; break;
      default: text += c;
    }
  }
  return text;
}

void SetPost(Role& role, SOCIAL_MASK_DEF post) {
  int64_t mask = role.Get(OBJ_ATTR::ACTOR_SOCIAL_MASK) & ~int64_t{0x7f};
  role.Set(OBJ_ATTR::ACTOR_SOCIAL_MASK, mask | int64_t{1} << static_cast<int>(post));
}

class GuildRules {
 public:
  explicit GuildRules(GameServer& server) : server_(server) {}

  const GuildConfigTable& Cfg() { return server_.Tables().Keep(GuildConfig); }

  // The scripted players' guilds stand from the start; the players take their places once they are in the world:
  // s1.青锋 leads 青龙会 with s1.小白 as his deputy, s1.紫烟 leads 紫云阁.
  Guilds& All() {
    Guilds& guilds = server_.State<Guilds>();
    if (!guilds.seeded) {
      guilds.seeded = true;
      Seed(guilds, "青龙会", "s1.青锋");
      Seed(guilds, "紫云阁", "s1.紫烟");
    }
    for (const FoundingMember& member : kFoundingMembers)
      Place(guilds, std::string(member.guild), std::string(member.role), member.post);
    return guilds;
  }

  Guild* Of(Role& role) {
    auto& by_id = All().by_id;
    const auto found = by_id.find(static_cast<uint32_t>(role.Get(OBJ_ATTR::ACTOR_GUILD_ID)));
    return found != by_id.end() ? &found->second : nullptr;
  }
  Guild* Find(uint32_t id) {
    auto& by_id = All().by_id;
    const auto found = by_id.find(id);
    return found != by_id.end() ? &found->second : nullptr;
  }
  Guild* FindByName(std::string_view name) {
    for (auto& [id, guild] : All().by_id) {
      if (guild.name == name) return &guild;
    }
    return nullptr;
  }

  int MaxMembers(const Guild& guild) {
    for (const GuildLevelCfg& row : Cfg().guildLevel) {
      if (row.level == guild.level) return row.maxMember.value_or(0);
    }
    return 0;
  }

  int DepotSize(const Guild& guild) {
    for (const GuildLevelCfg& row : Cfg().guildLevel) {
      if (row.level == guild.level) return row.maxDepotBagCount.value_or(1);
    }
    return 1;
  }

  void Log(Guild& guild, std::string content) {
    guild.events.push_back({.time = server_.UnixTime(), .content = std::move(content)});
  }

  void GainExp(Guild& guild, int64_t exp) {
    guild.exp += exp;
    const auto& levels = Cfg().guildLevel;
    while (guild.level >= 1 && guild.level < std::ssize(levels)) {
      const int64_t need = levels[guild.level - 1].needExp.value_or(0);
      if (need <= 0 || guild.exp < need) break;
      guild.exp -= need;
      ++guild.level;
      Log(guild, "行会升到了{color;ffd700;" + std::to_string(guild.level) + "}级");
    }
  }

  // --- Offer tasks: every task of the table, dealt on the first ask

  GuildOffers& Offers(Role& role) {
    GuildOffers& offers = role.State<GuildOffers>();
    if (!offers.dealt) {
      offers.dealt = true;
      for (const auto& [id, task] : server_.Tables().Keep(GuildRewardCfg).tasks)
        offers.tasks.push_back({.task_id = id});
    }
    return offers;
  }

  void SendOffers(Role& role) {
    const GuildOffers& offers = Offers(role);
    role.Send(SCGuildOfferResult{.score = offers.score, .rew_sign = offers.tiers, .task_list = offers.tasks});
  }

  // Progress on a task; one that reaches its target waits to be claimed.
  void CountOffer(Role& role, int task_id, int64_t count) {
    GuildOffers& offers = Offers(role);
    const auto* cfg = FindIn(server_.Tables().Keep(GuildRewardCfg).tasks, task_id);
    GuildOfferTask* task = FindBy(offers.tasks, &GuildOfferTask::task_id, task_id);
    if (!cfg || !task || task->task_state == 2) return;
    const int64_t target = cfg->condition.empty() ? 1 : cfg->condition.front();
    task->complete_num = static_cast<int>(std::min<int64_t>(task->complete_num + count, target));
    task->task_state = task->complete_num >= target ? 2 : 1;
    SendOffers(role);
  }

  // --- The guild boss

  const GuildBossTable& BossCfg() { return server_.Tables().Keep(GuildBossCfg); }

  // The midnight of the Monday that began this week: the guild boss starts again each Monday.
  int64_t ThisWeek() {
    const int64_t now = server_.UnixTime();
    return DayStart(now) - int64_t{(ToDate(now).weekday + 6) % 7} * 86400;
  }

  // A new week puts the guild back on the first stage, with every boss whole and no damage counted.
  void FollowWeek(Guild& guild) {
    const int64_t week = ThisWeek();
    if (guild.boss_week == week) return;
    guild.boss_week = week;
    guild.boss_stage = 1;
    guild.boss_hp.clear();
    guild.boss_killed.clear();
    guild.boss_damage.clear();
    guild.live_bosses.clear();
  }

  // The stages that the role swept this week.
  uint32_t& Swept(Role& role) {
    GuildOffers& offers = Offers(role);
    if (offers.swept_week != ThisWeek()) {
      offers.swept_week = ThisWeek();
      offers.swept = 0;
    }
    return offers.swept;
  }

  // The world tells of a blow before it lands: each blow is counted when the next one comes, when the boss falls and
  // when a member asks.
  void Settle(Guild& guild) {
    World& world = World::Of(server_);

    for (auto it = guild.live_bosses.begin(); it != guild.live_bosses.end();) {
      Guild::LiveBoss& live = it->second;
      Entity* boss = world.Find(it->first);
      const int64_t hp = boss ? boss->Hp() : 0;
      if (live.striker) guild.boss_damage[live.stage][live.striker] += std::max<int64_t>(live.hp - hp, 0);
      live.hp = hp;
      live.striker = 0;
      if (!guild.boss_killed.contains(live.stage)) guild.boss_hp[live.stage] = hp;
      it = boss && hp > 0 ? std::next(it) : guild.live_bosses.erase(it);
    }
  }

  void SendBoss(Role& role) {
    Guild* guild = Of(role);
    if (!guild) return;
    FollowWeek(*guild);
    Settle(*guild);
    const auto& stages = BossCfg().levellist;
    SCGuildBossInfo info{.boss_num = static_cast<int>(stages.size()),
                         .chall_num = role.State<GuildDay>().boss_challenges,
                         .cur_scone = guild->boss_stage,
                         .tag = Swept(role)};
    for (int stage = 1; stage <= std::ssize(stages); ++stage) {
      const int64_t* hp = FindIn(guild->boss_hp, stage);
      info.boss_list.push_back({.boss_index = stage,
                                .boss_id = stages[stage - 1].bossid.value_or(0),
                                .boss_hp = hp ? *hp : 0,
                                .boss_survive = guild->boss_killed.contains(stage) ? 1 : 0});
      const auto* damage = FindIn(guild->boss_damage, stage);
      if (!damage) continue;
      GuildBossRankList ranks{.boss_index = stage};
      for (const auto& [id, dealt] : *damage) {
        Role* member = server_.FindRole(id);
        ranks.list.push_back({.user_id = id, .user_name = member ? member->name : "", .ranking = 0, .damage = dealt});
      }
      std::ranges::stable_sort(ranks.list, std::greater<>(), &GuildBossRankEntry::damage);
      for (size_t i = 0; i < ranks.list.size(); ++i) ranks.list[i].ranking = static_cast<int>(i) + 1;
      info.boss_map_list.push_back(std::move(ranks));
    }
    role.Send(info);
  }

  void TellBoss(Guild& guild) {
    for (const uint32_t id : guild.members) {
      if (Role* member = server_.FindRole(id); member && IsOnline(*member) && !IsScripted(*member)) SendBoss(*member);
    }
  }

  // --- The red envelope

  void SendEnvelope(Role& role) {
    Guild* guild = Of(role);
    SCSentRedEnvelopeResult message;
    if (guild && guild->envelope) {
      const Guild::Envelope& e = *guild->envelope;
      message = {.sender_name = e.sender,
                 .left_num = e.shares_left,
                 .left_time = std::max<int64_t>(static_cast<int64_t>(e.ends - server_.Now()), 0),
                 .total_gold_num = e.gold,
                 .rec_hb_list = e.receivers};
    }
    role.Send(message);
  }

  void TellEnvelope(Guild& guild) {
    for (const uint32_t id : guild.members) {
      if (Role* member = server_.FindRole(id); member && IsOnline(*member) && !IsScripted(*member)) {
        SendEnvelope(*member);
      }
    }
  }

  // Gold into shares: from the guild's settings, paid by the sender.
  void SendEnvelopeFrom(Role& sender, int64_t gold, int shares) {
    Guild* guild = Of(sender);
    const GuildGlobalCfg& global = Cfg().global;
    if (!guild) return sender.Hint("你还没有行会");
    if (guild->envelope && guild->envelope->ends > server_.Now() && guild->envelope->shares_left > 0) {
      return sender.Hint("当前还有红包未抢完");
    }
    if (gold < global.MinRedPacketMoney) return sender.Hint("红包金额不足");
    if (shares < global.MinRedPacketCount || shares > global.MaxRedPacketCount || gold < shares) {
      return sender.Hint("红包个数不正确");
    }
    if (!sender.Spend(OBJ_ATTR::ACTOR_GOLD, gold)) return sender.Hint("钻石不足");
    guild->envelope = Guild::Envelope{.sender = sender.name,
                                      .gold = gold,
                                      .gold_left = gold,
                                      .shares_left = shares,
                                      .ends = server_.Now() + kEnvelopeSeconds};
    Log(*guild, Plain(sender.name) + "发出了" + std::to_string(gold) + "钻石的红包");
    TellEnvelope(*guild);
  }

  // --- What the client asks for

  GuildMemberRecord MemberOf(Role& role) {
    return {.role_id = role.id,
            .obj_id = role.obj_id,
            .name = role.name,
            .sex = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX)),
            .level = static_cast<int>(role.Get(OBJ_ATTR::CREATURE_LEVEL)),
            .prof = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF)),
            .position = PostOf(role),
            .is_online = IsOnline(role) ? 1 : 0,
            .login_time = server_.UnixTime() - COMMON_CONSTS::SERVER_TIME_OFFSET - (IsOnline(role) ? 0 : 7200),
            .capacity = role.Get(OBJ_ATTR::ACTOR_BATTLE_POWER),
            .contribution = role.Get(OBJ_ATTR::ACTOR_GUILD_CON)};
  }

  void SendInfo(Role& role) {
    SCGuildDetailedInfo message;
    if (Guild* guild = Of(role)) {
      message.info =
          GuildInfoRecord{.cur_guild_level = guild->level,
                          .cur_member_num = static_cast<int>(guild->members.size()),
                          .guild_bankroll = guild->funds,
                          .guild_exp = guild->exp,
                          .guild_join_handle = guild->auto_join,
                          .guild_name = guild->name,
                          .leader_name = guild->leader_name,
                          .leader_role_id = guild->leader,
                          .max_member_num = MaxMembers(*guild),
                          .today_donate_val = role.State<GuildDay>().coins,
                          .today_donate_ybval = role.State<GuildDay>().gold,
                          .self_position = PostOf(role),
                          .private_affiche = guild->id == 1 ? "欢迎加入{color;ffd700;青龙会}，每晚八点行会BOSS！" : ""};
      message.is_join_guild = 1;
    }
    role.Send(message);
  }

  void SendMembers(Role& role) {
    SCGuildMemberList message;
    if (Guild* guild = Of(role)) {
      for (const uint32_t id : guild->members) {
        if (Role* member = server_.FindRole(id)) message.list.push_back(MemberOf(*member));
      }
    }
    role.Send(message);
  }

  void SendList(Role& role) {
    SCCurServerGuildList message{.cur_page = 1, .total_pages = 1};
    Guild* own = Of(role);
    int rank = 0;
    for (auto& [id, guild] : All().by_id) {
      GuildListRecord row{.guild_id = id,
                          .guild_rank = ++rank,
                          .guild_name = guild.name,
                          .leader_name = guild.leader_name,
                          .guild_level = guild.level,
                          .guild_member_num = static_cast<int>(guild.members.size())};
      if (own && own->id != id) {
        row.relationship = own->relations.contains(id) ? own->relations[id] : 0;
        const auto war = own->war_ends.find(id);
        if (war != own->war_ends.end() && war->second > server_.Now()) {
          row.relationship = 2;
          row.war_left_time = static_cast<int64_t>(war->second - server_.Now());
        }
      }
      message.list.push_back(row);
    }
    role.Send(message);
  }

  void SendJoinRequests(Role& role) {
    SCJoinGuildReqList message;
    if (Guild* guild = Of(role); guild && PostOf(role) >= static_cast<int>(GUILD_ASSIST_LEADER)) {
      for (const uint32_t id : guild->applicants) {
        if (Role* applicant = server_.FindRole(id)) {
          message.join_req_list.push_back({.obj_id = applicant->obj_id,
                                           .role_id = applicant->id,
                                           .role_name = applicant->name,
                                           .level = static_cast<int>(applicant->Get(OBJ_ATTR::CREATURE_LEVEL)),
                                           .prof = static_cast<int>(applicant->Get(OBJ_ATTR::ACTOR_PROF))});
        }
      }
    }
    role.Send(message);
  }

  void SendEvents(Role& role) {
    SCGuildEventList message;
    // Newest first, as the page lists them, so that of two lines written in one second the later one reads above.
    if (Guild* guild = Of(role)) message.record_list.assign(guild->events.rbegin(), guild->events.rend());
    role.Send(message);
  }

  // Every played member hears the guild again.
  void TellMembers(Guild& guild) {
    for (const uint32_t id : guild.members) {
      if (Role* member = server_.FindRole(id); member && !IsScripted(*member)) {
        SendInfo(*member);
        SendMembers(*member);
      }
    }
  }

  void TellOfficers(Guild& guild) {
    for (const uint32_t id : guild.members) {
      Role* member = server_.FindRole(id);
      if (member && !IsScripted(*member) && PostOf(*member) >= static_cast<int>(GUILD_ASSIST_LEADER)) {
        member->Send(SCFeedbackSomebodyReqJoinGuild{});
      }
    }
  }

  // --- Joining and leaving

  bool Join(Role& role, Guild& guild) {
    if (Of(role)) return role.Hint("你已经有行会了"), false;
    if (std::ssize(guild.members) >= MaxMembers(guild)) return role.Hint("该行会人数已满"), false;
    guild.members.push_back(role.id);
    std::erase(guild.applicants, role.id);
    role.Set(OBJ_ATTR::ACTOR_GUILD_ID, guild.id);
    SetPost(role, GUILD_COMMON);
    role.State<RoleFacts>().guild_name = guild.name;
    TellSceneName(role);
    role.State<GuildPlace>().invited_by.clear();
    Log(guild, Plain(role.name) + "加入了行会");
    TellMembers(guild);
    return true;
  }

  void Apply(Role& role, Guild& guild) {
    if (Of(role)) return role.Hint("你已经有行会了");
    // A guild of the scripted players takes everyone in.
    Role* leader = server_.FindRole(guild.leader);
    if (guild.auto_join == 1 || !leader || IsScripted(*leader)) {
      if (Join(role, guild)) role.Hint("你已成功加入行会" + guild.name);
      return;
    }
    if (std::ranges::find(guild.applicants, role.id) == guild.applicants.end()) guild.applicants.push_back(role.id);
    role.Hint("申请已发送，请等待审核");
    TellOfficers(guild);
  }

  void Leave(Role& role) {
    Guild* guild = Of(role);
    if (!guild) return;
    std::erase(guild->members, role.id);
    role.Set(OBJ_ATTR::ACTOR_GUILD_ID, 0);
    role.Set(OBJ_ATTR::ACTOR_SOCIAL_MASK, role.Get(OBJ_ATTR::ACTOR_SOCIAL_MASK) & ~int64_t{0x7f});
    role.State<RoleFacts>().guild_name.clear();
    TellSceneName(role);
    Log(*guild, Plain(role.name) + "离开了行会");
    if (guild->members.empty()) {
      All().by_id.erase(guild->id);
      return;
    }
    if (guild->leader == role.id) {
      guild->leader = guild->members.front();
      if (Role* next = server_.FindRole(guild->leader)) {
        SetPost(*next, GUILD_LEADER);
        guild->leader_name = next->name;
      }
    }
    TellMembers(*guild);
  }

  // The asker's post is at least `post`; tells it otherwise.
  bool Holds(Role& role, SOCIAL_MASK_DEF post) {
    if (!Of(role)) return role.Hint("你还没有行会"), false;
    if (PostOf(role) < static_cast<int>(post)) return role.Hint("你的职位不够"), false;
    return true;
  }

  // A member of the asker's guild, or none, with a hint.
  Role* MemberOfMine(Role& role, uint32_t id) {
    Guild* guild = Of(role);
    Role* member = server_.FindRole(id);
    if (!guild || !member || std::ranges::find(guild->members, id) == guild->members.end()) {
      role.Hint("该玩家不是本行会成员");
      return nullptr;
    }
    return member;
  }

  // The name over the role in the scene carries its guild: those who see the role learn of the change.
  void TellSceneName(Role& role) {
    World& world = World::Of(server_);
    if (Entity* entity = world.Find(role))
      world.Broadcast(*entity, SCChangeName{.obj_id = role.obj_id, .name = SceneName(role)});
  }

  Guild& Create(Role& leader, const std::string& name) {
    Guilds& guilds = All();
    const uint32_t id = guilds.next_id++;
    Guild& guild = guilds.by_id[id] = Guild{.id = id, .name = name, .leader = leader.id, .leader_name = leader.name};
    guild.members.push_back(leader.id);
    leader.Set(OBJ_ATTR::ACTOR_GUILD_ID, id);
    SetPost(leader, GUILD_LEADER);
    leader.State<RoleFacts>().guild_name = name;
    TellSceneName(leader);
    Log(guild, Plain(leader.name) + "创建了行会");
    return guild;
  }

 private:
  // A scripted guild as its founders left it: founded on the server's first day, joined by its other members, then
  // raised by their gold donations at the table's gains, each logged, up to the level that its experience reaches.
  void Seed(Guilds& guilds, const std::string& name, const std::string& leader_name) {
    const uint32_t id = guilds.next_id++;
    Guild& guild = guilds.by_id[id] = Guild{.id = id, .name = name, .leader_name = leader_name};
    // Ten minutes apart from the morning of the first day, and before now on a server that opened today; the levels
    // that a donation brings come a minute after it, one after the other.
    const GuildConfigTable& cfg = Cfg();
    const auto joined = [&](const FoundingMember& member) { return member.guild == name && member.role != leader_name; };
    const int64_t steps = 1 + std::ranges::count_if(kFoundingMembers, joined) +
                          std::ranges::count(kFoundersDonations, std::string_view(name), &FoundersDonation::guild) +
                          std::ranges::count(kFoundersDeposits, std::string_view(name), &FoundersDeposit::guild) +
                          (id == 1 ? 1 : 0);
    int64_t time = std::min(OpenTime(server_) + 10 * 3600, server_.UnixTime() - 600 * steps);
    const auto at = [&guild, &time](size_t from) {
      for (size_t i = from; i < guild.events.size(); ++i) guild.events[i].time = time + 60 * int64_t(i - from);
      time += 600;
    };
    Log(guild, Plain(leader_name) + "创建了行会");
    at(0);
    for (const FoundingMember& member : kFoundingMembers) {
      if (!joined(member)) continue;
      Log(guild, Plain(member.role) + "加入了行会");
      at(guild.events.size() - 1);
    }
    for (const FoundersDonation& given : kFoundersDonations) {
      if (given.guild != name) continue;
      const size_t from = guild.events.size();
      guild.funds += cfg.GXAward.guildCion * given.units;
      Log(guild, Plain(given.founder) + "捐献了" + std::to_string(cfg.global.ybLimit * given.units) + "钻石");
      GainExp(guild, cfg.GXAward.exp * given.units);
      at(from);
    }
    for (const FoundersDeposit& put : kFoundersDeposits) {
      if (put.guild != name) continue;
      guild.storage.push_back(NewItem(server_, put.item_id));
      Log(guild, Plain(put.founder) + "向仓库存入了物品");
      at(guild.events.size() - 1);
    }
    // For the first guild a stage of the guild boss that its members killed.
    if (id == 1) {
      guild.boss_week = ThisWeek();
      guild.boss_killed.insert(1);
      guild.boss_hp[1] = 0;
      guild.boss_stage = 2;
      Log(guild, "行会BOSS第1阶段被击杀");
      at(guild.events.size() - 1);
    }
  }

  // Damage done before the server started: the stage's boss is down by as much.
  void StrikeSeeded(Guild& guild, int stage, uint32_t striker, int64_t damage) {
    const auto& stages = BossCfg().levellist;
    if (stage < 1 || stage > std::ssize(stages)) return;
    const MonsterConfig* boss = FindIn(server_.Tables().Keep(StdMonster), stages[stage - 1].bossid.value_or(0));
    if (!boss) return;
    const int64_t* hp = FindIn(guild.boss_hp, stage);
    guild.boss_hp[stage] = std::max<int64_t>((hp && *hp > 0 ? *hp : boss->nMaxHp) - damage, 1);
    guild.boss_damage[stage][striker] += damage;
  }

  void Place(Guilds& guilds, const std::string& guild_name, const std::string& role_name, SOCIAL_MASK_DEF post) {
    const bool leads = post == GUILD_LEADER;
    Role* role = server_.FindRole(role_name);
    if (!role || role->Get(OBJ_ATTR::ACTOR_GUILD_ID) > 0 || role->State<GuildPlace>().placed) return;
    role->State<GuildPlace>().placed = true;
    for (auto& [id, guild] : guilds.by_id) {
      if (guild.name != guild_name) continue;
      guild.members.push_back(role->id);
      role->Set(OBJ_ATTR::ACTOR_GUILD_ID, id);
      SetPost(*role, post);
      role->State<RoleFacts>().guild_name = guild_name;
      if (leads) guild.leader = role->id, guild.leader_name = role->name;
      // What a founder gave is its contribution, for the storage and for the crests alike.
      for (const FoundersDonation& given : kFoundersDonations) {
        if (given.guild != guild_name || given.founder != role_name) continue;
        role->Add(OBJ_ATTR::ACTOR_GUILD_CON, Cfg().GXAward.gx * given.units);
        role->Add(OBJ_ATTR::ACTOR_GUILD_GONXIAN, Cfg().GXAward.gx * given.units);
      }
      // What it put into the storage, for the storage's currency alone.
      for (const FoundersDeposit& put : kFoundersDeposits) {
        if (put.guild == guild_name && put.founder == role_name)
          role->Add(OBJ_ATTR::ACTOR_GUILD_CON, GetItemConfig(server_, put.item_id).contri);
      }
      // The first guild's members killed the first stage of the guild boss together, and have struck the second.
      if (id == 1) {
        guild.boss_damage[1][role->id] = leads ? 26000 : 9000;
        StrikeSeeded(guild, 2, role->id, leads ? 18000 : 6500);
      }
    }
  }

  GameServer& server_;
};

}  // namespace

void SeatGuildMembers(GameServer& server) { GuildRules(server).All(); }

std::vector<Role*> GuildMembers(GameServer& server, std::string_view guild_name) {
  std::vector<Role*> members;
  if (Guild* guild = GuildRules(server).FindByName(guild_name)) {
    for (const uint32_t id : guild->members) {
      if (Role* member = server.FindRole(id)) members.push_back(member);
    }
  }
  return members;
}

std::function<void()> KeepGuildBoss(GameServer& server, Role& role) {
  GuildRules rules(server);
  Guild* guild = rules.Of(role);
  if (!guild) return [] {};
  rules.FollowWeek(*guild);
  rules.Settle(*guild);
  struct Kept {
    int64_t week;
    int stage;
    std::map<int, int64_t> hp;
    std::set<int> killed;
    std::map<int, std::map<uint32_t, int64_t>> damage;
    std::vector<GuildEventRecord> events;
  };
  const Kept kept = {guild->boss_week,   guild->boss_stage,  guild->boss_hp,
                     guild->boss_killed, guild->boss_damage, guild->events};
  return [&server, guild_id = guild->id, role_id = role.id, challenges = role.State<GuildDay>().boss_challenges, kept] {
    GuildRules rules(server);
    Guild* guild = rules.Find(guild_id);
    if (!guild) return;
    guild->boss_week = kept.week;
    guild->boss_stage = kept.stage;
    guild->boss_hp = kept.hp;
    guild->boss_killed = kept.killed;
    guild->boss_damage = kept.damage;
    guild->events = kept.events;
    // A boss still standing in its copy counts for nothing from now on.
    guild->live_bosses.clear();
    if (Role* role = server.FindRole(role_id)) role->State<GuildDay>().boss_challenges = challenges;
    rules.TellBoss(*guild);
  };
}

void InstallGuild(GameServer& server) {
  const auto rules = std::make_shared<GuildRules>(server);
  server.On<CSGetGuildDetailedInfoReq>(
      [rules](Role& role, const CSGetGuildDetailedInfoReq&) { rules->SendInfo(role); });
  server.On<CSGetGuildMemberList>([rules](Role& role, const CSGetGuildMemberList&) { rules->SendMembers(role); });
  server.On<CSGetGuildList>([rules](Role& role, const CSGetGuildList&) { rules->SendList(role); });
  server.On<CSGetGuildEvents>([rules](Role& role, const CSGetGuildEvents&) { rules->SendEvents(role); });
  server.On<CSJoinGuildReqInfo>([rules](Role& role, const CSJoinGuildReqInfo&) { rules->SendJoinRequests(role); });
  server.On<CSGetGuildStorageList>([rules](Role& role, const CSGetGuildStorageList&) {
    SCGuildStorageItem message;
    if (Guild* guild = rules->Of(role)) message.item_list = guild->storage;
    role.Send(message);
  });
  // An unbound item with a contribution value goes in for that much contribution, and comes out for it again.
  server.On<CSMoveToGuildStorageFromBag>([rules, &server](Role& role, const CSMoveToGuildStorageFromBag& request) {
    Guild* guild = rules->Of(role);
    if (!guild) return role.Hint("你还没有行会");
    const ItemDataWrapper* stack = FindStack(role, request.item_guid);
    if (!stack) return role.Hint("该物品已不在背包中");
    const int worth = GetItemConfig(server, stack->item_id).contri;
    if (stack->is_bind == 1 || worth <= 0) return role.Hint("该物品不能放入行会仓库");
    if (std::ssize(guild->storage) >= rules->DepotSize(*guild)) return role.Hint("行会仓库已满");
    const std::optional<ItemDataWrapper> taken = TakeStack(role, request.item_guid);
    if (!taken) return;
    guild->storage.push_back(*taken);
    role.Add(OBJ_ATTR::ACTOR_GUILD_CON, worth);
    rules->Log(*guild, Plain(role.name) + "向仓库存入了物品");
    role.Send(SCMoveToGuildStorageFromBag{});
  });
  server.On<CSMoveToBagFromGuildStorage>([rules, &server](Role& role, const CSMoveToBagFromGuildStorage& request) {
    Guild* guild = rules->Of(role);
    if (!guild) return role.Hint("你还没有行会");
    const auto found = std::ranges::find(guild->storage, request.item_guid, &ItemDataWrapper::series);
    if (found == guild->storage.end()) return role.Hint("该物品已不在行会仓库中");
    if (FreeCells(server, role) <= 0) return role.Hint("背包已满");
    const int cost = GetItemConfig(server, found->item_id).contri;
    if (!role.Spend(OBJ_ATTR::ACTOR_GUILD_CON, cost)) {
      return role.Hint("行会贡献不足，兑换需要" + std::to_string(cost) + "点，你有" +
                       std::to_string(static_cast<int64_t>(role.Get(OBJ_ATTR::ACTOR_GUILD_CON))) + "点");
    }
    PutStack(role, *found);
    guild->storage.erase(found);
    role.Send(SCMoveToGuildStorageFromBag{});
  });
  server.On<CSOnKeyDestroyStorageEq>([rules](Role& role, const CSOnKeyDestroyStorageEq& request) {
    if (!rules->Holds(role, GUILD_TANGZHU_FIR)) return;
    Guild& guild = *rules->Of(role);
    for (const ItemSeries series : request.item_list)
      std::erase_if(guild.storage, [series](const ItemDataWrapper& i) { return i.series == series; });
    role.Send(SCMoveToGuildStorageFromBag{});
  });
  server.On<CSSubmitJoinGuildReq>([rules](Role& role, const CSSubmitJoinGuildReq& request) {
    Guild* guild = rules->Find(request.guild_id);
    if (!guild) return role.Hint("该行会不存在");
    rules->Apply(role, *guild);
  });
  server.On<CSCreateGuildReq>([rules, &server](Role& role, const CSCreateGuildReq& request) {
    const GuildGlobalCfg& global = rules->Cfg().global;
    if (rules->Of(role)) return role.Hint("你已经有行会了");
    if (request.guild_name.empty()) return role.Hint("行会名字不能为空");
    // 21 bytes: seven Chinese characters, or 21 letters and digits.
    if (request.guild_name.size() > 21) return role.Hint("行会名字太长，最多7个汉字或21个字母");
    if (rules->FindByName(request.guild_name)) return role.Hint("该行会名字已被使用");
    if (role.Get(OBJ_ATTR::CREATURE_LEVEL) < global.levelLimit) return role.Hint("等级不足，无法创建行会");
    if (role.State<SCChargeInfoData>().charge_gold_sum < global.create_need_charge) {
      return role.Hint("累计充值不足，无法创建行会");
    }
    rules->Create(role, request.guild_name);
    role.Send(SCCreateGuildResult{});
    role.Hint("行会创建成功");
    rules->SendInfo(role);
    rules->SendMembers(role);
    (void)server;
  });
  server.On<CSGuildAuditingResult>([rules, &server](Role& role, const CSGuildAuditingResult& request) {
    if (!rules->Holds(role, GUILD_ASSIST_LEADER)) return;
    Guild& guild = *rules->Of(role);
    Role* applicant = server.FindRole(request.role_id);
    if (!applicant || std::ranges::find(guild.applicants, request.role_id) == guild.applicants.end()) {
      return role.Hint("该申请已失效");
    }
    std::erase(guild.applicants, request.role_id);
    if (request.result == 1) {
      rules->Join(*applicant, guild);
    } else {
      applicant->Hint("你的入会申请被拒绝了");
    }
  });
  server.On<CSSetJoinHandle>([rules](Role& role, const CSSetJoinHandle& request) {
    if (!rules->Holds(role, GUILD_ASSIST_LEADER)) return;
    rules->Of(role)->auto_join = request.handle == 1 ? 1 : 0;
    role.Send(SCJoinHandleResult{.result = rules->Of(role)->auto_join});
  });
  server.On<CSSearchGuildQualifiedPlayer>([&server](Role& role, const CSSearchGuildQualifiedPlayer& request) {
    SCQualifiedInvitePlayer answer;
    for (Role* other : server.Roles()) {
      if (other == &role || other->Get(OBJ_ATTR::ACTOR_GUILD_ID) > 0) continue;
      if (other->name.find(request.player_name) == std::string::npos) continue;
      answer.player_list.push_back({.role_name = other->name,
                                    .level = static_cast<int>(other->Get(OBJ_ATTR::CREATURE_LEVEL)),
                                    .prof = static_cast<int>(other->Get(OBJ_ATTR::ACTOR_PROF))});
    }
    role.Send(answer);
  });
  server.On<CSInviteJoinGuildReq>([rules, &server](Role& role, const CSInviteJoinGuildReq& request) {
    Guild* guild = rules->Of(role);
    if (!guild) return role.Hint("你还没有行会");
    Role* invited = server.FindRole(request.role_name);
    if (!invited || invited == &role) return role.Hint("找不到该玩家");
    if (rules->Of(*invited)) return role.Hint("对方已经有行会了");
    if (!IsOnline(*invited)) return TellOffline(role);
    if (IsScripted(*invited)) {
      rules->Join(*invited, *guild);
      return;
    }
    auto& waiting = invited->State<GuildPlace>().invited_by;
    if (std::ranges::find(waiting, guild->id) == waiting.end()) waiting.push_back(guild->id);
    invited->Send(SCJoinGuildInvite{.guild_id = guild->id,
                                    .obj_id = role.obj_id,
                                    .guild_name = guild->name,
                                    .role_name = role.name,
                                    .cur_member_num = static_cast<int>(guild->members.size()),
                                    .guild_total_num = rules->MaxMembers(*guild)});
  });
  server.On<CSGuildInviteAnswer>([rules](Role& role, const CSGuildInviteAnswer& answer) {
    auto& waiting = role.State<GuildPlace>().invited_by;
    if (std::ranges::find(waiting, answer.guild_id) == waiting.end()) {
      return Log("[sandbox] {} answers a guild invitation that no one made", role.name);
    }
    std::erase(waiting, answer.guild_id);
    Guild* guild = rules->Find(answer.guild_id);
    if (answer.answer != 1) return;
    if (!guild) return role.Hint("该行会不存在");
    rules->Join(role, *guild);
  });
  server.On<CSLeaveGuild>([rules](Role& role, const CSLeaveGuild&) {
    if (!rules->Of(role)) return role.Hint("你还没有行会");
    if (PostOf(role) == static_cast<int>(GUILD_LEADER) && rules->Of(role)->members.size() > 1) {
      return role.Hint("会长不能退出行会，请先转让会长");
    }
    rules->Leave(role);
  });
  server.On<CSDeleteGuildReq>([rules, &server](Role& role, const CSDeleteGuildReq&) {
    if (!rules->Holds(role, GUILD_LEADER)) return;
    const std::vector<uint32_t> members = rules->Of(role)->members;
    for (const uint32_t id : members) {
      if (Role* member = server.FindRole(id); member && member != &role) rules->Leave(*member);
    }
    rules->Leave(role);
  });
  server.On<CSGuildExpelMember>([rules](Role& role, const CSGuildExpelMember& request) {
    if (!rules->Holds(role, GUILD_ASSIST_LEADER)) return;
    Role* member = rules->MemberOfMine(role, request.role_id);
    if (!member) return;
    if (member == &role || PostOf(*member) >= PostOf(role)) return role.Hint("你的职位不够");
    rules->Leave(*member);
    role.Send(SCFireSomeMemberResult{.role_id = request.role_id});
  });
  server.On<CSGuildPositionChange>([rules, &server](Role& role, const CSGuildPositionChange& request) {
    if (!rules->Holds(role, GUILD_ASSIST_LEADER)) return;
    Role* member = rules->MemberOfMine(role, request.role_id);
    if (!member) return;
    if (request.position < 0 || request.position >= PostOf(role) || PostOf(*member) >= PostOf(role)) {
      return role.Hint("你的职位不够");
    }
    SetPost(*member, static_cast<SOCIAL_MASK_DEF>(request.position));
    for (const uint32_t id : rules->Of(role)->members) {
      if (Role* each = server.FindRole(id))
        each->Send(SCGuildPositionChange{.role_id = member->id, .position = request.position});
    }
  });
  server.On<CSGuildLeaderYield>([rules](Role& role, const CSGuildLeaderYield& request) {
    if (!rules->Holds(role, GUILD_LEADER)) return;
    Role* member = rules->MemberOfMine(role, request.role_id);
    if (!member || member == &role) return;
    Guild& guild = *rules->Of(role);
    guild.leader = member->id;
    guild.leader_name = member->name;
    SetPost(*member, GUILD_LEADER);
    SetPost(role, GUILD_COMMON);
    rules->Log(guild, Plain(member->name) + "接任了会长");
    rules->TellMembers(guild);
  });
  // Coins within the day's count of units, or gold without a count; each unit brings the guild its funds and
  // experience and the donor its contribution, for the storage and for the crests.
  server.On<CSDonateGuildBankroll>([rules](Role& role, const CSDonateGuildBankroll& request) {
    Guild* guild = rules->Of(role);
    if (!guild) return role.Hint("你还没有行会");
    const GuildConfigTable& cfg = rules->Cfg();
    const bool coins = request.opt_type == 1;
    const int64_t unit = coins ? cfg.global.coinLimit : cfg.global.ybLimit;
    GuildDay& day = role.State<GuildDay>();
    // A day whose coins are all given says so, whatever the press asked for.
    if (coins && unit > 0 && day.coins >= cfg.global.coinLimit * cfg.global.donateTimes) {
      return role.Hint("今日捐献次数已用完");
    }
    if ((request.opt_type != 1 && request.opt_type != 2) || request.donate_num <= 0 || unit <= 0) {
      return role.Hint("捐献无效");
    }
    const int64_t amount = unit * request.donate_num;
    if (coins && day.coins + amount > cfg.global.coinLimit * cfg.global.donateTimes) {
      return role.Hint("今日捐献次数已用完");
    }
    if (!role.Spend(coins ? OBJ_ATTR::ACTOR_COIN : OBJ_ATTR::ACTOR_GOLD, amount)) {
      return role.Hint(coins ? "金币不足" : "钻石不足");
    }
    (coins ? day.coins : day.gold) += amount;
    guild->funds += cfg.GXAward.guildCion * request.donate_num;
    // The donation is logged before the levels that it brings.
    rules->Log(*guild, Plain(role.name) + "捐献了" + std::to_string(amount) + (coins ? "金币" : "钻石"));
    rules->GainExp(*guild, cfg.GXAward.exp * request.donate_num);
    // The contribution earned is both the storage's currency and the crests': each spends its own.
    role.Add(OBJ_ATTR::ACTOR_GUILD_CON, cfg.GXAward.gx * request.donate_num);
    role.Add(OBJ_ATTR::ACTOR_GUILD_GONXIAN, cfg.GXAward.gx * request.donate_num);
    rules->CountOffer(role, kDonateTask, request.donate_num);
    role.Send(SCGuildDonateVal{.donate_val = day.coins});
    rules->TellMembers(*guild);
  });
  // Every boss that a member strikes down, in the world or by the GM line, counts for its guild's offer kill task; one
  // killed before the role joined a guild was no guild's task.
  OnBossKilled(server, [rules](Role& role, const BossKill&) {
    if (rules->Of(role)) rules->CountOffer(role, kBossTask, 1);
  });
  server.On<CSGuildImpeachReq>([rules](Role& role, const CSGuildImpeachReq&) {
    const Guild* guild = rules->Of(role);
    if (!guild) return role.Hint("你还没有行会");
    if (guild->leader == role.id) return role.Hint("你就是会长，不能弹劾自己");
    role.Hint("会长离线未满3天，不能弹劾");
  });
  server.On<CSGuildDeclarationWar>([rules, &server](Role& role, const CSGuildDeclarationWar& request) {
    if (!rules->Holds(role, GUILD_ASSIST_LEADER)) return;
    Guild& own = *rules->Of(role);
    Guild* other = rules->Find(request.guild_id);
    if (!other || other == &own) return role.Hint("该行会不存在");
    const GuildGlobalCfg& global = rules->Cfg().global;
    if (own.funds < global.DeclareWarNeedCoin) return role.Hint("行会资金不足");
    own.funds -= global.DeclareWarNeedCoin;
    own.war_ends[other->id] = other->war_ends[own.id] = server.Now() + static_cast<double>(global.warLastTime);
    rules->Log(own, "本行会向" + Plain(other->name) + "宣战");
  });
  server.On<CSSetGuildRelationship>([rules, &server](Role& role, const CSSetGuildRelationship& request) {
    if (!rules->Holds(role, GUILD_ASSIST_LEADER)) return;
    Guild& own = *rules->Of(role);
    Guild* other = rules->Find(request.guild_id);
    if (!other || other == &own) return role.Hint("该行会不存在");
    if (request.relationship == 3) {
      own.relations.erase(other->id);
      other->relations.erase(own.id);
      return rules->SendList(role);
    }
    Role* leader = server.FindRole(other->leader);
    if (!leader || IsScripted(*leader)) {
      own.relations[other->id] = other->relations[own.id] = 1;
      return rules->SendList(role);
    }
    leader->State<GuildPlace>().leagues.push_back(own.id);
    leader->Send(SCGuildLeagueReq{.guild_id = own.id,
                                  .role_id = role.id,
                                  .guild_name = own.name,
                                  .role_name = role.name,
                                  .cur_member_num = static_cast<int>(own.members.size()),
                                  .max_member_num = rules->MaxMembers(own)});
  });
  server.On<CSGuildLeaguesAnswer>([rules](Role& role, const CSGuildLeaguesAnswer& answer) {
    auto& waiting = role.State<GuildPlace>().leagues;
    Guild* own = rules->Of(role);
    Guild* other = rules->Find(answer.guild_id);
    if (std::ranges::find(waiting, answer.guild_id) == waiting.end() || !own || !other) {
      return Log("[sandbox] {} answers a league request that no one made", role.name);
    }
    std::erase(waiting, answer.guild_id);
    if (answer.answer == 1) own->relations[other->id] = other->relations[own->id] = 1;
    rules->SendList(role);
  });
  server.On<CSCallGuildMember>([rules, &server](Role& role, const CSCallGuildMember& request) {
    Role* member = rules->MemberOfMine(role, request.obj_id);
    if (!member) return;
    if (member == &role) return;
    if (!IsOnline(*member)) return TellOffline(role);
    if (!role.Spend(OBJ_ATTR::ACTOR_GOLD, rules->Cfg().global.zjYb)) return role.Hint("钻石不足");
    member->Send(CallFrom(server, role, request.call_type));
  });
  // Offer tasks: the list, a score tier (3), a task's reward (4) and finishing a task at once for its gold (5).
  server.On<CSGuildOfferReq>([rules, &server](Role& role, const CSGuildOfferReq& request) {
    // Asking for the list without a guild is the client's routine fetch: it gets no answer, and no hint.
    if (!rules->Of(role)) return request.offer_type == 1 ? void() : role.Hint("你还没有行会");
    GuildOffers& offers = rules->Offers(role);
    const GuildRewardTable& table = server.Tables().Keep(GuildRewardCfg);
    if (request.offer_type == 3) {
      const int tier = request.task_id;
      if (tier < 1 || tier > std::ssize(table.integralawards) || tier > 32) return role.Hint("该奖励不存在");
      const GuildScoreTierCfg& row = table.integralawards[tier - 1];
      if (offers.tiers >> (tier - 1) & 1) return role.Hint("已领取");
      if (offers.score < row.integral) return role.Hint("积分不足");
      offers.tiers |= uint32_t{1} << (tier - 1);
      GiveAwards(server, role, row.awards);
    } else if (request.offer_type == 4 || request.offer_type == 5) {
      GuildOfferTask* task = FindBy(offers.tasks, &GuildOfferTask::task_id, request.task_id);
      const GuildOfferTaskCfg* cfg = FindIn(table.tasks, request.task_id);
      if (!task || !cfg) return role.Hint("该任务不存在");
      if (request.offer_type == 5) {
        if (task->task_state == 2) return role.Hint("该任务已完成");
        if (!TakeConsumes(
                role,
                std::span(cfg->onkeyFinish.consumes).first(std::min<size_t>(1, cfg->onkeyFinish.consumes.size())))) {
          return role.Hint("钻石不足");
        }
        task->complete_num = static_cast<int>(cfg->condition.empty() ? 1 : cfg->condition.front());
        task->task_state = 2;
      } else {
        if (task->task_state != 2) return role.Hint("任务未完成");
        if (task->is_reward) return role.Hint("已领取");
        task->is_reward = 1;
        offers.score += cfg->integral;
        GiveAwards(server, role, cfg->awards);
      }
    } else if (request.offer_type != 1) {
      return;
    }
    rules->SendOffers(role);
  });

  // The guild boss: its information (4), a challenge in a copy of the stage's scene (1) and a sweep of a stage
  // killed before (3).
  World& world = World::Of(server);
  server.On<CSGuildBossEventReq>([rules, &server, &world](Role& role, const CSGuildBossEventReq& request) {
    Guild* guild = rules->Of(role);
    // The boss's state (4) is fetched once its page opens by level, guild or not: no hint for that.
    if (!guild) return request.event_id == 4 ? void() : role.Hint("你还没有行会");
    const GuildBossTable& cfg = rules->BossCfg();
    rules->FollowWeek(*guild);
    if (request.event_id == 1) {
      const int stage = guild->boss_stage;
      if (stage < 1 || stage > std::ssize(cfg.levellist)) return role.Hint("本周BOSS已全部击杀");
      GuildDay& day = role.State<GuildDay>();
      if (day.boss_challenges >= cfg.freeTms) return role.Hint("今日挑战次数已用完");
      const GuildBossStageCfg& row = cfg.levellist[stage - 1];
      static int64_t copies = 0;
      const MapId map{.scene_id = row.sceneid.value_or(0), .fb_id = cfg.fbid, .copy = ++copies};
      if (!world.Teleport(role, {map, {}})) return role.Hint("BOSS场景不存在");
      ++day.boss_challenges;
      // Down the clearing from where the role comes in, away from the envoy who stands below the door: a fight beside
      // him would heap his name, the role's and the boss's with the blows' numbers into one.
      const Tile entry = World::PlaceOf(role).tile;
      Entity* boss = world.SpawnMonster({map, entry + Tile{7, -2}}, row.bossid.value_or(0));
      if (boss) {
        if (const int64_t* hp = FindIn(guild->boss_hp, stage); hp && *hp > 0) {
          boss->Attr()->SetWide(OBJ_ATTR::CREATURE_HP_L, *hp);
        }
        boss->State<GuildBossCopy>() = {.guild = guild->id, .stage = stage, .week = guild->boss_week};
        guild->live_bosses[boss->id] = {.stage = stage, .hp = boss->Hp()};
      }
    } else if (request.event_id == 3) {
      const int stage = request.scene_id;
      uint32_t& swept = rules->Swept(role);
      if (stage < 1 || stage >= guild->boss_stage || stage > 32) return role.Hint("该阶段不能扫荡");
      if (swept >> (stage - 1) & 1) return role.Hint("已扫荡");
      swept |= uint32_t{1} << (stage - 1);
      GiveAndTell(server, role, cfg.levellist[stage - 1].challengeAwards);
    } else if (request.event_id != 4) {
      return;
    }
    rules->SendBoss(role);
  });
  // Each blow on a guild boss counts for its stage; the kill opens the next stage and pays those who struck it. The
  // members in the game hear the stage's ranking once the blow has landed, so that it names the striker whom the
  // boss's head names as its owner.
  world.OnHurt([rules, &server](Entity& victim, Entity* attacker) {
    const GuildBossCopy& copy = victim.State<GuildBossCopy>();
    Role* role = attacker ? attacker->AsRole() : nullptr;
    Guild* guild = copy.guild ? rules->Find(copy.guild) : nullptr;
    if (!guild || !role) return;
    rules->Settle(*guild);
    if (Guild::LiveBoss* live = FindIn(guild->live_bosses, victim.id)) live->striker = role->id;
    server.After(0, [rules, id = guild->id] {
      if (Guild* struck = rules->Find(id)) rules->TellBoss(*struck);
    });
  });
  world.OnKilled([rules, &server](Entity& victim, Entity*) {
    const GuildBossCopy* copy = &victim.State<GuildBossCopy>();
    Guild* guild = copy->guild ? rules->Find(copy->guild) : nullptr;
    if (!guild) return;
    rules->FollowWeek(*guild);
    // A boss of last week that falls after Monday's midnight counts for nothing.
    if (copy->week != guild->boss_week) return;
    rules->Settle(*guild);
    guild->boss_hp[copy->stage] = 0;
    guild->boss_killed.insert(copy->stage);
    if (guild->boss_stage == copy->stage) ++guild->boss_stage;
    const auto& stages = rules->BossCfg().levellist;
    if (const auto* damage = FindIn(guild->boss_damage, copy->stage); damage && copy->stage <= std::ssize(stages)) {
      for (const auto& [id, dealt] : *damage) {
        if (Role* member = server.FindRole(id)) GiveAndTell(server, *member, stages[copy->stage - 1].challengeAwards);
      }
    }
    rules->Log(*guild, "行会BOSS第" + std::to_string(copy->stage) + "阶段被击杀");
    rules->TellBoss(*guild);
  });

  // The red envelope: sending it, grabbing a share (one a member), and asking for it.
  server.On<CSSentRedEnvelope>([rules](Role& role, const CSSentRedEnvelope& request) {
    rules->SendEnvelopeFrom(role, request.gold_num, request.num);
  });
  server.On<CSRobRedEnvelope>([rules, &server](Role& role, const CSRobRedEnvelope&) {
    Guild* guild = rules->Of(role);
    const auto refuse = [&role](const char* why) {
      role.Hint(why);
      role.Send(SCRobGuildEnvelopeResult{.result = 0});
    };
    if (!guild || !guild->envelope) return refuse("当前没有红包");
    Guild::Envelope& e = *guild->envelope;
    if (e.shares_left <= 0 || e.ends <= server.Now()) return refuse("红包已被抢完");
    if (e.grabbed.contains(role.id)) return refuse("你已经抢过这个红包了");
    // The last share takes what is left; another at least 1 and at most twice the average, leaving 1 a share.
    int64_t share = e.gold_left;
    if (e.shares_left > 1) {
      const int64_t most =
          std::max<int64_t>(std::min(e.gold_left / e.shares_left * 2, e.gold_left - (e.shares_left - 1)), 1);
      share = Random::Int(1, static_cast<int>(std::min<int64_t>(most, 1'000'000'000)));
    }
    e.gold_left -= share;
    --e.shares_left;
    e.grabbed.insert(role.id);
    e.receivers.push_back({.name = role.name, .gold_num = share});
    role.Add(OBJ_ATTR::ACTOR_GOLD, share);
    role.Send(SCRobGuildEnvelopeResult{.result = 1});
    rules->TellEnvelope(*guild);
  });
  server.On<CSGetGuildRedEnvelopeInfo>(
      [rules](Role& role, const CSGetGuildRedEnvelopeInfo&) { rules->SendEnvelope(role); });

  // A guild's donations and challenges of the day start anew with the day, and a Monday starts the guild boss's week
  // again: a member in the game hears the boss's state at once.
  OnNewDay(server, [rules](Role& role) {
    role.State<GuildDay>() = {};
    if (rules->Of(role) && IsOnline(role) && !IsScripted(role)) rules->SendBoss(role);
  });

  const auto bot_guild = [rules](Role& bot) -> Guild* { return rules->Of(bot); };
  AddBotAction(server, "guildapply", [rules](Role& bot, Role& player, const GmArgs&) {
    Guild* guild = rules->Of(player);
    if (!guild) return player.Hint("你还没有行会");
    if (rules->Of(bot)) rules->Leave(bot);
    if (guild->auto_join == 1) {
      rules->Join(bot, *guild);
      return;
    }
    if (std::ranges::find(guild->applicants, bot.id) == guild->applicants.end()) guild->applicants.push_back(bot.id);
    rules->TellOfficers(*guild);
  });
  AddBotAction(server, "guildjoin", [rules](Role& bot, Role& player, const GmArgs&) {
    Guild* guild = rules->Of(player);
    if (!guild) return player.Hint("你还没有行会");
    if (rules->Of(bot)) rules->Leave(bot);
    rules->Join(bot, *guild);
  });
  AddBotAction(server, "guildinvite", [rules, bot_guild](Role& bot, Role& player, const GmArgs&) {
    Guild* guild = bot_guild(bot);
    if (!guild) return player.Hint(bot.name + "没有行会");
    if (rules->Of(player)) return player.Hint("你已经有行会了");
    player.State<GuildPlace>().invited_by.push_back(guild->id);
    player.Send(SCJoinGuildInvite{.guild_id = guild->id,
                                  .obj_id = bot.obj_id,
                                  .guild_name = guild->name,
                                  .role_name = bot.name,
                                  .cur_member_num = static_cast<int>(guild->members.size()),
                                  .guild_total_num = rules->MaxMembers(*guild)});
  });
  AddBotAction(server, "guildleague", [rules, bot_guild](Role& bot, Role& player, const GmArgs&) {
    Guild* guild = bot_guild(bot);
    if (!guild || !rules->Of(player)) return player.Hint("双方都需要有行会");
    player.State<GuildPlace>().leagues.push_back(guild->id);
    player.Send(SCGuildLeagueReq{.guild_id = guild->id,
                                 .role_id = bot.id,
                                 .guild_name = guild->name,
                                 .role_name = bot.name,
                                 .cur_member_num = static_cast<int>(guild->members.size()),
                                 .max_member_num = rules->MaxMembers(*guild)});
  });
  AddBotAction(server, "guildsummon",
               [&server](Role& bot, Role& player, const GmArgs&) { player.Send(CallFrom(server, bot, 1)); });
  // A scripted member of the role's guild sends a red envelope of the least gold and shares, or of those given.
  AddBotAction(server, "guildenvelope", [rules](Role& bot, Role& player, const GmArgs& args) {
    Guild* guild = rules->Of(player);
    if (!guild || rules->Of(bot) != guild) return player.Hint(bot.name + "不是你的行会成员");
    const GuildGlobalCfg& global = rules->Cfg().global;
    const int64_t gold = args.Int(0, global.MinRedPacketMoney);
    bot.Add(OBJ_ATTR::ACTOR_GOLD, gold);
    rules->SendEnvelopeFrom(bot, gold, static_cast<int>(args.Int(1, global.MinRedPacketCount)));
  });
  SetChannelMembers(server, CHANNEL_TYPE::GUILD, [rules](Role& speaker) {
    const Guild* guild = rules->Of(speaker);
    return guild ? guild->members : std::vector<uint32_t>{};
  });
  AddBotAction(server, "sayguild TEXT", [rules, &server](Role& bot, Role& player, const GmArgs& args) {
    Guild* guild = rules->Of(bot);
    if (!guild) return player.Hint(bot.name + "没有行会");
    for (Role* member : ChannelListeners(server, bot, CHANNEL_TYPE::GUILD)) {
      SayOn(bot, CHANNEL_TYPE::GUILD, args.Rest(0), *member);
    }
  });
  // The role's post in its guild, up to the assistant leader's: a leader hands over its post in the game.
  server.Gm("guildpost POST", [rules](Role& role, const GmArgs& args) {
    Guild* guild = rules->Of(role);
    if (!guild) return role.Hint("你还没有行会");
    if (PostOf(role) == static_cast<int>(GUILD_LEADER)) return role.Hint("会长需先转让职位");
    const int64_t post = args.Int(0, static_cast<int64_t>(GUILD_ASSIST_LEADER));
    if (post < static_cast<int64_t>(GUILD_COMMON) || post > static_cast<int64_t>(GUILD_ASSIST_LEADER))
      return role.Hint("职位须在0到5之间");
    SetPost(role, static_cast<SOCIAL_MASK_DEF>(post));
    rules->TellMembers(*guild);
  });
  server.Gm("guildwar GUILD SECONDS", [rules, &server](Role& role, const GmArgs& args) {
    Guild* own = rules->Of(role);
    Guild* other = rules->FindByName(args.Text(0));
    if (!own || !other || own == other) return role.Hint("需要自己的行会和另一个行会的名字");
    own->war_ends[other->id] = other->war_ends[own->id] = server.Now() + static_cast<double>(args.Int(1, 60));
    SCOnWarGuildList wars;
    wars.on_war_list.push_back({.guild_name = other->name, .relationship = 2, .war_left_time = args.Int(1, 60)});
    role.Send(wars);
  });
}

}  // namespace tavo::sandbox
