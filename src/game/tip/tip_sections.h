// What a tip says of an item's attributes: its own, then the sections that features add (common/tip_hub.h).
#pragma once

#include "game/common/common_data_manager.h"
#include "game/common/tip_def.h"

namespace tavo {

class Listener;
class TipLines;
struct ItemDataWrapper;

// The tip's own sections: the base attributes, the special texts, the suit and the ways to get the item.
void AddOwnTipSections(Listener& owner);

// Adds every section that applies to the item, and answers the attributes that count towards its fight power.
// `prof` is whose attributes to show; the main role's when absent.
AttrList AddAttrSections(TipLines& lines, const ItemDataWrapper& item, EquipTip from, std::optional<int> prof);

}  // namespace tavo
