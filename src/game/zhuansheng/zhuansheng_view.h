// The rebirth circle's page of the role window: the circle and its ten child levels on an arc, the cultivation the
// next circle needs, the level cap it brings, the attributes of this circle and the next, and the quick-buy panel.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class ZhuanshengView : public SubView {
 public:
  ZhuanshengView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void FlushMaxLevelShow();
  void FlushExp();
  void FlushQuickBuy();
  void FlushMarks();
  void RefreshAttrText();
  void SetPower(bool animate);
  void OnCircleChange(int64_t value, int64_t old_value);
  void PlayUpgrade();
  void OnBtn();

  Built<Ui> ui_{this};
  int shown_circle_ = 0;  // the circle whose child level the marks show
};

}  // namespace tavo
