// The automatic strengthening walk: it lifts the lowest slots first, then raises all of them together, one level a
// pass, in slot order. It sends one request a step and does not wait for the server: each request counts as a level.
#pragma once

#include <array>
#include <functional>
#include <optional>

namespace tavo {

class StrengthenWalk {
 public:
  static constexpr int kSlots = 10;

  // A slot without a level takes `top` and so never takes part.
  StrengthenWalk(const std::array<std::optional<int>, kSlots>& levels, int top);

  // The slot of the next request, after `pay(slot, level)` has accepted the cost of raising it from `level`; none
  // once the walk has ended, which a refused cost does for good.
  std::optional<int> Next(const std::function<bool(int slot, int level)>& pay);
  bool Ended() const { return ended_; }

 private:
  std::array<int, kSlots> start_{};
  int top_ = 0;
  int pass_ = 0;      // the level L of the pass under way
  int position_ = 0;  // the next slot of the pass
  bool ended_ = false;
};

}  // namespace tavo
