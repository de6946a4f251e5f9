// System 224, from command 101: the team dungeons. A team is named by its dungeon kind (2 the ten-floor team dungeon,
// 4 the guild's forbidden area), dungeon id, floor and team id. Leaving a floor and asking for the entries used are
// 212/2 and 212/3.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// One team of a lobby list.
struct FubenTeamRecord {
  int team_id = 0;
  int fuben_layer = 0;
  int max_men_count = 0;
  int state = 0;
  std::string leader_name;
  int menber_count = 0;
  void Fields(auto& wire) {
    wire(U32(team_id), U8(fuben_layer), U8(max_men_count), U8(state), leader_name, U8(menber_count));
  }
};

// One member of a team.
struct FubenMenberRecord {
  int id = 0;
  std::string name;
  int is_leader = 0;
  int is_ready = 0;
  void Fields(auto& wire) { wire(U32(id), name, U8(is_leader), U8(is_ready)); }
};

// --- Requests

// 1: a team list window opened; 2: it closed.
struct CSOpenFubenMutilView : Protocol<CSOpenFubenMutilView, 224, 101> {
  int is_open = 0;
  void Fields(auto& wire) { wire(U8(is_open)); }
};

// msg_id 2 invites the guild, 1 the whole server.
struct CSInvateFuben : Protocol<CSInvateFuben, 224, 102> {
  int fuben_type = 0;
  int msg_id = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U8(msg_id)); }
};

// The teams of a dungeon kind. (The social team's request for its own team is another message.)
struct CSGetFubenTeamInfo : Protocol<CSGetFubenTeamInfo, 224, 103> {
  int fuben_type = 0;
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id)); }
};

struct CSCreateTeam : Protocol<CSCreateTeam, 224, 104> {
  int fuben_type = 0;
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id)); }
};

struct CSGetTeamDetailInfo : Protocol<CSGetTeamDetailInfo, 224, 105> {
  int fuben_type = 0;
  int fuben_id = 0;
  int team_id = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id), U32(team_id)); }
};

struct CSJoinTeamRequest : Protocol<CSJoinTeamRequest, 224, 106> {
  int fuben_type = 0;
  int fuben_id = 0;
  int team_id = 0;
  int fuben_layer = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id), U32(team_id), U8(fuben_layer)); }
};

struct CSExitTeamRequest : Protocol<CSExitTeamRequest, 224, 107> {
  int team_id = 0;
  int fuben_type = 0;
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U32(team_id), U8(fuben_type), U32(fuben_id)); }
};

// The leader removes a member.
struct CSOutMenberRequest : Protocol<CSOutMenberRequest, 224, 108> {
  int menber_id = 0;
  int fuben_type = 0;
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U32(menber_id), U8(fuben_type), U32(fuben_id)); }
};

struct CSDissolveTeam : Protocol<CSDissolveTeam, 224, 109> {
  int team_id = 0;
  int fuben_type = 0;
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U32(team_id), U8(fuben_type), U32(fuben_id)); }
};

// The leader starts the team, or a member says it is ready.
struct CSPreEnterFuben : Protocol<CSPreEnterFuben, 224, 110> {
  int fuben_type = 0;
  int fuben_id = 0;
  int team_id = 0;
  int fuben_layer = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id), U32(team_id), U8(fuben_layer)); }
};

// The leader takes the ready team in.
struct CSEnterFuben : Protocol<CSEnterFuben, 224, 111> {
  int fuben_type = 0;
  int fuben_layer = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U8(fuben_layer)); }
};

// Claims floor `current_layer` and moves on to `next_layer` (0: none).
struct CSGetFubenAward : Protocol<CSGetFubenAward, 224, 112> {
  int fuben_type = 0;
  int current_layer = 0;
  int next_layer = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U8(current_layer), U8(next_layer)); }
};

// --- Notifications

// The entries of a kind already used today.
struct SCEnterFubenTimes : Protocol<SCEnterFubenTimes, 224, 101> {
  int fuben_type = 0;
  int enter_times = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U8(enter_times)); }
};

