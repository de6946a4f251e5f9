// Teams of every role. Only the leader invites, removes, hands over and dismisses; an invitation or application that
// reaches a scripted player is accepted at once while it is online. "@bot NAME invite" and "@bot NAME apply" make a
// scripted player invite the role or ask to join its team, "@bot NAME sayteam TEXT" speak to its team.
#include <algorithm>
#include <map>

#include "base/log.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_216_team.h"
#include "sandbox/accounts.h"
#include "sandbox/game_server.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

struct Team {
  uint32_t leader = 0;
  std::vector<uint32_t> members;  // in the order they came
};

// server.State<Teams>()
struct Teams {
  std::map<uint32_t, Team> by_id;
  uint32_t next_id = 1;
};

// role.State<Membership>()
struct Membership {
  uint32_t team_id = 0;
  std::vector<uint32_t> invited_by;  // leaders whose invitations wait
};

TeamInfo InfoOf(Role& role) {
  return {.role_id = role.id,
          .name = role.name,
          .level = static_cast<int>(role.Get(OBJ_ATTR::CREATURE_LEVEL)),
          .prof = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF)),
          .sex = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX)),
          .guild_name = role.State<RoleFacts>().guild_name,
          .is_online = IsOnline(role) ? 1 : 0,
          .capacity = role.Get(OBJ_ATTR::ACTOR_BATTLE_POWER),
          .zhuan = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_CIRCLE))};
}

class TeamRules {
 public:
  explicit TeamRules(GameServer& server) : server_(server) {}

  Team* Of(Role& role) {
    auto& teams = server_.State<Teams>().by_id;
    const auto found = teams.find(role.State<Membership>().team_id);
    return found != teams.end() ? &found->second : nullptr;
  }

  void SendInfo(Role& role) {
    SCTeamInfo info;
    if (const Team* team = Of(role)) {
      info.leader_id = team->leader;
      info.team_id = role.State<Membership>().team_id;
      for (const uint32_t id : team->members) {
        if (Role* member = server_.FindRole(id)) info.teammate_list.push_back(InfoOf(*member));
      }
    }
    role.Send(info);
  }

  void SendAll(const Team& team) {
    for (const uint32_t id : team.members) {
      if (Role* member = server_.FindRole(id)) SendInfo(*member);
    }
  }

  Team& Create(Role& leader) {
    Teams& teams = server_.State<Teams>();
    const uint32_t id = teams.next_id++;
    leader.State<Membership>().team_id = id;
    Team& team = teams.by_id[id] = Team{.leader = leader.id, .members = {leader.id}};
    TellNearTeams();
    return team;
  }

  // The teams of the others, by their leaders.
  void SendNearTeams(Role& role) {
    SCNearbyTeam near;
    for (const auto& [id, team] : server_.State<Teams>().by_id) {
      if (Role* leader = server_.FindRole(team.leader); leader && Of(role) != &team)
        near.team_list.push_back(InfoOf(*leader));
    }
    role.Send(near);
  }

  // Every played role hears of the teams when one comes, changes its leader or goes.
  void TellNearTeams() {
    for (Role* role : server_.OnlineRoles()) {
      if (!IsScripted(*role)) SendNearTeams(*role);
    }
  }

  void Join(Role& role, Team& team) {
    if (Of(role)) return role.Hint("你已经有队伍了");
    for (auto& [id, each] : server_.State<Teams>().by_id) {
      if (&each == &team) role.State<Membership>().team_id = id;
    }
    team.members.push_back(role.id);
    role.State<Membership>().invited_by.clear();
    SendInfo(role);
    role.Hint("你已加入队伍");
    for (const uint32_t id : team.members) {
      Role* member = server_.FindRole(id);
      if (!member || member == &role) continue;
      member->Send(SCAddTeammate{.member_info = InfoOf(role)});
      member->Hint(role.name + "加入了队伍");
    }
  }

