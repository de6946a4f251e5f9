// The row of the role's three currencies that the bag and the personal shop show, each with a button that says how
// to get more.
#pragma once

#include <functional>
#include <string>

#include "gameui/ui_nodes.h"

namespace tavo {

namespace BagCurrencies {

// A tap on a currency's button opens the ways to get it.
void BindButtons(const UiNodes& nodes);
// Writes each amount with `text` and shows its icon.
void Show(const UiNodes& nodes, const std::function<std::string(int64_t amount)>& text);

}  // namespace BagCurrencies

}  // namespace tavo
