// The guard shop: a tab for each shop type that the VIP level shows, its goods two a line, the countdown to the
// next refresh, the paid refresh and the shop currency held.
#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/guard_equip/guard_equip_ctrl.h"
#include "game/guard_equip/guard_equip_strings.h"
#include "game/guard_equip/guard_equip_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/vip/vip_data.h"
#include "game/widgets/cost_line.h"
#include "game/widgets/countdown_label.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// May be null, so each caller tests it and falls back to blank texts and hidden pictures, or to
// showing the tabs.
std::shared_ptr<const GuardGodEquipShopCfg> ShopConfig() { return FindConfig(GuardGodEquipShopConfig); }

// The icon of what a price is paid in.
std::string PriceIcon(const Consume& price) {
  const std::optional<ItemDataWrapper> item = ItemData::InitItemDataByCfg(price);
  return ItemData::GetItemIconPath(item ? item->item_id : 0);
}

// One goods: the piece, its name and price, whether it is bought, and the button.
class ShopItemShow : public Render<GuardShopRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    OnClick(
        "btn_buy", [this] { Buy(); }, true);
    SetText("btn_buy", Language::GuardEquip::Buy);
  }

  void OnFlush(const GuardShopRow& row) override {
    // A goods row shows only its first award and its first price. Either list may be empty, and
    // the missing part is then left blank or hidden.
    const Award* goods = row.cfg.awards.empty() ? nullptr : &row.cfg.awards.front();
    const std::optional<ItemDataWrapper> item = goods ? ItemData::InitItemDataByCfg(*goods) : std::nullopt;
    cell_.SetData(item);
    SetText("lbl_item_name", ItemData::GetItemName(item ? item->item_id : 0),
            ItemData::GetItemColor(item ? item->item_id : 0));
    const Consume* price = row.cfg.consumes.empty() ? nullptr : &row.cfg.consumes.front();
    SetText("lbl_consume_count", price ? std::to_string(price->count.value_or(0)) : "");
    SetShown("img_price", price != nullptr);
    if (price) SetImage("img_price", PriceIcon(*price));
    // One purchase uses up a row: the mark appears, the button goes off, and the flag for a better
    // piece is hidden.
    const bool bought = row.buy_count >= 1;
    SetShown("img_is_buy", bought);
    Get<Widget>("btn_buy")->setEnabled(!bought);
    cell_.SetUpFlagIconVisible(row.is_better && !bought);
  }

  void Buy() {
    // Tests again what the button state already says, since the row may hold no data or have been
    // bought by the time of the tap.
    if (!GetData() || GetData()->buy_count >= 1) return;
    const GuardShopRow& row = *GetData();
    if (!PayOrShowWays(row.cfg.consumes)) return;
    // The row isn't marked as bought here. That shows when a fresh list reaches the grid through
    // FlushRows.
    GuardEquipCtrl::SendBuyGuardEquipReq(row.shop_type, row.shop_index);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
};

}  // namespace

// The widgets of the window and its timer. An empty countdown handle means that no timer runs,
// which is what StartCountdown tests.
struct GuardShopView::Ui {
  Tabbar tabs;
  GridScroll<ShopItemShow> goods;
  Handle countdown;
};

GuardShopView::GuardShopView() : BaseView(ViewDef("GuardShop")) {
  UseCommonFrame(ResPath::GetWord("word_guard_equip_shop"));
  SetModal(true);
  SetBackRenderTexture(true);
  texture_path_list_ = {ResPath::GetGuardEquip.Atlas()};
  config_tab_.push_back({"guard_equip_ui_cfg", 2});
}

