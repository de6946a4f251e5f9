// The controller of the tutorial: it runs the function guides, and owns the cutscene player.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class Story;

class GuideCtrl : public BaseController, public Singleton<GuideCtrl> {
 public:
  GuideCtrl();
  ~GuideCtrl();

  // TODO(game/guide): `is_auto_task`, the mode in which tasks go on by themselves.
  static bool IsAutoTask() { return false; }
  // TODO(game/guide): end the guide that is running.
  static void EndGuide() {}

 private:
  std::unique_ptr<Story> story_;
};

}  // namespace tavo
