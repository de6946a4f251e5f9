// The divine artefact's window, with its level, attributes, cost options and bead slots, and the bead window.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class ShenqiView : public BaseView {
 public:
  ShenqiView();
  ~ShenqiView() override;

  // The upgrade button of option i, from 1: false when nothing was sent.
  static bool Upgrade(int option);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void FlushBeads();

  Built<Ui> ui_{this};
};

class ShenqiBeadView : public BaseView {
 public:
  ShenqiBeadView();

  void SetIndex(int index) { index_ = index; }
  // The upgrade button: false when nothing was sent.
  static bool Upgrade(int index);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  int index_ = 1;
  Built<Ui> ui_{this};
};

}  // namespace tavo
