/*
 * Creates the rebate window along with the controller and destroys it with the controller, where
 * its type is complete.
 */
#include "game/activity_brilliant/charge_fanli/act_charge_fanli_ctrl.h"

#include "game/activity_brilliant/charge_fanli/act_charge_fanli_view.h"

namespace tavo {

ActChargeFanliCtrl::ActChargeFanliCtrl() : view_(std::make_unique<ActChargeFanliView>()) {}

ActChargeFanliCtrl::~ActChargeFanliCtrl() = default;

}  // namespace tavo
