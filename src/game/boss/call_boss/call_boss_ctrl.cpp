/*
 * Creates and owns the window; the destructor stands here, where CallBossView is a complete type.
 */
#include "game/boss/call_boss/call_boss_ctrl.h"

#include "game/boss/call_boss/call_boss_view.h"

namespace tavo {

CallBossCtrl::CallBossCtrl() : view_(std::make_unique<CallBossView>()) {}

CallBossCtrl::~CallBossCtrl() = default;

}  // namespace tavo
