// A fixed number of cells on pages that are turned by dragging. Cells count from 0 across all pages, and pages from 0.
//
//   BaseGrid<GridCell> bag;
//   bag.Create(Ph("ph_bag"), {.cell_count = 120, .col = 9, .row = 5});
//   bag.SetDataList(items);
#pragma once

#include <map>
#include <set>

#include "engine/widgets/x_page_view.h"
#include "gameui/widgets/grid_type.h"
#include "gameui/widgets/render_container.h"

namespace tavo {

// Create refuses a grid without cells, columns, rows or a size, and may then be called again.
struct BaseGridOptions {
  LayoutPtr cell;  // without one, the cells size themselves
  int cell_count = 0;
  int col = 1;
  int row = 1;
  std::vector<Vec2> positions;  // in place of the three above: one page with a cell centred on each point
  ScrollDir direction = ScrollDir::Horizontal;
  bool make_clickable = false;  // for renders that, unlike item cells, take no taps by themselves
  bool fill_all_pages = false;  // at once, rather than the current page and its neighbours
  std::optional<int> zorder;
};

// Cells are made 40 a frame, so a cell may not exist yet. It gets its data and settings when it does.
class BaseGridBase : public RenderContainer {
 public:
  using Options = BaseGridOptions;

  std::shared_ptr<XPageView> GetView() const { return grid_.get(); }
  void SetVisible(bool visible) { grid_->setVisible(visible); }

  int GetMaxCellCount() const { return cell_count_; }
  int GetPageCellCount() const { return static_cast<int>(pos_list_.size()); }
  int GetPageCount() const { return grid_->getPageCount(); }

  // A tap then toggles a cell and leaves the others alone.
  void SetIsMultiSelect(bool multi) { is_multi_select_ = multi; }
  // A tap by program.
  void SelectCellByIndex(int index);
  void CancleSelectCurCell() { MoveSelection(nullptr); }
  // In multi-select mode only.
  void CancleSelectCellByIndex(int index);
  // Whether the cells that exist can be selected while they are empty.
  void CanSelectNilData(bool can);

  void SetPageChangeCallBack(std::function<void(int page, int old_page)> callback);
  // Keeps a RadioButton on the current page. It must live as long as the grid.
  void SetRadioBtn(auto& radio) {
    show_page_ = [&radio](int page) { radio.ChangeToIndex(page); };
  }
  // With and without animation. They ignore the current page and one that does not exist.
  void ChangeToPage(int page);
  void JumpToPage(int page);
  int GetCurPageIndex() const { return page_index_; }
  // From a ChangeToPage or JumpToPage until the page widget reports the page.
  bool IsChangePage() const { return is_change_page_; }
  // While the pages are on their way: a change not yet reported, a drag, or the scroll to a page.
  bool IsMoving() const { return is_change_page_ || (grid_ && grid_->isScrolling()); }

  // Grows or shrinks to that many cells. Only as many pages go as the lost cells would fill.
  void ExtendGrid(int cell_count);
  void RemoveLastPage();

  // For the cells made from now on.
  void SetGridName(std::string name) { grid_name_ = std::move(name); }
  const std::string& GetGridName() const { return grid_name_; }

 protected:
  ~BaseGridBase() override;

  bool Build(const Placeholder& spot, const Options& options);
  void OnDataChanged();
  virtual void NameCell(BaseRender& cell) = 0;
  virtual void ApplySettings(BaseRender& cell) = 0;
  virtual void DropRowsFrom(int index) = 0;

 private:
  void Grow(int cell_count);
  void Shrink(int cell_count, int page_count);
  void CreateBatch();
  void FlushNearPages();
  bool BeginPageChange(int page);
  void OnPageEvent(int page);

  OwnedNode<XPageView> grid_;
  std::vector<Vec2> pos_list_;
  std::set<int> filled_pages_;
  std::string grid_name_;
  int cell_count_ = 0;
  int page_index_ = 0;
  bool make_clickable_ = false;
  bool fill_all_pages_ = false;
  bool has_data_ = false;
  bool is_multi_select_ = false;
  bool is_change_page_ = false;
  Handle next_batch_;
  std::function<void(int, int)> page_change_callback_;
  std::function<void(int)> show_page_;
};

enum class CellMoveType { Copy, Move, Merge, Split };

struct CellMove {
  int fromIndex = 0;
  int toIndex = 0;
  CellMoveType moveType = CellMoveType::Copy;
  std::optional<int> num;  // the whole stack when absent
  bool isNeedLock = false;
};

// Its data has an optional row for each cell.
template <class R>
class BaseGrid final : public RowContainer<R, BaseGridBase, std::optional<typename R::Row>> {
  using Shell = RowContainer<R, BaseGridBase, std::optional<typename R::Row>>;

 public:
  using Row = typename R::Row;

