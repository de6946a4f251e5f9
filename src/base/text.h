// Splitting, joining and converting text. All text is UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace tavo {

// Empty fields are kept: "a;;b;" has four. The empty text has one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> fields, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// The whole text, blanks around it aside, must be a finite decimal number or a "0x" integer.
std::optional<double> ToNumber(std::string_view text);
// As ToNumber, but exact over 64 bits; a fraction is cut toward zero. Nothing when it does not fit.
std::optional<int64_t> ToInt64(std::string_view text);
std::optional<int> ToInt(std::string_view text);
// Six hexadecimal digits, with or without a leading "#".
std::optional<Color3B> ToColor(std::string_view text);

// A number as it is shown when it has no format of its own: no trailing zeros, 14 significant digits.
std::string NumberText(double number);

// Cuts toward zero and saturates; NaN is 0. A plain cast of a number from outside is undefined when it is too large.
int64_t Truncate(double number);

}  // namespace tavo