void GuardShopView::OpenCallBack() {
  // Asks for the shop's state at each opening. The rows are first drawn from the data at hand, and
  // again when GUARD_SHOP_DATA_CHANGE names the shown type.
  GuardEquipCtrl::SendGuardShopInfoReq();
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

void GuardShopView::LoadCallBack() {
  // Set before the tabs and rows are made, so that a window loaded again begins with the first
  // type, as its tabs do.
  shop_type_ = 1;
  std::vector<std::string> names{Language::GuardEquip::ShopName.begin(), Language::GuardEquip::ShopName.end()};
  ui_->tabs.CreateWithNameList(
      Ph("ph_tabbar_list"), names, [this](int position) { SelectShopType(position + 1); },
      {.is_vertical = true, .path = ResPath::GetCommon("btn_144"), .font_size = 23, .space_interval = 15});
  const Placeholder& row = Ph("ph_item");
  // Lines stand 5 px apart: a row 100 high gives a line distance of 105.
  ui_->goods.Create(Ph("ph_item_list"), {.row = row.record, .line_count = 2, .line_dis = row.h + 5});
  AddName("list_goods", ui_->goods.GetView());
  const auto config = ShopConfig();
  // Only the first refresh cost is shown. Without a config or a cost, the text is blank and the
  // picture hidden.
  const Consume* refresh = config && !config->refreshConsumes.empty() ? &config->refreshConsumes.front() : nullptr;
  SetText("lbl_flush_consume", refresh ? std::to_string(refresh->count.value_or(0)) : "");
  SetShown("img_flush_price", refresh != nullptr);
  if (refresh) SetImage("img_flush_price", PriceIcon(*refresh));
  SetText("lbl_flush_title", Language::GuardEquip::RefreshPrice);
  SetText("lbl_currency", Language::GuardEquip::Currency);
  const int currency = config ? config->show_id.value_or(0) : 0;
  SetShown("img_currency", currency > 0);
  if (currency > 0) SetImage("img_currency", ItemData::GetItemIconPath(currency));
  SetText("btn_flush_shop", Language::GuardEquip::Refresh);
  OnClick("btn_flush_shop", [this] { GuardEquipCtrl::SendFlushGuardEquipReq(shop_type_); });
  // Each bag change re-reads the currency, but the rows are built again only if a guard piece may
  // be among the changed items.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen()) return;
    FlushCurrency();
    if (notice.MayAffect(
            [](int item_id) { return ItemData::GetItemConfig(item_id).type == ItemType::itGuardGodEquip; })) {
      FlushRows();
    }
  });
  AddEvent(GuardEquipData::Instance(), GuardEquipData::GUARD_SHOP_DATA_CHANGE, [this](int shop_type) {
    // News of another type needs no redraw, because SelectShopType reads that type's rows when its
    // tab is chosen.
    if (shop_type == shop_type_) FlushRows();
  });
  FlushRows();
}

void GuardShopView::ShowIndexCallBack(int) {
  StartCountdown();
  const auto config = ShopConfig();
  const int vip = VipData::Instance().GetVipLevel();
  for (int tab = 1; tab <= ui_->tabs.GetCount(); ++tab) {
    // A tab with no VIP level listed is open to all. With levels 0, 3 and 6 and a VIP level of 3,
    // the first two tabs show and the third is hidden. This is worked out at each showing, so a
    // level gained meanwhile counts.
    const int* least = config ? FindAt(config->openviplvs, tab - 1) : nullptr;
    ui_->tabs.SetToggleVisible(tab - 1, !least || *least <= vip);
  }
  FlushCurrency();
}

// Each second reads the time left afresh, so that a shop message that comes while the window is open moves the
// countdown; the text goes at 0 until the window shows again.
void GuardShopView::StartCountdown() {
  // The text is written before the label is shown, so that the time of an earlier showing doesn't
  // appear.
  WriteCountdown(GuardEquipData::Instance().GetMyRefreLeftTime());
  SetShown("lbl_flush_time", true);
  // A timer that still runs is kept, so showing the window twice doesn't make two of them tick.
  if (!ui_->countdown) ui_->countdown = GlobalTimerQuest().AddRunQuest([this] { TickCountdown(); }, 1);
}

// The last tick writes the zero, hides the label and drops the handle. With the handle empty, the
// next StartCountdown can make a new timer.
void GuardShopView::TickCountdown() {
  const int64_t left = GuardEquipData::Instance().GetMyRefreLeftTime();
  WriteCountdown(left);
  if (left > 0) return;
  SetShown("lbl_flush_time", false);
  ui_->countdown = {};
}

void GuardShopView::WriteCountdown(int64_t left) {
  SetText("lbl_flush_time", std::string(Language::GuardEquip::ShopTimeText) +
                                CountdownLabel::FormatLeft(static_cast<double>(left), CountdownStyle::Clock));
}

// The new type is stored first, because FlushRows reads shop_type_ to choose the list.
void GuardShopView::SelectShopType(int shop_type) {
  shop_type_ = shop_type;
  FlushRows();
}

void GuardShopView::FlushRows() { ui_->goods.SetDataList(GuardEquipData::Instance().GetGuardShopShowList(shop_type_)); }

void GuardShopView::FlushCurrency() {
  const auto config = ShopConfig();
  const int currency = config ? config->show_id.value_or(0) : 0;
  // The cast makes the text a whole number whatever numeric type the bag count has.
  SetText("lbl_consume_count", std::to_string(static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(currency))));
}

void GuardShopView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Dropping the handle stops the ticks while the window is closed; ShowIndexCallBack starts them
  // again.
  ui_->countdown = {};
}

}  // namespace tavo
