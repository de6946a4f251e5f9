// The developer console, for the chat's input box: a line typed there after "/cmd " runs as a console line. The
// console's controller answers; while there is none, nothing runs.
#pragma once

#include <string_view>

#include "game/common/hub_list.h"

namespace tavo::DevConsole {

using Runner = void(std::string_view line);
HubList<int, Runner>& Runners();
// Runs the line on the first runner; false when there is none.
bool Run(std::string_view line);

}  // namespace tavo::DevConsole