  // A list without gaps, or a list of optional rows.
  void SetDataList(const std::vector<Row>& rows) { Shell::SetDataList({rows.begin(), rows.end()}); }
  void SetDataList(std::same_as<std::vector<std::optional<Row>>> auto rows) { Shell::SetDataList(std::move(rows)); }
  // At once, whatever its page.
  void UpdateOneCell(int index, std::optional<Row> row) {
    if (index < 0) return;
    if (index >= std::ssize(this->data_list_)) this->data_list_.resize(index + 1);
    this->data_list_[index] = row;
    if (R* cell = GetCell(index)) cell->SetData(std::move(row));
  }
  // The cell lets go of its item as its ClearData does (unlocked, from no cell), and then shows itself empty rather
  // than keep the last item's background and effect.
  void ClearCellData(int index) {
    if (index < 0) return;
    if (index < std::ssize(this->data_list_)) this->data_list_[index].reset();
    R* cell = GetCell(index);
    if (!cell) return;
    if constexpr (requires(R & item) { item.ClearData(); }) cell->ClearData();
    cell->SetData(std::nullopt);
  }

  R* GetCell(int index) const { return this->GetItemAt(index); }
  R* GetCurCell() const { return this->GetSelectItem(); }
  std::vector<R*> GetAllCell() const { return this->GetAllItems(); }
  std::vector<R*> GetMultiSelectCell() const {
    std::vector<R*> cells = GetAllCell();
    std::erase_if(cells, [](const R* cell) { return !cell->IsSelect(); });
    return cells;
  }
  // The first cell that `matches(const R&)`, or null.
  R* FindCell(auto matches) const {
    for (R* cell : GetAllCell()) {
      if (matches(*cell)) return cell;
    }
    return nullptr;
  }

  // --- For grids of item cells. The settings reach the cells made later too.

  R* GetFirstCellByItemId(int item_id) const {
    return FindCell([item_id](const R& cell) { return cell.GetData() && cell.GetData()->item_id == item_id; });
  }
  R* GetFirstEmptyCell() const {
    return FindCell([](const R& cell) { return !cell.GetData() && cell.GetIsOpen(); });
  }
  // The first cell whose item is of that type and, when one is given, of that sub-type.
  R* GetFirstCellByType(auto type, std::optional<int> sub_type = {}) const {
    return FindCell([&](const R& cell) { return cell.GetData() && cell.IsItemOfType(type, sub_type); });
  }

  void SetIsShowTips(bool show) {
    Configure(Setting::Tips, [show](R& cell) { cell.SetIsShowTips(show); });
  }
  // Cell i takes style i. The first serves the cells beyond the list.
  template <class Style>
  void SetCellSkinStyle(std::vector<Style> styles) {
    if (styles.empty()) return;
    Configure(Setting::Style, [styles = std::move(styles)](R& cell) {
      cell.SetSkinStyle(styles[cell.GetIndex() < std::ssize(styles) ? cell.GetIndex() : 0]);
    });
  }
  // The cells after `index` show as not opened yet.
  void OpenCellToIndex(int index) {
    max_open_index_ = index;
    Configure(Setting::Open, [index](R& cell) { cell.SetOpen(cell.GetIndex() <= index); });
  }
  int GetMaxOpenIndex() const { return max_open_index_; }

  // On one cell; with kNoIndex on the cells of `page`; with kNoIndex for both on all.
  void SetNewFlagIconVisible(int index, int page, bool visible) {
    for (R* cell : GetAllCell()) {
      const bool on_page = page == kNoIndex || cell->GetIndex() / this->GetPageCellCount() == page;
      if (index == kNoIndex ? on_page : cell->GetIndex() == index) cell->SetNewFlagIconVisible(visible);
    }
  }

  template <class Target>
  void MoveCellDataToGrid(BaseGrid<Target>& to_grid, const CellMove& move);

 private:
  enum class Setting { Style, Tips, Open };

  void Configure(Setting setting, std::function<void(R&)> apply) {
    for (R* cell : GetAllCell()) apply(*cell);
    settings_[setting] = std::move(apply);
  }
  void NameCell(BaseRender& made) override {
    if constexpr (requires(R & cell) { cell.SetName(""); }) static_cast<R&>(made).SetName(this->GetGridName());
  }
  void ApplySettings(BaseRender& cell) override {
    for (const auto& [setting, apply] : settings_) apply(static_cast<R&>(cell));
  }
  void DropRowsFrom(int index) override {
    if (index < std::ssize(this->data_list_)) this->data_list_.resize(index);
  }

  std::map<Setting, std::function<void(R&)>> settings_;
  int max_open_index_ = 0;
};

template <class R>
template <class Target>
void BaseGrid<R>::MoveCellDataToGrid(BaseGrid<Target>& to_grid, const CellMove& move) {
  R* source = GetCell(move.fromIndex);
  Target* target = to_grid.GetCell(move.toIndex);
  if (!source || !target || !source->GetData() || source->GetView() == target->GetView()) return;
  source->SetIsLock(move.isNeedLock);

  Row stack = *source->GetData();
  Row moved = stack;
  if (move.moveType == CellMoveType::Merge) {
    if (!target->GetData()) return;
    target->SetIsLock(false);
    moved = *target->GetData();
    moved.num += stack.num;
  } else {
    if (move.num && move.moveType != CellMoveType::Move) moved.num = *move.num;
    target->data_from_index = move.fromIndex;
  }
  to_grid.UpdateOneCell(move.toIndex, moved);

  if (move.moveType == CellMoveType::Split) {
    stack.num -= std::min(stack.num, moved.num);
    if (stack.num == 0) source->SetIsLock(true);
    UpdateOneCell(move.fromIndex, stack);
  } else if (move.moveType != CellMoveType::Copy) {
    ClearCellData(move.fromIndex);
  }
}

}  // namespace tavo
