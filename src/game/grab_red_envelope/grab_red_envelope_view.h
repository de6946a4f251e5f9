// The charge red envelope window: the envelope's amount, what the role still has to recharge, the first-charge
// envelope and the records of recent envelopes; and the tip that takes the opened envelope.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class GrabRedEnvelopeView : public BaseView {
 public:
  GrabRedEnvelopeView();
  ~GrabRedEnvelopeView() override;
  // Flies the window into the HUD's envelope icon and closes it; at once when there is no icon.
  void FlyAway();

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void OnOpen();

  bool flying_ = false;
  Built<Ui> ui_{this};
};

class GrabRedEnvelopeTipView : public BaseView {
 public:
  GrabRedEnvelopeTipView();
  ~GrabRedEnvelopeTipView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void Take();
  Built<Ui> ui_{this};
};

}  // namespace tavo
