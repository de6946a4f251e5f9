// The trial, in the dungeons' system from command 70: the role's ladder and practice earnings, and its four requests.
#pragma once

#include <cstdint>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// One of the practice earnings accumulated so far: the money, then the three items.
struct TrialEarning {
  int64_t num = 0;
  void Fields(auto& wire) { wire(U32(num)); }
};

// The role's trial, replaced whole.
struct SCTrialData : Protocol<SCTrialData, 224, 70> {
  int guan_num = 0;        // floors cleared, as the server counts them
  int add_awards_tag = 0;  // the floor up to which extra awards are settled
  int64_t initial_hang_up_time = 0;
  int64_t all_hang_up_times = 0;  // seconds of practice time accumulated
  std::vector<TrialEarning> awards;
  void Fields(auto& wire) {
    wire(U16(guan_num), U16(add_awards_tag), U32(initial_hang_up_time), U32(all_hang_up_times),
         Counted<uint8_t>(awards));
  }
};

// Asks for SCTrialData.
struct CSTrialDataReq : Protocol<CSTrialDataReq, 224, 70> {
  void Fields(auto&) {}
};

// An attempt at the floor above the highest cleared; the server moves the role into its dungeon.
struct CSChallengeTrialReq : Protocol<CSChallengeTrialReq, 224, 71> {
  void Fields(auto&) {}
};

// Claims the practice earnings accumulated.
struct CSReceiveTrialAwardsReq : Protocol<CSReceiveTrialAwardsReq, 224, 72> {
  void Fields(auto&) {}
};

// Claims the extra award of a floor.
struct CSReceiveTrialAddAwardsReq : Protocol<CSReceiveTrialAddAwardsReq, 224, 73> {
  int guan_num = 0;
  void Fields(auto& wire) { wire(U16(guan_num)); }
};

}  // namespace tavo
