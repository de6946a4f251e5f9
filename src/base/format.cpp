/*
 * Walks the pattern once, copying plain text and turning each conversion into text from the next
 * argument. A conversion is parsed into a struct first, so snprintf gets a format built from
 * checked flags and a kind matched to the argument's type, not the caller's pattern. Strings are
 * cut and padded without snprintf, by the lengths Utf8 gives.
 */
#include "base/format.h"

#include <cstdio>
#include <optional>

#include "base/text.h"
#include "base/utf8.h"

namespace tavo {
namespace {

struct Conversion {
  std::string flags;
  int width = 0;
  int precision = -1;
  char kind = 0;
};

// Reads what follows a "%" and moves `at` past it. Widths have at most two digits. The blank flag is left out
// so that prose such as "10% damage" stays prose.
std::optional<Conversion> ReadConversion(std::string_view pattern, size_t& at) {
  // `at` moves only on success, so after a failed read the caller prints the "%" and carries on
  // with the text behind it.
  size_t i = at;
  const auto next_is = [&](std::string_view set) { return i < pattern.size() && set.find(pattern[i]) != set.npos; };
  const auto read_number = [&] {
    int number = 0;
    // In "%123d" the width stops at 12 and "3" is no kind, so the whole of it stays literal text.
    for (int digits = 0; digits < 2 && next_is("0123456789"); ++digits) number = number * 10 + (pattern[i++] - '0');
    return number;
  };

  Conversion conversion;
  while (conversion.flags.size() < 3 && next_is("-+0")) conversion.flags += pattern[i++];
  conversion.width = read_number();
  // A point without digits means precision 0, as in printf; -1 stays for no point at all.
  if (next_is(".")) {
    ++i;
    conversion.precision = read_number();
  }
  if (!next_is("sdiuxXfg")) return std::nullopt;
  conversion.kind = pattern[i];
  at = i + 1;
  return conversion;
}

std::string Padded(std::string_view text, const Conversion& conversion) {
  const size_t length = Utf8::Length(text);
  const size_t width = conversion.width;
  // The sizes are unsigned, so they are compared before subtracting: width 5 and "abc" give two
  // blanks, width 2 gives none.
  const std::string padding(width > length ? width - length : 0, ' ');
  return Contains(conversion.flags, "-") ? std::string(text) + padding : padding + std::string(text);
}

template <class Number>
std::string Printed(const Conversion& conversion, const std::string& kind, Number number) {
  char text[512];  // the widest double with 99 decimals fits
  // The stars take width and precision as int arguments, and a negative precision counts as none:
  // "%-5.2f" becomes "%-*.*f" with 5 and 2.
  const std::string format = "%" + conversion.flags + "*.*" + kind;
  std::snprintf(text, sizeof text, format.c_str(), conversion.width, conversion.precision, number);
  return text;
}

std::string Convert(const Conversion& conversion, const FormatArg& arg) {
  const char kind = conversion.kind;
  if (const auto* text = std::get_if<std::string_view>(&arg.value)) {
    // Text given to a number conversion is converted again as the number it reads as; if it reads
    // as none, it is shown as text.
    const auto number = kind == 's' ? std::nullopt : ToNumber(*text);
    if (number) return Convert(conversion, *number);
    return Padded(conversion.precision < 0 ? *text : Utf8::Sub(*text, 0, conversion.precision), conversion);
  }
  const auto* integer = std::get_if<int64_t>(&arg.value);
  const double real = integer ? static_cast<double>(*integer) : std::get<double>(arg.value);
  if (kind == 's') return Padded(integer ? std::to_string(*integer) : NumberText(real), conversion);
  if (kind == 'f' || kind == 'g') return Printed(conversion, {kind}, real);
  const long long whole = integer ? *integer : Truncate(real);
  // The argument is a long long, so the kind needs "ll" before it. Printing "u" as "d" shows -1 as
  // -1 and not as a huge number.
  return Printed(conversion, {'l', 'l', kind == 'u' ? 'd' : kind}, whole);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  size_t next_arg = 0;
  for (size_t at = 0; at < pattern.size();) {
    const char c = pattern[at++];
    if (c != '%') {
      text += c;
    } else if (pattern.substr(at).starts_with('%')) {
      text += pattern[at++];
    } else if (const auto conversion = ReadConversion(pattern, at)) {
      if (next_arg < args.size()) text += Convert(*conversion, args[next_arg++]);
    } else {
      text += '%';
    }
  }
  return text;
}

}  // namespace tavo
