/*
 * Returns the first standings that an entry gives, in key order, else nothing.
 */
#include "game/common/hud_battles.h"

namespace tavo::HudBattles {

HubList<int, Standing>& Answers() {
  static HubList<int, Standing> list;
  return list;
}

std::optional<Standings> Of(Battle battle) { return Answers().FirstAnswer(battle); }

}  // namespace tavo::HudBattles
