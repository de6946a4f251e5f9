// The 64-bit id of one item instance.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

// 0, the default, stands for no item. It can key a std::map.
struct ItemSeries {
  uint64_t value = 0;

  // 16 lowercase hexadecimal digits, the high half first.
  std::string ToString() const;
  // The reverse. A half that is not a hexadecimal number counts as 0.
  static ItemSeries FromString(std::string_view text);

  explicit operator bool() const { return value != 0; }
  auto operator<=>(const ItemSeries&) const = default;

  // On the wire: two uint32, the low half first.
  template <class Wire>
  void Fields(Wire& wire);
};

}  // namespace tavo
