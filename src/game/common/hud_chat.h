// What the chat gives the HUD's chat strip: its latest lines, oldest first, as markup with the colour that the text
// takes where the markup sets none. The strip asks again on MainUIEventType::CHAT_CHANGE, so the HUD names no chat.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "game/common/hub_list.h"

namespace tavo::HudChat {

struct StripLine {
  std::string markup;
  Color3B color;
};

// By place; the strip shows the lines of all of them in that order, and none while no feature answers.
using Lines = std::vector<StripLine>();
HubList<int, Lines>& StripLines();
std::vector<StripLine> StripLinesNow();

}  // namespace tavo::HudChat
