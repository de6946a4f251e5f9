// The daily activity points' controller: the server's tasks and claimed tiers into the data object, and the claim. It
// owns the tripod's page.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/shending/shending_data.h"

namespace tavo {

class ShenDingView;

class ShenDingCtrl : public BaseController, public Singleton<ShenDingCtrl> {
 public:
  ShenDingCtrl();
  ~ShenDingCtrl();

  // The tier, 1 to 7; the server decides.
  static void SendActRewReq(int rew_index);

 private:
  ShenDingData data_;
  std::unique_ptr<ShenDingView> page_;
};

}  // namespace tavo
