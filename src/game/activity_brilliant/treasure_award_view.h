// The pop-up of one score tier of the treasure hunt: its awards, and the claim once the hunt's score reaches it. Each
// tap on a score row of the hunt's page makes one for that tier.
#pragma once

#include <optional>
#include <vector>

#include "game/common/xui_base_view.h"

namespace tavo {

class TreasureAwardView : public XuiBaseView {
 public:
  static constexpr int kCells = 4;
  static constexpr float kShift = 50;  // per missing cell, which centres a shorter row

  // `index`: the tier, from 1.
  explicit TreasureAwardView(int index);
  ~TreasureAwardView() override;

  int Index() const { return index_; }
  // Where each cell stands, in placeholder order; none for a hidden cell.
  std::vector<std::optional<float>> CellXs() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void FlushAwardCell();

  int index_ = 1;
  Built<Ui> ui_{this};
};

}  // namespace tavo
