// System 224: the tower, climbed floor by floor.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// The role's tower: its fights, buys and sweeps, the highest floor cleared and the wheel's draws.
struct SCBabelData : Protocol<SCBabelData, 224, 1> {
  int had_fight_num = 0;
  int add_fight_num = 0;
  int had_buy_num = 0;
  int sweep_num = 0;
  int togguang_level = 0;  // The highest floor cleared; 0 for none.
  int chingjiang_num = 0;
  int had_chou_num = 0;
  uint32_t reward_index = 0;  // The wheel's flags.
  bool is_success = false;    // The message reports a won floor.
  void Fields(auto& wire) {
    wire(U8(had_fight_num), U8(add_fight_num), U8(had_buy_num), U8(sweep_num), U16(togguang_level), U16(chingjiang_num),
         U16(had_chou_num), reward_index, is_success);
  }
};

}  // namespace tavo
