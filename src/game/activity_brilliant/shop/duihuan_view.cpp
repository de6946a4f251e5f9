/*
 * Fills two scrolling exchange lists with rows that ActShopQueries supplies. Both pages share two
 * helpers: CreateList builds the grid from layout placeholders, and Fill replaces its rows. A grid
 * that could not be created is left alone by Fill, so a page with an incomplete layout still
 * refreshes.
 */
#include "game/activity_brilliant/shop/duihuan_view.h"

#include "base/format.h"
#include "base/log.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/shop/act_store_page_strings.h"
#include "game/activity_brilliant/shop/act_store_renders.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr float kRowDistance = 118;

// Leaves the grid uncreated when a node or placeholder is missing, which is the state Fill tests
// for.
template <class Grid>
void CreateList(const ActBaseView& page, Grid& grid, const char* parent, const char* row_name) {
  const Placeholder* spot = page.FindPh("ph_qmqg_list");
  const Placeholder* row = page.FindPh(row_name);
  if (!page.FindNode(parent) || !spot || !row) {
    return Log("activity {}: the exchange list is missing from the layout", page.ActId());
  }
  grid.Create(*spot, {.row = row->record, .line_dis = kRowDistance, .zorder = 100});
}

// The list starts at the top when it is first filled, and stays where it was after that.
template <class Grid, class Rows>
void Fill(Grid& grid, Rows rows) {
  if (!grid.IsCreated()) return;
  // Read before the rows are replaced, as the answer is lost afterwards. A list that went from
  // five rows to none counts as empty, so its next filling starts at the top again.
  const bool was_empty = grid.GetDataList().empty();
  grid.SetDataList(std::move(rows));
  if (was_empty) grid.JumpToTop();
}

}  // namespace

// --- The exchange list

struct DuiHuanView::Ui {
  GridScroll<DuihuanItemRender> list;
};

DuiHuanView::DuiHuanView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

DuiHuanView::~DuiHuanView() = default;

std::string DuiHuanView::PointsTip() {
  // Entries count from 1 here. An icon that is not positive becomes 1, so the path names a
  // numbered picture in either case.
  const Value& first = ActQuery::At(ActQuery::ConfigOf(ActNum(ACT_ID::DH)), 1);
  const int icon = ItemData::GetItemConfig(first["item_id"].AsInt()).icon;
  return Format(Text::Text35, ResPath::GetItem(icon > 0 ? icon : 1),
                ActivityBrilliantData::GetActData(ACT_ID::DH)["mine_num"].AsInt64());
}

void DuiHuanView::RefreshView(const Value&) {
  // Creation is tried at each refresh until it succeeds.
  if (!ui_->list.IsCreated()) CreateList(*this, ui_->list, "layout_act_40_draw", "ph_duihuan_item");
  // Without a config the list is emptied, so no earlier rows stay on show.
  Fill(ui_->list, ActivityBrilliantData::GetActCfgByIndex(ACT_ID::DH) ? ActShopQueries::GetDuihuanItemList()
                                                                      : std::vector<DuihuanRow>{});
  SetRichText("rich_duihuan_tip", PointsTip(), 20, COLOR3B::WHITE);
}

// --- The holiday exchange

struct JieRiView::Ui {
  GridScroll<JieriItemRender> list;
};

JieRiView::JieRiView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

JieRiView::~JieRiView() = default;

// The counts follow the bag, also when an item is used elsewhere while the page shows.
void JieRiView::InitView() {
  CreateList(*this, ui_->list, "layout_jieri", "ph_jieri_item");
  // Subscribes only if the bag data exists at this moment; otherwise the rows change just when the
  // page itself is refreshed.
  if (BagData::Find())
    AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice&) { RefreshView(Value::Object()); });
}

void JieRiView::RefreshView(const Value&) {
  Fill(ui_->list, ActShopQueries::GetJieriItemList().value_or(std::vector<JieriRow>{}));
}

}  // namespace tavo
