// How messages are framed on a connection: a uint32 length of what follows, a uint16 message type,
// then the body. The client's connection manager and the sandbox both cut their streams with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavo {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// cmd_id * 256 + sys_id. Requests and notifications are numbered apart.
using MsgType = uint16_t;

constexpr MsgType MakeMsgType(uint8_t sys_id, uint8_t cmd_id) { return static_cast<MsgType>(cmd_id << 8 | sys_id); }
constexpr int GetSysId(MsgType type) { return type & 0xff; }
constexpr int GetCmdId(MsgType type) { return type >> 8; }

// The most that the length of a frame may say.
inline constexpr size_t kMaxFrameLength = 1 << 20;

struct WireFrame {
  MsgType type = 0;
  ByteSpan body;
};

// The bytes of one whole frame, for bodies that no message class describes.
Bytes MakeFrame(MsgType type, ByteSpan body);

// Cuts a byte stream into frames, wherever the reads happen to split it.
class FrameSplitter {
 public:
  void Append(const void* data, size_t size);
  void Append(ByteSpan bytes) { Append(bytes.data(), bytes.size()); }

  // The next whole frame, if one has arrived. Its body is valid until the next Append.
  std::optional<WireFrame> Next();

  // True once a frame had an impossible length, which is logged. Nothing after it can be trusted,
  // so the owner closes the connection.
  bool Broken() const { return broken_; }

 private:
  Bytes buffer_;
  size_t consumed_ = 0;
  bool broken_ = false;
};

}  // namespace tavo
