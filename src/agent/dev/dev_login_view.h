// The account form of the development channel: any name will do, and the password is never read.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class DevLoginView : public BaseView {
 public:
  DevLoginView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnClickBtnLogin();
  void OnClickAgreement();
};

}  // namespace tavo
