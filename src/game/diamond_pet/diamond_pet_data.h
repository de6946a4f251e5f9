// The main role's diamond pet.
#pragma once

namespace tavo {

class DiamondPetData {
 public:
  // TODO(game/diamond_pet): whether the legendary pet picks up drops for the player.
  static bool IsLegendPetPickUp() { return false; }
};

}  // namespace tavo
