/*
 * Answers from lists that features fill, and turns a missing answer into an empty name or a wait
 * of 0 seconds.
 */
#include "game/common/red_packets.h"

namespace tavo::RedPackets {

HubList<int, std::optional<std::string>(int)>& Names() {
  static HubList<int, std::optional<std::string>(int)> list;
  return list;
}

std::string NameOf(int type) { return Names().FirstAnswer(type).value_or(""); }

HubList<int, std::optional<double>()>& Waits() {
  static HubList<int, std::optional<double>()> list;
  return list;
}

double WaitLeft() { return Waits().FirstAnswer().value_or(0); }

}  // namespace tavo::RedPackets
