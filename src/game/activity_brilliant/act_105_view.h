// The privilege pack's window (act 105): the price in digits, what the pack adds to four daily activities, the reward
// mailed on purchase, the time left and the buy button while the pack is not yet bought.
#pragma once

#include <string>
#include <vector>

#include "game/common/base_view.h"

namespace tavo {

class Act_105_View : public BaseView {
 public:
  Act_105_View();
  ~Act_105_View() override;

  // One slot: a name and the extra count it shows.
  struct Slot {
    std::string name;
    int times = 0;
  };
  // Slot i from 1 of the configuration; past the four, an empty name and 0.
  static Slot SlotOf(int i);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void UpdateSpareTime();
  static void OnClickBuy();

  Built<Ui> ui_{this};
};

}  // namespace tavo
