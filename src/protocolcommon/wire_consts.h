// Constants on which the client and the game server must agree.
#pragma once

#include <cstdint>

namespace tavo {

// The id of a scene object. Objects that the client makes itself have negative ids.
using ObjId = int64_t;

namespace COMMON_CONSTS {

// The Unix time from which the server counts: 2010-01-01 00:00 in UTC+8. A server time that equals
// it means "no time set".
inline constexpr int64_t SERVER_TIME_OFFSET = 1262275200;

// No object. It must be 0: the scene gives a client id to every record that has this id.
inline constexpr ObjId INVALID_OBJID = 0;

}  // namespace COMMON_CONSTS

// Battle power travels divided by this factor (`power_rate` of the client's global constants).
inline constexpr int kPowerRate = 222;

}  // namespace tavo
