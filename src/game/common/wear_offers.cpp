/*
 * Holds the lists of hooks that features fill and asks them on the guide's behalf; each list is a
 * function-local static, so a feature may register before anything else here has run.
 */
#include "game/common/wear_offers.h"

namespace tavo::WearOffers {

HubList<int, Beats>& Betters() {
  static HubList<int, Beats> list;
  return list;
}

bool Better(const ItemDataWrapper& item, const ItemConfig& config) {
  return Betters().FirstAnswer(item, config).value_or(false);
}

HubList<int, Wear>& Wearers() {
  static HubList<int, Wear> list;
  return list;
}

bool PutOn(const ItemDataWrapper& item, const ItemConfig& config) {
  bool taken = false;
  // Returning the answer ends the walk at the first hook that takes the piece.
  Wearers().ForEach([&](int, const auto& wear) { return taken = wear(item, config); });
  return taken;
}

HubList<int, bool(int item_id)>& Wasted() {
  static HubList<int, bool(int item_id)> list;
  return list;
}

bool IsWasted(int item_id) {
  bool wasted = false;
  Wasted().ForEach([&](int, const auto& asks) { return wasted = asks(item_id); });
  return wasted;
}

}  // namespace tavo::WearOffers
