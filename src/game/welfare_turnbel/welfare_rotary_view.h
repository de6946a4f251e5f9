// The welfare turntable's page on the investment window: the wheel of prizes with its pointer, the score and the
// score the next draw needs, the three tasks that give score, the draw records and the time left in the day.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class WelfareRotaryView : public SubView {
 public:
  WelfareRotaryView();
  ~WelfareRotaryView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void FlushStamps();
  void Draw();
  void Spin(int prize);
  void OnInfo();

  Built<Ui> ui_{this};
};

}  // namespace tavo
