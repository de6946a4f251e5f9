/*
 * Formats dates and colours and manages a lazily made award cell; it keeps no state, as the caller
 * owns the cell pointer that ShowAward fills once and then reuses.
 */
#include "game/activity_brilliant/draw/board_page_kit.h"

#include "base/clock.h"
#include "base/format.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"

namespace tavo::BoardPageKit {

std::string TimeWindowText(int64_t beg_time, int64_t end_time) {
  const auto date = [](int64_t t) {
    const Date d = ToDate(t);
    return Format(Language::ActivityBrilliant::AboutTime, d.month, d.day, d.hour, d.min);
  };
  return date(beg_time) + "-" + date(end_time);
}

// The id read back must equal the one asked for; zero and negative ids fail before any lookup.
bool HasItem(int item_id) { return item_id > 0 && ItemData::GetItemConfig(item_id).id == item_id; }

// The mask keeps the low 24 bits and the padding keeps leading zeros, so 0xff00ff00 gives
// "00ff00".
std::string ItemColor(int item_id) { return Format("%06x", ItemData::GetItemConfig(item_id).color & 0xffffff); }

void ShowAward(std::unique_ptr<ActBaseCell>& cell, const NodePtr& parent, Vec2 at, int zorder, const Value& award) {
  const int item_id = award["id"].AsInt();
  if (item_id <= 0) return Hide(cell);
  // Parent, position and z-order count in this branch alone; a later call with other values
  // changes just the item shown.
  if (!cell) {
    cell = std::make_unique<ActBaseCell>();
    cell->GetView()->setAnchorPoint({0.5f, 0.5f});
    cell->GetView()->setPosition(at);
    parent->addChild(cell->GetView(), zorder);
  }
  cell->SetData(ItemDataWrapper{.item_id = item_id, .num = award["count"].AsInt64(), .is_bind = 0});
  cell->GetView()->setVisible(true);
}

void Hide(const std::unique_ptr<ActBaseCell>& cell) {
  if (cell) cell->GetView()->setVisible(false);
}

}  // namespace tavo::BoardPageKit