// Every team of a kind.
struct SCFubenMutilTeamInfo : Protocol<SCFubenMutilTeamInfo, 224, 102> {
  int fuben_type = 0;
  std::vector<FubenTeamRecord> team_info;
  void Fields(auto& wire) { wire(U8(fuben_type), Counted<uint16_t>(team_info)); }
};

struct SCTeamDetailInfo : Protocol<SCTeamDetailInfo, 224, 103> {
  int fuben_type = 0;
  int fuben_id = 0;
  int fuben_layer = 0;
  int team_id = 0;
  std::vector<FubenMenberRecord> menber_info_list;
  void Fields(auto& wire) {
    wire(U8(fuben_type), U32(fuben_id), U8(fuben_layer), U32(team_id), Counted<uint8_t>(menber_info_list));
  }
};

// A member left a team in the lobby.
struct SCMenberDecrease : Protocol<SCMenberDecrease, 224, 104> {
  int fuben_type = 0;
  int fuben_id = 0;
  int fuben_layer = 0;
  int menber_id = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id), U8(fuben_layer), U32(menber_id)); }
};

// A member left a team inside its dungeon.
struct SCMenberDecInFuben : Protocol<SCMenberDecInFuben, 224, 105> {
  int fuben_type = 0;
  int fuben_id = 0;
  int fuben_layer = 0;
  int menber_id = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id), U8(fuben_layer), U32(menber_id)); }
};

struct SCTeamDissolve : Protocol<SCTeamDissolve, 224, 106> {
  int fuben_type = 0;
  int fuben_id = 0;
  int fuben_layer = 0;
  int team_id = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id), U8(fuben_layer), U32(team_id)); }
};

struct SCMenberIncrease : Protocol<SCMenberIncrease, 224, 107> {
  int fuben_type = 0;
  int fuben_id = 0;
  int fuben_layer = 0;
  int team_id = 0;
  FubenMenberRecord info;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id), U8(fuben_layer), U32(team_id), info); }
};

struct SCTeamLeaderChanged : Protocol<SCTeamLeaderChanged, 224, 108> {
  int fuben_type = 0;
  int fuben_id = 0;
  int fuben_layer = 0;
  int team_id = 0;
  int menber_id = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U32(fuben_id), U8(fuben_layer), U32(team_id), U32(menber_id)); }
};

// Team dungeon: 1 forming, 2 entered. Forbidden area: 0 open, other values fighting.
struct SCTeamStateChanged : Protocol<SCTeamStateChanged, 224, 109> {
  int state = 0;
  int fuben_type = 0;
  int fuben_layer = 0;
  int team_id = 0;
  void Fields(auto& wire) { wire(U8(state), U8(fuben_type), U8(fuben_layer), U32(team_id)); }
};

struct SCTeamCreated : Protocol<SCTeamCreated, 224, 110> {
  int fuben_type = 0;
  int fuben_id = 0;
  int fuben_layer = 0;
  int team_id = 0;
  int menber_count = 0;
  int max_men_count = 0;
  std::string leader_name;
  void Fields(auto& wire) {
    wire(U8(fuben_type), U32(fuben_id), U8(fuben_layer), U32(team_id), U8(menber_count), U8(max_men_count),
         leader_name);
  }
};

// One member's ready flag, after the leader started the team.
struct SCPreEnterFuben : Protocol<SCPreEnterFuben, 224, 111> {
  int fuben_type = 0;
  int fuben_id = 0;
  int fuben_layer = 0;
  int team_id = 0;
  int menber_id = 0;
  int is_ready = 0;
  void Fields(auto& wire) {
    wire(U8(fuben_type), U32(fuben_id), U8(fuben_layer), U32(team_id), U32(menber_id), U8(is_ready));
  }
};

// The kills on the current floor.
struct SCMonsterKilledCount : Protocol<SCMonsterKilledCount, 224, 112> {
  int killed_count = 0;
  void Fields(auto& wire) { wire(U16(killed_count)); }
};

// 0: a turn of the first floor failed.
struct SCFirstFloorResult : Protocol<SCFirstFloorResult, 224, 113> {
  int result = 0;
  void Fields(auto& wire) { wire(U8(result)); }
};

}  // namespace tavo
