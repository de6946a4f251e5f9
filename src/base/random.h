// The game's one source of chance. The same seed gives the same run on every machine. Frame thread only.
#pragma once

#include <cstdint>
#include <iterator>

namespace tavo::Random {

void Seed(uint64_t seed);
// From `low` to `high`, both included; `low` when the range is empty.
int Int(int low, int high);
// From `low` up to, but not including, `high`.
double Real(double low = 0, double high = 1);

// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(const List& list) {
  return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list)) - 1));
}

}  // namespace tavo::Random
