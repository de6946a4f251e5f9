// The recycle page and the recycle settings window.
#include "base/format.h"
#include "engine/widgets/x_image.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_strings.h"
#include "game/bag/bag_views.h"
#include "game/bag/recycle/recycle_views.h"
#include "game/common/color.h"
#include "game/common/privilege_cards.h"
#include "game/common/res_path.h"
#include "game/common/sys_settings.h"
#include "game/common/tip_def.h"
#include "game/common/tip_openers.h"
#include "game/common/view_manager.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_type.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Shows the recycle candidates with the rewards they would give, and sends the marked pieces to
// the server. The bag model owns the candidates and their marks; the page has it rebuild them on
// bag and recycle events, and keeps the list it last drew, which the recycle button reads. The
// settings window toggles equipment types in SysSettings, and both windows listen to
// NEW_RECYCLE_CHANGE to follow.
constexpr int kColumns = 5;
constexpr int kRows = 4;
constexpr int kCandidateCells = 40;
constexpr int kRewardCells = 20;
constexpr int kAutomaticCard = 3;

BagData& Bag() { return BagData::Instance(); }

// One row of the settings list. A click flips the type in SysSettings and then calls TypeChange so
// that the model can follow; the tick itself is only redrawn when the row is next refreshed.
class RecycleTypeRender : public Render<RecycleGroup::Row> {
  void CreateChildCallBack() override {
    OnClick("img_check", [this] {
      if (!GetData()) return;
      SysSettings::ToggleRecycling(GetData()->index);
      Bag().TypeChange();
    });
  }

  void OnFlush(const Row& row) override {
    SetText("txt_type_num", row.name);
    SetShown("img_set_equ", SysSettings::Recycles(row.index));
    // Rows count from 1 here, so the first is odd: the odd rows' plate is greyed, so that the rows stripe.
    Get<XImage>("img_bg")->setColor(GetIndex() % 2 == 0 ? COLOR3B::GRAY : COLOR3B::WHITE);
  }
};

}  // namespace

// --- The cell

RecycleCell::RecycleCell() { SetItemTipFrom(EquipTip::FROM_RECYCLE); }

void RecycleCell::OnFlush(const ItemDataWrapper& item) {
  BaseCell::OnFlush(item);
  // Set both ways on each refresh, so a reused cell loses the grey of the item it showed before.
  MakeGray(!Bag().IsMarkedForRecycle(item.series));
}

// --- The page

struct RecycleView::Ui {
  BaseGrid<RecycleCell> candidates;
  BaseGrid<BagCell> rewards;
};

// The page is drawn above the rest of the bag window.
RecycleView::RecycleView() : SubView(ViewDef("MainBagView#Recycle")) {
  config_tab_ = {{.file = "bag_ui_cfg", .key = 5, .zorder = 999}};
}

void RecycleView::LoadCallBack() {
  SetImage("img_melting_title", ResPath::GetBag("titile_melting"));
  ui_->candidates.Create(
      Ph("ph_rey_list"),
      {.cell_count = kCandidateCells, .col = kColumns, .row = kRows, .direction = ScrollDir::Vertical});
  ui_->rewards.SetGridName(GRID_TYPE_RECYCLE_BAG);
  ui_->rewards.Create(Ph("ph_reward_list"),
                      {.cell_count = kRewardCells, .col = kColumns, .row = kRows, .direction = ScrollDir::Vertical});
  ui_->rewards.SetIsMultiSelect(true);

  OnClick("btn_melting_set", [] { ViewDef("RecycleSet").Open(); });
  OnClick("btn_melting", [this] { OnClickMelting(); });
  OnClick("layout_zd_rey", [this] { OnClickAutomatic(); });
  SetText("lbl_auto", Language::Bag::TipShow19);

  // This event only redraws what the model already holds; the events below also have the model
  // build its candidates again first.
  AddEvent(Bag(), BagData::RECYCLE_LIST_CHANGE, [this] { Flush(); });
  for (const Event<>* event :
       {&BagData::RECYCLE_SUCCESS, &BagData::BAG_MELTING_CHESS_CHANGE, &BagData::NEW_RECYCLE_CHANGE}) {
    AddEvent(Bag(), *event, [this] { Rebuild(); });
  }
  AddEvent(Bag(), BagData::BAG_ITEM_CHANGE, [this] { Rebuild(); });
}

void RecycleView::ShowIndexCallBack(int) {
  Bag().InitRecycleData(true);
  Flush();
}

// The player's own marks stay.
void RecycleView::Rebuild() {
  // Events may arrive while the page is closed or its nodes are not built. Skipping them loses
  // nothing, as the next showing initialises the data anyway.
  if (!IsOpen() || !IsLoaded()) return;
  Bag().InitRecycleData(false);
  Flush();
}

