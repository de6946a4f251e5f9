/*
 * Lists the ways to get an item, and in NewBuyTip sells it too. A flush brings one text: TakeText
 * stores it, RewardOf reads the item from it and WayList the ways. The text is kept until
 * ReleaseCallBack, so a flush that brings none draws the last one again, and before the first text
 * OnFlush draws nothing. A tap on a way ends in TipHub::FollowWay.
 */
#include "game/dialogs/buy_tip.h"

#include "base/log.h"
#include "base/text.h"
#include "game/common/res_path.h"
#include "game/common/stores.h"
#include "game/common/tip_hub.h"
#include "game/dialogs/dialog_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// What the first reward mark of a tip's text names. A currency is its virtual item.
std::optional<ItemStack> RewardOf(const std::string& text) {
  const auto marks = RichTextUtil::ParseRewardItemTable(text);
  if (marks.empty()) return std::nullopt;
  const RichTextUtil::RewardMark& mark = marks.front();
  // The award type is tried first; a type without a virtual item falls back to the id written in
  // the mark.
  return ItemStack{ItemData::GetVirtualItemId(tagAwardType{mark.item_type}).value_or(mark.item_id), mark.num};
}

void TakeText(const FlushParams& params, std::optional<std::string>& text) {
  // Anything but a string leaves the stored text alone, so a plain Flush() does not erase it.
  if (const Value& given = params["param"][0]; given.IsString()) text = given.AsString();
}

// The list of ways in a tip's layout.
class WayList {
 public:
  void Create(const UiNodes& layout) {
    list_.Create(layout.Ph("ph_way_list"), {.row = layout.Ph("ph_way_item").record, .interval = 8, .margin = 2});
  }
  void Show(const std::string& text) {
    // The ways are parsed anew at each flush because the result takes the current open-server day
    // into account.
    list_.SetDataList(ParseWays(text, TimeCtrl::GetCurOpenServerDay()));
    list_.JumpToTop(true);
  }

 private:
  ListView<BuyTipWayRender> list_;
};

}  // namespace

void BuyTipWayRender::CreateChildCallBack() {
  AddClickEventListener({}, true);
  GetView()->setHittedScale(1.03);
  OnClick(
      "layout_move_to", [this] { OnClick(); }, true);
}

void BuyTipWayRender::OnFlush(const GetWay& way) {
  // A Text way leads nowhere: it is greyed, takes no events and shows its mark in white. The other
  // kinds show their label in green and can be tapped.
  const bool leads = way.kind != GetWay::Kind::Text;
  XUI::SetLayoutImgsGrey(Get("layout_move_to"), !leads, true);
  SetEventEnabled(leads);
  SetRichText("rich_way", leads ? way.label : way.mark, 20, leads ? COLOR3B::GREEN : COLOR3B::WHITE);
}

void BuyTipWayRender::OnClick() { TipHub::FollowWay(GetData().value_or(GetWay())); }

// --- BuyTip

struct BuyTip::Ui {
  BaseCell item_cell;
  WayList way_plst;
};

BuyTip::BuyTip() : BaseView(ViewDef("BuyTip")) {
  config_tab_ = {{"itemtip_ui_cfg", 19}};
  texture_path_list_ = {ResPath::GetShangCheng.Atlas()};
  is_async_load_ = false;
  is_modal_ = true;
  is_any_click_close_ = true;
}

// Serves texts that have no reward mark. The id alone draws nothing until a text has arrived, and
// a mark in the text replaces it.
void BuyTip::SetItemId(int item_id) {
  item_id_ = item_id;
  Flush();
}

void BuyTip::LoadCallBack() {
  ui_->item_cell.PlaceAt(Ph("ph_cell"), kCellZOrder);
  ui_->way_plst.Create(*this);
}

void BuyTip::OnFlush(const FlushParams& params) {
  TakeText(params, ctrl_str_);
  if (!ctrl_str_) return;
  if (const auto reward = RewardOf(*ctrl_str_)) item_id_ = reward->item_id;
  if (!item_id_) return Log("You need an item_id !!");

  ui_->way_plst.Show(*ctrl_str_);
  ui_->item_cell.SetItem(*item_id_);
  SetText("lbl_item_name", ItemData::GetItemName(*item_id_), ItemData::GetItemColor(*item_id_));
}

void BuyTip::ReleaseCallBack() {
  ctrl_str_.reset();
  item_id_.reset();
}

// --- NewBuyTip

struct NewBuyTip::Ui {
  WayList way_plst;
};

NewBuyTip::NewBuyTip() : QuickBuy(ViewDef("NewBuyTip"), 9) {
  texture_path_list_ = {ResPath::GetShangCheng.Atlas()};
  is_async_load_ = false;
}

void NewBuyTip::LoadCallBack() {
  QuickBuy::LoadCallBack();
  ui_->way_plst.Create(*this);
}

void NewBuyTip::OnFlush(const FlushParams& params) {
  TakeText(params, ctrl_str_);
  if (!ctrl_str_) return;
  const auto reward = RewardOf(*ctrl_str_);
  if (reward) item_id_ = reward->item_id;
  // This return guards the lines below: ShowDayLimit reads item_price_cfg_ without a check and
  // relies on the row having been found.
  if (!FindRow({})) return Log("商店里面找不到该物品ID");

  ui_->way_plst.Show(*ctrl_str_);
  ShowGoods(true);
  ShowDayLimit();
  // A mark for 10 pieces opens the tip at 10, and a text without a mark opens it at 1.
  RefreshPurchaseView(reward ? reward->num : 1);
}

void NewBuyTip::ShowDayLimit() const {
  const int limit = item_price_cfg_->dayLimit;
  // If the store gives no count of buys left, the whole limit is shown as left.
  const int left = Stores::BuysLeft(item_price_cfg_->id).value_or(limit);
  const std::string text =
      Format(Language::Dialogs::TipDayLimit, left == 0 ? COLORSTR::RED : COLORSTR::GREEN, left, limit);
  SetRichText("rich_restrictions", limit != 0 ? text : "", 18, Rgb(0xe19e0e));
}

int64_t NewBuyTip::GetMaxBuyNum() const {
  // A dayLimit of 0 must not enter the minimum below, where it would allow no purchase at all, so
  // kMostPurchases takes its place. With money for 8 and a dayLimit of 5, the result is at most 5.
  const int limit = item_price_cfg_ && item_price_cfg_->dayLimit != 0 ? item_price_cfg_->dayLimit : kMostPurchases;
  return std::min<int64_t>({AffordableMost(), kMostPurchases, limit});
}

// The count of a mark comes from outside: it is kept to what a request can carry.
void NewBuyTip::RefreshPurchaseView(int64_t count) {
  // A count of 0 or less becomes 1. ShowCount is skipped while no store row is known.
  if (item_price_cfg_) ShowCount(std::clamp<int64_t>(count, 1, std::numeric_limits<int>::max()));
}

void NewBuyTip::ReleaseCallBack() {
  QuickBuy::ReleaseCallBack();
  ctrl_str_.reset();
}

}  // namespace tavo
