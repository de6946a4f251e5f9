// What the role menu's entries do where a feature answers them, so that the menu names none of those features: the
// relations, the team, and where a traced enemy was last seen.
#pragma once

#include <optional>
#include <string>

#include "game/common/hub_list.h"
#include "game/dialogs/menu_item.h"

namespace tavo::MenuActions {

// Answers true for an entry that it performed.
HubList<int, bool(MenuIndex, const MenuTarget&)>& Performers();
bool Perform(MenuIndex index, const MenuTarget& target);

// Where that role was last seen, as the menu shows it; none while unknown.
HubList<int, std::optional<std::string>(uint32_t role_id)>& TracedPlaces();

}  // namespace tavo::MenuActions
