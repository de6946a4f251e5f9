// The noble red packet window, with today's ordinary and privileged packets, and the pop-up of a packet's award.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class ZsVipRedpackerView : public BaseView {
 public:
  ZsVipRedpackerView();
  ~ZsVipRedpackerView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// Shows what the packet of the kind given last gives.
class ZsVipRedpackerAwardView : public BaseView {
 public:
  ZsVipRedpackerAwardView();
  ~ZsVipRedpackerAwardView() override;

  // The kind of packet, from 1, to show at the next opening.
  void SetData(int award_type) { award_type_ = award_type; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;

  Built<Ui> ui_{this};
  int award_type_ = 0;
};

}  // namespace tavo
