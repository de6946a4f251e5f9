// The controller of the team.
#pragma once

#include <cstdint>
#include <string>

namespace tavo {

class TeamCtrl {
 public:
  // TODO(game/team): drop the role from the member list.
  static void OnRemoveTeammate(uint32_t /*role_id*/) {}
  // TODO(game/team): send these four requests.
  static void SendInviteJoinTeam(const std::string& /*name*/) {}
  static void SendApplyJoinTeam(const std::string& /*name*/) {}
  static void SendRemoveTeammate(uint32_t /*role_id*/) {}
  static void SendSetTeamLeader(uint32_t /*role_id*/) {}
  // TODO(game/team): ask the server for a team of which the role is the leader.
  static void SendCreateTeamReq() {}
};

}  // namespace tavo
