// System 221: the operational activities. Their configurations, data and results travel as brace-notation table
// text, which the client reads as data (ParseServerTable in base/server_table.h).
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

struct ActivityEntry {
  int act_id = 0;
  int cmd_id = 0;  // the server module that runs it
  void Fields(auto& wire) { wire(U16(act_id), U16(cmd_id)); }
  bool operator==(const ActivityEntry&) const = default;
};

// `type` says which fields follow: 1 the open list; 2 an activity's configuration; 3 its data; 4 the result of an
// operation, whose further fields stand in `act_result`; 5 one activity opened; 6 one closed (act_id 0: every one of
// the module).
struct SCActivityBrilliant : Protocol<SCActivityBrilliant, 221, 1> {
  int type = 0;
  std::vector<ActivityEntry> can_list;
  int act_id = 0;
  int cmd_id = 0;
  std::string act_cfg;
  int is_go = 0;  // 0: keep the data
  std::string act_data;
  int result = 0;  // 0: success
  int activity_index = 0;
  std::string act_result;

  void Fields(auto& wire) {
    wire(U8(type));
    switch (type) {
      case 1: return wire(Counted<uint16_t>(can_list));
      case 2: return wire(U16(act_id), act_cfg);
      case 3: return wire(U16(act_id), U8(is_go), act_data);
      case 4: return wire(U16(act_id), U8(result), U16(activity_index), act_result);
      case 5:
      case 6: return wire(U16(act_id), U16(cmd_id));
      default: return;
    }
  }
};

// Two powers that other features count and the growth competitions rank: the dominator's and the guard equipment's.
struct SCOtherPower : Protocol<SCOtherPower, 221, 2> {
  int64_t rexue_power = 0;
  int64_t guard_equip_power = 0;
  void Fields(auto& wire) { wire(U32(rexue_power), U32(guard_equip_power)); }
};

// The fields that a sender does not name keep their defaults.
struct CSSendActivityBrillantReq : Protocol<CSSendActivityBrillantReq, 221, 1> {
  int type = 0;  // 1 the open list, 2 a configuration, 3 data, 4 an operation
  int cmd_id = 0;
  int act_id = 0;
  int activity_index = 0;
  int act_tag = 0;
  int award_index_1 = 0;
  int op_type = 0;
  void Fields(auto& wire) {
    wire(U8(type), U16(cmd_id), U16(act_id), U16(activity_index), act_tag, U16(award_index_1), U8(op_type));
  }
};

}  // namespace tavo
