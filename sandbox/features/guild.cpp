// Guilds of the server, in memory: members with their posts as bits of the social mask, funds, level and experience,
// relations and wars, join requests, invitations, league requests and summons, donations within the day's count, the
// events log, the impeachment record, and sample answers of the guild boss, the offer tasks and the red envelope.
// A role joins at once where its guild takes applicants automatically; otherwise its request waits, and the officers
// hear of it. Audits, expelling, posts, hand-over and disbanding check the asker's post. GM lines:
//   @bot NAME guildapply | guildjoin | guildinvite | guildleague | guildsummon
//   @guildwar GUILD SECONDS
#include <algorithm>
#include <map>

#include "base/log.h"
#include "config/guild_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/accounts.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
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
  int64_t today_donate = 0;
  std::vector<ItemDataWrapper> storage;
};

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

SCOpenCallGuildMember CallFrom(Role& caller, int call_type) {
  const Place& place = World::PlaceOf(caller);
  return {.call_type = call_type,
          .role_name = caller.name,
          .scene_id = place.map.scene_id,
          .scene_name = "盟重省",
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

void SetPost(Role& role, SOCIAL_MASK_DEF post) {
  int64_t mask = role.Get(OBJ_ATTR::ACTOR_SOCIAL_MASK) & ~int64_t{0x7f};
  role.Set(OBJ_ATTR::ACTOR_SOCIAL_MASK, mask | int64_t{1} << static_cast<int>(post));
}

class GuildRules {
 public:
  explicit GuildRules(GameServer& server) : server_(server) {}

  const GuildConfigTable& Cfg() { return server_.Tables().Keep(GuildConfig); }

  // The scripted players' guilds stand from the start; the players take their places once they are in the world.
  Guilds& All() {
    Guilds& guilds = server_.State<Guilds>();
    if (!guilds.seeded) {
      guilds.seeded = true;
      Seed(guilds, "青龙会", 3);
      Seed(guilds, "紫云阁", 2);
      guilds.by_id[1].leader_name = "s1.青锋";
      guilds.by_id[2].leader_name = "s1.紫烟";
    }
    Place(guilds, "青龙会", "s1.青锋", true);
    Place(guilds, "青龙会", "s1.小白", false);
    Place(guilds, "紫云阁", "s1.紫烟", true);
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
                          .today_donate_val = guild->today_donate,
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
    if (Guild* guild = Of(role)) message.record_list = guild->events;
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
    role.State<GuildPlace>().invited_by.clear();
    Log(guild, "{color;1eff00;" + role.name + "}加入了行会");
    TellMembers(guild);
    return true;
  }

  void Apply(Role& role, Guild& guild) {
    if (Of(role)) return role.Hint("你已经有行会了");
    // A guild of the scripted players takes everyone in.
    Role* leader = server_.FindRole(guild.leader);
    if (guild.auto_join == 1 || !leader || IsScripted(*leader)) {
      Join(role, guild);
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
    Log(*guild, "{color;1eff00;" + role.name + "}离开了行会");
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

  Guild& Create(Role& leader, const std::string& name) {
    Guilds& guilds = All();
    const uint32_t id = guilds.next_id++;
    Guild& guild = guilds.by_id[id] = Guild{.id = id, .name = name, .leader = leader.id, .leader_name = leader.name};
    guild.members.push_back(leader.id);
    leader.Set(OBJ_ATTR::ACTOR_GUILD_ID, id);
    SetPost(leader, GUILD_LEADER);
    leader.State<RoleFacts>().guild_name = name;
    Log(guild, "{color;1eff00;" + leader.name + "}创建了行会");
    return guild;
  }

 private:
  void Seed(Guilds& guilds, const std::string& name, int level) {
    const uint32_t id = guilds.next_id++;
    guilds.by_id[id] = Guild{.id = id, .name = name, .level = level, .exp = 500 * level, .funds = 120000 * level};
  }

  void Place(Guilds& guilds, const std::string& guild_name, const std::string& role_name, bool leads) {
    Role* role = server_.FindRole(role_name);
    if (!role || role->Get(OBJ_ATTR::ACTOR_GUILD_ID) > 0 || role->State<GuildPlace>().placed) return;
    role->State<GuildPlace>().placed = true;
    for (auto& [id, guild] : guilds.by_id) {
      if (guild.name != guild_name) continue;
      guild.members.push_back(role->id);
      role->Set(OBJ_ATTR::ACTOR_GUILD_ID, id);
      SetPost(*role, leads ? GUILD_LEADER : GUILD_COMMON);
      role->State<RoleFacts>().guild_name = guild_name;
      if (leads) guild.leader = role->id, guild.leader_name = role->name;
    }
  }

  GameServer& server_;
};

}  // namespace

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
    rules->Log(*guild, "{color;1eff00;" + role.name + "}向仓库存入了物品");
    role.Send(SCMoveToGuildStorageFromBag{});
  });
  server.On<CSMoveToBagFromGuildStorage>([rules, &server](Role& role, const CSMoveToBagFromGuildStorage& request) {
    Guild* guild = rules->Of(role);
    if (!guild) return role.Hint("你还没有行会");
    const auto found = std::ranges::find(guild->storage, request.item_guid, &ItemDataWrapper::series);
    if (found == guild->storage.end()) return role.Hint("该物品已不在行会仓库中");
    if (FreeCells(server, role) <= 0) return role.Hint("背包已满");
    if (!role.Spend(OBJ_ATTR::ACTOR_GUILD_CON, GetItemConfig(server, found->item_id).contri)) {
      return role.Hint("行会贡献不足");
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
    if (request.guild_name.empty() || request.guild_name.size() > 21) return role.Hint("行会名字不合法");
    if (rules->FindByName(request.guild_name)) return role.Hint("该行会名字已被使用");
    if (role.Get(OBJ_ATTR::CREATURE_LEVEL) < global.levelLimit) return role.Hint("等级不足，无法创建行会");
    if (role.State<SCChargeInfoData>().charge_gold_sum < global.create_need_charge) {
      return role.Hint("累计充值不足，无法创建行会");
    }
    rules->Create(role, request.guild_name);
    role.Send(SCCreateGuildResult{});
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
    rules->Of(role)->leader = member->id;
    SetPost(*member, GUILD_LEADER);
    SetPost(role, GUILD_COMMON);
    rules->TellMembers(*rules->Of(role));
  });
  server.On<CSDonateGuildBankroll>([rules](Role& role, const CSDonateGuildBankroll& request) {
    Guild* guild = rules->Of(role);
    if (!guild) return role.Hint("你还没有行会");
    const GuildGlobalCfg& global = rules->Cfg().global;
    const int64_t coins = global.coinLimit * request.donate_num;
    if (request.opt_type != 1 || request.donate_num <= 0 || global.coinLimit <= 0) return role.Hint("捐献无效");
    if (guild->today_donate + coins > global.coinLimit * global.donateTimes) return role.Hint("今日捐献次数已用完");
    if (!role.Spend(OBJ_ATTR::ACTOR_COIN, coins)) return role.Hint("金币不足");
    guild->today_donate += coins;
    guild->funds += coins;
    role.Add(OBJ_ATTR::ACTOR_GUILD_CON, request.donate_num * 10);
    rules->Log(*guild, "{color;1eff00;" + role.name + "}捐献了" + std::to_string(coins) + "金币");
    role.Send(SCGuildDonateVal{.donate_val = guild->today_donate});
    rules->TellMembers(*guild);
  });
  server.On<CSGuildImpeachReq>([rules](Role& role, const CSGuildImpeachReq&) {
    if (!rules->Of(role)) return role.Hint("你还没有行会");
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
    rules->Log(own, "本行会向{color;ff2828;" + other->name + "}宣战");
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
    if (!role.Spend(OBJ_ATTR::ACTOR_GOLD, rules->Cfg().global.zjYb)) return role.Hint("元宝不足");
    member->Send(CallFrom(role, request.call_type));
    (void)server;
  });
  // Sample answers of the activity pages, so that their reminders have something to count.
  server.On<CSGuildOfferReq>([rules](Role& role, const CSGuildOfferReq& request) {
    if (!rules->Of(role) || request.offer_type != 1) return;
    role.Send(SCGuildOfferResult{.score = 20,
                                 .rew_sign = 0,
                                 .task_list = {{.task_id = 1, .task_state = 2, .complete_num = 3, .is_reward = 0},
                                               {.task_id = 2, .task_state = 0, .complete_num = 1},
                                               {.task_id = 9, .task_state = 0}}});
  });
  server.On<CSGuildBossEventReq>([rules](Role& role, const CSGuildBossEventReq& request) {
    if (!rules->Of(role) || request.event_id != 4) return;
    role.Send(SCGuildBossInfo{.boss_num = 3,
                              .boss_list = {{.boss_index = 1, .boss_id = 101, .boss_hp = 0, .boss_survive = 1},
                                            {.boss_index = 2, .boss_id = 102, .boss_hp = 6000},
                                            {.boss_index = 3, .boss_id = 103}},
                              .chall_num = 0,
                              .cur_scone = 2,
                              .tag = 0});
  });
  server.On<CSGetGuildRedEnvelopeInfo>(
      [](Role& role, const CSGetGuildRedEnvelopeInfo&) { role.Send(SCGuildRecInfo{}); });

  // A guild's donations of the day start anew with the day.
  OnNewDay(server, [rules](Role& role) {
    if (Guild* guild = rules->Of(role)) guild->today_donate = 0;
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
  AddBotAction(server, "guildsummon", [](Role& bot, Role& player, const GmArgs&) { player.Send(CallFrom(bot, 1)); });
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
