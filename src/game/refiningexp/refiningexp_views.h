// The refining window and the level-cap tip.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class RefiningExpView : public BaseView {
 public:
  RefiningExpView();
  ~RefiningExpView() override;

  // The refine button: false when nothing was sent.
  bool Refine();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

class RefiningExpTip : public BaseView {
 public:
  RefiningExpTip();

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
};

}  // namespace tavo
