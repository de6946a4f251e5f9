// The layout records of the HUD's parts, which are kept in one file and found by name.
#pragma once

#include <string_view>

#include "gameui/layout_record.h"

namespace tavo {

// The first record of that name in the HUD's layout file; null, and reported, when there is none.
LayoutPtr FindMainuiLayout(std::string_view name);

}  // namespace tavo
