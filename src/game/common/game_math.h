// Small calculations that many features share.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/direction.h"
#include "game/common/common_data_manager.h"

namespace tavo::GameMath {

// The facing of a model in a window.
inline constexpr int MDirDown = DirDown;

struct ResDirection {
  int dir = DirDown;
  bool flip = false;
};

// The frames that show a facing: those to the left are the ones to the right, mirrored.
constexpr ResDirection GetResDirNumAndFlipFlag(int dir) {
  return dir > DirDown && dir <= DirUpLeft ? ResDirection{DirUpLeft + 1 - dir, true} : ResDirection{dir, false};
}

// An amount of money in its short form.
inline std::string GetStringShowMoneynum(int64_t amount) { return CommonDataManager::ConverMoney(amount); }
// An amount in its short form with a unit ("2.00万"), rounded down.
inline std::string UnitConversion(int64_t amount) { return CommonDataManager::ConverMoney(amount); }

// The whole number at or above `value`, where a value that only the arithmetic of fractions lifts above a whole number
// counts as that number: 0.07 x 100 is 7, not 8.
inline double CeilTolerant(double value) {
  const double nearest = std::round(value);
  return std::abs(value - nearest) <= 1e-9 * std::max(1.0, std::abs(value)) ? nearest : std::ceil(value);
}

}  // namespace tavo::GameMath
