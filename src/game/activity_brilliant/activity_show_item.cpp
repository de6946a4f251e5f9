/*
 * Fills a grid of five columns by three rows with the award items that a flush brings, and opens
 * an item's tip on a tap. LoadCallBack builds the grid, and until then SetDataList drops what it
 * is given. OnFlush hands over the `show_list`. The class keeps no list of its own: ShownIds reads
 * the items back from the grid.
 */
#include "game/activity_brilliant/activity_show_item.h"

#include "base/log.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/item/base_cell.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/base_grid.h"

namespace tavo {

struct ActivityShowItem::Ui {
  BaseGrid<ActBaseCell> grid;
};

ActivityShowItem::ActivityShowItem() {
  config_tab_ = {{"show_award_ui_cfg", 1}};
  SetIsAnyClickClose(true);
  SetRootNodeOffPos({130, -46});
}

ActivityShowItem::~ActivityShowItem() = default;

void ActivityShowItem::LoadCallBack() {
  const NodePtr holder = FindNode("layout_award_list");
  if (!holder) return Log("ActivityShowItem: no layout_award_list");
  // The 215 and 140 are half of the width and height, so the point is (225, 150).
  const Placeholder area{.x = 10 + 215, .y = 10 + 140, .w = 430, .h = 280, .parent = holder};
  ui_->grid.Create(area, {.cell_count = kCells, .col = 5, .row = 3, .zorder = 1000});
  ui_->grid.GetView()->setTag(1000);
  ui_->grid.SetIsShowTips(false);
  ui_->grid.SetSelectCallBack([](ActBaseCell& cell) {
    if (const auto& item = cell.GetData()) TipCtrl::OpenItem(*item);
  });
}

void ActivityShowItem::OnFlush(const FlushParams& params) {
  if (params.Has("all")) SetDataList(params["all"]["show_list"]);
}

void ActivityShowItem::SetDataList(const Value& list) {
  if (!list.IsTable() || !ui_->grid.IsCreated()) return;
  // Starts with fifteen empty cells, so a short list also clears what a longer one left: three
  // entries fill cells 0 to 2 and empty the rest.
  std::vector<std::optional<ItemDataWrapper>> cells(kCells);
  size_t k = 0;
  for (const Value* entry : ActQuery::EntriesOf(list)) {
    if (k >= cells.size()) break;
    cells[k++] = ItemDataWrapper{
        .item_id = (*entry)["id"].AsInt(), .num = (*entry)["count"].AsInt64(), .is_bind = (*entry)["bind"].AsInt()};
  }
  ui_->grid.SetDataList(std::move(cells));
}

void ActivityShowItem::SetPosition(float x, float y) {
  if (const auto root = GetRootNode()) root->setPosition({x, y});
}

std::vector<std::optional<int>> ActivityShowItem::ShownIds() const {
  std::vector<std::optional<int>> ids;
  for (const auto& entry : ui_->grid.GetDataList()) ids.push_back(entry ? std::optional(entry->item_id) : std::nullopt);
  return ids;
}

}  // namespace tavo
