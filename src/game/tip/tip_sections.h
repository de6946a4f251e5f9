// What a tip says of an item's attributes: its own, those grown on it, its suit, and the ways to get it.
#pragma once

#include "game/common/common_data_manager.h"
#include "game/tip/tip_def.h"

namespace tavo {

class TipLines;
struct ItemDataWrapper;

// Adds every section that applies to the item, and answers the attributes that count towards its fight power.
// `prof` is whose attributes to show; the main role's when absent.
AttrList AddAttrSections(TipLines& lines, const ItemDataWrapper& item, EquipTip from, std::optional<int> prof);

}  // namespace tavo
