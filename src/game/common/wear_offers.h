// What the guide asks of the features that dress the role when a piece comes into the bag: whether it beats what is
// worn, so that the guide offers it, and how to put it on once the player takes the offer; and whether an item that
// it uses at once would do nothing. The guide names none of them.
#pragma once

#include <optional>

#include "game/common/hub_list.h"

namespace tavo {

struct ItemConfig;
struct ItemDataWrapper;

namespace WearOffers {

// Whether the piece beats what the role wears of its kind, by place: the worn equipment and special rings 10, star
// souls 20, the war pet's equipment 30. None for a kind the feature does not dress; the first answer wins.
using Beats = std::optional<bool>(const ItemDataWrapper& item, const ItemConfig& config);
HubList<int, Beats>& Betters();
// Asks them; false while no one dresses that kind.
bool Better(const ItemDataWrapper& item, const ItemConfig& config);

// Puts the piece on and answers true where the feature dresses its kind, by the places of Betters (the worn
// equipment also wears gloves).
using Wear = bool(const ItemDataWrapper& item, const ItemConfig& config);
HubList<int, Wear>& Wearers();
// Whether anyone took it.
bool PutOn(const ItemDataWrapper& item, const ItemConfig& config);

// Whether using the item now would do nothing, so that the guide does not use it at once (skills 10: a book of a skill
// already learned). Each is asked until one says so.
HubList<int, bool(int item_id)>& Wasted();
bool IsWasted(int item_id);

}  // namespace WearOffers
}  // namespace tavo
