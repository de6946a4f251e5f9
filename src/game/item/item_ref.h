// How models hand out the item instances that they hold.
#pragma once

#include <map>
#include <memory>

#include "protocolcommon/item_record.h"

namespace tavo {

// Null for none. It follows the changes that its model makes, and stays readable after the item is gone.
using ItemRef = std::shared_ptr<const ItemDataWrapper>;
using ItemMap = std::map<ItemSeries, ItemRef>;

}  // namespace tavo
