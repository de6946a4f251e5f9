// The fixture of the equipment growth pages: the role can wear a weapon in slot 0.
#pragma once

#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "tests/support/playing_test.h"

namespace tavo {

class EquipGrowthTest : public PlayingTest {
 protected:
  static constexpr int kSword = 3;  // a weapon of level 20

  void WearSword() {
    Gm("@level 30");
    Wait(0.2);
    EquipCtrl::SendFitOutEquip(Give(kSword).series);
    Wait(0.5);
    ASSERT_TRUE(EquipData::Instance().GetEquipDataBySolt(0));
  }
};

}  // namespace tavo
