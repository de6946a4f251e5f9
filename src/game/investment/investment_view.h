// The investment window: a frame whose tabs are the investment pages.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

// TODO(game/investment): the window's own column of tabs and its other pages; now it shows the welfare turntable.
class InvestmentView : public BaseView {
 public:
  InvestmentView();
};

}  // namespace tavo