// Takes the model's grid into list_ and draws from it. OnClickMelting walks the same list_, so the
// pieces are sent in the order in which they were drawn.
void RecycleView::OnFlush(const FlushParams&) {
  list_ = Bag().GetRecycleGrid();
  // Every candidate has a cell, so that nothing is recycled that the player could not see.
  const int cells = std::max(kCandidateCells, static_cast<int>(list_.size()));
  // With 53 candidates the grid is set to 53 cells; when 12 are left it is set back to 40.
  if (cells != ui_->candidates.GetMaxCellCount()) ui_->candidates.ExtendGrid(cells);
  std::vector<ItemDataWrapper> rows;
  for (const ItemRef& stack : list_) rows.push_back(*stack);
  ui_->candidates.SetDataList(rows);

  std::vector<ItemDataWrapper> rewards;
  for (const auto& [item_id, num] : Bag().GetRecycle(list_)) rewards.push_back({.item_id = item_id, .num = num});
  ui_->rewards.SetDataList(rewards);
  SetShown("img_zd_rey", BagData::GetAutomaticState());
}

// Collects marked pieces from the front of the list. It relies on the marked ones standing first,
// since it stops at the first unmarked one as well as at the limit: with a limit of 50 and 60
// marked, the first 50 are sent.
void RecycleView::OnClickMelting() {
  std::vector<ItemSeries> series;
  std::vector<ItemRef> taken;
  // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge number.
  // With 0 the loop ends at once and nothing is sent.
  const size_t limit = static_cast<size_t>(std::max(BagData::GetRecycleLimit(), 0));
  for (const ItemRef& stack : list_) {
    if (series.size() >= limit || !Bag().IsMarkedForRecycle(stack->series)) break;
    // A piece without a series cannot be named in the request; it is passed over and uses up none
    // of the limit.
    if (!stack->series) continue;
    series.push_back(stack->series);
    taken.push_back(stack);
  }
  if (series.empty()) return;
  // The items it gives are shown one by one when the result comes: those of the pieces sent, and only those.
  Bag().GetRecycleEffData(taken);
  BagCtrl::SendBagRecycleReq(RecycleFrom::Bag, series);
}

// Holders of the card switch the automatic state and see the tick follow at once. Anyone else gets
// an alert, whose second callback leads to the privilege page.
void RecycleView::OnClickAutomatic() {
  if (PrivilegeCards::Holds(kAutomaticCard)) {
    Bag().AutomaticRecycle();
    SetShown("img_zd_rey", BagData::GetAutomaticState());
    return;
  }
  Tips::OpenAlert(
      Language::Bag::TipShow17, [] {},
      [] {
        // The closing has to come first, or it would take the privilege page down as well.
        ViewManager::Instance().CloseAllView();
        ViewDef("ZsVip#Privilege").Open();
      },
      Language::Bag::TipShow16, Language::Bag::TipShow13);
}

// --- The settings window

struct RecycleSetView::Ui {
  Tabbar tabs;
  ListView<RecycleTypeRender> rows;
};

RecycleSetView::RecycleSetView() : BaseView(ViewDef("RecycleSet")) {
  texture_path_list_ = {ResPath::GetBag.Atlas(), ResPath::GetGuild.Atlas(), "res/xui/recycle.png"};
  config_tab_ = {{"bag_ui_cfg", 6}};
  is_modal_ = true;
  is_any_click_close_ = true;
  SetLocalZOrder(GetLocalZOrder() + 1);
}

void RecycleSetView::LoadCallBack() {
  std::vector<std::string> names;
  // Cleared because LoadCallBack may run again after a release; appended entries would no longer
  // line up with the tabs.
  group_indexes_.clear();
  for (const BagData::RecycleName& group : BagData::GetRecycleNameList()) {
    names.push_back(group.name);
    group_indexes_.push_back(group.index);
  }
  ui_->tabs.CreateWithNameList(Ph("scroll_tabbar"), names,
                               [this](int position) {
                                 // Translates a tab position, counted from 0, into the group's own
                                 // index: with groups 1, 3 and 4, position 1 selects group 3.
                                 tab_index_ = group_indexes_.at(position);
                                 Flush();
                               },
                               {.path = ResPath::GetCommon("toggle_127"), .font_size = 20, .space_interval = 6});
  ui_->rows.Create(Ph("ph_type_list"), {.row = Ph("ph_type_item").record});
  AddEvent(Bag(), BagData::NEW_RECYCLE_CHANGE, [this] { Flush(); });
}

void RecycleSetView::ShowIndexCallBack(int) {
  Flush();
  // The way back from the kept group index to its tab position. If no group has that index, the
  // tabs are left alone.
  const auto position = std::ranges::find(group_indexes_, tab_index_);
  if (position != group_indexes_.end()) ui_->tabs.ChangeToIndex(static_cast<int>(position - group_indexes_.begin()));
}

void RecycleSetView::OnFlush(const FlushParams&) {
  ui_->rows.SetDataList(BagData::GetRecycleList(tab_index_));
  // A kind whose families all wait for a rebirth says for which.
  const std::optional<int> circle = BagData::GetRecycleOpenCircle(tab_index_);
  // Set on each refresh, also when no circle applies, so that one group's hint does not linger
  // under the next.
  ui_->rows.SetEmptyText(circle ? Format(Language::Bag::RecycleFromCircle, *circle) : "");
  ui_->rows.JumpToTop();
}

void RecycleSetView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RecycleSetView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Called once at closing and not at each click, so that several toggles go out together.
  SysSettings::SendRecycling();
}

}  // namespace tavo
