// The short list that a choice button of the settings window drops.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class SettingSelectView : public BaseView {
 public:
  SettingSelectView();

  // `on_choice` gets the position of the name that was tapped. A tap anywhere else only closes the list.
  void SetDataAndOpen(std::vector<std::string> names, std::function<void(int)> on_choice);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void ShowRows(float height);
  void DropIn();

  std::vector<std::string> names_;
  std::function<void(int)> on_choice_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
