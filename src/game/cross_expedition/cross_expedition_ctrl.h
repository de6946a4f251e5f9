// The controller of the cross-server expedition: it owns the standings of the battles.
#pragma once

#include "game/common/base_controller.h"
#include "game/cross_expedition/cross_expedition_data.h"

namespace tavo {

// TODO(game/cross_expedition): the battle windows, the matchmaking, the ranks and the merit shop.
class CrossExpeditionCtrl : public BaseController, public Singleton<CrossExpeditionCtrl> {
 public:
  CrossExpeditionCtrl();

 private:
  CrossExpeditionData data_;
};

}  // namespace tavo
