#include "base/random.h"

#include <random>

namespace tavo::Random {
namespace {

// The engine's sequence is fixed by the standard; the standard distributions are not, so they are not used.
std::mt19937_64 engine;
std::mt19937_64 spread_engine;

// Keeps the spread stream apart from the shared one that the same seed starts.
constexpr uint64_t kSpreadSalt = 0x9e3779b97f4a7c15;

double Between(std::mt19937_64& source, double low, double high) {
  return low + (high - low) * static_cast<double>(source() >> 11) * 0x1p-53;
}

}  // namespace

void Seed(uint64_t seed) {
  engine.seed(seed);
  spread_engine.seed(seed ^ kSpreadSalt);
}

int Int(int low, int high) {
  if (high <= low) return low;
  const uint64_t count = static_cast<int64_t>(high) - low + 1;
  return static_cast<int>(low + static_cast<int64_t>(engine() % count));
}

double Real(double low, double high) { return Between(engine, low, high); }

double Spread(double low, double high) { return Between(spread_engine, low, high); }

}  // namespace tavo::Random
