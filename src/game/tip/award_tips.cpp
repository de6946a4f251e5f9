/*
 * Fills three windows with item cells: a reward's contents, a draw's prizes, and the bag items for
 * an open growth window. The first two are given their data by a setter and lay it out when they
 * are flushed. The bag window finds its own: on showing it works out which growth window is open,
 * and each flush collects the matching items afresh. Reward rows are fitted to their content,
 * prize grids are rebuilt when the count changes, and the bag is padded with blank cells.
 */
#include "game/tip/award_tips.h"

#include "base/log.h"
#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_views.h"
#include "game/common/tip_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_strings.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_scroll.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// One cell with the gap of 10 that follows it.
constexpr float kCellPitch = BaseCell::SIZE + 10;

}  // namespace

// --- Award show

struct AwardShowTip::Ui {
  GridScroll<ActBaseCell> row;
  Placeholder spot;
};

AwardShowTip::AwardShowTip() : BaseView(ViewDef("AwardShowTip")) {
  config_tab_ = {{"itemtip_ui_cfg", 21}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

AwardShowTip::~AwardShowTip() = default;

// Stores the content without a flush; OnFlush puts it on the screen.
void AwardShowTip::SetData(std::string text, std::vector<ItemDataWrapper> item_list) {
  text_ = std::move(text);
  item_list_ = std::move(item_list);
}

void AwardShowTip::LoadCallBack() {
  ui_->spot = Ph("ph_award_list");
  ui_->row.Create(ui_->spot, {.line_dis = kCellPitch, .direction = ScrollDir::Horizontal, .zorder = 99});
}

void AwardShowTip::OnFlush(const FlushParams&) {
  ui_->row.SetDataList(item_list_);
  // The last cell has no gap after it: three cells take three sizes and two gaps. An empty list
  // gives -10, which is why the inner width below is held at 0 or more before its margin is added.
  const float content = kCellPitch * static_cast<float>(item_list_.size()) - 10;
  XScrollView& view = *ui_->row.GetView();
  const Vec2 centre = view.getPosition();
  // A short row narrows the view to its content plus 20; a long one stops at the placeholder's
  // width and scrolls inside it. The position read above is set again after the resize, so the row
  // stays where it was.
  view.setContentSize({std::min(ui_->spot.w, content + 20), view.getContentSize().height});
  view.setInnerContainerSize({std::max(content, 0.f) + 20, view.getContentSize().height});
  view.setPosition(centre);
  view.jumpToLeft();
  SetRichText("rich_show_text", text_, 20, COLOR3B::WHITE);
}

// --- Prize pool

struct PrizePoolView::Ui {
  // Optional, because the cell count is given at creation and OnFlush replaces the grid when that
  // count changes.
  std::optional<BaseGrid<ActBaseCell>> grid;
};

PrizePoolView::PrizePoolView() : BaseView(ViewDef("PrizePoolView")) {
  config_tab_ = {{"common2_ui_cfg", 3}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

PrizePoolView::~PrizePoolView() = default;

void PrizePoolView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void PrizePoolView::OnFlush(const FlushParams&) {
  // An empty list is no list: a grid of no cells would show an empty frame.
  if (!prize_data_ || prize_data_->empty()) return CloseHelper();
  const std::vector<ItemDataWrapper> items = ItemData::InitItemListByCfg(*prize_data_);
  const int count = static_cast<int>(items.size());
  // A list of another length gets a grid of its own.
  if (ui_->grid && ui_->grid->GetMaxCellCount() != count) {
    // The old view is taken out of the window before its grid is dropped, so that it cannot stand
    // under the new one in the same place.
    ui_->grid->GetView()->removeFromParent();
    ui_->grid.reset();
  }
  if (!ui_->grid) {
    ui_->grid.emplace();
    // Few prizes get as many columns as there are cells, more wrap at four: two prizes make two
    // columns, nine make four.
    ui_->grid->Create(Ph("ph_list"), {.cell_count = count,
                                      .col = std::clamp(count, 1, 4),
                                      .row = 2,
                                      .direction = ScrollDir::Vertical,
                                      .zorder = 20});
  }
  ui_->grid->SetDataList(items);
}

void PrizePoolView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The prizes serve one opening. Without a new SetPrizePoolData the next flush finds none and
  // closes the window.
  prize_data_.reset();
}

// --- Quick-use bag

struct QuickUseBagView::Ui {
  GridScroll<BaseCell> grid;
};

QuickUseBagView::QuickUseBagView() : BaseView(ViewDef("QuickUseBag")) {
  config_tab_ = {{"itemtip_ui_cfg", 25}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

QuickUseBagView::~QuickUseBagView() = default;

int QuickUseBagView::ShowTypeOfOpenViews() {
  // The place in this table, counted from 1, is the type that GetCellList looks up in
  // `quick_use_bag`, so reordering the names would pair windows with the wrong items. The first
  // open window wins: with Shield and LunHui both open the answer is 2, not 7.
  static constexpr const char* kViews[] = {
      "GodFurnace#TheDragon", "GodFurnace#Shield", "GodFurnace#GemStone", "GodFurnace#DragonSpirit",
      "GodFurnace#ShenDing",  "Role#ZhuanSheng",   "Role#LunHui",         "Role#YuanShen",
  };
  for (int type = 1; type <= std::ssize(kViews); ++type) {
    if (ViewDef(kViews[type - 1]).IsOpen()) return type;
  }
  return 0;
}

// Takes the bag's items in the order of the ids configured for the type. A type with no list there
// falls back to the bag's function items.
std::vector<ItemDataWrapper> QuickUseBagView::GetCellList(int show_type) {
  const BagData& bag = BagData::Instance();
  std::vector<ItemDataWrapper> cells;
  if (const std::vector<int>* ids = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).quick_use_bag, show_type)) {
    for (const int id : *ids) {
      for (const ItemRef& item : bag.GetDataByItemId(id)) cells.push_back(*item);
    }
  } else {
    for (const auto& [series, item] : bag.GetBagItemDataListByType(ItemType::itFunctionItem)) cells.push_back(*item);
  }
  // Default items fill the grid up to the least size: 7 items become 20 cells, while 23 stay 23.
  if (cells.size() < kLeastCells) cells.resize(kLeastCells);
  return cells;
}

void QuickUseBagView::LoadCallBack() {
  ui_->grid.Create(Ph("ph_bag_list"), {.line_count = 5, .line_dis = 85, .zorder = 99}, [] {
    // The bag's own cell: its tip is the bag's, with the use buttons, and an item that waits to be used has its dot.
    return std::make_unique<BagCell>();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void QuickUseBagView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void QuickUseBagView::ShowIndexCallBack(int) {
  // Settled once at each showing, so later flushes keep the same selection even if the growth
  // window behind has changed meanwhile.
  show_type_ = ShowTypeOfOpenViews();
  Flush();
}

void QuickUseBagView::OnFlush(const FlushParams&) {
  // A flush that comes before LoadCallBack has created the grid has nowhere to put the cells.
  if (!ui_->grid.IsCreated()) {
    SysMsgCtrl::FloatingTopRightText(Language::Tip::BagFlushError);
    return Log(Language::Tip::BagFlushError);
  }
  ui_->grid.SetDataList(GetCellList(show_type_));
}

void QuickUseBagView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
