/*
 * Forwards the question about a card to the registered holder, and answers false while there is
 * none.
 */
#include "game/common/privilege_cards.h"

namespace tavo::PrivilegeCards {

HubList<int, bool(int card)>& Holders() {
  static HubList<int, bool(int card)> list;
  return list;
}

bool Holds(int card) {
  bool held = false;
  Holders().ForEach([&held, card](int, const auto& holds) {
    held = holds(card);
    return true;
  });
  return held;
}

}  // namespace tavo::PrivilegeCards
