// The strengthening page of the equipment window: the ten slots with their levels and red dots, the selected piece,
// its attributes now and at the next level, the cost, the fight power of all strengthening, and the automatic walk.
#pragma once

#include <memory>

#include "game/common/sub_view.h"

namespace tavo {

class StrengthenWalk;

class QianghuaView : public SubView {
 public:
  QianghuaView();
  ~QianghuaView() override;

  bool IsWalking() const { return static_cast<bool>(walk_timer_); }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void FlushCells();
  void FlushSelected();
  void FlushConsume();
  void FlushRedDots();
  void Select(int slot);
  void OnStrengthen();
  void ToggleWalk();
  void WalkTick();

  Built<Ui> ui_{this};
  int strengthen_slot_ = 0;
  // The walk outlives the page's nodes: hiding the page does not stop it.
  std::unique_ptr<StrengthenWalk> walk_;
  Handle walk_timer_;
};

}  // namespace tavo
