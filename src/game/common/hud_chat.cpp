#include "game/common/hud_chat.h"

#include <algorithm>
#include <iterator>

namespace tavo::HudChat {

HubList<int, Lines>& StripLines() {
  static HubList<int, Lines> list;
  return list;
}

std::vector<StripLine> StripLinesNow() {
  std::vector<StripLine> lines;
  StripLines().ForEach([&](int, const auto& of) {
    std::ranges::move(of(), std::back_inserter(lines));
    return false;
  });
  return lines;
}

}  // namespace tavo::HudChat
