// The player's team.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class TeamData : public BaseData, public Singleton<TeamData> {
 public:
  static constexpr Event<> TEAM_INFO_CHANGE{"team_info_change"};

  // TODO(game/team): the members, which the server's messages set. None without a team.
  int GetMemberCount() const { return 0; }
  bool HasTeam() const { return GetMemberCount() > 0; }
};

}  // namespace tavo
