/*
 * Asks makers and line keepers in key order and stops at the first success.
 */
#include "game/common/hud_chat.h"

namespace tavo::HudChat {

Strip::~Strip() = default;

HubList<int, Maker>& Makers() {
  static HubList<int, Maker> list;
  return list;
}

std::unique_ptr<Strip> CreateStrip(Size size) {
  std::unique_ptr<Strip> strip;
  // The cast turns the assigned pointer into the bool that ends the walk; a maker that returns
  // null lets the next one try.
  Makers().ForEach([&](int, const auto& make) { return static_cast<bool>(strip = make(size)); });
  return strip;
}

HubList<int, LineKeeper>& LineKeepers() {
  static HubList<int, LineKeeper> list;
  return list;
}

bool AddSystemLine(const std::string& text) {
  bool kept = false;
  LineKeepers().ForEach([&](int, const auto& keep) { return kept = keep(text); });
  return kept;
}

}  // namespace tavo::HudChat
