// The controller of the cross-server expedition: it owns the standings of the battles, their bar on the HUD and the
// magic equipment page of the role window.
#pragma once

#include "game/common/base_controller.h"
#include "game/cross_expedition/cross_expedition_arena_bar.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/cross_expedition/cross_expedition_view.h"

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
  // Its page below the role info page.
  CrossExpeditionMagicEquipView magic_page_;
};

}  // namespace tavo
