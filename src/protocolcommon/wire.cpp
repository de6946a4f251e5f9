/*
 * Moves numbers and texts between memory and message bytes, for the field lists that wire.h walks.
 * The reader advances a cursor through the body, while the writer appends to a frame that Finish
 * completes. The first failure on either side sticks: the reader then yields zeros and empty
 * texts, the writer an empty frame.
 */
#include "protocolcommon/wire.h"

#include <bit>
#include <cstring>
#include <limits>

#include "base/log.h"
#include "protocolcommon/wire_probe.h"

namespace tavo {
namespace {

std::vector<WireNumber>* listed_numbers = nullptr;
bool in_text = false;

}  // namespace

void ListWireNumbers(std::vector<WireNumber>* numbers) { listed_numbers = numbers; }

// Numbers are copied as they lie in memory. For another byte order, swap them in the two Number functions and in
// Finish.
static_assert(std::endian::native == std::endian::little && std::numeric_limits<float>::is_iec559);

void WireReader::Number(void* value, size_t size) {
  if (size > Remaining()) Fail("it is too short");
  if (!Ok()) {
    std::memset(value, 0, size);
    return;
  }
  // The byte count of a text is left out of the list, as Text sets in_text around it.
  if (listed_numbers && !in_text) listed_numbers->push_back({next_, size});
  std::memcpy(value, next_, size);
  next_ += size;
}

void WireReader::Text(std::string& text) {
  uint32_t size = 0;
  in_text = true;
  (*this)(size);
  in_text = false;
  // Checked before the copy, as the size comes from the message itself.
  if (size > Remaining()) Fail("a text is longer than the message");
  if (!Ok()) return text.clear();
  text.assign(next_, next_ + size);
  next_ += size;
}

WireWriter::WireWriter(MsgType type, double now) : WireBase(now), type_(type) {
  // The length is filled in by Finish.
  (*this)(uint32_t{0}, type);
}

void WireWriter::Number(const void* value, size_t size) {
  const size_t end = frame_.size();
  frame_.resize(end + size);
  std::memcpy(frame_.data() + end, value, size);
}

void WireWriter::Text(const std::string& text) {
  (*this)(static_cast<uint32_t>(text.size()));
  frame_.insert(frame_.end(), text.begin(), text.end());
}

Bytes WireWriter::Finish() {
  // The length does not count its own four bytes: a frame_ of 10 bytes gets 6 at its head.
  const size_t length = frame_.size() - sizeof(uint32_t);
  if (length > kMaxFrameLength) Fail("it is longer than a frame");
  if (!Ok()) {
    ErrorLog("message ({}, {}) is not sent: {}", GetSysId(type_), GetCmdId(type_), Error());
    return {};
  }
  const auto head = static_cast<uint32_t>(length);
  std::memcpy(frame_.data(), &head, sizeof head);
  // Gives the buffer away, so a writer finishes only once.
  return std::move(frame_);
}

}  // namespace tavo
