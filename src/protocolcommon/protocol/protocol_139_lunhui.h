// Reincarnation. The game server fixes these pairs of system 139.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// 1 reincarnate or break through, 2 exchange experience for karma, 3 ask for the record.
struct CSLunHuiReq : Protocol<CSLunHuiReq, 139, 198> {
  int opt_type = 3;
  int equip_index = 0;
  int btn_index = 0;
  void Fields(auto& wire) { wire(U8(opt_type), U8(equip_index), U8(btn_index)); }
};

struct LunHuiInfo {
  int lh_grade = 0;        // from 0
  int lh_level = 0;        // within the grade, from 0
  int64_t lh_consume = 0;  // karma held
  int lh_left_exchange_num = 0;
  void Fields(auto& wire) { wire(U8(lh_grade), U8(lh_level), lh_consume, U8(lh_left_exchange_num)); }
};

struct SCLunHuiResult : Protocol<SCLunHuiResult, 139, 190> {
  int protocol_result = 0;  // 0 is success
  int type = 0;             // the operation answered
  LunHuiInfo lunhui_info;
  void Fields(auto& wire) { wire(U8(protocol_result), U8(type), lunhui_info); }
};

}  // namespace tavo
