/*
 * Creates the level page along with the controller that owns it.
 */
#include "game/level/level_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/level/level_view.h"

namespace tavo {

LevelCtrl::LevelCtrl() : view_(std::make_unique<LevelView>()) {
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] {});
}

// Defined here because destroying the unique_ptr needs the complete LevelView, which the header
// only declares.
LevelCtrl::~LevelCtrl() = default;

}  // namespace tavo
