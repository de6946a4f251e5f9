// The exchange tab: cost items for pieces of god equipment.
#include "base/format.h"
#include "base/log.h"
#include "game/affinage/affinage_data.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_requests.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_strings.h"
#include "game/rexue_god_equip/rexue_god_equip_views.h"
#include "game/role/role_data.h"
#include "game/widgets/cost_line.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// An offer without awards counts as item 0.
int ProductOf(const GodEquipOffer& offer) { return offer.awards.empty() ? 0 : offer.awards.front().id; }

// The selection mark lies over the row's background and under the cell.
constexpr int kMarkZ = 1;
constexpr int kCellZ = 2;

// One offer of the grid: the product's cell and name, and a dot that is lit while the bag covers
// the offer's costs.
class ExchangeItemRender : public Render<GodEquipOffer> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item"), kCellZ);
    // The cell shows no tips and takes no events, so it does not compete with the row for the tap
    // that selects the offer.
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
    XUI::AddRemingTip(
        GetView(), {.position = Vec2{GetView()->getContentSize().width - 15, GetView()->getContentSize().height - 15}});
  }
  void OnFlush(const GodEquipOffer& offer) override {
    const int product = ProductOf(offer);
    cell_.SetData(ItemDataWrapper{.item_id = product, .num = 1});
    const ItemConfig& config = ItemData::GetItemConfig(product);
    SetText("text_name", config.name, ItemData::GetItemColor(product));
    XUI::UpdateReimd(GetView(), BagData::CheckConsumesCount(offer.comsumes));
  }
  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    // The mark is a nine-part picture stretched to the row's full size and centred on it.
    auto mark =
        XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size, ResPath::GetCommon("img9_316_select"));
    if (!mark) {
      Log("BaseRender:CreateSelectEffect fail");
      return nullptr;
    }
    return GetView()->addChild(mark, kMarkZ);
  }

  ActBaseCell cell_;
};

// One attribute of the selected product; name and value share the colour of the attribute's type.
class ShenBinAttrItem : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    const Color3B color = RoleData::GetAttrColorByType(row.type);
    SetText("lbl_attr_name", row.type_str + "：", color);
    SetText("lbl_attr_value", row.value_str, color);
  }
  // These rows are for reading, so they have no selection mark.
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct RexueGodDuiHuanPanel::Ui {
  GridScroll<ExchangeItemRender> offers;
  ActBaseCell product;
  ActBaseCell cost;
  ListView<ShenBinAttrItem> attrs;
  FightPowerView power;
};

RexueGodDuiHuanPanel::RexueGodDuiHuanPanel() : SubView(ViewDef("RexueGodEquip#RexueGodEquipDuiHuan")) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 4}};
}

void RexueGodDuiHuanPanel::LoadCallBack() {
  OnClick("btn_tips", [] {
    DescTip::Instance().SetContent(Language::ReXueGodEquip::GodEquipDuiHuanContent,
                                   Language::ReXueGodEquip::GodEquipDuiHuanTitle);
  });
  OnClick("btn_duihuan", [this] { OnExchange(); });
  const Placeholder& item = Ph("ph_grid_item");
  // Two offers stand on a line, and lines are 5 further apart than an item is high.
  ui_->offers.Create(Ph("ph_grid_list"), {.row = item.record, .line_count = 2, .line_dis = item.h + 5});
  // Selecting a row is the one way select_data_ gets filled, so the details and the exchange
  // button follow the grid's selection.
  ui_->offers.SetSelectCallBack([this](ExchangeItemRender& render) {
    if (render.GetData()) Select(*render.GetData());
  });
  ui_->product.PlaceAt(Ph("ph_cell"));
  ui_->cost.PlaceAt(Ph("ph_consume_cell"));
  ui_->attrs.Create(Ph("ph_attr_List"), {.row = Ph("ph_attr_item5").record, .interval = 5});
  ui_->power.Create(Ph("ph_power"));
  ui_->power.SetNumber(AffinageData::GetAllPower());
  // A bag change alters the dots and the held counts but not the offers, so the rows and the
  // details are redrawn in place and the player's selection stays.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    ui_->offers.RefreshItems();
    FlushSelected();
  });
}

void RexueGodDuiHuanPanel::ShowIndexCallBack(int) { Flush(); }

void RexueGodDuiHuanPanel::OnFlush(const FlushParams&) {
  ui_->offers.SetDataList(ReXueGodEquipData::Instance().GetExchangeData());
  // The old selection is dropped before the first offer is selected. With an empty list nothing
  // replaces it, and both FlushSelected and OnExchange then return at once.
  select_data_.reset();
  if (ui_->offers.GetCount() > 0) ui_->offers.SelectItemByIndex(0);
  ui_->offers.JumpToTop();
  ui_->offers.RefreshItems();
}

void RexueGodDuiHuanPanel::Select(const GodEquipOffer& offer) {
  // The offer is stored first because FlushSelected takes no argument and reads it from
  // select_data_.
  select_data_ = offer;
  FlushSelected();
}

void RexueGodDuiHuanPanel::FlushSelected() {
  if (!select_data_) return;
  const int product = ProductOf(*select_data_);
  ui_->product.SetData(ItemDataWrapper{.item_id = product, .num = 1});
  const ItemConfig& config = ItemData::GetItemConfig(product);
  SetText("lbl_equip_name", config.name, ItemData::GetItemColor(product));
  ui_->attrs.SetDataList(RoleData::FormatRoleAttrStr(config.staitcAttrs));
  // The panel has one cost cell, which shows the first cost as held against needed; OnExchange
  // checks the whole list.
  if (!select_data_->comsumes.empty()) {
    const Consume& cost = select_data_->comsumes.front();
    ui_->cost.SetData(ItemDataWrapper{.item_id = cost.id, .num = 1});
    const CostState state = CheckCost(cost);
    ui_->cost.SetRightBottomText(HeldNeeded(state), CostColor(state));
  } else {
    ui_->cost.ClearData();
  }
  // The figure is the score of the product's own attributes for the role's profession, not the
  // role's total.
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(config.staitcAttrs, RoleData::Instance().GetProf()));
}

void RexueGodDuiHuanPanel::OnExchange() {
  if (!select_data_) return;
  // The request names the offer by its index in the table data and goes out only when the costs
  // are covered.
  if (BagData::CheckConsumesCount2(select_data_->comsumes, false)) {
    BagRequests::SendDuiHuanGodEquipReq(select_data_->index);
  }
}

}  // namespace tavo
