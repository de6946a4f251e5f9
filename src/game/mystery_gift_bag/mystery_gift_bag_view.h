// The mystery gift bag window: the bag's items, its old and current price, the time left in the day and, after the
// first purchase, the day's recharge that unlocks the next.
#pragma once

#include <string>

#include "base/handle.h"
#include "game/common/base_view.h"

namespace tavo {

// "剩余时间：" and the hours, minutes and seconds to the device's next midnight that are above 0.
std::string MysteryBagTimeLeft(int64_t seconds_left);

class MysteryGiftBagView : public BaseView {
 public:
  MysteryGiftBagView();
  ~MysteryGiftBagView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { timer_ = {}; }
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void FlushTime();

  Handle timer_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
