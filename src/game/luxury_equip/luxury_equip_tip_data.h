// What is said of the luxury suits.
#pragma once

#include <string>

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class LuxuryEquipTipData : public BaseData, public Singleton<LuxuryEquipTipData> {
 public:
  // Adds what it shows to the item tip.
  LuxuryEquipTipData();

  // The markup of a suit's level, or of its first for level 0. Empty for a suit without rows.
  static std::string GetText(int suit_type, int level);
};

}  // namespace tavo
