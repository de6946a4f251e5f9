// System 212: dungeons.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// Asks for the dungeons' entry records.
struct CSFubenEnterInfoReq : Protocol<CSFubenEnterInfoReq, 139, 140> {
  void Fields(auto&) {}
};

struct CSOutFubenReq : Protocol<CSOutFubenReq, 212, 1> {
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U32(fuben_id)); }
};

// The team dungeon's.
struct CSExitFubenReq : Protocol<CSExitFubenReq, 212, 2> {
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U32(fuben_id)); }
};

struct CSGetFubenEnterTimes : Protocol<CSGetFubenEnterTimes, 212, 3> {
  int fuben_type = 0;
  void Fields(auto& wire) { wire(U8(fuben_type)); }
};

// The leader starts the team dungeon without waiting for more members.
struct CSStartHhjdReq : Protocol<CSStartHhjdReq, 212, 4> {
  void Fields(auto&) {}
};

}  // namespace tavo
