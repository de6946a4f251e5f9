// What the board pages share: the activity's time window as text, an item's colour for markup, and the cell of a
// prize won on a board, made on first need and then only refilled.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/value.h"
#include "engine/node.h"

namespace tavo {

class ActBaseCell;

namespace BoardPageKit {

// "M月D日hh:mm-M月D日hh:mm" in the device's time zone.
std::string TimeWindowText(int64_t beg_time, int64_t end_time);
// Whether the item has a record.
bool HasItem(int item_id);
// The six lower-case hexadecimal digits of the item's colour.
std::string ItemColor(int item_id);
// Shows {id, count} of an award record in the cell, made on first need at `at`, anchored at its centre; a record
// without an item hides the cell.
void ShowAward(std::unique_ptr<ActBaseCell>& cell, const NodePtr& parent, Vec2 at, int zorder, const Value& award);
void Hide(const std::unique_ptr<ActBaseCell>& cell);

}  // namespace BoardPageKit
}  // namespace tavo
