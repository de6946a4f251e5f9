// The controller of the level pills. Their use is the bag's ordinary item use; it only keeps the data.
#pragma once

#include "game/common/base_controller.h"
#include "game/level/level_data.h"

namespace tavo {

class LevelView;

class LevelCtrl : public BaseController, public Singleton<LevelCtrl> {
 public:
  LevelCtrl();
  ~LevelCtrl();

 private:
  LevelData data_;
  std::unique_ptr<LevelView> view_;
};

}  // namespace tavo
