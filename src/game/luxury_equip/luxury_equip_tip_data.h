// What is said of the luxury suits.
#pragma once

#include <string>

namespace tavo {

class LuxuryEquipTipData {
 public:
  // The markup of a suit's level, or of its first for level 0. Empty for a suit without rows.
  static std::string GetText(int suit_type, int level);
};

}  // namespace tavo
