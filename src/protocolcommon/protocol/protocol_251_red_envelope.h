// System 251: the red envelopes that charging unlocks.
#pragma once

#include <string>

#include "protocolcommon/protocol.h"

namespace tavo {

// Asks for the state of the envelopes.
struct CSGetChargeRedEnvlopeReq : Protocol<CSGetChargeRedEnvlopeReq, 251, 1> {
  void Fields(auto&) {}
};

// Opens the current envelope, which fixes its amount.
struct CSGrapRedEnvlopeReq : Protocol<CSGrapRedEnvlopeReq, 251, 2> {};

// Takes the current envelope.
struct CSGetRedEnvlopeRewardReq : Protocol<CSGetRedEnvlopeRewardReq, 251, 3> {};

// The whole state: tier k taken at bit k − 1 of reward_flag; cur_level 0 once every tier is done; `record` is
// "name#amount" entries joined by ";", the newest last.
struct SCChargeRedEnvlopeData : Protocol<SCChargeRedEnvlopeData, 251, 1> {
  int64_t zs_num = 0;
  uint32_t reward_flag = 0;
  int first_charge = 0;
  int cur_level = 0;
  int64_t red_envlope_gold = 0;
  std::string record;
  void Fields(auto& wire) {
    wire(U32(zs_num), reward_flag, U8(first_charge), U8(cur_level), U32(red_envlope_gold), record);
  }
};

}  // namespace tavo
