/*
 * Joins the role window with the features' pages through process-wide lists, in whichever order
 * they come: Add tells the followers already there, and Follow first replays the pages already
 * there.
 */
#include "game/common/role_pages.h"

#include "game/common/sub_view.h"

namespace tavo::RolePages {
namespace {

HubList<int, const Page&()>& Pages() {
  static HubList<int, const Page&()> list;
  return list;
}

HubList<int, void(const Page&)>& Followers() {
  static HubList<int, void(const Page&)> list;
  return list;
}

}  // namespace

Handle Add(int place, Page page) {
  // The stored function shares ownership of the page, so the reference it hands out stays valid as
  // long as that function exists.
  auto kept = std::make_shared<const Page>(std::move(page));
  Handle handle = Pages().Add(place, [kept]() -> const Page& { return *kept; });
  Followers().ForEach([&kept](int, const auto& made) {
    made(*kept);
    return false;
  });
  return handle;
}

Handle Follow(std::function<void(const Page&)> made) {
  Pages().ForEach([&made](int, const auto& page) {
    made(page());
    return false;
  });
  // `made` is moved only now, as the replay above still calls it.
  return Followers().Add(0, std::move(made));
}

void CheckAll() {
  Pages().ForEach([](int, const auto& page) {
    if (page().check) page().check();
    return false;
  });
}

HubList<int, std::optional<Slot>(int slot)>& Slots() {
  static HubList<int, std::optional<Slot>(int slot)> list;
  return list;
}

HubList<int, std::optional<Slot>(int hand)>& RingHands() {
  static HubList<int, std::optional<Slot>(int hand)> list;
  return list;
}

HubList<int, bool(int suit_type)>& Suits() {
  static HubList<int, bool(int suit_type)> list;
  return list;
}

void OpenSuit(int suit_type) {
  // Returning the handler's answer lets the first taker end the walk; the loops above return false
  // to go on.
  Suits().ForEach([suit_type](int, const auto& open) { return open(suit_type); });
}

}  // namespace tavo::RolePages
