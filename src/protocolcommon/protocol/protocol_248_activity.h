// System 248: the daily activities: leaving one, and the escort of a cart.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// The activity that the role is in now, by its daily activity number.
struct SCRefreActivityData : Protocol<SCRefreActivityData, 248, 1> {
  int act_id = 0;
  void Fields(auto& wire) { wire(U8(act_id)); }
};

// The role has left its activity.
struct SCExitActivity : Protocol<SCExitActivity, 248, 2> {
  void Fields(auto&) {}
};

// The world boss of the activity is dead; the players are sent out after a while.
struct SCWorldBossDie : Protocol<SCWorldBossDie, 248, 3> {
  void Fields(auto&) {}
};

// 0 no escort, 1 escorting within the cart's area, 2 escorting outside it.
struct SCEscortStateChange : Protocol<SCEscortStateChange, 248, 4> {
  int escort_state = 0;
  void Fields(auto& wire) { wire(U8(escort_state)); }
};

// The answer to giving the cart up; 1 when done.
struct SCQuitEscortResultPost : Protocol<SCQuitEscortResultPost, 248, 5> {
  int result = 0;
  void Fields(auto& wire) { wire(U8(result)); }
};

struct CSExitActivity : Protocol<CSExitActivity, 248, 1> {
  int act_id = 0;
  void Fields(auto& wire) { wire(U8(act_id)); }
};

struct CSQuitEscortReq : Protocol<CSQuitEscortReq, 248, 2> {
  void Fields(auto&) {}
};

struct CSTransmitToCarReq : Protocol<CSTransmitToCarReq, 248, 3> {
  void Fields(auto&) {}
};

}  // namespace tavo
