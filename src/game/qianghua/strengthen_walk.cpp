/*
 * Chooses the slots pass by pass, from the lowest starting level up to the top; the level given to
 * `pay` is the pass's own.
 */
#include "game/qianghua/strengthen_walk.h"

#include <algorithm>

namespace tavo {

StrengthenWalk::StrengthenWalk(const std::array<std::optional<int>, kSlots>& levels, int top) : top_(top) {
  for (int slot = 0; slot < kSlots; ++slot) start_[slot] = levels[slot].value_or(top);
  pass_ = *std::ranges::min_element(start_);
}

std::optional<int> StrengthenWalk::Next(const std::function<bool(int slot, int level)>& pay) {
  while (!ended_ && pass_ < top_) {
    for (; position_ < kSlots; ++position_) {
      const int slot = position_;
      // With starts of 3 for slot 0 and 5 for the rest, passes 3 and 4 raise slot 0 alone and pass
      // 5 raises all ten.
      if (start_[slot] > pass_) continue;
      if (!pay(slot, pass_)) {
        ended_ = true;
        return std::nullopt;
      }
      // Moved on before returning, so that the next call continues with the following slot.
      ++position_;
      return slot;
    }
    position_ = 0;
    ++pass_;
  }
  ended_ = true;
  return std::nullopt;
}

}  // namespace tavo
