// The team dungeons' lobbies: teams of the ten-floor team dungeon and of the guild's forbidden area, their members and
// ready flags, entering the team dungeon with at least two ready members and going from floor to floor. Every
// played role hears of every change, as a lobby window would. Scripted players found, join, get ready, start and
// dissolve teams by GM line; the tower-defence dungeon starts its waves on request.
#include <algorithm>

#include "base/log.h"
#include "config/fuben_cfg.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_224_fuben_mutil.h"
#include "sandbox/dungeon_stay.h"
#include "sandbox/scripted.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr int kTeamKind = 2, kHhjdKind = 4;
constexpr int kTeamSize = 5;
constexpr int kLeastReady = 2;
constexpr int kForming = 1, kEntered = 2;

struct Member {
  uint32_t role_id = 0;
  int is_ready = 0;
};

struct Team {
  int team_id = 0;
  int kind = kTeamKind;
  int fuben_id = 0;
  int layer = 1;
  int state = kForming;
  std::vector<Member> members;  // the leader first
};

struct Lobby {
  std::vector<Team> teams;
  int next_id = 1;
};

// The entries of the team dungeon that a role has used today, and the floor it is on.
struct TeamDungeonRun {
  int used = 0;
  int floor = 0;
};

const TeamFubenRow& Row(GameServer& server, int kind) {
  const TeamFubenTable& table = server.Tables().Keep(ZuDuiFuBenCfg);
  return kind == kHhjdKind ? table.hhjd : table.team;
}

int SizeOf(GameServer& server, int kind) {
  return kind == kHhjdKind ? std::max(Row(server, kind).MaxPlayer, 1) : kTeamSize;
}

Lobby& LobbyOf(GameServer& server) { return server.State<Lobby>(); }

Team* FindTeam(GameServer& server, int team_id) {
  auto& teams = LobbyOf(server).teams;
  const auto it = std::ranges::find(teams, team_id, &Team::team_id);
  return it != teams.end() ? &*it : nullptr;
}

// The team of that kind that the role leads or belongs to.
Team* TeamOf(GameServer& server, const Role& role, int kind) {
  for (Team& team : LobbyOf(server).teams) {
    if (team.kind == kind && std::ranges::find(team.members, role.id, &Member::role_id) != team.members.end()) {
      return &team;
    }
  }
  return nullptr;
}

std::string NameOf(GameServer& server, uint32_t role_id) {
  const Role* role = server.FindRole(role_id);
  return role ? role->name : std::string();
}

FubenMenberRecord Record(GameServer& server, const Team& team, const Member& member) {
  return {.id = static_cast<int>(member.role_id),
          .name = NameOf(server, member.role_id),
          .is_leader = member.role_id == team.members.front().role_id ? 1 : 0,
          .is_ready = member.is_ready};
}

FubenTeamRecord Summary(GameServer& server, const Team& team) {
  return {.team_id = team.team_id,
          .fuben_layer = team.layer,
          .max_men_count = SizeOf(server, team.kind),
          .state = team.state,
          .leader_name = NameOf(server, team.members.front().role_id),
          .menber_count = static_cast<int>(team.members.size())};
}

SCTeamDetailInfo Details(GameServer& server, const Team& team) {
  SCTeamDetailInfo info{
      .fuben_type = team.kind, .fuben_id = team.fuben_id, .fuben_layer = team.layer, .team_id = team.team_id};
  for (const Member& member : team.members) info.menber_info_list.push_back(Record(server, team, member));
  return info;
}

void SendTimes(Role& role) {
  role.Send(SCEnterFubenTimes{.fuben_type = kTeamKind, .enter_times = role.State<TeamDungeonRun>().used});
}

void Dissolve(GameServer& server, int team_id) {
  Team* team = FindTeam(server, team_id);
  if (!team) return;
  const SCTeamDissolve gone{
      .fuben_type = team->kind, .fuben_id = team->fuben_id, .fuben_layer = team->layer, .team_id = team_id};
  std::erase_if(LobbyOf(server).teams, [team_id](const Team& t) { return t.team_id == team_id; });
  server.Broadcast(gone);
}

