// System 248, the escort window's part: the cart's quality, the start and the escorts left. The commands are counted
// down from 255, beside the daily activities' own from 1.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// The cart's quality (1 to 4) and the refreshes used today.
struct SCRefreshQualityResultPost : Protocol<SCRefreshQualityResultPost, 248, 255> {
  int quality = 0;
  int refr_time = 0;
  void Fields(auto& wire) { wire(U8(quality), U8(refr_time)); }
};

struct SCEscortLeftTimes : Protocol<SCEscortLeftTimes, 248, 254> {
  int left_times = 0;
  void Fields(auto& wire) { wire(U8(left_times)); }
};

struct CSRefreshQualityReq : Protocol<CSRefreshQualityReq, 248, 255> {
  int is_onekey_to_top = 0;
  int is_buy_token = 0;
  void Fields(auto& wire) { wire(U8(is_onekey_to_top), U8(is_buy_token)); }
};

// 0 a normal escort, 1 an insured one.
struct CSStartEscortingReq : Protocol<CSStartEscortingReq, 248, 254> {
  int is_buy_insure = 0;
  void Fields(auto& wire) { wire(U8(is_buy_insure)); }
};

struct CSSubmitEscortReq : Protocol<CSSubmitEscortReq, 248, 253> {
  void Fields(auto&) {}
};

}  // namespace tavo
