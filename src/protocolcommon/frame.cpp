/*
 * Builds single frames and cuts a received stream back into them. Append adds bytes, and Next is
 * called until it returns nothing.
 */
#include "protocolcommon/frame.h"

#include "base/log.h"
#include "protocolcommon/wire.h"

namespace tavo {

Bytes MakeFrame(MsgType type, ByteSpan body) {
  WireWriter wire(type, 0);
  for (uint8_t byte : body) wire(byte);
  return wire.Finish();
}

void FrameSplitter::Append(const void* data, size_t size) {
  if (broken_) return;
  // Used bytes are dropped here and not in Next, because returned bodies point into the buffer.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<ptrdiff_t>(consumed_));
  consumed_ = 0;
  const auto* bytes = static_cast<const uint8_t*>(data);
  buffer_.insert(buffer_.end(), bytes, bytes + size);
}

std::optional<WireFrame> FrameSplitter::Next() {
  const ByteSpan pending = ByteSpan(buffer_).subspan(consumed_);
  WireReader head(pending, 0);
  uint32_t length = 0;
  head(length);
  if (broken_ || !head.Ok()) return std::nullopt;
  if (length < sizeof(MsgType) || length > kMaxFrameLength) {
    Log("closing the connection: a frame claims a length of {} bytes", length);
    broken_ = true;
    return std::nullopt;
  }
  // Nothing is consumed yet, so a later call reads the same length again.
  if (head.Remaining() < length) return std::nullopt;

  WireFrame frame;
  head(frame.type);
  frame.body = pending.subspan(sizeof length + sizeof frame.type, length - sizeof frame.type);
  // The length leaves itself out: a body of 3 bytes has length 5 and consumes 9.
  consumed_ += sizeof length + length;
  return frame;
}

}  // namespace tavo
