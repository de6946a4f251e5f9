// The row of invitation icons above the bottom bar: one for each kind of request that waits for the player.
// Features reach it through MainuiCtrl::InvateTip.
#pragma once

#include <deque>

#include "game/common/hud_tips.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_part.h"

namespace tavo {

class MainuiSmallTip : public MainuiPart {
 public:
  explicit MainuiSmallTip(MainuiView& view);

  // A kind that shows already keeps its place, and takes the new count and callback.
  void AddTipIcon(MAINUI_TIP_TYPE type, std::function<void()> callback, int count);
  void RemoveTipIcon(MAINUI_TIP_TYPE type);

 private:
  struct MainuiTipIcon {
    MAINUI_TIP_TYPE tip_type{};
    MainUiIcon icon;
    std::function<void()> callback;
    std::optional<float> finally_x;  // Absent while it is parked.
  };

  MainuiTipIcon* GetTipIcon(MAINUI_TIP_TYPE type);
  MainuiTipIcon& CreateTipIcon(MAINUI_TIP_TYPE type);
  void Park(MainuiTipIcon& tip) const;
  void UpdateTipIconPos();
  void FlushRowShown();

  MainuiMultiLayout mt_layout_tip_;
  bool row_shown_ = true;    // As the activities that open a ranking view leave it.
  bool chat_shown_ = false;  // The chat window's edge would cut the row's icons.
  // In the order of their first showing, which is the order of their slots. None is ever taken out.
  std::deque<MainuiTipIcon> tip_icon_list_;
};

}  // namespace tavo
