// The game's sources of chance. The same seed gives the same run on every machine. Frame thread only.
#pragma once

#include <cstdint>
#include <iterator>

namespace tavo::Random {

// Seeds the shared stream and the spread stream below, each from the one seed.
void Seed(uint64_t seed);
// From `low` to `high`, both included; `low` when the range is empty.
int Int(int low, int high);
// From `low` up to, but not including, `high`.
double Real(double low = 0, double high = 1);

// A delay that only spreads work over frames, such as when a condition or a reminder is counted again. It draws
// from a stream of its own, so that one more condition or reminder does not move every later chance of the game:
// a blow's damage, a drop, a scripted player's choice.
double Spread(double low, double high);

// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(const List& list) {
  return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list)) - 1));
}

}  // namespace tavo::Random
