// The map corner at the top right: the scene's name, the area the main role stands in (green when safe, red when
// dangerous) and its tile. A tap opens the world map.
#pragma once

#include "game/mainui/mainui_part.h"

namespace tavo {

class XText;

class MainuiRightTop : public MainuiPart {
 public:
  explicit MainuiRightTop(MainuiView& view);

  void SetHeadAndRightTopVisible(bool visible) override { SetRigtTopVisble(visible); }
  void SetRigtTopVisble(bool visible) { mt_layout_right_top_.setVisible(visible); }

 private:
  void OnSceneChangeComplete();
  void FlushSceneAreaInfo();
  void OnMainRolePosChange(int x, int y);

  MainuiMultiLayout mt_layout_right_top_;
  NodeRef<XText> label_map_name_;
  NodeRef<XText> label_mainrole_area_;
  NodeRef<XText> label_mainrole_pos_;
};

}  // namespace tavo
