// The player's system switches (SETTING_TYPE), drop filters and recycling choices as the shared models read them,
// without knowing the settings. The keeper of the player's options answers; while none does, every switch reads
// clear, no filter chooses a drop, nothing is picked up by itself and nothing is chosen for recycling.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "base/handle.h"

#include "game/common/hub_list.h"
#include "game/common/setting_type.h"

namespace tavo {

struct FallItemVo;

// A choice among drops: by item id, and for virtual items by the count from which those of a type are chosen.
struct ItemFilter {
  std::map<int, bool> by_item_id;
  std::map<int, int64_t> min_count_by_type;  // COMMON_CONSTS::MAX_LOOPS for never.
};

namespace SysSettings {

HubList<int, bool(int flag)>& Keepers();
bool IsSet(int flag);

// The drops whose names show on the ground (the settings 0).
HubList<int, const ItemFilter&()>& NameFilters();
const ItemFilter& NameFilter();

// Whether the main role picks a drop up by itself (the settings 0).
HubList<int, bool(const FallItemVo& drop)>& AutoPicks();
bool PicksUp(const FallItemVo& drop);

// What the bag recycles: the rows of the recycle table, by their index, and the automatic flag. The settings keep and
// send the flags; a member left empty does nothing.
struct RecycleChoices {
  std::function<bool(int flag)> is_set;
  std::function<void(int flag)> toggle;
  std::function<void()> send;
};
// Holds the answers while the handle lasts; the latest supplier wins.
Handle SupplyRecycling(RecycleChoices choices);
bool Recycles(int flag);
void ToggleRecycling(int flag);
// Sends the flags changed since the last send.
void SendRecycling();

}  // namespace SysSettings
}  // namespace tavo
