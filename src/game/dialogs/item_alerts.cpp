/*
 * Fills alerts about spending an item with its picture, price and bag count. The setters keep the
 * item id, and the widgets are written later: in one alert when it is shown, in the other by a
 * flush that runs when an item is set, when the dialog is shown and when the bag changes. The last
 * class only sets its layout record and z-order.
 */
#include "game/dialogs/item_alerts.h"

#include "game/bag/bag_data.h"
#include "game/common/stores.h"
#include "game/dialogs/dialog_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"

namespace tavo {

AlertConsumTip::AlertConsumTip() : Alert(6) {}

void AlertConsumTip::SetConsume(int item_id, int64_t need_num) {
  item_id_ = item_id;
  need_num_ = need_num;
}

void AlertConsumTip::ShowIndexCallBack(int) {
  SetImage("img_icon", ItemData::GetItemIconPath(item_id_));
  SetText("lbl_consume", Format("%s/%d", BagData::Instance().GetItemNumInBagById(item_id_), need_num_));
}

// --- SpecialAlertBuy

struct SpecialAlertBuy::Ui {
  BaseCell cell;
};

SpecialAlertBuy::SpecialAlertBuy(DialogAction ok, DialogAction cancel, std::function<void()> close)
    : ConfirmDialog(4, 90003) {
  SetOkFunc(std::move(ok));
  SetCancelFunc(std::move(cancel));
  SetCloseFunc(std::move(close));
}

void SpecialAlertBuy::SetShowConetent(int item_id) {
  item_id_ = item_id;
  Flush();
}

void SpecialAlertBuy::LoadCallBack() {
  ConfirmDialog::LoadCallBack();
  Get<Widget>("btn_Buy")->addClickEventListener([this] { BuyItem(); });
  ui_->cell.PlaceAt(Ph("ph_item_cell"), 99);
  ui_->cell.SetPosition(ui_->cell.GetView()->getPosition() + Vec2(-1.5, -3.5));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void SpecialAlertBuy::OnFlush(const FlushParams&) {
  // A flush can come before an item has been set, and then changes nothing.
  if (!item_id_) return;
  ui_->cell.SetItem(*item_id_);
  // Icon, price and name are written only for an item that is sold for Yuanbao; the cell and the
  // count held are filled in either way.
  if (const auto row = Stores::Price(*item_id_, MoneyType::Yuanbao)) {
    SetImage("img_pt", Stores::MoneyIcon(row->Price().type));
    SetText("text_num", std::to_string(row->Price().price));
    SetText("text_equip_name", ItemData::GetItemName(*item_id_), ItemData::GetItemColor(*item_id_));
  }
  const double owned = BagData::Instance().GetItemNumInBagById(*item_id_);
  SetRichText("text_had", Format(Language::Dialogs::ConsumeOne, owned > 0 ? "00ff00" : "ff0000", owned));
}

void SpecialAlertBuy::BuyItem() {
  answered_ = true;
  notify(buy_func_);
}

// --- WingAttrFight

WingAttrFight::WingAttrFight() {
  config_tab_ = {{"itemtip_ui_cfg", 28}};
  zorder_ = 90003;
}

}  // namespace tavo
