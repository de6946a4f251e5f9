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
#include "game/item/item_data.h"
#include "game/widgets/base_cell.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

struct CellListOptions {
  float interval = 10;
  bool center = false;  // a few cells stand in the middle rather than at the left
  // The corner picture of an award whose `special` is above 0: the set's prefix followed by the number, as
  // "img_out_of_print_23" for 3. None without a set.
  std::optional<CommonDataManager::DigitImages> special_mark;
  // Whose awards the strip shows; the main role's where absent.
  std::optional<int> sex;
  std::optional<int> prof;
};

// A cell of the strip: the cell's own drawing, then the corner mark of its award.
template <class Cell>
class AwardStripCell : public Cell {
 public:
  static constexpr Vec2 kMarkAt{BaseCell::SIZE - 16, BaseCell::SIZE - 16};

  explicit AwardStripCell(const std::vector<std::string>& marks) : marks_(marks) {}

 protected:
  void OnFlush(const ItemDataWrapper& item) override {
    Cell::OnFlush(item);
    const size_t index = static_cast<size_t>(this->GetIndex());
    const std::string* mark = index < marks_.size() && !marks_[index].empty() ? &marks_[index] : nullptr;
    this->SetSpecilImgVisible(mark != nullptr, mark ? *mark : std::string(), kMarkAt);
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
                  .gravity = ListViewGravity::CenterVertical},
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
      marks.push_back(MarkOf(row.special));
    }
    SetDataList(std::move(items), std::move(marks));
  }
  void SetConsumes(std::span<const Consume> costs) {
    std::vector<ItemDataWrapper> items;
    for (const Consume& cost : costs) {
      if (auto item = ItemData::InitItemDataByCfg(cost)) items.push_back(std::move(*item));
    }
    SetDataList(std::move(items));
  }

  // The path of the corner mark for a `special`; empty for none.
  std::string MarkOf(int special) const {
    if (special <= 0 || !options_.special_mark) return {};
    return ResPath::Folder{options_.special_mark->folder}(options_.special_mark->prefix + std::to_string(special));
  }

  ListView<AwardStripCell<Cell>>& GetList() { return list_; }

 private:
  CellListOptions options_;
  std::vector<std::string> marks_;
  ListView<AwardStripCell<Cell>> list_;
};

using AwardList = CellList<ActBaseCell>;

}  // namespace tavo
