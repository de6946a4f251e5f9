// The main role's diamond pet, and the diamonds that it finds.
#pragma once

#include <cstdint>
#include <optional>

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class DiamondPetData : public BaseData, public Singleton<DiamondPetData> {
 public:
  // The rise of today's total, not told for the first total after login.
  static constexpr Event<int64_t> OBTAIN_DIAMOND{"obtain_diamond"};

  // TODO(game/diamond_pet): whether the legendary pet picks up drops for the player.
  static bool IsLegendPetPickUp() { return false; }

  // TODO(game/diamond_pet): the pet's message of today's diamonds calls this.
  void SetTodayDiamonds(int64_t total) {
    const std::optional<int64_t> before = std::exchange(today_diamonds_, total);
    if (before && total > *before) DispatchEvent(OBTAIN_DIAMOND, total - *before);
  }

 private:
  std::optional<int64_t> today_diamonds_;
};

}  // namespace tavo
