// The bosses, whose pairs the game server fixes in systems 26 and 139.
#pragma once

#include "protocolcommon/common_reader.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct BossRecord {
  int boss_id = 0;  // Its monster id.
  int boss_type = 0;
  int scene_id = 0;
  double refresh_time = 0;  // On the game clock. It is alive from then on.
  void Fields(auto& wire) { wire(boss_id, U8(boss_type), scene_id, CD(refresh_time)); }
};

// Some or all of the bosses.
struct SCBossList : Protocol<SCBossList, 26, 64> {
  std::vector<BossRecord> boss_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(boss_list)); }
};

// Bit i is set when the reminder of row i, from 1, of that kind is off.
struct BossRemindFlags {
  int type = 0;
  uint64_t value = 0;
  void Fields(auto& wire) { wire(U8(type), value); }
};

struct SCBossRemindFlags : Protocol<SCBossRemindFlags, 139, 57> {
  std::vector<BossRemindFlags> flag_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(flag_list)); }
};

struct CSSetBossRemindFlagsReq : Protocol<CSSetBossRemindFlagsReq, 139, 48> {
  BossRemindFlags flags;
  void Fields(auto& wire) { wire(flags); }
};

// The teleport to a boss.
struct CSBossTeleportReq : Protocol<CSBossTeleportReq, 139, 121> {
  int boss_type = 0;
  int boss_id = 0;
  int scene_id = 0;
  void Fields(auto& wire) { wire(U8(boss_type), boss_id, scene_id); }
};

}  // namespace tavo
