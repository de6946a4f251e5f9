// The gift treasure window: the pool on show as a reel that rolls to the entry just drawn, the drawn entries, the
// recharge per draw, the total recharged and the draws left.
#pragma once

#include <optional>
#include <vector>

#include "game/common/base_view.h"

namespace tavo {

struct GiftTreasureEntry;

class GiftTreasureView : public BaseView {
 public:
  GiftTreasureView();
  ~GiftTreasureView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams&) override;
  void OnDataChange();
  void ResetRoll();
  void Step();
  void OnRowMoved();
  void PressDraw();

  Built<Ui> ui_{this};
};

}  // namespace tavo
