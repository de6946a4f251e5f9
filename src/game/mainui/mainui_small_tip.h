// The row of invitation icons above the bottom bar: one for each kind of request that waits for the player.
// Features reach it through MainuiCtrl::InvateTip.
#pragma once

#include <deque>
#include <vector>

#include "game/common/hud_tips.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_part.h"

namespace tavo {

class MainuiSmallTip : public MainuiPart {
 public:
  explicit MainuiSmallTip(MainuiView& view);

  // A kind that shows already keeps its place, and takes the new count and callback. Gives the icon.
  MainUiIcon* AddTipIcon(MAINUI_TIP_TYPE type, std::function<void()> callback, int count);
  void RemoveTipIcon(MAINUI_TIP_TYPE type);
  // Hides that one icon; nothing for one that is not in the row.
  void RemoveTipIconByIconObj(const MainUiIcon* icon);
  // The icon of that kind once it has been made (only while it shows, with `only_valid`); null otherwise.
  MainUiIcon* GetTipIcon(MAINUI_TIP_TYPE type, bool only_valid = false);
  // Every icon of the kind, shown or parked: one at most, as a kind has one icon.
  std::vector<MainUiIcon*> GetTipIconList(MAINUI_TIP_TYPE type);
  // The icon whose last adding found the row with that many icons.
  MainUiIcon* GetTipIconByIndex(int index);

 private:
  struct MainuiTipIcon {
    MAINUI_TIP_TYPE tip_type{};
    MainUiIcon icon;
    std::function<void()> callback;
    int tip_index = 0;  // How many icons the row held at its last adding.
    std::optional<float> finally_x;  // Absent while it is parked.
  };

  MainuiTipIcon* FindTip(MAINUI_TIP_TYPE type);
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
