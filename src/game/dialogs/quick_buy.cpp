/*
 * Sells one store item: a flush looks up its store row, shows the goods and redraws the count, and
 * the buttons and keypad then change that count. Every purchase ends in SendPurchase, which hands
 * row, count and auto-use flag to the store and closes the dialog. Without a store row the
 * counting and buying steps do nothing. The second dialog reuses all this with its own step and
 * without the money check.
 */
#include "game/dialogs/quick_buy.h"

#include "base/log.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/stores.h"
#include "game/common/tip_openers.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/num_keypad.h"

namespace tavo {
namespace {

constexpr int kUsesOfTeleportStone = 50;

}  // namespace

struct QuickBuy::Ui {
  BaseCell item_cell;
  NumKeypad num_keyboard;
};

QuickBuy::QuickBuy(ViewNode& view_def, int layout) : BaseView(view_def) {
  config_tab_ = {{"itemtip_ui_cfg", layout}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

QuickBuy::QuickBuy() : QuickBuy(ViewDef("QuickBuy"), 7) {
  texture_path_list_ = {ResPath::GetBag.Atlas()};
  zorder_ = 99;
}

BaseCell& QuickBuy::item_cell() const { return ui_->item_cell; }

void QuickBuy::SetItemId(int item_id) {
  item_id_ = item_id;
  Flush();
}

void QuickBuy::LoadCallBack() {
  ui_->item_cell.PlaceAt(Ph("ph_cell"), kCellZOrder);
  ui_->num_keyboard.SetOkCallBack([this](int64_t count) { RefreshPurchaseView(count); });
  OnClick(
      "img9_buy_num_bg", [this] { ui_->num_keyboard.OpenWith(item_count_, GetMaxBuyNum()); }, false);
  OnClick("btn_minus", [this] { OnClickChangeNum(-1); });
  OnClick("btn_plus", [this] { OnClickChangeNum(1); });
  if (FindNode("btn_max")) OnClick("btn_max", [this] { RefreshPurchaseView(GetMaxBuyNum()); });
  OnClick("btn_OK", [this] { OnClickBuy(); });
  OnClick("btn_cancel", [this] { CloseHelper(); });
}

void QuickBuy::CloseCallBack() {
  // The next opening starts from one again, while the item and its row are kept until the view is
  // released.
  item_count_ = 1;
  ui_->num_keyboard.Close();
}

void QuickBuy::ReleaseCallBack() {
  item_id_.reset();
  item_price_cfg_.reset();
  auto_use_ = false;
}

bool QuickBuy::FindRow(const Value& param) {
  // A missing id keeps the one from SetItemId or an earlier flush, so a plain redraw still finds
  // its item.
  if (!param[0].IsNull()) item_id_ = param[0].AsInt();
  if (!item_id_) {
    Log("You need an item_id !!");
    return false;
  }
  const auto money_type = param[1].IsNull() ? std::nullopt : std::optional(MoneyType{param[1].AsInt()});
  // The row is replaced even when none is found, so that the buy button does nothing then instead
  // of selling the previous item.
  item_price_cfg_ = Stores::Price(*item_id_, money_type);
  return item_price_cfg_.has_value();
}

void QuickBuy::OnFlush(const FlushParams& params) {
  if (!FindRow(params["param"])) return;
  ShowGoods(item_price_cfg_->Price().bind);
  RefreshPurchaseView(item_count_);
}

void QuickBuy::ShowGoods(bool is_bind) {
  const StoreRow& row = *item_price_cfg_;
  SetImage("img_cost_type", Stores::MoneyIcon(row.Price().type));
  ui_->item_cell.SetItem(ItemStack{.item_id = row.item, .num = row.buyOnceCount, .is_bind = is_bind});
  SetText("lbl_item_name", ItemData::GetItemName(row.item), ItemData::GetItemColor(row.item));
}

int64_t QuickBuy::AffordableMost() const {
  if (!item_price_cfg_) return 1;
  const StorePrice price = item_price_cfg_->Price();
  // With 250 held and a price of 100 this gives 2; with 50 held it gives 1, so the player can
  // still press buy and be sent to the tip on getting more. A price of 0 skips the division.
  return price.price > 0 ? std::max<int64_t>(Stores::MoneyHeld(price.type) / price.price, 1) : kMostPurchases;
}

// A row with a day limit sells no more than the purchases left today, as the store's own count does: the server
// refuses a purchase of more whole.
int64_t QuickBuy::GetMaxBuyNum() const {
  const int64_t most = AffordableMost();
  if (!item_price_cfg_ || item_price_cfg_->dayLimit == 0) return most;
  // A store that reports no count left is taken to have the whole day limit. With 8 affordable, 5
  // left gives 5 and 0 left still gives 1.
  const int left = Stores::BuysLeft(item_price_cfg_->id).value_or(item_price_cfg_->dayLimit);
  return std::clamp<int64_t>(left, 1, most);
}

void QuickBuy::RefreshPurchaseView(int64_t count) {
  // The row is checked here because ShowCount reads it unconditionally.
  if (item_price_cfg_) ShowCount(std::min<int64_t>(count, kMostPurchases));
}

void QuickBuy::ShowCount(int64_t count) {
  item_count_ = count;
  SetText("lbl_num", std::to_string(count));
  SetText("label_cost", std::to_string(count * item_price_cfg_->Price().price));
  if (ItemData::IsDeliveryStone(item_price_cfg_->item)) {
    // The cell shows uses, not stones: a count of 3 reads 150.
    ui_->item_cell.SetRightBottomText(std::to_string(count * kUsesOfTeleportStone));
  }
}

void QuickBuy::OnClickChangeNum(int direction) {
  const int64_t count = item_count_ + direction * add_num_;
  // A step that would fall below 1 is dropped whole: from 10 with a step of 10, minus leaves 10. A
  // step past the maximum is refused too, with a message, and is not cut to fit.
  if (count < 1) return;
  if (count > GetMaxBuyNum()) return SysMsgCtrl::FloatingTopRightText(Language::Common::MaxValue);
  RefreshPurchaseView(count);
}

void QuickBuy::OnClickBuy() {
  if (!item_price_cfg_) return;
  const StorePrice price = item_price_cfg_->Price();
  if (price.price * item_count_ <= Stores::MoneyHeld(price.type)) return SendPurchase();
  // The flag holds for one attempt, and this one failed, so it must not carry over to a later
  // purchase.
  auto_use_ = false;
  CloseHelper();
  Tips::OpenGetStuffTip(MoneyTypeDef(price.type));
}

// An item whose use opens a window is never used by the server.
void QuickBuy::SendPurchase() {
  const StoreRow& row = *item_price_cfg_;
  // The exchange clears the flag whether or not the item allows automatic use.
  const bool uses = std::exchange(auto_use_, false) && ItemData::GetItemConfig(row.item).openUi.empty();
  Stores::Buy(row.id, static_cast<int>(item_count_), row.item, uses);
  // Closing comes last: `row` refers into item_price_cfg_, which ReleaseCallBack resets, and
  // CloseCallBack puts the count back to 1.
  CloseHelper();
}

// --- QuickTips

QuickTips::QuickTips() : QuickBuy(ViewDef("QuickTip"), 17) { texture_path_list_ = {ResPath::GetBag.Atlas()}; }

void QuickTips::OnFlush(const FlushParams& params) {
  // Count and step both start from the fourth entry, 1 when it is absent or lower: a step of 10
  // offers 10, 20, 30. This must precede the base flush, which draws the count. A flush without
  // "param" keeps the count already chosen.
  if (params.Has("param")) item_count_ = add_num_ = std::max(params["param"][3].AsInt(1), 1);
  QuickBuy::OnFlush(params);
}

int64_t QuickTips::GetMaxBuyNum() const { return std::min<int64_t>(QuickBuy::GetMaxBuyNum(), kMostPurchases); }

void QuickTips::OnClickBuy() {
  if (item_price_cfg_) SendPurchase();
}

}  // namespace tavo
