// The treasure points exchange page.
#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_strings.h"
#include "game/explore/explore_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Lists what can be bought with hunt points, one tab for each exchange group, and sends the chosen
// row to ExploreCtrl. A tab press or an opening index sets exchange_index_, and FlushList then
// fills the list, the tab reminders and the points total from it. Each row asks the page's own
// CostText and CanPay what it costs and whether its button may be pressed, so both have to read a
// row the same way.
constexpr char kUi[] = "explore_ui_cfg";
constexpr int kFont = 18;

// The colour is written as six hex digits with leading zeros, so 0xff00 gives 00ff00 in the rich
// text.
std::string NameOf(int item_id) {
  const ItemConfig& config = ItemData::GetItemConfig(item_id);
  return Format(Language::Explore::NameColor, Format("%06x", config.color), config.name);
}

// An empty consume list means a points price in group 5 alone; in the other groups it leaves the
// row without a payable cost.
bool PointsOnly(const HuntExchange& row) { return row.index == 5 && row.consume.empty(); }

class ExchangeRender : public Render<HuntExchange> {
  void CreateChildCallBack() override { cell_.PlaceAt(Ph("ph_item_cell")); }
  void OnFlush(const HuntExchange& row) override {
    SetRichText("rich_equip_name", NameOf(row.item_id), kFont);
    cell_.SetData(ItemDataWrapper{.item_id = row.item_id, .num = row.num, .is_bind = row.is_bind});
    const int64_t points = ExploreData::Instance().GetXunBaoData().bz_score;
    const std::optional<std::string> cost = ExploreExchangeView::CostText(row);
    SetRichText("rich_equip_desc", cost.value_or(""), kFont, COLOR3B::OLIVE);
    // A row whose consumed item has no record cannot be paid for.
    if (auto button = FindNode<XButton>("btn_duihuan"))
      button->setEnabled(cost && ExploreExchangeView::CanPay(row, points));
    // The row is captured by value, so the click still has its group and id after OnFlush has
    // returned and its reference is gone.
    OnClick("btn_duihuan", [row] { ExploreCtrl::ExchageItemReq(row.index, row.id); });
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
};

}  // namespace

// Empty when the price can't be told: no consumed item outside group 5, or an item without a
// record. A count of 1 is left out, while a count of 3 adds × 3 before the points.
std::optional<std::string> ExploreExchangeView::CostText(const HuntExchange& row) {
  const std::string points = std::to_string(row.score) + Language::Explore::Lang;
  if (PointsOnly(row)) return points;
  if (row.consume.empty()) return std::nullopt;
  const Consume& cost = row.consume.front();
  if (ItemData::GetItemConfig(cost.id).item_id == 0) return std::nullopt;
  const int64_t count = cost.count.value_or(0);
  return "消耗：" + NameOf(cost.id) + (count != 1 ? Format(" × %s", count) : "") + " + " + points;
}

// Points are checked first as every row costs them; then the first consumed item must be in the
// bag in full. Without bag data a row that takes an item can't be paid.
bool ExploreExchangeView::CanPay(const HuntExchange& row, int64_t points) {
  if (points < row.score) return false;
  if (PointsOnly(row)) return true;
  if (row.consume.empty()) return false;
  const Consume& cost = row.consume.front();
  const BagData* bag = BagData::Find();
  return bag && bag->GetItemNumInBagById(cost.id) >= static_cast<double>(cost.count.value_or(0));
}

struct ExploreExchangeView::Ui {
  ScrollTabbar tabs;
  ListView<ExchangeRender> list;
};

ExploreExchangeView::ExploreExchangeView() : SubView(ViewDef("Explore#Exchange")) {
  config_tab_ = {{kUi, 4}};
  texture_path_list_ = {ResPath::GetExplore.Atlas()};
}

ExploreExchangeView::~ExploreExchangeView() = default;

void ExploreExchangeView::LoadCallBack() {
  const std::vector<std::string> names(std::begin(Language::Explore::TabGroup), std::end(Language::Explore::TabGroup));
  ui_->tabs.CreateWithNameList(Get<XScrollView>("scroll_tabbar"), {8, -3}, names,
                               [this](int position) {
                                 // Tab positions start at 0 and groups at 1. Pressing the tab
                                 // already shown does nothing, and so does a tab change made by
                                 // ShowIndexCallBack, which sets the group beforehand.
                                 if (position + 1 == exchange_index_) return;
                                 exchange_index_ = position + 1;
                                 FlushList();
                               },
                               {.is_vertical = true, .path = ResPath::GetCommon("btn_144"), .space_interval = 6});
  // The swap group's tab is hidden, not removed, so that position + 1 still gives the group for
  // the tabs behind it.
  ui_->tabs.SetToggleVisible(kSwapGroup - 1, false);
  ui_->list.Create(Ph("ph_exchange_list"), {.row = Ph("ph_exchange_item").record, .interval = 4});
  ui_->list.SetIsUseStepCalc(false);
  AddEvent(ExploreData::Instance(), ExploreData::EXPLORE_SCORE_CHANGE);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void ExploreExchangeView::ShowIndexCallBack(int index) {
  // An index outside the tabs, or the hidden swap group, keeps the group shown before.
  if (index >= 1 && index <= ui_->tabs.GetCount() && index != kSwapGroup) exchange_index_ = index;
  ui_->tabs.ChangeToIndex(exchange_index_ - 1);
  Flush();
}

void ExploreExchangeView::OnFlush(const FlushParams&) { FlushList(); }

void ExploreExchangeView::FlushList() {
  ui_->list.SetDataList(ExploreData::GetExchangeList(exchange_index_));
  const auto groups = FindConfig(TreasureIntegral);
  const ExploreData& data = ExploreData::Instance();
  // Reminders are set for all configured groups, not just the open one; without the table the loop
  // doesn't run.
  for (int group = 1; groups && group <= std::ssize(*groups); ++group) {
    ui_->tabs.SetRemindByIndex(group - 1, data.GetTabbarremind(group));
  }
  SetText("lbl_xb_score", Format(Language::Explore::NowScore, data.GetXunBaoData().bz_score));
}

// The page goes back to the first group once it is released.
void ExploreExchangeView::ReleaseCallBack() { exchange_index_ = 1; }

}  // namespace tavo