  // The team goes when its last member does; a leader who leaves hands over to the next.
  void Leave(Role& role) {
    Team* team = Of(role);
    if (!team) return role.Hint("你还没有队伍");
    const uint32_t team_id = role.State<Membership>().team_id;
    std::erase(team->members, role.id);
    role.State<Membership>().team_id = 0;
    role.Send(SCRemoveTeammate{.role_id = role.id});
    if (team->members.empty()) {
      server_.State<Teams>().by_id.erase(team_id);
      return TellNearTeams();
    }
    const bool new_leader = team->leader == role.id;
    if (new_leader) team->leader = team->members.front();
    for (const uint32_t id : team->members) {
      if (Role* member = server_.FindRole(id)) {
        member->Send(SCRemoveTeammate{.role_id = role.id});
        if (new_leader) member->Send(SCSetTeamLeader{.leader_id = team->leader});
      }
    }
    if (new_leader) TellNearTeams();
  }

  void Dismiss(Team& team) {
    const std::vector<uint32_t> members = team.members;
    for (const uint32_t id : members) {
      if (Role* member = server_.FindRole(id)) Leave(*member);
    }
  }

  bool Leads(Role& role) {
    const Team* team = Of(role);
    if (team && team->leader == role.id) return true;
    role.Hint(team ? "只有队长才能这样做" : "你还没有队伍");
    return false;
  }

  void Invite(Role& leader, Role& invited) {
    if (!Of(leader)) Create(leader), SendInfo(leader);
    if (!Leads(leader)) return;
    if (Of(invited)) return leader.Hint("对方已经有队伍了");
    if (!IsOnline(invited)) return TellOffline(leader);
    leader.Hint("已向" + invited.name + "发出组队邀请");
    if (IsScripted(invited)) return Join(invited, *Of(leader));
    auto& waiting = invited.State<Membership>().invited_by;
    if (std::ranges::find(waiting, leader.id) == waiting.end()) waiting.push_back(leader.id);
    invited.Send(SCOneTeamInvite{.invite_info = InfoOf(leader)});
  }

  void Apply(Role& applicant, Role& member) {
    Team* team = Of(member);
    if (!team) return applicant.Hint("对方没有队伍");
    if (Of(applicant)) return applicant.Hint("你已经有队伍了");
    Role* leader = server_.FindRole(team->leader);
    if (!leader || !IsOnline(*leader)) return TellOffline(applicant);
    if (IsScripted(*leader)) return Join(applicant, *team);
    leader->Send(SCOneTeamApply{.apply_info = InfoOf(applicant)});
  }

 private:
  GameServer& server_;
};

}  // namespace

