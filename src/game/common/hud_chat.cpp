#include "game/common/hud_chat.h"

namespace tavo::HudChat {

Strip::~Strip() = default;

HubList<int, Maker>& Makers() {
  static HubList<int, Maker> list;
  return list;
}

std::unique_ptr<Strip> CreateStrip(Size size) {
  std::unique_ptr<Strip> strip;
  Makers().ForEach([&](int, const auto& make) { return static_cast<bool>(strip = make(size)); });
  return strip;
}

}  // namespace tavo::HudChat
