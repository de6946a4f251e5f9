/*
 * Asks the lenders in key order; one that returns null is passed over, and null comes back when
 * none lends.
 */
#include "game/common/hud_panels.h"

namespace tavo::HudPanels {

HubList<int, Layer>& Layers() {
  static HubList<int, Layer> list;
  return list;
}

std::shared_ptr<Node> LayerOf(Place place) {
  std::shared_ptr<Node> layer;
  Layers().ForEach([&](int, const auto& lend) {
    layer = lend(place);
    return layer != nullptr;
  });
  return layer;
}

}  // namespace tavo::HudPanels
