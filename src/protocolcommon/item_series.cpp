/*
 * Converts an item id between its number, its hexadecimal text and two 32-bit wire halves.
 */
#include "protocolcommon/item_series.h"

#include <fmt/core.h>

#include <charconv>

#include "protocolcommon/wire.h"

namespace tavo {
namespace {

constexpr size_t kHalfDigits = 8;

// Text that ends before the offset gives 0, so "ab" parses as high half 0xab and low half 0.
uint64_t ParseHalf(std::string_view text, size_t offset) {
  if (offset >= text.size()) return 0;
  const std::string_view digits = text.substr(offset, kHalfDigits);
  const char* const end = digits.data() + digits.size();
  uint32_t half = 0;
  // Parsing must reach the end of the half: "12xy" gives 0, not 0x12.
  return std::from_chars(digits.data(), end, half, 16).ptr == end ? half : 0;
}

}  // namespace

std::string ItemSeries::ToString() const { return fmt::format("{:016x}", value); }

ItemSeries ItemSeries::FromString(std::string_view text) {
  return {ParseHalf(text, 0) << 32 | ParseHalf(text, kHalfDigits)};
}

template <class Wire>
void ItemSeries::Fields(Wire& wire) {
  auto low = static_cast<uint32_t>(value);
  auto high = static_cast<uint32_t>(value >> 32);
  wire(low, high);
  if constexpr (Wire::kReading) value = uint64_t{high} << 32 | low;
}
TAVO_INSTANTIATE_FIELDS(ItemSeries);

}  // namespace tavo
