// The inner power page of the role window, and the tip of one aptitude-pill slot.
#pragma once

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

// The level, the cost of the next one, the level's attributes under the inner value bar, its fight power, the
// automatic level-up and, once they are open, the three pill slots.
class InnerView : public SubView {
 public:
  InnerView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { effect_playing_ = false; }
  void FlushLevel();
  void FlushConsume();
  void FlushAttrList();
  void FlushEquip();
  void SetPower(bool animate);
  void OnLevelChange();
  void AutoStep();
  void StopAuto();

  Built<Ui> ui_{this};
  Handle auto_timer_;
  bool effect_playing_ = false;
};

// One slot's pill: its count, the attributes of what it holds, and the injection of one more.
class InnerTipView : public BaseView {
 public:
  InnerTipView();

  void SetData(int slot) { slot_ = slot; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void FlushContent();
  void FlushHeader();
  void FlushConsume();
  void FlushAttrs(std::optional<int> slot = {}, std::optional<int> count = {}, std::optional<int> old = {});
  void OnInject() const;

  Built<Ui> ui_{this};
  std::optional<int> slot_;
  Handle gain_timer_;
};

}  // namespace tavo