void Create(GameServer& server, Role& role, int kind) {
  if (kind != kTeamKind && kind != kHhjdKind) return Log("[sandbox] no team dungeon of kind {}", kind);
  if (TeamOf(server, role, kind)) return role.Hint("你已经在队伍中");
  Lobby& lobby = LobbyOf(server);
  Team& team = lobby.teams.emplace_back(Team{.team_id = lobby.next_id++,
                                             .kind = kind,
                                             .fuben_id = Row(server, kind).fubenId,
                                             .state = kind == kHhjdKind ? 0 : kForming,
                                             .members = {{.role_id = role.id}}});
  server.Broadcast(SCTeamCreated{.fuben_type = kind,
                                 .fuben_id = team.fuben_id,
                                 .fuben_layer = team.layer,
                                 .team_id = team.team_id,
                                 .menber_count = 1,
                                 .max_men_count = SizeOf(server, kind),
                                 .leader_name = role.name});
  role.Send(Details(server, team));
}

void Join(GameServer& server, Role& role, int team_id) {
  Team* team = FindTeam(server, team_id);
  if (!team) return role.Hint("队伍已解散");
  if (TeamOf(server, role, team->kind)) return role.Hint("你已经在队伍中");
  const bool open = team->kind == kHhjdKind ? team->state == 0 : team->state == kForming;
  if (!open) return role.Hint("队伍已进入副本");
  if (std::ssize(team->members) >= SizeOf(server, team->kind)) return role.Hint("队伍人数已满");
  const Member& member = team->members.emplace_back(Member{.role_id = role.id});
  server.Broadcast(SCMenberIncrease{.fuben_type = team->kind,
                                    .fuben_id = team->fuben_id,
                                    .fuben_layer = team->layer,
                                    .team_id = team->team_id,
                                    .info = Record(server, *team, member)});
  role.Send(Details(server, *team));
}

// A leader who leaves dissolves the team.
void Leave(GameServer& server, Role& role, int team_id, uint32_t member_id) {
  Team* team = FindTeam(server, team_id);
  if (!team) return;
  if (team->members.front().role_id == member_id) return Dissolve(server, team_id);
  const auto it = std::ranges::find(team->members, member_id, &Member::role_id);
  if (it == team->members.end()) return role.Hint("该玩家不在队伍中");
  team->members.erase(it);
  server.Broadcast(SCMenberDecrease{.fuben_type = team->kind,
                                    .fuben_id = team->fuben_id,
                                    .fuben_layer = team->layer,
                                    .menber_id = static_cast<int>(member_id)});
}

void SendToMembers(GameServer& server, const Team& team, const auto& message) {
  for (const Member& member : team.members) {
    if (Role* role = server.FindRole(member.role_id)) role->Send(message);
  }
}

// The leader starts the team, or a member says it is ready; both are ready flags that every member hears.
void PreEnter(GameServer& server, Role& role, int team_id) {
  Team* team = FindTeam(server, team_id);
  if (!team) return role.Hint("队伍已解散");
  const auto me = std::ranges::find(team->members, role.id, &Member::role_id);
  if (me == team->members.end()) return role.Hint("你不在该队伍中");
  const bool leads = me == team->members.begin();
  if (leads && team->members.size() < static_cast<size_t>(kLeastReady)) return role.Hint("队伍人数不足");
  me->is_ready = 1;
  // The leader's start shows every member the list; each ready flag is sent to all.
  const std::vector<Member> flags = leads ? team->members : std::vector<Member>{*me};
  for (const Member& member : flags) {
    SendToMembers(server, *team,
                  SCPreEnterFuben{.fuben_type = team->kind,
                                  .fuben_id = team->fuben_id,
                                  .fuben_layer = team->layer,
                                  .team_id = team->team_id,
                                  .menber_id = static_cast<int>(member.role_id),
                                  .is_ready = member.is_ready});
  }
}

