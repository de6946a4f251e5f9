// The panels that features place on the HUD, such as a bar that shows while its scene or activity runs. The HUD lends
// the layers of its named places; a feature puts its panel on one and shows, hides or drops it as its state says, so
// that the HUD names none of them.
#pragma once

#include <memory>

#include "game/common/hub_list.h"

namespace tavo {

class Node;

namespace HudPanels {

// The named places of the HUD. Each covers the whole screen, and the HUD's scale shrinks it towards the point that it
// is named after.
enum class Place {
  Center = 1,
  LeftTop,
  CenterTop,
  RightTop,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomRight,
  BottomCenter,
};

// The layer of a place on which panels stand, null while there is no HUD. A panel held weakly by its feature goes
// with the HUD and is built again on the next one.
std::shared_ptr<Node> LayerOf(Place place);

// What lends the layers: the HUD, while it holds the handle. The first that answers lends.
using Layer = std::shared_ptr<Node>(Place place);
HubList<int, Layer>& Layers();

}  // namespace HudPanels
}  // namespace tavo
