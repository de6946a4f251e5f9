// The controller of the cross-server expedition: it owns the standings of the battles and their bar on the HUD.
#pragma once

#include "game/common/base_controller.h"
#include "game/cross_expedition/cross_expedition_arena_bar.h"
#include "game/cross_expedition/cross_expedition_data.h"

namespace tavo {

// TODO(game/cross_expedition): the battle windows, the matchmaking, the ranks and the merit shop.
class CrossExpeditionCtrl : public BaseController, public Singleton<CrossExpeditionCtrl> {
 public:
  CrossExpeditionCtrl();

  // The bar of the arena and the ice-and-fire battlefield; null outside their scenes.
  static NodePtr GetArenaBar() { return Find() ? Find()->arena_bar_.GetNode() : nullptr; }

 private:
  CrossExpeditionData data_;
  CrossExpeditionArenaBar arena_bar_;
};

}  // namespace tavo
