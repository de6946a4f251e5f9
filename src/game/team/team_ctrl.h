// The controller of the team.
#pragma once

#include <cstdint>

namespace tavo {

class TeamCtrl {
 public:
  // TODO(game/team): drop the role from the member list.
  static void OnRemoveTeammate(uint32_t /*role_id*/) {}
};

}  // namespace tavo
