// The yuanshen and the rebirth circle. The game server fixes these pairs of system 139.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// Yuanshen: 1 raises it one level, whether an ordinary level or a breakthrough; 2 makes one exchange.
struct CSYuanShenReq : Protocol<CSYuanShenReq, 139, 36> {
  int event_index = 1;
  void Fields(auto& wire) { wire(U8(event_index)); }
};

// The exchanges of experience for yuanqi already made today.
struct SCYuanShenExchangeTimes : Protocol<SCYuanShenExchangeTimes, 139, 36> {
  int exchange_num = 0;
  void Fields(auto& wire) { wire(exchange_num); }
};

// The rebirth circle: 1 raises it by one, 2 makes one exchange of experience for cultivation.
struct CSZhuanShengReq : Protocol<CSZhuanShengReq, 139, 82> {
  int index = 1;
  void Fields(auto& wire) { wire(U8(index)); }
};

// The exchanges of experience for cultivation already made today.
struct SCZhuanShengExchangeTimes : Protocol<SCZhuanShengExchangeTimes, 139, 166> {
  int times = 0;
  void Fields(auto& wire) { wire(times); }
};

}  // namespace tavo
