// What the tracker's panels of the cross-server battles, the arena's and the ice-and-fire battlefield's, ask of the
// expedition: the standings of the battle and the time that it has left. The expedition answers and fires
// STANDINGS_CHANGE when new standings come, so the HUD names no feature.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/event.h"
#include "game/common/hub_list.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"

namespace tavo::HudBattles {

enum class Battle { Arena = 1, IceAndFire = 2 };

struct Standings {
  std::vector<CrossRankEntry> roles;
  std::map<int, CrossCampEntry> camps;  // by camp id
  double seconds_left = 0;
};

// By place (the cross-server expedition 10); the first that answers wins, and a battle with no standings yet has none.
using Standing = std::optional<Standings>(Battle battle);
HubList<int, Standing>& Answers();
std::optional<Standings> Of(Battle battle);

inline constexpr Event<> STANDINGS_CHANGE{"hud_standings_change"};

}  // namespace tavo::HudBattles
