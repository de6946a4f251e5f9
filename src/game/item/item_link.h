// The markup that is made from items.
#pragma once

#include "config/ways.h"
#include "protocolcommon/item_record.h"

namespace tavo::RichTextUtil {

// The `i` mark that shows the item's name and opens its tip.
std::string CreateItemStr(const ItemDataWrapper& item);
// The item in the last field of such a mark: numbers joined by ":".
ItemDataWrapper ParseServerItemParam(std::string_view link);

// The ways to get an item that are open today.
std::vector<GetWay> ParseWays(int item_id);

}  // namespace tavo::RichTextUtil
