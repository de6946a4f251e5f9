/*
 * Keeps lists of callables that stand for the player's settings and puts questions to them. The
 * lists are local statics, built on first use, so a feature may register before or after anyone
 * asks. IsSet, NameFilter and PicksUp end at the first entry, because a visitor that returns true
 * stops the walk.
 */
#include "game/common/sys_settings.h"

namespace tavo::SysSettings {

HubList<int, bool(int flag)>& Keepers() {
  static HubList<int, bool(int flag)> list;
  return list;
}

bool IsSet(int flag) {
  bool set = false;
  Keepers().ForEach([&set, flag](int, const auto& read) {
    set = read(flag);
    return true;
  });
  return set;
}

HubList<int, const ItemFilter&()>& NameFilters() {
  static HubList<int, const ItemFilter&()> list;
  return list;
}

// The caller gets a reference, so the fallback is static and a registered callable must return a
// filter that outlives the call.
const ItemFilter& NameFilter() {
  static const ItemFilter none;
  const ItemFilter* filter = &none;
  NameFilters().ForEach([&filter](int, const auto& of) {
    filter = &of();
    return true;
  });
  return *filter;
}

namespace {

Supplied<RecycleChoices>& Recycling() {
  static Supplied<RecycleChoices> choices;
  return choices;
}

}  // namespace

Handle SupplyRecycling(RecycleChoices choices) { return Recycling().Supply(std::move(choices)); }
bool Recycles(int flag) { return Recycling().Ask(&RecycleChoices::is_set, false, flag); }
void ToggleRecycling(int flag) { Recycling().Tell(&RecycleChoices::toggle, flag); }
void SendRecycling() { Recycling().Tell(&RecycleChoices::send); }

HubList<int, bool(const FallItemVo&)>& AutoPicks() {
  static HubList<int, bool(const FallItemVo&)> list;
  return list;
}

bool PicksUp(const FallItemVo& drop) {
  bool picks = false;
  AutoPicks().ForEach([&](int, const auto& of) {
    picks = of(drop);
    return true;
  });
  return picks;
}

}  // namespace tavo::SysSettings
