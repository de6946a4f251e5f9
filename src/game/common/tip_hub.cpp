#include "game/common/tip_hub.h"

namespace tavo::TipHub {

HubList<int, Section>& Sections() {
  static HubList<int, Section> list;
  return list;
}

HubList<int, OwnAttrs>& BaseAttrs() {
  static HubList<int, OwnAttrs> list;
  return list;
}

HubList<int, OwnRows>& BaseRows() {
  static HubList<int, OwnRows> list;
  return list;
}

HubList<int, Suit>& Suits() {
  static HubList<int, Suit> list;
  return list;
}

HubList<int, Action>& Actions() {
  static HubList<int, Action> list;
  return list;
}

bool TakePress(const TipPress& press) {
  bool taken = false;
  Actions().ForEach([&](int, const auto& action) { return taken = action(press); });
  return taken;
}

HubList<int, void(const GetWay&)>& WayFollowers() {
  static HubList<int, void(const GetWay&)> list;
  return list;
}

void FollowWay(const GetWay& way) {
  WayFollowers().ForEach([&way](int, const auto& follow) {
    follow(way);
    return true;
  });
}

}  // namespace tavo::TipHub
