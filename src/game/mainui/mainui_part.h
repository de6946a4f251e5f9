// The base of the HUD's parts. A part builds its nodes and binds its events in its constructor, which takes the
// MainuiView, and lives as long as the HUD. It may be built before there is a role.
#pragma once

#include "game/common/view.h"
#include "game/mainui/mainui_multi_layout.h"

namespace tavo {

class MainuiView;

class MainuiPart : public Listener {
 public:
  MainuiPart() = default;
  MainuiPart(const MainuiPart&) = delete;
  MainuiPart& operator=(const MainuiPart&) = delete;
  virtual ~MainuiPart() = default;

  // The node that a guide or a flying effect knows by this name, if it is this part's.
  virtual UiNodeAnswer OnGetUiNode(std::string_view /*name*/) { return {}; }
  // False while the right menu is open: what lies under the menu hides.
  virtual void RightMenuChange(bool /*show*/) {}
  // False in the scenes that want the top of the screen clear.
  virtual void SetHeadAndRightTopVisible(bool /*visible*/) {}
};

}  // namespace tavo
