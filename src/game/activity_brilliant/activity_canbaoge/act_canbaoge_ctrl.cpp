/*
 * Builds its view on construction; the destructor stands here, where the view's type is complete.
 */
#include "game/activity_brilliant/activity_canbaoge/act_canbaoge_ctrl.h"

#include "game/activity_brilliant/activity_canbaoge/act_canbaoge_view.h"

namespace tavo {

ActCanbaogeCtrl::ActCanbaogeCtrl() : view_(std::make_unique<ActCanbaogeView>()) {}

ActCanbaogeCtrl::~ActCanbaogeCtrl() = default;

}  // namespace tavo
