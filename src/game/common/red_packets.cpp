#include "game/common/red_packets.h"

namespace tavo::RedPackets {

HubList<int, std::optional<std::string>(int)>& Names() {
  static HubList<int, std::optional<std::string>(int)> list;
  return list;
}

std::string NameOf(int type) {
  std::optional<std::string> name;
  Names().ForEach([&](int, const auto& of) { return (name = of(type)).has_value(); });
  return name.value_or("");
}

HubList<int, std::optional<double>()>& Waits() {
  static HubList<int, std::optional<double>()> list;
  return list;
}

double WaitLeft() {
  std::optional<double> left;
  Waits().ForEach([&](int, const auto& of) { return (left = of()).has_value(); });
  return left.value_or(0);
}

}  // namespace tavo::RedPackets
