/*
 * Creates the limited charge's window with the controller and logs an error if another instance
 * already holds the singleton.
 */
#include "game/activity_brilliant/limit_charge/act_limit_charge_ctrl.h"

#include "base/log.h"
#include "game/activity_brilliant/limit_charge/act_limit_charge_view.h"

namespace tavo {

ActLimitChargeCtrl::ActLimitChargeCtrl() : view_(std::make_unique<ActLimitChargeView>()) {
  if (Find() != this) ErrorLog("[ ActLimitChargeCtrl]:Attempt to create singleton twice!");
}

// Defined here because destroying the unique_ptr needs the complete view type.
ActLimitChargeCtrl::~ActLimitChargeCtrl() = default;

}  // namespace tavo
