// The award strip: a row of item cells, centred while they fit in the placeholder and scrolling sideways once they
// do not. Award rows meant for another sex or profession are left out, and an award's `special` can mark its cell's
// top right corner.
//
//   AwardList awards(Ph("ph_award_list"), {.center = true});
//   awards.SetAwards(row.awards);
//   AwardList packs(Ph("ph_items"), {.special_mark = DigitImages{"img_out_of_print_2", "out_of_print"}});
#pragma once

#include <optional>
#include <span>

#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

struct CellListOptions {
  float interval = 10;
  float margin = 0;     // before the first cell and after the last
  bool center = false;  // a few cells stand in the middle rather than at the left
  // The corner picture of an award whose `special` is above 0: the set's prefix followed by the number, as
  // "img_out_of_print_23" for 3. None without a set.
  std::optional<CommonDataManager::DigitImages> special_mark;
  // Whose awards the strip shows; the main role's where absent.
  std::optional<int> sex;
  std::optional<int> prof;
  std::optional<int> zorder;  // in the placeholder's parent
};

// The corner picture of an award whose `special` is above 0, in a set: its prefix followed by the number. Empty for
// none. A grid of award cells marks them with these two as well.
inline std::string AwardMarkPath(int special, const std::optional<CommonDataManager::DigitImages>& set) {
  if (special <= 0 || !set) return {};
  return ResPath::Folder{set->folder}(set->prefix + std::to_string(special));
}
// Puts the picture at the cell's top right corner, or takes the mark away for an empty path. Call it after the
// cell's data, since a redraw hides the mark.
inline void SetAwardMark(BaseCell& cell, const std::string& path) {
  cell.SetSpecilImgVisible(!path.empty(), path, {BaseCell::SIZE - 16, BaseCell::SIZE - 16});
}

// A cell of the strip: the cell's own drawing, then the corner mark of its award.
template <class Cell>
class AwardStripCell : public Cell {
 public:
  explicit AwardStripCell(const std::vector<std::string>& marks) : marks_(marks) {}

 protected:
  void OnFlush(const ItemDataWrapper& item) override {
    Cell::OnFlush(item);
    const size_t index = static_cast<size_t>(this->GetIndex());
    SetAwardMark(*this, index < marks_.size() ? marks_[index] : std::string());
  }

 private:
  const std::vector<std::string>& marks_;  // The strip's, which outlives its cells.
};

template <class Cell = BaseCell>
class CellList {
 public:
  CellList() = default;
  explicit CellList(const Placeholder& spot, CellListOptions options = {}) { Create(spot, options); }

  void Create(const Placeholder& spot, CellListOptions options = {}) {
    options_ = std::move(options);
    list_.Create(spot,
                 {.row = BaseCell::Layout(),
                  .direction = ScrollDir::Horizontal,
                  .interval = options_.interval,
                  .margin = options_.margin,
                  .gravity = ListViewGravity::CenterVertical,
                  .zorder = options_.zorder},
                 [this] { return std::make_unique<AwardStripCell<Cell>>(marks_); });
  }

  void SetDataList(std::vector<ItemDataWrapper> items, std::vector<std::string> marks = {}) {
    marks_ = std::move(marks);
    list_.SetDataList(std::move(items));
    if (options_.center) list_.SetCenter();
    list_.GetView()->jumpToLeft();
  }
  // The rows for the strip's sex and profession, each with its corner mark.
  void SetAwards(std::span<const Award> rows) {
    std::vector<ItemDataWrapper> items;
    std::vector<std::string> marks;
    for (const Award& row : rows) {
      auto item = ItemData::InitItemDataByCfg(row, std::nullopt, options_.sex, options_.prof);
      if (!item) continue;
      items.push_back(std::move(*item));
      marks.push_back(AwardMarkPath(row.special, options_.special_mark));
    }
    SetDataList(std::move(items), std::move(marks));
  }

  ListView<AwardStripCell<Cell>>& GetList() { return list_; }

 private:
  CellListOptions options_;
  std::vector<std::string> marks_;
  ListView<AwardStripCell<Cell>> list_;
};

using AwardList = CellList<ActBaseCell>;

}  // namespace tavo
