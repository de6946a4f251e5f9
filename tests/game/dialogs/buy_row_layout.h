// A layout with the nodes of both buy rows. Each feature brings its own.
#pragma once

#include "base/table_reader.h"
#include "gameui/layout_record.h"

namespace tavo {

// Carries the node names of CommonBuyRender and CommonQuickBuyRender together, so one layout can
// serve either in a test. The text and image nodes without coordinates are there to be found by
// name. Each call parses the constant JSON again and returns a record of its own, so two rows
// never share one.
inline LayoutPtr QuickBuyRowLayout() {
  constexpr char kJson[] = R"({"t": "ph", "w": 500, "h": 104, "children": [
    {"t": "img9", "p": "common/img9_row", "x": 250, "y": 52, "w": 500, "h": 104},
    {"t": "ph", "n": "ph_cell", "x": 54, "y": 52}, {"t": "ph", "n": "ph_item", "x": 54, "y": 52},
    {"t": "rich", "n": "rich_2", "x": 108, "y": 92, "w": 200, "h": 24},
    {"t": "rich", "n": "rich_1", "x": 108, "y": 64, "w": 200, "h": 24},
    {"t": "rich", "n": "rich_money", "x": 108, "y": 38, "w": 200, "h": 24},
    {"t": "rich", "n": "rich_tonow", "x": 300, "y": 34, "w": 184, "h": 24},
    {"t": "text", "n": "text_name_show"}, {"t": "text", "n": "text_had"}, {"t": "img", "n": "img_gold"},
    {"t": "rich", "n": "text_reian_time"},
    {"t": "btn", "n": "btn_buy", "pn": "common/btn_103", "x": 420, "y": 66}
  ]})";
  return std::make_shared<LayoutRecord>(ReadTable<LayoutRecord>(*Value::ParseJson(kJson), "the buy row").value());
}

}  // namespace tavo
