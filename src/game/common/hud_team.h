// What the team gives the HUD's team tracker and the scenes that count teammates: the members with the leader, a way
// to create a team, and an event when the team changes. The HUD names no team; without one the team is empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "game/common/hub_list.h"

namespace tavo::HudTeam {

struct Member {
  uint32_t role_id = 0;
  std::string name;
  int prof = 0;
  int sex = 0;
};

struct Team {
  std::vector<Member> members;  // in the team's order
  uint32_t leader_id = 0;       // 0 without a team
};

// The size with which the tracker stops offering to invite. The server keeps the real limit.
inline constexpr int MaxMemberCount = 20;

// Fired on the global event bus after every change of the team.
inline constexpr Event<> CHANGE{"hud_team_change"};

// The first answer is the team.
HubList<int, std::optional<Team>()>& Keepers();
Team Now();

// Asks the server for a team led by the main role; false while no one can.
HubList<int, bool()>& Creators();
bool Create();

}  // namespace tavo::HudTeam
