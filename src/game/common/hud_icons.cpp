#include "game/common/hud_icons.h"

namespace tavo::HudIcons {

HubList<int, Picture>& Pictures() {
  static HubList<int, Picture> list;
  return list;
}

std::optional<std::string> PictureOf(const std::string& link) {
  std::optional<std::string> picture;
  Pictures().ForEach([&](int, const auto& of) { return (picture = of(link)).has_value(); });
  return picture;
}

HubList<int, Caption>& Captions() {
  static HubList<int, Caption> list;
  return list;
}

std::string CaptionOf(const std::string& link) {
  std::string caption;
  Captions().ForEach([&](int, const auto& of) { return !(caption = of(link)).empty(); });
  return caption;
}

}  // namespace tavo::HudIcons
