// The star-soul views: the suit tip, and the page of the card-handbook window with its six tabs.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

// The suit bonus at the current level and the next.
class XingHunEquipTipView : public BaseView {
 public:
  XingHunEquipTipView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
};

}  // namespace tavo
