/*
 * Spreads cells over the pages of a page view, making the pages at once and the cells in batches.
 * FlushNearPages hands a page its data once per data list and marks it in filled_pages_, and
 * CreateBatch fills cells that arrive after that. ChangeToPage and JumpToPage only ask for a turn,
 * and page_index_ follows in OnPageEvent. Build must succeed before pages can be turned.
 */
#include "gameui/widgets/base_grid.h"

#include <utility>

#include "base/timer_quest.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kCellsPerBatch = 40;

// The centres of a page's cells, row by row from the top.
std::vector<Vec2> SlotCentres(Size page, int cols, int rows) {
  std::vector<Vec2> centres;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // On a page of 300 by 200 with 3 columns and 2 rows, the first centre is (50, 150) and the
      // last (250, 50).
      centres.emplace_back(page.width * (col + 0.5) / cols, page.height * (1 - (row + 0.5) / rows));
    }
  }
  return centres;
}

}  // namespace

// The listener captures this, and others may still hold the page view through GetView, so it is
// removed here.
BaseGridBase::~BaseGridBase() { grid_->addPageEventListener({}); }

bool BaseGridBase::Build(const Placeholder& spot, const Options& options) {
  const bool by_points = !options.positions.empty();
  const int cell_count = by_points ? static_cast<int>(options.positions.size()) : options.cell_count;
  if (cell_count <= 0 || options.col <= 0 || options.row <= 0 || spot.w <= 0 || spot.h <= 0) return false;

  pos_list_ = by_points ? options.positions : SlotCentres(spot.Extent(), options.col, options.row);
  ui_config_ = options.cell;
  make_clickable_ = options.make_clickable;
  fill_all_pages_ = options.fill_all_pages;
  grid_ = spot.Add(XUI::CreatePageView({}, spot.Extent(), options.direction), options.zorder);
  grid_->addPageEventListener([this](XPageView&, int page) { OnPageEvent(page); });
  Grow(cell_count);
  return true;
}

// Pages are cheap and come at once, so they can be counted and turned to while the cells are still being made.
void BaseGridBase::Grow(int cell_count) {
  cell_count_ = cell_count;
  // The page count rounds up: 100 cells at 45 a page need 3 pages.
  while (GetPageCount() * GetPageCellCount() < cell_count_) {
    const auto page = XLayout::create();
    CullWhenFarOff(*page, grid_->getContentSize());
    grid_->pushBackPage(page);
  }
  // Marking the near pages first lets CreateBatch give new cells on them their rows.
  FlushNearPages();
  CreateBatch();
}

void BaseGridBase::Shrink(int cell_count, int page_count) {
  const HandleRef alive = Lifetime();
  // The turn is asked for while the old pages still exist. Its callback may destroy the grid,
  // hence the check that follows.
  if (page_index_ >= page_count) ChangeToPage(0);
  if (!alive) return;
  // RemoveLastPage passes the full capacity of the remaining pages, which can exceed the present
  // count, and a shrink must not raise it.
  cell_count_ = std::min(cell_count_, cell_count);
  Truncate(cell_count_);
  DropRowsFrom(cell_count_);
  while (GetPageCount() > page_count) grid_->removeLastPage();
}

void BaseGridBase::ExtendGrid(int cell_count) {
  if (!grid_) return;
  cell_count = std::max(cell_count, 0);
  if (cell_count > cell_count_) return Grow(cell_count);
  // The division rounds down. At 45 cells a page, losing 40 cells removes no page and losing 50
  // removes one.
  if (cell_count < cell_count_) Shrink(cell_count, GetPageCount() - (cell_count_ - cell_count) / GetPageCellCount());
}

void BaseGridBase::RemoveLastPage() {
  const int pages_left = GetPageCount() - 1;
  if (pages_left >= 0) Shrink(pages_left * GetPageCellCount(), pages_left);
}

void BaseGridBase::CreateBatch() {
  const int end = GetCount() + kCellsPerBatch;
  // The limit is read anew in each batch, so one still pending after a shrink makes no surplus
  // cells.
  while (GetCount() < std::min(end, cell_count_)) {
    const int index = GetCount();
    const int page = index / GetPageCellCount();
    BaseRender& cell = AppendItem();
    cell.SetIndex(index);
    cell.SetAnchorPoint(XUI::CENTER);
    cell.SetPosition(pos_list_[index % GetPageCellCount()]);
    if (make_clickable_) cell.AddClickEventListener({});
    cell.SetClickCallBack([this, index] { SelectCellByIndex(index); });
    grid_->getPage(page)->addChild(cell.GetView());
    NameCell(cell);
    if (filled_pages_.contains(page)) ShowRow(cell, index);
    ApplySettings(cell);
  }
  if (GetCount() < cell_count_) next_batch_ = GlobalTimerQuest().AddDelayTimer([this] { CreateBatch(); }, 0);
}

void BaseGridBase::OnDataChanged() {
  has_data_ = true;
  // Forgetting the marks makes every page take the new data when it next comes near.
  filled_pages_.clear();
  FlushNearPages();
}

void BaseGridBase::FlushNearPages() {
  if (!has_data_) return;
  for (int page = 0; page < GetPageCount(); ++page) {
    if (!fill_all_pages_ && std::abs(page - page_index_) > 1) continue;
    // The insertion succeeds only the first time, so a page already filled is not assigned again.
    if (filled_pages_.insert(page).second) AssignRange(page * GetPageCellCount(), (page + 1) * GetPageCellCount());
  }
}

void BaseGridBase::SelectCellByIndex(int index) {
  BaseRender* cell = ItemAt(index);
  if (!cell) return;
  if (is_multi_select_ && cell->IsSelect()) {
    cell->SetSelect(false);
  } else {
    if (!is_multi_select_) CancleSelectCurCell();
    cur_select_item_ = cell;
    cell->SetSelect(true);
  }
  // Switching a cell off in multi-select mode is reported too.
  ReportSelection(cell, index);
}

void BaseGridBase::CancleSelectCellByIndex(int index) {
  if (BaseRender* cell = ItemAt(index); cell && is_multi_select_) cell->SetSelect(false);
}

void BaseGridBase::CanSelectNilData(bool can) {
  for (const auto& cell : items_) cell->SetIgnoreDataToSelect(can);
}

void BaseGridBase::SetPageChangeCallBack(std::function<void(int, int)> callback) {
  page_change_callback_ = std::move(callback);
}

bool BaseGridBase::BeginPageChange(int page) {
  if (page == page_index_ || !grid_->getPage(page)) return false;
  // Raised before the page view moves, so that a report arriving during the move can clear it.
  is_change_page_ = true;
  return true;
}

void BaseGridBase::ChangeToPage(int page) {
  if (BeginPageChange(page)) grid_->scrollToPage(page);
}

void BaseGridBase::JumpToPage(int page) {
  if (BeginPageChange(page)) grid_->jumpToPage(page);
}

void BaseGridBase::OnPageEvent(int page) {
  // Cleared even if the reported page is the current one, or IsChangePage would stay true.
  is_change_page_ = false;
  if (page == page_index_) return;
  // The index changes before the callbacks, so they already see the new page.
  const int old_page = std::exchange(page_index_, page);
  const HandleRef alive = Lifetime();
  notify(page_change_callback_, page, old_page);
  if (!alive) return;
  notify(show_page_, page_index_);
  FlushNearPages();
}

}  // namespace tavo
