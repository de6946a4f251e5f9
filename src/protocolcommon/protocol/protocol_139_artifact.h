// The divine artefact and its beads. The game server fixes these pairs of system 139.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

struct ShenqiBeadLevel {
  int index = 0;  // The bead, from 1.
  int level = 0;
  void Fields(auto& wire) { wire(U8(index), U16(level)); }
  bool operator==(const ShenqiBeadLevel&) const = default;
};

// After an upgrade attempt: the level, risen or not, and the attempts used today.
struct SCShenqiResult : Protocol<SCShenqiResult, 139, 72> {
  int shenqi_level = 0;
  int times = 0;
  void Fields(auto& wire) { wire(U16(shenqi_level), U8(times)); }
};

struct SCShenqiInfo : Protocol<SCShenqiInfo, 139, 73> {
  int shenqi_level = 0;
  int times = 0;
  void Fields(auto& wire) { wire(U16(shenqi_level), U8(times)); }
};

struct SCShenqiBeadResult : Protocol<SCShenqiBeadResult, 139, 74> {
  int index = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(index), U16(level)); }
};

struct SCShenqiBeadInfo : Protocol<SCShenqiBeadInfo, 139, 75> {
  std::vector<ShenqiBeadLevel> shenqi_bead_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(shenqi_bead_list)); }
};

struct CSShenqiUpgradeReq : Protocol<CSShenqiUpgradeReq, 139, 72> {
  int consume_type = 0;  // The cost option, from 1.
  void Fields(auto& wire) { wire(U8(consume_type)); }
};

struct CSShenqiBeadUpgradeReq : Protocol<CSShenqiBeadUpgradeReq, 139, 75> {
  int index = 0;  // The bead, from 1.
  void Fields(auto& wire) { wire(U8(index)); }
};

}  // namespace tavo
