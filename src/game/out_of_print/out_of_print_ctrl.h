// The controller of the out-of-print packs: their state with the server, the out-of-print window and the limited
// preferential window with its supreme gift and baby gift pages.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/out_of_print/out_of_print_data.h"

namespace tavo {

class BaseView;

class OutOfPrintCtrl : public BaseController, public Singleton<OutOfPrintCtrl> {
 public:
  OutOfPrintCtrl();
  ~OutOfPrintCtrl();

  // Buys pack `gear`, from 1.
  static void SendOutOfPrintReq(int gear);

 private:
  OutOfPrintData data_;
  std::unique_ptr<BaseView> view_;
  std::unique_ptr<BaseView> limit_view_;
};

}  // namespace tavo