void InstallTeam(GameServer& server) {
  const auto rules = std::make_shared<TeamRules>(server);
  const auto named = [&server](Role& role, const std::string& name) -> Role* {
    Role* other = server.FindRole(name);
    if (!other || other == &role) role.Hint("找不到该玩家");
    return other == &role ? nullptr : other;
  };
  server.OnRoleEntered([rules](Role& role) {
    if (rules->Of(role)) rules->SendInfo(role);
    rules->SendNearTeams(role);
  });
  server.On<CSCreateTeamReq>([rules](Role& role, const CSCreateTeamReq&) {
    if (rules->Of(role)) return role.Hint("你已经有队伍了");
    rules->Create(role);
    rules->SendInfo(role);
    role.Hint("队伍创建成功");
  });
  server.On<CSQuitTeamReq>([rules](Role& role, const CSQuitTeamReq&) { rules->Leave(role); });
  server.On<CSDismissTeam>([rules](Role& role, const CSDismissTeam&) {
    if (rules->Leads(role)) rules->Dismiss(*rules->Of(role));
  });
  server.On<CSInviteJoinTeam>([rules, named](Role& role, const CSInviteJoinTeam& request) {
    if (Role* other = named(role, request.role_name)) rules->Invite(role, *other);
  });
  server.On<CSApplyJoinTeam>([rules, named](Role& role, const CSApplyJoinTeam& request) {
    if (Role* other = named(role, request.role_name)) rules->Apply(role, *other);
  });
  server.On<CSRemoveTeammate>([rules, &server](Role& role, const CSRemoveTeammate& request) {
    if (!rules->Leads(role)) return;
    Role* member = server.FindRole(request.role_id);
    const auto& members = rules->Of(role)->members;
    if (!member || member == &role || std::ranges::find(members, member->id) == members.end()) {
      return role.Hint("对方不在队伍中");
    }
    rules->Leave(*member);
  });
  server.On<CSSetTeamLeader>([rules, &server](Role& role, const CSSetTeamLeader& request) {
    if (!rules->Leads(role)) return;
    Team& team = *rules->Of(role);
    if (std::ranges::find(team.members, request.role_id) == team.members.end()) return role.Hint("对方不在队伍中");
    team.leader = request.role_id;
    for (const uint32_t id : team.members) {
      if (Role* member = server.FindRole(id)) member->Send(SCSetTeamLeader{.leader_id = team.leader});
    }
    rules->TellNearTeams();
  });
  server.On<CSJoinTeamApplyReply>([rules, &server](Role& role, const CSJoinTeamApplyReply& reply) {
    if (!rules->Leads(role)) return;
    Role* applicant = server.FindRole(reply.role_id);
    if (!applicant) return Log("[sandbox] {} answers an application of no one", role.name);
    if (reply.result != 1) return applicant->Hint(role.name + "拒绝了你的入队申请");
    rules->Join(*applicant, *rules->Of(role));
  });
  server.On<CSJoinTeamInviteReply>([rules, &server](Role& role, const CSJoinTeamInviteReply& reply) {
    Role* inviter = server.FindRole(reply.role_name);
    auto& waiting = role.State<Membership>().invited_by;
    if (!inviter || std::ranges::find(waiting, inviter->id) == waiting.end()) {
      return Log("[sandbox] {} answers an invitation that no one made", role.name);
    }
    std::erase(waiting, inviter->id);
    Team* team = rules->Of(*inviter);
    if (reply.result != 1) return inviter->Hint(role.name + "拒绝了你的组队邀请");
    if (!team) return role.Hint("队伍已解散");
    rules->Join(role, *team);
  });
  server.On<CSGetNearTeamReq>([rules](Role& role, const CSGetNearTeamReq&) { rules->SendNearTeams(role); });
  server.On<CSGetTeamInfo>([rules](Role& role, const CSGetTeamInfo&) { rules->SendInfo(role); });
  server.On<CSSetTeamPickupMode>([rules, &server](Role& role, const CSSetTeamPickupMode& request) {
    if (!rules->Leads(role)) return;
    for (const uint32_t id : rules->Of(role)->members) {
      if (Role* member = server.FindRole(id)) member->Send(SCSetPickUpMode{.mode = request.mode});
    }
  });

  SetChannelMembers(server, CHANNEL_TYPE::TEAM, [rules](Role& speaker) {
    const Team* team = rules->Of(speaker);
    return team ? team->members : std::vector<uint32_t>{};
  });
  AddBotAction(server, "invite", [rules](Role& bot, Role& player, const GmArgs&) { rules->Invite(bot, player); });
  AddBotAction(server, "apply", [rules](Role& bot, Role& player, const GmArgs&) { rules->Apply(bot, player); });
  AddBotAction(server, "sayteam TEXT", [rules, &server](Role& bot, Role& player, const GmArgs& args) {
    const Team* team = rules->Of(bot);
    if (!team) return player.Hint(bot.name + "没有队伍");
    for (Role* member : ChannelListeners(server, bot, CHANNEL_TYPE::TEAM)) {
      SayOn(bot, CHANNEL_TYPE::TEAM, args.Rest(0), *member);
    }
  });
}

}  // namespace tavo::sandbox
