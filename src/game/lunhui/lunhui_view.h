// The reincarnation page of the role window: the grade, the levels of the grade orbiting its emblem, the karma held
// against the next step's need, the attributes of this step and the next, and the quick-buy panel for karma.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class LunhuiView : public SubView {
 public:
  LunhuiView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void FlushGrade();
  void FlushKarma();
  void FlushAttrs();
  void FlushQuickBuy();
  void OnMainButton();

  Built<Ui> ui_{this};
  bool karma_suffices_ = false;
};

}  // namespace tavo
