#include "base/time_util.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace tavo::TimeUtil {

std::string FormatSecond(double seconds, int style) {
  const int64_t whole = std::max<int64_t>(Truncate(seconds), 0);
  const std::string minutes = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
  return style == 2 && whole < 3600 ? minutes : fmt::format("{:02}:{}", whole / 3600, minutes);
}

}  // namespace tavo::TimeUtil
