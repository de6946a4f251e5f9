// The refine page of the equipment window: the ten slots with their refine texts and red dots, the selected piece
// with fifteen stars for its phase, its attributes now and at the next level, the next attempt's cost and success
// rate, the experience bar up to level 15 or the keep-level option above it, and the fight power of all refining.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class AffinageView : public SubView {
 public:
  AffinageView();
  ~AffinageView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void FlushCells();
  void FlushRedDots();
  void FlushSelected();
  void FlushConsume();
  // The attributes now and at the next level, and the button or the top picture.
  void SetAffinageConsume();
  void Select(int slot);
  void OnClickAffinageUpgrade();

  Built<Ui> ui_{this};
  int cur_affinage_cell_slot_ = 0;
  bool retreat_ = true;  // the next bar update goes straight to its value
};

}  // namespace tavo
