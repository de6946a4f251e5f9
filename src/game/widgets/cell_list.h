// A row of item cells that scrolls sideways.
//
//   AwardList awards(Ph("ph_award_list"));
//   awards.SetAwards(row.awards);
#pragma once

#include <span>

#include "game/item/item_data.h"
#include "game/widgets/base_cell.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

struct CellListOptions {
  float interval = 10;
  bool center = false;  // a few cells stand in the middle rather than at the left
};

template <class Cell = BaseCell>
class CellList {
 public:
  CellList() = default;
  explicit CellList(const Placeholder& spot, CellListOptions options = {}) { Create(spot, options); }

  void Create(const Placeholder& spot, CellListOptions options = {}) {
    center_ = options.center;
    list_.Create(spot, {.row = BaseCell::Layout(),
                        .direction = ScrollDir::Horizontal,
                        .interval = options.interval,
                        .gravity = ListViewGravity::CenterVertical});
  }

  void SetDataList(std::vector<ItemDataWrapper> items) {
    list_.SetDataList(std::move(items));
    if (center_) list_.SetCenter();
    list_.GetView()->jumpToLeft();
  }
  // The rows for the main role's sex and profession.
  void SetAwards(std::span<const Award> rows) { SetDataList(ItemData::InitItemListByCfg(rows)); }
  void SetConsumes(std::span<const Consume> costs) {
    std::vector<ItemDataWrapper> items;
    for (const Consume& cost : costs) {
      if (auto item = ItemData::InitItemDataByCfg(cost)) items.push_back(std::move(*item));
    }
    SetDataList(std::move(items));
  }

  ListView<Cell>& GetList() { return list_; }

 private:
  ListView<Cell> list_;
  bool center_ = false;
};

using AwardList = CellList<ActBaseCell>;

}  // namespace tavo
