// The controller of the office rank: its requests and its window.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/deify/deify_data.h"

namespace tavo {

class DeifyMainView;

class DeifyCtrl : public BaseController, public Singleton<DeifyCtrl> {
 public:
  DeifyCtrl();
  ~DeifyCtrl();

  // 1 the first request after login, 2 activate, 3 promote.
  static void SendOfficeReq(int index);

 private:
  void RecvMainInfoCallBack();

  std::unique_ptr<DeifyMainView> view_;
  DeifyData data_;
};

}  // namespace tavo
