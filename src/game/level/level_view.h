// The level page: the attributes of the present and the next level, the pill of the level's band, the cap of the
// rebirth circle and the maps for the band.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class LevelView : public SubView {
 public:
  LevelView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OnUse();

  Built<Ui> ui_{this};
};

}  // namespace tavo
