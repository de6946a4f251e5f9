// Mining in the ore cave, in the dungeons' system from command 60: the role's dig and counters, the slots of the cave,
// the robbery's duel and its share, and the one request.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/protocol.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

// The role's dig of today. A start time of 0 on the wire (read as the offset itself): no dig runs or waits.
struct SCDigOreBaseInfo : Protocol<SCDigOreBaseInfo, 224, 60> {
  int dig_num = 0;      // digs used today
  int plunder_num = 0;  // robberies used today
  int64_t start_dig_time = 0;
  int64_t resum_dig_num_time = 0;  // the next recovery of a dig, counted from the offset
  int quality = 0;                 // the current miner grade
  void Fields(auto& wire) {
    wire(U8(dig_num), U8(plunder_num), ServerTime(start_dig_time), U32(resum_dig_num_time), U8(quality));
  }
};

// A taken slot of the cave.
struct DigSlotRecord {
  int slot = 0;  // from 1, in the order of the cave's slots
  std::string role_name;
  std::string gilde_name;  // empty when none
  int quality = 0;
  int64_t start_dig_time = 0;
  int role_sex = 0;
  void Fields(auto& wire) {
    wire(U8(slot), role_name, gilde_name, U8(quality), ServerTime(start_dig_time), U8(role_sex));
  }
};

// Every taken slot.
struct SCDigOreSlotInfo : Protocol<SCDigOreSlotInfo, 224, 61> {
  std::vector<DigSlotRecord> digslot_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(digslot_list)); }
};

// A slot taken or changed.
struct SCDigOreAddSlotInfo : Protocol<SCDigOreAddSlotInfo, 224, 62> {
  DigSlotRecord slot_info;
  void Fields(auto& wire) { wire(slot_info); }
};

// A slot that became free.
struct SCDigOreDelSlotInfo : Protocol<SCDigOreDelSlotInfo, 224, 63> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

// The player that the role robs, for the duel.
struct SCDigOreFireInfo : Protocol<SCDigOreFireInfo, 224, 64> {
  double power = 0;  // as the fighting power attribute reads
  int cloth = 0;
  int weapon = 0;  // 0 for none
  int sex = 0;
  int64_t HP = 0;
  void Fields(auto& wire) { wire(Times<uint32_t>(power, kPowerRate), U32(cloth), U32(weapon), U8(sex), U32(HP)); }
};

// A robbery granted: the robbed grade and the share of each award, in ten-thousandths.
struct SCDigOreFireSuccesInfo : Protocol<SCDigOreFireSuccesInfo, 224, 65> {
  int quality_idx = 0;
  int rate = 0;
  void Fields(auto& wire) { wire(U8(quality_idx), U16(rate)); }
};

// 1 go digging, 2 hire on slot, 3 refresh the grade, 4 finish at once, 5 claim (1 plainly, 2 at the multiple),
// 6 rob slot, 7 the duel is over, 8 the robbery's result was seen.
struct CSDigOreReq : Protocol<CSDigOreReq, 224, 60> {
  int opt_type = 0;
  int opt_idx = 0;
  void Fields(auto& wire) { wire(U8(opt_type), U8(opt_idx)); }
};

}  // namespace tavo
