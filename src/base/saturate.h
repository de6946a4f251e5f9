// Sums, differences and products of numbers from the server, which can be anything their width holds. Each is done
// in 64 bits and stops at the ends of the range rather than overflowing: an amount shown or compared then stays on
// the side it belongs, where a wrapped one would turn a huge debt into a credit.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace tavo {

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

constexpr int64_t SatAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? kInt64Max : kInt64Min;
}

constexpr int64_t SatSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? kInt64Max : kInt64Min;
}

constexpr int64_t SatMul(int64_t a, int64_t b) {
  int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? kInt64Min : kInt64Max;
}

// A number held within an integer type, for a field or a call that takes an int. A fraction is cut toward zero and
// NaN is 0: a plain cast of one out of range is undefined.
template <class To, class From>
constexpr To SatCast(From value) {
  static_assert(std::is_integral_v<To> && std::is_arithmetic_v<From>);
  constexpr To kMin = std::numeric_limits<To>::min(), kMax = std::numeric_limits<To>::max();
  if constexpr (std::is_floating_point_v<From>) {
    if (value != value) return 0;
    if (value >= static_cast<From>(kMax)) return kMax;
    if (value <= static_cast<From>(kMin)) return kMin;
  } else {
    if (std::cmp_greater(value, kMax)) return kMax;
    if (std::cmp_less(value, kMin)) return kMin;
  }
  return static_cast<To>(value);
}

}  // namespace tavo
