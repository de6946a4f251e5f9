// The violent state's window: the requirement, the cost and the attributes, the role's figure, and the activation.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class ViolentView : public BaseView {
 public:
  ViolentView();
  ~ViolentView() override;

  // Whether the role has the state now.
  static bool HasState();

 private:
  struct Ui;

  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Refresh(); }
  void Refresh();
  void BuildTexts();

  Built<Ui> ui_{this};
};

}  // namespace tavo
