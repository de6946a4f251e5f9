// Wrappers for fields that look different on the wire and in memory. Each works in both directions,
// so that the sandbox writes what the client reads.
#pragma once

#include <cstdint>
#include <type_traits>

#include "base/text.h"
#include "protocolcommon/wire.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

namespace wire_detail {

inline int64_t Round(double value) { return Truncate(value + (value < 0 ? -0.5 : 0.5)); }

template <class To, class From>
To Convert(From value) {
  if constexpr (std::is_floating_point_v<From> && !std::is_floating_point_v<To>) {
    return static_cast<To>(Truncate(value));
  } else {
    return static_cast<To>(value);
  }
}

template <class OnWire, class T>
struct AsField {
  T& value;

  void Fields(auto& wire) {
    OnWire raw = Convert<OnWire>(value);
    wire(raw);
    if constexpr (std::decay_t<decltype(wire)>::kReading) value = Convert<T>(raw);
  }
};

template <class OnWire>
struct ScaledField {
  double& value;
  double times;
  double over;

  void Fields(auto& wire) {
    auto raw = static_cast<OnWire>(Round(value * over / times));
    wire(raw);
    if constexpr (std::decay_t<decltype(wire)>::kReading) value = static_cast<double>(raw) * times / over;
  }
};

// Stands for "each element as it is" where no function is given.
struct Plain {};

template <class List, class Each>
struct RepeatedField {
  List& list;
  int64_t count;
  Each each;

  void Element(auto& wire, auto& element) {
    if constexpr (std::is_same_v<Each, Plain>) {
      wire(element);
    } else {
      each(element);
    }
  }

  // Every element takes at least a byte, and the list grows only as they are read, so a false count
  // costs no memory.
  void Fields(WireReader& wire) {
    list.clear();
    if (count < 0 || static_cast<size_t>(count) > wire.Remaining()) return wire.Fail("impossible count");
    for (int64_t i = 0; i < count && wire.Ok(); ++i) Element(wire, list.emplace_back());
  }

  void Fields(WireWriter& wire) {
    if (count != static_cast<int64_t>(list.size())) return wire.Fail("a list does not fit its count");
    for (auto& element : list) Element(wire, element);
  }
};

template <class Count, class List, class Each>
struct CountedField {
  List& list;
  Each each;

  void Fields(auto& wire) {
    auto count = static_cast<Count>(list.size());
    wire(count);
    wire(RepeatedField<List, Each>{list, static_cast<int64_t>(count), each});
  }
};

template <int kUnitsPerSecond>
struct CoolDownField {
  double& end_time;

  void Fields(WireReader& wire) {
    int32_t left = 0;
    wire(left);
    end_time = left > 0 ? wire.Now() + static_cast<double>(left) / kUnitsPerSecond : left;
  }

  void Fields(WireWriter& wire) {
    const double left = end_time > wire.Now() ? (end_time - wire.Now()) * kUnitsPerSecond : 0;
    wire(static_cast<int32_t>(Round(end_time > 0 ? left : end_time)));
  }
};

}  // namespace wire_detail

// A number that travels at another width than its field has: `As<uint16_t>(level)`. A fraction is cut
// toward zero.
template <class OnWire, class T>
auto As(T& value) {
  return wire_detail::AsField<OnWire, T>{value};
}

// Short forms of As<>. Small numbers are best kept in `int` fields: whoever fills or reads the
// message then needs no casts.
template <class T>
auto U8(T& value) {
  return As<uint8_t>(value);
}
template <class T>
auto I8(T& value) {
  return As<int8_t>(value);
}
template <class T>
auto U16(T& value) {
  return As<uint16_t>(value);
}
template <class T>
auto I16(T& value) {
  return As<int16_t>(value);
}
template <class T>
auto U32(T& value) {
  return As<uint32_t>(value);
}

// A number that is multiplied as it is read: `Times<uint32_t>(power, kPowerRate)`.
template <class OnWire>
auto Times(double& value, double factor) {
  return wire_detail::ScaledField<OnWire>{value, factor, 1};
}

// A number that is divided as it is read: `Over<int32_t>(rate, 10000)`.
template <class OnWire>
auto Over(double& value, double divisor) {
  return wire_detail::ScaledField<OnWire>{value, 1, divisor};
}

// A list behind its count: `Counted<uint8_t>(slots)`. Elements that need a wrapper get a function:
// `Counted<uint8_t>(times, [&](auto& time) { wire(ServerTime(time)); })`.
template <class Count, class List, class Each = wire_detail::Plain>
auto Counted(List& list, Each each = {}) {
  return wire_detail::CountedField<Count, List, Each>{list, each};
}

// A list whose count is an earlier field, which the sender sets and an earlier `wire(...)` call reads.
template <class List, class Each = wire_detail::Plain>
auto Repeated(List& list, int64_t count, Each each = {}) {
  return wire_detail::RepeatedField<List, Each>{list, count, each};
}

// Values that are read and dropped, and written as zeros: `Ignored<uint8_t, int16_t>()`.
template <class... OnWire>
struct Ignored {
  void Fields(auto& wire) { wire(OnWire{}...); }
};

// Unix seconds in memory; on the wire 31 bits counted from SERVER_TIME_OFFSET. A time before the
// offset, such as 0, is written as "no time set", and that reads as the offset itself.
struct ServerTime {
  explicit ServerTime(int64_t& unix_time) : unix_time_(unix_time) {}
  void Fields(WireReader& wire);
  void Fields(WireWriter& wire);

 private:
  int64_t& unix_time_;
};

// A cool-down: in memory the time on the game clock at which it ends, on the wire the seconds that
// remain, as an int32. A value of 0 or less means none and passes unchanged.
inline auto CD(double& end_time) { return wire_detail::CoolDownField<1>{end_time}; }

// The same with milliseconds on the wire.
inline auto MsCD(double& end_time) { return wire_detail::CoolDownField<1000>{end_time}; }

}  // namespace tavo
