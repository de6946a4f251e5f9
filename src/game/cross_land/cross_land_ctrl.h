// The cross idle land: its window, which leads to the temples, and the request to idle there.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/cross_land/cross_land_data.h"

namespace tavo {

class CrossLandView;

class CrossLandCtrl : public BaseController, public Singleton<CrossLandCtrl> {
 public:
  CrossLandCtrl();
  ~CrossLandCtrl();

  static void SendCrossLandGuajiReq();
  // The server has said nothing of the idle land yet: there is nothing to count.
  static int GetRemindNum() { return 0; }

 private:
  CrossLandData data_;
  std::unique_ptr<CrossLandView> view_;
};

}  // namespace tavo
