// What dungeons, activities and the scenes of other features tell the HUD's dungeon bar, the exit and start buttons
// that such scenes show: whether a scene without a dungeon id shows it, where it stands, what its exit asks and does,
// and the team dungeon that its start button starts. The HUD draws the bar and names none of them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/geometry.h"
#include "game/common/hub_list.h"

namespace tavo::DungeonBar {

// Whether a scene shows the bar although the role is in no dungeon there, by place (the activities 10, cross-server
// play 20); one that answers true is enough.
using Shown = bool(int scene_id);
HubList<int, Shown>& Scenes();
bool ShownIn(int scene_id);

// Where the bar stands in a scene, by place (the trial 10, cross-server play 20, the dungeons 30, the activities 40,
// the guild 50); the first that answers wins, and the HUD keeps it at its home where none does. A feature may take
// one of the HUD's stands that `Room` offers.
struct Room {
  Vec2 middle;  // halfway down, right of the tracker
  Vec2 aside;   // low on the left, clear of the tracker while it is expanded
};
using Stand = std::optional<Vec2>(int scene_id, int fuben_id, const Room& room);
HubList<int, Stand>& Stands();
std::optional<Vec2> StandIn(int scene_id, int fuben_id, const Room& room);

// Where a feature leaves in a way of its own (cross-server play 10, the activities 20): the question that the exit
// asks, empty for the bar's usual one, and what its OK does. The first that answers wins; where none does, OK leaves
// the dungeon with LEAVE_DUNGEON.
struct Leave {
  std::string question;
  std::function<void()> leave;
};
using Exit = std::optional<Leave>(int scene_id);
HubList<int, Exit>& Exits();
std::optional<Leave> ExitFrom(int scene_id);

// The team dungeon whose start button the bar shows (the dungeons 0): whether it has started and whether the role
// leads its team. A tap that starts it fires START_TEAM_DUNGEON.
struct TeamStart {
  bool started = false;
  bool leader = false;
};
using Start = std::optional<TeamStart>();
HubList<int, Start>& Starts();
std::optional<TeamStart> TeamStartNow();

// The player leaves the dungeon of that id, or starts the team dungeon.
inline constexpr Event<int> LEAVE_DUNGEON{"dungeon_bar_leave"};

// The exit's question is open from the tap on the exit until it is answered or closed. A countdown of a feature's
// that would take the player on (the tower's next floor) holds meanwhile: the player who has asked to leave decides.
// The answer comes with LEAVE_ANSWERED, true when the player left.
void SetAskingToLeave(bool asking, bool left = false);
bool AskingToLeave();
inline constexpr Event<bool> LEAVE_ANSWERED{"dungeon_bar_leave_answered"};
inline constexpr Event<> START_TEAM_DUNGEON{"dungeon_bar_start"};

}  // namespace tavo::DungeonBar
