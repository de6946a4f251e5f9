/*
 * Keeps two lists, each created on first use, through which features perform menu entries and
 * report where a role was seen.
 */
#include "game/dialogs/menu_actions.h"

namespace tavo::MenuActions {

HubList<int, bool(MenuIndex, const MenuTarget&)>& Performers() {
  static HubList<int, bool(MenuIndex, const MenuTarget&)> list;
  return list;
}

bool Perform(MenuIndex index, const MenuTarget& target) {
  // Stays false when no performer is registered.
  bool done = false;
  Performers().ForEach([&](int, const auto& perform) { return done = perform(index, target); });
  return done;
}

HubList<int, std::optional<std::string>(uint32_t role_id)>& TracedPlaces() {
  static HubList<int, std::optional<std::string>(uint32_t)> list;
  return list;
}

}  // namespace tavo::MenuActions
