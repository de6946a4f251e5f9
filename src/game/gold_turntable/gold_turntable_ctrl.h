// The controller of the gold turntable, the stand-alone window of activity 33: it owns the window and hands it the
// results of its draws, which the activity framework answers.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class GoldTurntableView;
struct ActResult;

class GoldTurntableCtrl : public BaseController, public Singleton<GoldTurntableCtrl> {
 public:
  GoldTurntableCtrl();
  ~GoldTurntableCtrl();

  GoldTurntableView& GetView() { return *view_; }

 private:
  void OnActResult(const ActResult& answer);

  std::unique_ptr<GoldTurntableView> view_;
};

}  // namespace tavo
