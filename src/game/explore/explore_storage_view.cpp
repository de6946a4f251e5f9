// The treasure warehouse page: 750 places on fifteen pages, the fill count, taking out, cleaning up and recycling
// base equipment up to a chosen grade.
#include <algorithm>
#include <set>

#include "base/format.h"
#include "config/bag_config.h"
#include "config/client_global_cfg.h"
#include "engine/action.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_strings.h"
#include "game/explore/explore_views.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/grid_cell.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/radio_button.h"
#include "manager/config_manager.h"
#include "protocolcommon/bag_enums.h"

namespace tavo {
namespace {

constexpr char kUi[] = "explore_ui_cfg";
constexpr int kToggles = 14;
constexpr double kOpenSeconds = 0.4;
constexpr double kCloseSeconds = 0.2;
constexpr float kClosedWidth = 0.99f;

using RecycleRow = RecycleGroup::Row;

// A recycle grade in the drop-down.
class RecycleChoiceRender : public Render<RecycleRow> {
  void OnFlush(const RecycleRow& row) override { SetText("lbl_1", row.name); }
};

}  // namespace

struct ExploreStorageView::Ui {
  BaseGrid<GridCell> grid;
  RadioButton radio;
  GridScroll2<RecycleChoiceRender> select_list;
  std::vector<ItemDataWrapper> shown;      // the list that the grid was last given
  std::vector<RecycleGroup::Row> offered;  // the drop-down's rows, filtered once when it is built
  bool select_made = false;                // the drop-down is built on the first tap of its box
  bool is_open = false;
  bool is_run = false;
};

ExploreStorageView::ExploreStorageView() : SubView(ViewDef("Explore#Storage")) {
  config_tab_ = {{kUi, 3}};
  texture_path_list_ = {ResPath::GetExplore.Atlas(), ResPath::GetBag.Atlas()};
}

ExploreStorageView::~ExploreStorageView() = default;

// Only the first group of the config is used. Without any group the list is empty, which leaves
// the choice unnamed and nothing to recycle.
std::vector<RecycleRow> ExploreStorageView::RecycleRows() {
  const auto& groups = Config(CLIENT_GAME_GLOBAL_CFG).item_recycle_show;
  return groups.empty() ? std::vector<RecycleRow>{} : groups.front().list;
}

std::set<int> ExploreStorageView::RecycledIds(int choice) {
  std::set<int> ids;
  for (const RecycleRow& row : RecycleRows()) {
    // A grade includes all lower ones: choice 3 collects the items of rows 1, 2 and 3. The set
    // merges an id that several rows name.
    if (row.index <= choice) ids.insert(row.item_id.begin(), row.item_id.end());
  }
  return ids;
}

void ExploreStorageView::LoadCallBack() {
  ui_->grid.SetGridName(GRID_TYPE_BAG);
  ui_->grid.Create(Ph("ph_bag_cell_list"), {.cell_count = kPlaces, .col = kColumns, .row = kRowsPerPage});
  ui_->grid.SetSelectCallBack([](GridCell& cell) {
    if (cell.GetData()) Tips::OpenItem(*cell.GetData(), EquipTip::FROM_XUNBAO_BAG);
  });
  std::vector<RadioButton::Toggle> toggles;
  for (int k = 1; k <= kToggles; ++k) {
    if (auto toggle = FindNode<XButton>(Format("toggle_radio%d", k))) toggles.push_back(toggle);
  }
  ui_->radio.SetToggleList(toggles);
  ui_->radio.SetSelectCallback([this](int position) { ui_->grid.ChangeToPage(position); });
  ui_->grid.SetPageChangeCallBack([this](int page, int) {
    // There are fewer toggles than pages. The fifteenth page arrives as 14, which fourteen toggles
    // numbered 0 to 13 do not cover, so the radio then keeps its last choice.
    if (page < ui_->radio.GetCount()) ui_->radio.ChangeToIndex(page);
  });
  select_index_ = SettingData::GetXunbaoRecycle();
  // A saved 0 matches no choice of its own and falls back to grade 1.
  if (select_index_ == 0) select_index_ = 1;
  ShowChoice();
  // Cleaning up sends nothing to the server; it reads the list from ExploreData again and hands it
  // to the grid.
  OnClick("btn_clearup", [this] { FlushXBStorageView(); });
  OnClick("btn_out", [] { ExploreCtrl::SendMovetoBagReq({}); });
  OnClick("btn_recycle", [this] { OnClickRecycle(); });
  OnClick("layout_1", [this] { OnClickChoiceBox(); });
  AddEvent(ExploreData::Instance(), ExploreData::WEAR_HOUSE_DATA_CHANGE, [this] {
    // Changes that arrive while the page is closed are passed over, since ShowIndexCallBack reads
    // the whole list again at the next showing.
    if (IsOpen() && IsLoaded()) FlushXBStorageView();
  });
}

void ExploreStorageView::ShowIndexCallBack(int) { FlushXBStorageView(); }

void ExploreStorageView::OnFlush(const FlushParams&) { FlushXBStorageView(); }

void ExploreStorageView::CloseCallBack() {
  // The drop-down has no view to reset until the first tap on its box has built it.
  if (!ui_->select_made) return;
  const auto view = ui_->select_list.GetView();
  view->stopAllActions();
  view->setScale(kClosedWidth, 0);
  // Stopping the actions also drops the callbacks that would have set these flags. If `is_run`
  // stayed true, OnClickChoiceBox would ignore every later tap.
  ui_->is_open = false;
  ui_->is_run = false;
}

void ExploreStorageView::ReleaseCallBack() { item_id_list_.reset(); }

void ExploreStorageView::FlushXBStorageView() {
  // The whole list is kept, but the grid gets at most `kPlaces` items, while the label counts them
  // all: 760 items fill 750 places and read 760/750.
  ui_->shown = ExploreData::Instance().GetWearHouseAllData();
  const size_t count = ui_->shown.size();
  std::vector<ItemDataWrapper> list(ui_->shown.begin(),
                                    ui_->shown.begin() + static_cast<ptrdiff_t>(std::min<size_t>(count, kPlaces)));
  ui_->grid.SetDataList(list);
  SetText("lbl_sum", Format("%s%s/%s", Language::Explore::Text_12, count, kPlaces));
}

void ExploreStorageView::ShowChoice() {
  std::string name;
  for (const RecycleRow& row : RecycleRows()) {
    // A saved grade that is no longer in the config finds no row and leaves the label empty.
    if (row.index == select_index_) name = row.name;
  }
  SetText("lbl_1", name);
}

std::vector<RecycleRow> ExploreStorageView::OfferedRows(const std::vector<RecycleRow>& rows, int day, int circle) {
  std::vector<RecycleRow> offered;
  for (const RecycleRow& row : rows) {
    // Both limits include their own value. On day 5 with circle 2, a row for day 5 and circle 2 is
    // offered, while one for day 6 or circle 3 is not.
    if (row.open_day <= day && row.circle <= circle) offered.push_back(row);
  }
  return offered;
}

namespace {

std::vector<RecycleRow> OfferedToRole() {
  return ExploreStorageView::OfferedRows(ExploreStorageView::RecycleRows(), OtherData::GetOpenServerDays(),
                                         RoleData::Instance().GetStage(OBJ_ATTR::ACTOR_CIRCLE));
}

}  // namespace

std::vector<ItemSeries> ExploreStorageView::RecycledSeries(std::span<const ItemDataWrapper> list,
                                                           const std::set<int>& ids, int limit) {
  std::vector<ItemSeries> series;
  BagData& bag = BagData::Instance();
  for (const ItemDataWrapper& entry : list) {
    // Checked before each entry, so the result never exceeds the limit, and a limit of 0 gives an
    // empty list. Entries beyond it wait for another tap.
    if (std::ssize(series) >= limit) break;
    // Entries without a series or an item id, and those outside the chosen grades, are dropped
    // before the bag is asked for its recommendation.
    if (!entry.series || entry.item_id == 0 || !ids.contains(entry.item_id)) continue;
    if (bag.CheckRecommendRecycle(entry)) series.push_back(entry.series);
  }
  return series;
}

void ExploreStorageView::OnClickRecycle() {
  // The ids are worked out on the first tap and kept for later ones. OnChoose and ReleaseCallBack
  // clear them, and any new code that changes `select_index_` has to do the same.
  if (!item_id_list_) item_id_list_ = RecycledIds(select_index_);
  const auto melting = FindConfig(BaseEquipMeltingConfig);
  const int limit = melting ? melting->limitCount : 50;
  // What the grid holds: a draw that has not yet been drawn into it is not recycled unseen.
  const std::span<const ItemDataWrapper> in_grid(ui_->shown.data(), std::min<size_t>(ui_->shown.size(), kPlaces));
  const std::vector<ItemSeries> series = RecycledSeries(in_grid, *item_id_list_, limit);
  if (series.empty()) return SysMsgCtrl::FloatingTopRightText(Language::Explore::NoRecyclable);
  BagCtrl::SendBagRecycleReq(RecycleFrom::TreasureWarehouse, series);
}

void ExploreStorageView::OnClickChoiceBox() {
  // Taps during the opening or closing animation are ignored, so two animations never run against
  // each other.
  if (ui_->is_run) return;
  if (!ui_->select_made) {
    ui_->select_made = true;
    ui_->select_list.Create(
        Ph("ph_select_list"),
        {.row = Ph("ph_select_item").record, .line_dis = Ph("ph_select_item").h + 5, .zorder = 999});
    ui_->select_list.SetIsUseStepCalc(false);
    // The bottom edge is the fixed point, so scaling the height from 0 to 1 unfolds the list
    // upwards. The placeholder's y is taken as its middle: y 200 with a height of 100 puts that
    // edge at 150.
    ui_->select_list.GetView()->setAnchorPoint({0.5f, 0});
    ui_->select_list.GetView()->setPosition(
        {Ph("ph_select_list").x, Ph("ph_select_list").y - Ph("ph_select_list").h / 2});
    ui_->offered = OfferedToRole();
    ui_->select_list.SetDataList(ui_->offered);
    ui_->select_list.GetView()->setScale(kClosedWidth, 0);
    ui_->select_list.SetSelectCallBack([this](const RecycleRow& row, int) { OnChoose(row); });
  }
  const auto view = ui_->select_list.GetView();
  ui_->is_run = true;
  if (ui_->is_open) {
    view->runAction(Sequence(ScaleTo(kCloseSeconds, kClosedWidth, 0), Call([this] {
                               ui_->is_open = false;
                               ui_->is_run = false;
                             })));
    return;
  }
  const std::vector<RecycleRow>& rows = ui_->offered;
  for (int position = 0; position < std::ssize(rows); ++position) {
    // The row is found by its own index, because filtering shifts the positions: with rows 2 and 4
    // offered, grade 4 sits at position 1. A grade that is not offered selects nothing.
    if (rows[static_cast<size_t>(position)].index != select_index_) continue;
    ui_->select_list.SetSelectItemToTop(position);
    // `is_run` is already true at this point, so if this selection reports back to OnChoose, it is
    // dropped there and neither closes the list nor saves anything.
    ui_->select_list.ChangeToIndex(position);
  }
  view->setScale(kClosedWidth, 0);
  view->setOpacity(97);
  view->runAction(
      Sequence(Spawn(EaseElasticOut(ScaleTo(kOpenSeconds, 1, 1), 0.95f), FadeIn(kOpenSeconds)), Call([this] {
                 ui_->is_open = true;
                 ui_->is_run = false;
               })));
}

// The grade is saved and compared by the row's own index, never by its place in the filtered list.
void ExploreStorageView::OnChoose(const RecycleRow& row) {
  if (ui_->is_run) return;
  // Closing goes through the same toggle as a tap on the box, which folds the list up because
  // `is_open` is true.
  if (ui_->is_open) OnClickChoiceBox();
  item_id_list_.reset();
  select_index_ = row.index;
  ShowChoice();
  // Saved at once, so that the next LoadCallBack starts with this grade.
  SettingData::SetXunbaoRecycle(row.index);
}

}  // namespace tavo
