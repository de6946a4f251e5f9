// Small calculations that many features share.
#pragma once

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

}  // namespace tavo::GameMath
