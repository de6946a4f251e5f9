// System 249: the mining of the ore cave.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// The role's dig of today. A start time of 0: no dig is under way or waiting for its reward.
struct SCDigOreBaseInfo : Protocol<SCDigOreBaseInfo, 249, 1> {
  int dig_num = 0;  // digs done today
  int quality = 0;  // the miner grade of the current dig
  int64_t start_dig_time = 0;
  void Fields(auto& wire) { wire(U8(dig_num), U8(quality), ServerTime(start_dig_time)); }
};

// 4 finishes the running dig at once.
struct CSDigOreReq : Protocol<CSDigOreReq, 249, 1> {
  int opt_type = 0;
  int opt_idx = 0;
  void Fields(auto& wire) { wire(U8(opt_type), U8(opt_idx)); }
};

}  // namespace tavo
