// The lists and colours that styles write as plain text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace tavo::standin {

// The non-empty pieces between separators.
std::vector<std::string_view> Words(std::string_view text, char separator = ' ');
double ParseNumber(std::string_view text);
std::vector<double> ParseNumbers(std::string_view text);

// From "#rrggbb" or "#rrggbbaa".
Color4B ParseColor(std::string_view text);
std::string ColorText(Color4B color);
// Darker below 1, and paler above it until white at 2.
Color4B Shade(Color4B color, double factor);

}  // namespace tavo::standin
