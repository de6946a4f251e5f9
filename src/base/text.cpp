/*
 * Splits, joins and trims text and converts it to and from numbers. The number functions form a
 * chain: blanks and a plus sign are stripped, an exact integer is tried, and only then a double.
 * ToInt and ToInt64 narrow that result and give nothing when it does not fit.
 */
#include "base/text.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <utility>

#include "base/saturate.h"

namespace tavo {
namespace {

template <class T, class... Options>
std::optional<T> ParseWhole(std::string_view text, Options... options) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
  // from_chars stops at the first character it cannot use, so "12a" is refused by its end and not
  // by an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string_view NumberPart(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus, so that it fails instead of
  // reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return ParseWhole<int64_t>(text.substr(2), 16);
  return ParseWhole<int64_t>(text);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // An empty separator would be found at 0 forever without shortening the text, so it yields the
  // whole text as one field.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::string Join(std::span<const std::string> fields, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i) text.append(i > 0 ? separator : "").append(fields[i]);
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
  return Join(Split(text, from), to);
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::optional<double> ToNumber(std::string_view text) {
  text = NumberPart(text);
  if (const auto integer = ParseInteger(text)) return static_cast<double>(*integer);
  const auto number = ParseWhole<double>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int64_t> ToInt64(std::string_view text) {
  // The integer comes first because a double holds only 53 bits: 9007199254740993 would come back
  // as 9007199254740992.
  if (const auto integer = ParseInteger(NumberPart(text))) return integer;
  const auto number = ToNumber(text);
  if (!number || std::abs(*number) >= 0x1p63) return std::nullopt;
  return Truncate(*number);
}

std::optional<int> ToInt(std::string_view text) {
  const auto integer = ToInt64(text);
  if (!integer || !std::in_range<int>(*integer)) return std::nullopt;
  return static_cast<int>(*integer);
}

std::optional<Color3B> ToColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  // The length is checked first, since the parser alone would also take "fff" as a number.
  const auto rrggbb = text.size() == 6 ? ParseWhole<uint32_t>(text, 16) : std::nullopt;
  return rrggbb ? std::optional(Rgb(*rrggbb)) : std::nullopt;
}

// The comparison also catches negative zero, which would otherwise show as "-0".
std::string NumberText(double number) { return number == 0 ? "0" : fmt::format("{:.14g}", number); }

int64_t Truncate(double number) { return SatCast<int64_t>(number); }

}  // namespace tavo
