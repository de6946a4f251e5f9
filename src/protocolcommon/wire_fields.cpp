/*
 * Server times become Unix seconds and back; reading masks off the top bit, and writing clamps
 * times that 31 bits cannot hold to the nearest end.
 */
#include "protocolcommon/wire_fields.h"

#include <algorithm>

namespace tavo {
namespace {

using COMMON_CONSTS::SERVER_TIME_OFFSET;

constexpr int64_t kServerTimeMask = 0x7fffffff;

}  // namespace

void ServerTime::Fields(WireReader& wire) {
  uint32_t raw = 0;
  wire(raw);
  unix_time_ = (raw & kServerTimeMask) + SERVER_TIME_OFFSET;
}

void ServerTime::Fields(WireWriter& wire) {
  const int64_t time = std::clamp(unix_time_, SERVER_TIME_OFFSET, SERVER_TIME_OFFSET + kServerTimeMask);
  wire(static_cast<uint32_t>(time - SERVER_TIME_OFFSET));
}

}  // namespace tavo
