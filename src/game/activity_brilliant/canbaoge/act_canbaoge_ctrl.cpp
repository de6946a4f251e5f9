/*
 * Creates the pavilion window and the exchange window together and destroys them here, where both
 * types are complete.
 */
#include "game/activity_brilliant/canbaoge/act_canbaoge_ctrl.h"

#include "game/activity_brilliant/canbaoge/act_canbao_duihuan_view.h"
#include "game/activity_brilliant/canbaoge/act_canbaoge_view.h"

namespace tavo {

ActCanbaogeCtrl::ActCanbaogeCtrl()
    : view_(std::make_unique<ActCanbaogeView>()), duihuan_view_(std::make_unique<ActCanbaoDuihuanView>()) {}

ActCanbaogeCtrl::~ActCanbaogeCtrl() = default;

}  // namespace tavo
