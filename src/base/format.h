// The formatter for patterns that come from string tables, data or a server: Format("%s x%d", name, count).
// It reads printf's %s %d %i %u %x %X %f %g and %%, with flags, width and precision, and cannot crash: any
// argument suits any conversion, a missing one shows nothing, and a "%" that starts no conversion is itself.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tavo {

struct FormatArg {
  FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArg(double number) : value(number) {}
  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}
  FormatArg(const char* text) : value(std::string_view(text)) {}

  std::variant<int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list = {FormatArg(args)...};
  return FormatList(pattern, list);
}

}  // namespace tavo
