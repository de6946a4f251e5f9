/*
 * Converts colours between Color3B and hexadecimal text; the eight-digit form drops its leading
 * pair and reuses the six-digit parser.
 */
#include "game/common/color.h"

#include <fmt/format.h>

#include <charconv>

#include "base/log.h"

namespace tavo {
namespace {

uint8_t HexPair(std::string_view text, size_t at) {
  const char* first = text.data() + at;
  uint8_t value = 0;
  // Both characters must be consumed: "1g" stops after the first and gives 255, as "zz" does.
  return std::from_chars(first, first + 2, value, 16).ptr == first + 2 ? value : 255;
}

}  // namespace

Color3B Str2C3b(std::string_view text) {
  if (text.size() != 6) {
    ErrorLog("Str2C3b: \"{}\"", text);
    return COLOR3B::WHITE;
  }
  return {HexPair(text, 0), HexPair(text, 2), HexPair(text, 4)};
}

Color3B Str2C3bEx(std::string_view text) {
  if (text.size() != 8) {
    ErrorLog("Str2C3bEx: \"{}\"", text);
    return COLOR3B::WHITE;
  }
  return Str2C3b(text.substr(2));
}

std::string C3b2Str(Color3B color) { return fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b); }

}  // namespace tavo
