/*
 * Hands each kill record message to `data_`, which stores it.
 */
#include "game/boss/new_boss/new_boss_ctrl.h"

namespace tavo {

NewBossCtrl::NewBossCtrl() { RegisterProtocol(data_, &NewBossData::SetKillRecords); }

}  // namespace tavo