void EnterFloor(GameServer& server, Role& role, int floor) {
  const TeamFubenRow& row = Row(server, kTeamKind);
  if (floor < 1 || floor > std::ssize(row.sceneInfo)) return LeaveDungeon(server, role);
  const TeamFloor& at = row.sceneInfo[floor - 1];
  role.State<TeamDungeonRun>().floor = floor;
  if (!EnterDungeon(server, role, {.scene_id = at.sceneId, .fb_id = row.fubenId}, at.name, at.totalTime)) {
    Log("[sandbox] the team dungeon's floor {} has no map", floor);
  }
}

void Enter(GameServer& server, Role& role, int kind) {
  Team* team = TeamOf(server, role, kind);
  if (!team || team->members.front().role_id != role.id) return role.Hint("只有队长才能进入副本");
  const auto ready = std::ranges::count(team->members, 1, &Member::is_ready);
  if (ready < kLeastReady) return role.Hint("准备就绪的队员不足");
  team->state = kEntered;
  SendToMembers(server, *team,
                SCTeamStateChanged{
                    .state = kEntered, .fuben_type = team->kind, .fuben_layer = team->layer, .team_id = team->team_id});
  for (const Member& member : team->members) {
    Role* entering = server.FindRole(member.role_id);
    if (!entering || !member.is_ready || IsScripted(*entering)) continue;
    ++entering->State<TeamDungeonRun>().used;
    SendTimes(*entering);
    EnterFloor(server, *entering, 1);
  }
}

}  // namespace

