// The equipment swap page: bag pieces and treasure points for other pieces.
#include <algorithm>

#include "base/format.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_notice.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_strings.h"
#include "game/explore/explore_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/widgets/base_grid.h"

namespace tavo {
namespace {

// Lets the player choose bag pieces to give away, previews what they bring, and sends one exchange
// request for each. The choice lives in the grid's cells: a tap flips it, and FlushAwardList reads
// the cells back into the price, the id list and the count, which OnConfirm and the next tap rely
// on. Rebuilding the grid drops the choices, so it is done on a flush and on bag changes that
// concern swappable pieces.
constexpr char kUi[] = "explore_ui_cfg";
constexpr int kColumns = 5;
constexpr Vec2 kTickAt = {40, 40};

bool IsSwapType(ItemType type) {
  return std::ranges::find(ExploreSwapView::kSwapTypes, type) != std::end(ExploreSwapView::kSwapTypes);
}

}  // namespace

void SwapCell::SetChoice(bool chosen) {
  choice = chosen ? 1 : 0;
  SetSpecilImgVisible(chosen, ResPath::GetCommon("img_gou"), kTickAt);
  MakeGray(chosen);
}

// The base class draws the item first, then the mark is drawn again from the stored choice, so a
// plain redraw does not lose it.
void SwapCell::OnFlush(const ItemDataWrapper& item) {
  GridCell::OnFlush(item);
  SetIsShowTips(false);
  SetChoice(choice == 1);
}

// An emptied cell gives up its choice, or the next item placed in it would start out chosen.
void SwapCell::OnFlushEmpty() {
  GridCell::OnFlushEmpty();
  SetChoice(false);
}

struct ExploreSwapView::Ui {
  BaseGrid<SwapCell> grid;
  BaseGrid<GridCell> award_list;
};

ExploreSwapView::ExploreSwapView() : SubView(ViewDef("Explore#Swap")) {
  config_tab_ = {{kUi, 10}};
  texture_path_list_ = {ResPath::GetExplore.Atlas()};
}

ExploreSwapView::~ExploreSwapView() = default;

void ExploreSwapView::LoadCallBack() {
  swaps_ = ExploreData::GetEquipExchangeList();
  ui_->grid.SetGridName(GRID_TYPE_BAG);
  ui_->grid.Create(Ph("ph_grid_1"),
                   {.cell_count = kMostChosen, .col = kColumns, .row = kColumns, .direction = ScrollDir::Vertical});
  ui_->grid.SetIsMultiSelect(true);
  ui_->grid.SetSelectCallBack([this](SwapCell& cell) { OnTapCell(cell); });
  ui_->award_list.Create(
      Ph("ph_grid_2"), {.cell_count = kMostChosen, .col = kColumns, .row = kColumns, .direction = ScrollDir::Vertical});
  OnClick("btn_1", [this] { OnConfirm(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded()) return;
    // A redraw clears the player's choices, so changes to other item types are let pass. A
    // whole-list change names no single type and so counts as well.
    const bool concerns = std::ranges::any_of(notice.GetChangeDataList(), [](const BagChange& change) {
      return change.change_type == ITEM_CHANGE_TYPE::LIST || (change.data && IsSwapType(change.data->type));
    });
    if (concerns) Flush();
  });
}

void ExploreSwapView::ShowIndexCallBack(int) { Flush(); }

void ExploreSwapView::OnFlush(const FlushParams&) {
  // The grid goes first: it resets the choices that FlushAwardList then counts.
  FlushGrid();
  FlushAwardList();
}

void ExploreSwapView::FlushGrid() {
  std::vector<ItemDataWrapper> items;
  for (ItemType type : kSwapTypes) {
    for (const auto& [series, stack] : BagData::Instance().GetBagItemDataListByType(type)) {
      if (stack && swaps_.contains(stack->item_id)) items.push_back(*stack);
    }
  }
  // GridCells leaves a spare cell: 24 items get 25 cells, 25 items get 50.
  ui_->grid.ExtendGrid(GridCells(static_cast<int>(items.size())));
  ui_->grid.SetDataList(items);
  // New data alone keeps a cell's choice, so it is reset here by hand.
  for (SwapCell* cell : ui_->grid.GetAllCell()) {
    cell->SetSelect(false);
    cell->SetChoice(false);
  }
}

void ExploreSwapView::FlushAwardList() {
  std::vector<std::optional<ItemDataWrapper>> awards;
  need_score_ = 0;
  select_list_.clear();
  for (const SwapCell* cell : ui_->grid.GetAllCell()) {
    if (cell->choice != 1 || !cell->GetData()) continue;
    const auto swap = swaps_.find(cell->GetData()->item_id);
    if (swap == swaps_.end()) continue;
    awards.push_back(swap->second.award);
    need_score_ += swap->second.score;
    select_list_.push_back(swap->second.id);
  }
  chosen_ = static_cast<int>(awards.size());
  // Padded with empty entries up to 25, so the award grid keeps its full page.
  if (std::ssize(awards) < kMostChosen) awards.resize(kMostChosen);
  ui_->award_list.SetDataList(std::move(awards));
  can_swap_ = need_score_ <= ExploreData::Instance().GetXunBaoData().bz_score;
  SetText("lbl_scores", std::to_string(need_score_) + "宝藏积分", can_swap_ ? COLOR3B::GREEN : COLOR3B::RED);
}

void ExploreSwapView::OnTapCell(SwapCell& cell) {
  if (!cell.GetData()) return FlushAwardList();
  if (cell.choice == 0 && chosen_ >= kMostChosen) {
    cell.SetSelect(false);
    return SysMsgCtrl::FloatingTopRightText("单次兑换最多25件");
  }
  // With 25 chosen, unticking one sets the count to 0 so that the test below passes;
  // FlushAwardList then recounts 24.
  if (cell.choice == 1 && chosen_ >= kMostChosen) chosen_ = 0;
  cell.SetChoice(cell.choice == 0);
  if (chosen_ < kMostChosen) FlushAwardList();
}

void ExploreSwapView::OnConfirm() {
  if (!can_swap_) return SysMsgCtrl::FloatingTopRightText("宝藏积分不足");
  // Two chosen cells of the same item put its id in the list twice and send two requests.
  for (int id : select_list_) ExploreCtrl::ExchageItemReq(ExploreExchangeView::kSwapGroup, id);
}

}  // namespace tavo
