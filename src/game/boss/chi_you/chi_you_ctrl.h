// The controller of the altar: the count of offerings, the offering itself, and the altar window.
#pragma once

#include <memory>

#include "game/boss/chi_you/chi_you_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class ChiYouView;

class ChiYouCtrl : public BaseController, public Singleton<ChiYouCtrl> {
 public:
  ChiYouCtrl();
  ~ChiYouCtrl();

  // 1 asks for the count, 2 makes one offering.
  static void SendChiYouReq(int req_type);

 private:
  ChiYouData data_;
  std::unique_ptr<ChiYouView> view_;
};

}  // namespace tavo
