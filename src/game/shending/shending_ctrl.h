// The daily activity points' controller: the server's tasks and claimed tiers into the data object, and the claim.
#pragma once

#include "game/common/base_controller.h"
#include "game/shending/shending_data.h"

namespace tavo {

class ShenDingCtrl : public BaseController, public Singleton<ShenDingCtrl> {
 public:
  ShenDingCtrl();

  // The tier, 1 to 7; the server decides.
  static void SendActRewReq(int rew_index);

 private:
  ShenDingData data_;
};

}  // namespace tavo
