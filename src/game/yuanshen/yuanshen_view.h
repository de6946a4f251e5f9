// The yuanshen page of the role window: the grade and its ten step marks, the yuanqi or the items that the next level
// takes, the attributes of this level and the next, and the quick-buy panel for yuanqi.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

// How a yuanshen level reads: tiers of 110 levels, grades of 11, and the marks lit within the grade.
struct YuanShenStep {
  int tier = 0;   // from 0; none at level 0
  int grade = 1;  // 1 to 10
  int marks = 0;  // 0 to 10
  static YuanShenStep Of(int level);
};

class YuanShenView : public SubView {
 public:
  YuanShenView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void FlushExp();
  void FlushYuanShenName();
  void FlushMarks(bool play);
  void FlushQuickBuy();
  void FlushGetList();
  void FlushPartial();
  void RefreshAttrText();
  void SetPower(bool animate) const;
  void OnBtn();

  Built<Ui> ui_{this};
};

}  // namespace tavo
