/*
 * Turns the plain text of style attributes into words, numbers and colours, and colours back into
 * text. The functions keep no state; the parsers throw StyleError on text they cannot read in
 * full.
 */
#include "standin/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "standin/expression.h"

namespace tavo::standin {

// The views point into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find(separator, begin), text.size());
    if (end > begin) words.push_back(text.substr(begin, end - begin));
    // After a last word without a separator this is size + 1, which ends the loop.
    begin = end + 1;
  }
  return words;
}

double ParseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // The second test rejects left-over text, as in "12px".
  if (result.ec != std::errc() || result.ptr != end) throw StyleError(fmt::format("\"{}\" is not a number", text));
  return number;
}

std::vector<double> ParseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (std::string_view word : Words(text)) numbers.push_back(ParseNumber(word));
  return numbers;
}

Color4B ParseColor(std::string_view text) {
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw StyleError(fmt::format("\"{}\" is not a colour", text));
  }
  // Six digits mean opaque: "#102030" becomes 0x102030ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

std::string ColorText(Color4B color) {
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

Color4B Shade(Color4B color, double factor) {
  const auto shade = [factor](double value) {
    // For 100, a factor of 0.5 gives 50, and 1.5 gives 100 + 155 * 0.5, cut to 177. The clamp
    // comes before the cast, which is undefined for a double out of range.
    return static_cast<uint8_t>(
        std::clamp(factor <= 1 ? value * factor : value + (255 - value) * (factor - 1), 0.0, 255.0));
  };
  return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

}  // namespace tavo::standin
