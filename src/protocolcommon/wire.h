// The byte encoding of message bodies: little-endian numbers, IEEE 754 floats, and texts as a uint32
// byte count and UTF-8 bytes. With wire.cpp, this is all that changes to suit another server.
//
// A record lists its fields once, for both directions:
//
//   void Fields(auto& wire) { wire(obj_id, name, Counted<uint8_t>(slots), ServerTime(end_time)); }
//
// A field is a number or an enum (at its own width), a bool (one byte), a std::string, a std::array,
// a std::optional (behind a presence byte), another record, or one of the wrappers of
// wire_fields.h. `Fields` may branch on a field before it, and must change nothing when writing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>

#include "protocolcommon/frame.h"

namespace tavo {

// What the two directions share: taking fields apart, the clock and the sticky error.
template <class Wire>
class WireBase {
 public:
  template <class... Field>
  void operator()(Field&&... fields) {
    (Transfer(fields), ...);
  }

  // The clock of this end of the connection, which cool-downs are measured against.
  double Now() const { return now_; }

  // After a failure reads give zeros, and the message is dropped. The first reason is kept.
  void Fail(const char* reason) {
    if (Ok()) error_ = reason;
  }
  bool Ok() const { return error_ == nullptr; }
  const char* Error() const { return error_; }

 protected:
  explicit WireBase(double now) : now_(now) {}

 private:
  Wire& Self() { return static_cast<Wire&>(*this); }

  template <class T>
  void Transfer(T& field) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      Self().Number(&field, sizeof field);
    } else {
      static_assert(
          requires { field.Fields(Self()); }, "a record needs Fields(), a list Counted<>()");
      field.Fields(Self());
    }
  }

  void Transfer(std::string& field) { Self().Text(field); }

  void Transfer(bool& field) {
    uint8_t byte = field;
    Transfer(byte);
    if constexpr (Wire::kReading) field = byte != 0;
  }

  template <class T, size_t N>
  void Transfer(std::array<T, N>& field) {
    for (T& element : field) Transfer(element);
  }

  template <class T>
  void Transfer(std::optional<T>& field) {
    bool present = field.has_value();
    Transfer(present);
    Self().OnlyIf(present, field);
  }

  double now_;
  const char* error_ = nullptr;
};

// Reads the body of one message. It never reads outside the body.
class WireReader : public WireBase<WireReader> {
 public:
  static constexpr bool kReading = true;

  WireReader(ByteSpan body, double now) : WireBase(now), next_(body.data()), end_(body.data() + body.size()) {}

  size_t Remaining() const { return static_cast<size_t>(end_ - next_); }

  // An optional field that is on the wire exactly when an earlier field says so.
  template <class T>
  void OnlyIf(bool present, std::optional<T>& field) {
    field.reset();
    if (present) (*this)(field.emplace());
  }

 private:
  friend WireBase;
  void Number(void* value, size_t size);
  void Text(std::string& text);

  const uint8_t* next_;
  const uint8_t* end_;
};

// Writes one message as a whole frame.
class WireWriter : public WireBase<WireWriter> {
 public:
  static constexpr bool kReading = false;

  WireWriter(MsgType type, double now);

  // The frame; empty, with an error logged, when the message cannot be sent as it is.
  Bytes Finish();

  template <class T>
  void OnlyIf(bool present, std::optional<T>& field) {
    if (present) (*this)(field.value_or(T{}));
  }

 private:
  friend WireBase;
  void Number(const void* value, size_t size);
  void Text(const std::string& text);

  MsgType type_;
  Bytes frame_;
};

}  // namespace tavo

// Lets a long `Fields` live in a .cpp file: the header declares `template <class Wire> void
// Fields(Wire& wire);` and this follows the definition.
#define TAVO_INSTANTIATE_FIELDS(Record)      \
  template void Record::Fields(WireReader&); \
  template void Record::Fields(WireWriter&)
