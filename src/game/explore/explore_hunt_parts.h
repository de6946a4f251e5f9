// What the two hunt pages and the rare treasure share: the maps in the bag, the hunt currency, the two record lists,
// the turn of a showcase cell and the time left of the rare treasure's period.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "config/explore_cfg.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {

class BaseCell;
class UiNodes;
class WorldRecordRender;
template <class R>
class ListView;

namespace ExploreHunt {

// The bag's count of the first tier's treasure map; 0 without the tier.
int64_t MapsInBag(const DmkjTable* table);
// The role attribute that holds the hunt currency, when the table names one.
std::optional<OBJ_ATTR> CurrencyAttr(const DmkjTable* table);
// The three map prompts of the page, "name:held/need", rewritten only when the bag's count has changed since
// `written`; emptied while a tier is missing.
void FlushPrompts(const UiNodes& page, const DmkjTable* table, std::optional<int64_t>& written);
// The world's records and the main role's own, newest first.
void FillRecords(ListView<WorldRecordRender>& world, ListView<WorldRecordRender>& own);
// Fades the cell's icon out, turns the cell edge-on in 0.5 s, gives it the item and turns it face-on again in 0.5 s
// while its new icon fades in; then `on_done`.
void FlipCell(BaseCell& cell, std::optional<ItemDataWrapper> item, std::function<void()> on_done);
// The seconds left of the rare treasure's period by the device's clock: to midnight, and a day for every day until
// the open-server day on which it is over; 0 before the server has named that day. Within 30 s of midnight the
// open-server day is recounted first, so that the time left follows the day's change.
int64_t RarePeriodLeftNow();

}  // namespace ExploreHunt
}  // namespace tavo