void InstallTeamDungeons(GameServer& server) {
  server.On<CSOpenFubenMutilView>([](Role&, const CSOpenFubenMutilView&) {});
  server.On<CSInvateFuben>([](Role& role, const CSInvateFuben& m) {
    role.Hint(m.msg_id == 2 ? "已向帮会成员发出邀请" : "已向全服发出招募");
  });
  server.On<CSGetFubenEnterTimes>([](Role& role, const CSGetFubenEnterTimes& m) {
    if (m.fuben_type == kTeamKind) SendTimes(role);
  });
  server.On<CSGetFubenTeamInfo>([&server](Role& role, const CSGetFubenTeamInfo& m) {
    SCFubenMutilTeamInfo info{.fuben_type = m.fuben_type};
    for (const Team& team : LobbyOf(server).teams) {
      if (team.kind == m.fuben_type) info.team_info.push_back(Summary(server, team));
    }
    role.Send(info);
  });
  server.On<CSCreateTeam>([&server](Role& role, const CSCreateTeam& m) { Create(server, role, m.fuben_type); });
  server.On<CSGetTeamDetailInfo>([&server](Role& role, const CSGetTeamDetailInfo& m) {
    if (const Team* team = FindTeam(server, m.team_id)) role.Send(Details(server, *team));
  });
  server.On<CSJoinTeamRequest>([&server](Role& role, const CSJoinTeamRequest& m) { Join(server, role, m.team_id); });
  server.On<CSExitTeamRequest>(
      [&server](Role& role, const CSExitTeamRequest& m) { Leave(server, role, m.team_id, role.id); });
  server.On<CSOutMenberRequest>([&server](Role& role, const CSOutMenberRequest& m) {
    Team* team = TeamOf(server, role, m.fuben_type);
    if (!team || team->members.front().role_id != role.id) return role.Hint("只有队长才能踢出队员");
    if (static_cast<uint32_t>(m.menber_id) == role.id) return;
    Leave(server, role, team->team_id, static_cast<uint32_t>(m.menber_id));
  });
  server.On<CSDissolveTeam>([&server](Role& role, const CSDissolveTeam& m) {
    const Team* team = FindTeam(server, m.team_id);
    if (!team || team->members.front().role_id != role.id) return role.Hint("只有队长才能解散队伍");
    Dissolve(server, m.team_id);
  });
  server.On<CSPreEnterFuben>([&server](Role& role, const CSPreEnterFuben& m) { PreEnter(server, role, m.team_id); });
  server.On<CSEnterFuben>([&server](Role& role, const CSEnterFuben& m) { Enter(server, role, m.fuben_type); });
  // The leader claims a floor: the team goes on to the next, or out after the last.
  server.On<CSGetFubenAward>([&server](Role& role, const CSGetFubenAward& m) {
    if (m.next_layer <= 0) return LeaveDungeon(server, role);
    EnterFloor(server, role, m.next_layer);
  });
  server.On<CSExitFubenReq>([&server](Role& role, const CSExitFubenReq&) { LeaveDungeon(server, role); });
  server.Gm("fbkill N", [](Role& role, const GmArgs& args) {
    role.Send(SCMonsterKilledCount{.killed_count = static_cast<int>(args.Int(0))});
  });
  server.Gm("fbturnfail", [](Role& role, const GmArgs&) { role.Send(SCFirstFloorResult{.result = 0}); });
  // A new day gives the entries back.
  server.Gm("fbreset", [](Role& role, const GmArgs&) {
    role.State<TeamDungeonRun>().used = 0;
    SendTimes(role);
  });

  // The scripted players' part: "@bot NAME fbcreate [KIND]" founds a team, "fbjoin" joins the player's team or the
  // one that the named player leads,
  // "fbready" gets ready, "fbstart" starts the bot's own team, "fbleave" leaves and "fbdissolve" dissolves it.
  AddBotAction(server, "fbcreate [KIND]", [&server](Role& bot, Role&, const GmArgs& args) {
    Create(server, bot, static_cast<int>(args.Int(0, kTeamKind)));
  });
  AddBotAction(server, "fbjoin [KIND] [LEADER]", [&server](Role& bot, Role& player, const GmArgs& args) {
    Role* leader = args.Text(1).empty() ? &player : server.FindRole(args.Text(1));
    const Team* team = leader ? TeamOf(server, *leader, static_cast<int>(args.Int(0, kTeamKind))) : nullptr;
    if (!team) return player.Hint(leader == &player ? "你还没有队伍" : "对方没有队伍");
    Join(server, bot, team->team_id);
  });
  AddBotAction(server, "fbready [KIND]", [&server](Role& bot, Role&, const GmArgs& args) {
    if (const Team* team = TeamOf(server, bot, static_cast<int>(args.Int(0, kTeamKind)))) {
      PreEnter(server, bot, team->team_id);
    }
  });
  AddBotAction(server, "fbstart", [&server](Role& bot, Role&, const GmArgs&) {
    if (const Team* team = TeamOf(server, bot, kTeamKind)) PreEnter(server, bot, team->team_id);
  });
  AddBotAction(server, "fbleave [KIND]", [&server](Role& bot, Role&, const GmArgs& args) {
    if (const Team* team = TeamOf(server, bot, static_cast<int>(args.Int(0, kTeamKind)))) {
      Leave(server, bot, team->team_id, bot.id);
    }
  });
  AddBotAction(server, "fbdissolve [KIND]", [&server](Role& bot, Role&, const GmArgs& args) {
    if (const Team* team = TeamOf(server, bot, static_cast<int>(args.Int(0, kTeamKind)))) {
      Dissolve(server, team->team_id);
    }
  });

  // A played role that goes offline leaves its teams; one that leads them dissolves them.
  server.OnRoleLeft([&server](Role& role) {
    for (const int kind : {kTeamKind, kHhjdKind}) {
      if (const Team* team = TeamOf(server, role, kind)) Leave(server, role, team->team_id, role.id);
    }
  });

  // The tower-defence dungeon: its waves, and so its clock, start on the player's request.
  server.Gm("tafang", [&server](Role& role, const GmArgs&) {
    const TafangTable& table = server.Tables().Keep(TafangFubenCfg);
    if (!EnterDungeon(server, role, {.scene_id = 929, .fb_id = table.fubenId}, "守卫副本", 0)) {
      Log("[sandbox] the tower-defence dungeon has no map");
    }
  });
  server.On<CSTafangStartReq>([&server](Role& role, const CSTafangStartReq&) {
    const int fuben_id = role.State<DungeonStay>().fuben_id;
    if (fuben_id != server.Tables().Keep(TafangFubenCfg).fubenId) return role.Hint("不在守卫副本中");
    role.Send(SCEnterFubenInit{.fuben_id = fuben_id, .fuben_name = "守卫副本", .fuben_left_time = 600});
  });
}

}  // namespace tavo::sandbox
