// The player's team: its members, leader first or not, as the server lists them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

struct TeamMember {
  uint32_t role_id = 0;
  std::string name;
  int prof = 0;
  int sex = 0;
};

class TeamData : public BaseData, public Singleton<TeamData> {
 public:
  static constexpr Event<> TEAM_INFO_CHANGE{"team_info_change"};
  static constexpr int MaxMemberCount = 20;

  // TODO(game/team): the server's team messages set the members and the leader; none without a team.
  void SetMemberList(std::vector<TeamMember> members, uint32_t leader_id) {
    members_ = std::move(members);
    leader_id_ = leader_id;
    DispatchEvent(TEAM_INFO_CHANGE);
  }
  const std::vector<TeamMember>& GetMemberList() const { return members_; }
  uint32_t GetLeaderId() const { return leader_id_; }
  int GetMemberCount() const { return static_cast<int>(members_.size()); }
  bool HasTeam() const { return GetMemberCount() > 0; }

 private:
  std::vector<TeamMember> members_;
  uint32_t leader_id_ = 0;
};

}  // namespace tavo
