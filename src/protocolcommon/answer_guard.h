// The requests that spend money, claim an award or answer another player's request go out once per answer: the same
// request again (the same bytes) while the first one's answer is pending is not sent, so that a double tap on any buy,
// claim or accept button buys, claims or accepts once. A copy is held back until the answer comes, and for two seconds
// at most. Every Send passes through it; the pool of handlers tells it what came.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocolcommon/frame.h"

namespace tavo {

namespace answer_guard {

inline constexpr double kMaxHoldSeconds = 2;

struct Guarded {
  MsgType request;
  // The systems whose notifications answer it; its own always does, and so does a system tip (a refusal).
  std::vector<uint8_t> answered_by;
};

// Every request that the guard holds back.
std::span<const Guarded> List();

// Whether the frame of a request of this type may go at `now`.
bool MaySend(MsgType type, ByteSpan frame, double now);
// A notification of this type came.
void Received(MsgType type);
// When the last system tip came (the game clock), as a refusal's reason does; -1 before any.
double LastTipAt();
// Forgets what is pending, as when the connection is gone.
void Clear();

}  // namespace answer_guard

}  // namespace tavo
