// The pages that features put into the role window, and what its role info page asks of the features whose equipment
// it shows. The window names none of them: a feature adds its page here from its module, and an absent feature's page
// is not there.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "game/common/hub_list.h"

namespace tavo {

class SubView;
struct ItemDataWrapper;

namespace RolePages {

struct Page {
  std::string link;  // its node, such as "Role#RoleInfoList#LuxuryEquip"
  // The page, which the window makes once and keeps; null where the feature keeps a page of its own.
  std::function<std::unique_ptr<SubView>()> make;
  // Called as the window loads: a page whose node may open asks the server for what it shows.
  std::function<void()> check;
};

// Pages stand in the order of their places: the worn equipment 10, luxury equipment 20, reincarnation 30, runes 40,
// guard equipment 50.
Handle Add(int place, Page page);
// The window's side: `made` hears of each page added so far and of each added later, while the handle lives.
Handle Follow(std::function<void(const Page&)> made);
// Runs the checks of the pages there are.
void CheckAll();

// What a cell of the role info page's strip shows at an equipment slot: the piece worn there, and whether the bag
// holds a better one (the worn equipment 10). A feature fires SLOT_CHANGE with the slot when that changes.
struct Slot {
  std::shared_ptr<const ItemDataWrapper> piece;
  bool better = false;
};
HubList<int, std::optional<Slot>(int slot)>& Slots();
inline constexpr Event<int> SLOT_CHANGE{"role_pages_slot_change"};
// The bag fires it at each change of its items, which may change what it holds better for any slot or hand.
inline constexpr Event<> BAG_CHANGE{"role_pages_bag_change"};
// The same for a hand of special rings (0 the left, 1 the right): the ring of its lowest worn slot, and whether the
// bag holds a better ring for the hand (the special rings 10).
HubList<int, std::optional<Slot>(int hand)>& RingHands();

// What the suit button of an equipment page opens, by suit type (the god equipment 10); the first that takes it.
HubList<int, bool(int suit_type)>& Suits();
void OpenSuit(int suit_type);

}  // namespace RolePages
}  // namespace tavo
