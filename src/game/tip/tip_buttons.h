// Which buttons a tip has, by where it was opened and by its item. The first stands lowest.
#pragma once

#include <vector>

#include "game/common/tip_def.h"
#include "protocolcommon/item_record.h"

namespace tavo::TipButtons {

using List = std::vector<TipHandle>;

// The families that tips tell apart. Warm-blood takes in the seal, which the item kinds leave out.
bool IsWarmBlood(ItemType type);
bool IsHandedDown(ItemType type);

List OfEquipTip(const ItemDataWrapper& item, EquipTip from, const TipParams& params = {});
List OfItemTip(const ItemDataWrapper& item, EquipTip from);
List OfCardTip(const ItemDataWrapper& item, EquipTip from);
// Of ItemTipsView.
List OfPlainTip(const ItemDataWrapper& item, EquipTip from);

}  // namespace tavo::TipButtons
