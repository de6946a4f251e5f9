#include "base/random.h"

#include <random>

namespace tavo::Random {
namespace {

// The engine's sequence is fixed by the standard; the standard distributions are not, so they are not used.
std::mt19937_64 engine;

}  // namespace

void Seed(uint64_t seed) { engine.seed(seed); }

int Int(int low, int high) {
  if (high <= low) return low;
  const uint64_t count = static_cast<int64_t>(high) - low + 1;
  return static_cast<int>(low + static_cast<int64_t>(engine() % count));
}

double Real(double low, double high) { return low + (high - low) * static_cast<double>(engine() >> 11) * 0x1p-53; }

}  // namespace tavo::Random
