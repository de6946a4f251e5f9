// The controller of the investments and their window.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class BaseView;

// TODO(game/investment): the investment model, its messages and its pages; now it holds the window that hosts the
// welfare turntable's page.
class InvestmentCtrl : public BaseController, public Singleton<InvestmentCtrl> {
 public:
  InvestmentCtrl();
  ~InvestmentCtrl();

 private:
  std::unique_ptr<BaseView> view_;
};

}  // namespace tavo
