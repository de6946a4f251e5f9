// The consignment window, its pages and dialogs.
#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "core/frame_time.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/chat/chat_data.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_strings.h"
#include "game/consign/consign_views.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/list_kit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace Text = Language::Consign;

constexpr char kTradeCondition[] = "CondId287";
constexpr int kGainEffect = 10055;

// The one place that picks the red diamond picture for this window; ShowRedDiamondIcon draws it at
// the scale ShopData sets for money icons.
std::string RedDiamondIcon() { return ShopData::GetMoneyTypeIcon(MoneyType::RedDiamond); }

void ShowRedDiamondIcon(const UiNodes& nodes, std::string_view name) {
  nodes.SetImage(name, RedDiamondIcon());
  nodes.Get(name)->setScale(ShopData::IconScale);
}

// "剩余1天2时3分", or "已过期" once the listing's time is over.
std::string RemainText(double remain_time) {
  // remain_time is the moment the listing ends, on the clock of Status::NowTime, not a length of
  // time. With 93784 seconds left: 93784 / 86400 is 1 day, the rest of 7384 / 3600 is 2 hours, and
  // 93784 % 3600 = 184 gives 3 minutes; the last 4 seconds are dropped.
  const double left = remain_time - Status::NowTime;
  if (left <= 0) return Text::TimeOut;
  // In its last minute a listing reads 0 days, 0 hours and 0 minutes; the expired text waits until
  // nothing is left.
  const auto seconds = static_cast<int64_t>(left);
  return Format(Text::TimeTips, seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60);
}

// The red text that stands in for buttons while the trade condition fails; made once, then shown or hidden.
void ShowTradeNotice(const NodePtr& beside, float right, bool shown, std::shared_ptr<XText>& notice) {
  // Nothing is built while the condition holds, so notice may stay null and the last line tests
  // it. The text joins the parent of the node it stands in for, which is why that node's own
  // position can be used; right shifts it sideways, by 0 on the buy page and 103 on the sell page.
  if (!notice && shown && beside && beside->getParent()) {
    const Vec2 at = beside->getPosition();
    notice = XUI::CreateText({at.x + right, at.y}, {250, 27}, TextHAlignment::Center, Language::Common::SysTip_3, 22,
                             COLOR3B::RED);
    notice->setName("lbl_trade_notice");
    beside->getParent()->addChild(notice, 99);
  }
  if (notice) notice->setVisible(shown);
}

// What the rows of both lists share: the item cell, the price and the time left. A derived row has
// only to call ShowListing and ShowName from its OnFlush and add its own texts.
class ListingRender : public Render<ConsignListing> {
 protected:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item_cell"), 103);
    cell_.SetName("GRID_TYPE_BAG");
    ShowRedDiamondIcon(*this, "img_cost_type");
  }
  void ShowListing(const ConsignListing& listing) {
    cell_.SetData(listing.item_data);
    SetText("txt_price", std::to_string(listing.item_price));
    // The colour test has the same boundary as RemainText: at remain_time equal to NowTime the
    // text is the expired one and it is red.
    SetText("txt_remain_time", RemainText(listing.remain_time),
            listing.remain_time <= Status::NowTime ? COLOR3B::RED : Color3B{204, 204, 204});
  }
  void ShowName(const ConsignListing& listing) {
    SetRichText("rich_txt_item_name", ItemData::GetItemNameRich(listing.item_data.item_id, 20), 20);
  }

  BaseCell cell_;
};

// A listing of the market names its item in its colour, as the sell page does, over the seller, price and time.
class BuyItemRender : public ListingRender {
  void OnFlush(const ConsignListing& listing) override {
    ShowListing(listing);
    ShowName(listing);
    SetText("txt_sell_role_name", Format(Text::Seller, listing.seller_name));
  }
};

// A row of the player's own listings, so it names no seller.
class ConsignItemRender : public ListingRender {
  void OnFlush(const ConsignListing& listing) override {
    ShowListing(listing);
    ShowName(listing);
  }
};

// A recharge offer: the red diamonds gained stand as text, the money asked as a picture number
// with a plus sign.
class RedDiamondItemRender : public Render<PriceRow> {
  void CreateChildCallBack() override {
    money_.Create(Ph("ph_money"), ResPath::GetCommon("num_20_"), NumberBarGravity::Center);
    money_.SetHasPlus(true);
  }
  void OnFlush(const PriceRow& row) override {
    // The %.14g form writes a whole amount such as 100 without a decimal point and keeps up to 14
    // significant digits.
    SetText("lbl_money", Format("%.14g%s", row.gold, Language::Common::RedDiamond));
    // The number bar takes whole numbers, so a fraction of the price would be cut off here, not
    // rounded.
    money_.SetNumber(static_cast<int64_t>(row.money));
  }
  // The selection frame copies the position and size of img_bg and joins the same parent, so it
  // fits whatever size the layout gives the row. Without a background there is nothing to fit and
  // no frame is made.
  NodePtr CreateSelectEffect() override {
    const auto background = FindNode("img_bg");
    if (!background || !background->getParent()) return nullptr;
    auto frame = XUI::CreateImageViewScale9(background->getPosition(), background->getContentSize(),
                                            ResPath::GetCommon("img9_109"));
    if (!frame) return nullptr;
    frame->setName("img_select");
    return background->getParent()->addChild(frame, 999);
  }

  NumberBar money_;
};

}  // namespace

// --- The window

ConsignView::ConsignView() : BaseView(ViewDef("Consign")) {
  UseCommonFrame(ResPath::GetWord("word_canbaoge"), {"JiShi", "RedDrill"});
  texture_path_list_ = {"res/xui/consign.png"};
  CommonCtrl::Instance().AddSubViewDef(ViewDef("Consign#JiShi"));
}

ConsignView::~ConsignView() = default;

// --- The buy page

struct ConsignBuyView::Ui {
  // The tabs are built in LoadCallBack, the grid on the first UpdateList and the notice when the
  // trade condition first fails, so code that touches the last two has to allow for their absence.
  Tabbar tabs;
  GridScroll2<BuyItemRender> grid;
  std::shared_ptr<XText> notice;
};

ConsignBuyView::ConsignBuyView() : SubView(ViewDef("Consign#JiShi#Buy")) {
  // The pages and dialogs here take their layouts from the same config by number: 3 for buying, 4
  // for selling, 5 for the listing dialog, 6 for red diamonds and 7 for the exchange.
  config_tab_ = {{"consign_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/consign.png"};
}

ConsignBuyView::~ConsignBuyView() = default;

void ConsignBuyView::LoadCallBack() {
  std::vector<std::string> names;
  // The tab names keep the order of the choice rows, because the tab's position alone decides
  // which choice is set.
  for (const ConsignChoiceRow& row : ConsignData::GetSearchChoiceData("type")) names.push_back(row.row.name);
  ui_->tabs.CreateWithNameList(Ph("ph_buy_tabbar"), names,
                               [this](int position) {
                                 // Tab positions count from 0 and choices from 1: a tap on the
                                 // second tab gives position 1 and sets choice 2.
                                 ConsignData::Instance().SetNowChoiceData("type", position + 1);
                                 UpdateList();
                               },
                               {.is_vertical = true,
                                .path = ResPath::GetCommon("toggle_121"),
                                .font_size = 22,
                                .space_interval = 10,
                                .zorder = 100});
  ShowRedDiamondIcon(*this, "img_cost_type");
  OnClick(
      "btn_buy", [this] { OnBuy(); }, true);
  OnClick(
      "btn_red_drill", [] { ViewDef("Consign#RedDrill").Open(); }, true);
  AddEvent(ConsignData::Instance(), ConsignData::OTHER_CONSIGN_DATA);
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_RED_DIAMONDS));
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD));
}

// Each showing starts from the first category and level. The choices are set before the tab is
// selected and before Flush, so the highlighted tab and the rows that UpdateList fetches agree.
void ConsignBuyView::ShowIndexCallBack(int) {
  ConsignData& data = ConsignData::Instance();
  data.SetNowChoiceData("type", 1);
  data.SetNowChoiceData("level", 1);
  ui_->tabs.SelectIndex(0);
  // The trade condition is read when the page is shown, not in OnFlush, so a refresh leaves the
  // button and the notice as they are.
  const bool can_trade = GameCondMgr::Instance().GetValue(kTradeCondition);
  SetShown("btn_buy", can_trade);
  ShowTradeNotice(Get("btn_buy"), 0, !can_trade, ui_->notice);
  Flush();
}

void ConsignBuyView::OnFlush(const FlushParams&) {
  UpdateList();
  SetText("red_drill_num", std::to_string(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS)));
}

// The chosen handle is a member of the view, not of Ui, so it is dropped by hand; otherwise the
// next load could start with a choice the player made in the old grid.
void ConsignBuyView::ReleaseCallBack() { chosen_handle_.reset(); }

// Refills the grid for the present choices. It runs both on a tab tap and on a flush, so it has to
// cope with a first call, a changed category and a mere refresh of the same rows.
void ConsignBuyView::UpdateList() {
  if (!ui_->grid.IsCreated()) {
    ui_->grid.Create(Ph("ph_items_list"),
                     {.row = Ph("ph_list_consign_item").record, .line_count = 2, .line_dis = 120, .zorder = 100});
    ui_->grid.SetEmptyText(Language::Consign::NoGoods);
    ui_->grid.SetSelectCallBack([this](const ConsignListing& listing, int) { chosen_handle_ = listing.item_handle; });
  }
  // Asks for at least as many rows as the grid already holds, so that a refresh does not shorten a
  // longer list. If the minimum were 20 and the grid held 40, it would ask for 40.
  const int wanted = std::max(ui_->grid.GetCount(), ConsignData::MinConsignGetNum);
  std::vector<ConsignListing> rows = ConsignData::Instance().GetSearchChoiceItemDataList(wanted);
  // The re-sort moves the rows: the chosen listing stays chosen where it now stands, or nothing is chosen.
  const auto chosen =
      chosen_handle_ ? std::ranges::find(rows, *chosen_handle_, &ConsignListing::item_handle) : rows.end();
  // The index is worked out before the rows are moved into the grid, since the iterator belongs to
  // rows and is of no use afterwards.
  const int chosen_index = chosen == rows.end() ? -1 : static_cast<int>(chosen - rows.begin());
  ui_->grid.SetDataList(std::move(rows));
  if (chosen_index >= 0) {
    ui_->grid.ChangeToIndex(chosen_index);
  } else {
    ui_->grid.CancleSelect();
    // With the handle cleared, OnBuy does nothing until the player picks a row again.
    chosen_handle_.reset();
  }
  // Comes after the selection, so a refresh ends at the top of the list even if the chosen row
  // lies further down.
  ui_->grid.JumpToTop();
}

// Looks the listing up again by its handle instead of keeping a copy from the tap. The request so
// carries the data as it is now, and a listing that can no longer be found sends nothing.
void ConsignBuyView::OnBuy() {
  if (!chosen_handle_) return;
  const ConsignListing* listing = ConsignData::Instance().FindListing(*chosen_handle_);
  if (!listing) return;
  ConsignCtrl::SendBuyConsignItem(listing->item_data.series, listing->item_handle);
}

// --- The sell page

struct ConsignSellView::Ui {
  BaseGrid<BaseCell> bag;
  GridScroll2<ConsignItemRender> own;
  std::shared_ptr<XText> notice;
};

ConsignSellView::ConsignSellView() : SubView(ViewDef("Consign#JiShi#Sell")) {
  config_tab_ = {{"consign_ui_cfg", 4}};
  texture_path_list_ = {"res/xui/consign.png"};
}

ConsignSellView::~ConsignSellView() = default;

void ConsignSellView::LoadCallBack() {
  ui_->bag.SetGridName("GRID_TYPE_BAG");
  ui_->bag.Create(Ph("ph_grid"),
                  {.cell_count = 75, .col = 5, .row = 5, .direction = ScrollDir::Vertical, .zorder = 999});
  ui_->bag.SetIsShowTips(false);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
  AddEvent(ConsignData::Instance(), ConsignData::MY_CONSIGN_DATA);
  OnClick("btn_shelves_item", [this] { OnShelves(); });
  OnClick("btn_unshelves_item", [this] { OnUnshelves(); });
  OnClick("btn_sell_tips", [] { DescTip::Instance().SetContent(Text::SellDetail, Text::SellTitle); });
  // Both buttons stay hidden until ShowIndexCallBack has read the trade condition.
  SetShown("btn_shelves_item", false);
  SetShown("btn_unshelves_item", false);
  // std::exchange returns the old flag and sets it, so the request goes out on the first load
  // only. The flag lies outside Ui and is not reset here, so loading the page again does not ask
  // again.
  if (!std::exchange(asked_own_listings_, true)) ConsignCtrl::SendGetMyConsignItemsReq();
}

void ConsignSellView::ShowIndexCallBack(int) {
  const bool can_trade = GameCondMgr::Instance().GetValue(kTradeCondition);
  SetShown("btn_shelves_item", can_trade);
  SetShown("btn_unshelves_item", can_trade);
  ShowTradeNotice(Get("btn_unshelves_item"), 103, !can_trade, ui_->notice);
  Flush();
}

void ConsignSellView::OnFlush(const FlushParams&) {
  // The list of own listings is built on the first flush and jumps to the top only then; later
  // flushes just replace its data.
  if (!ui_->own.IsCreated()) {
    ui_->own.Create(Ph("ph_my_consign_pos"),
                    {.row = Ph("ph_my_consign_list").record, .line_count = 2, .line_dis = 120, .zorder = 100});
    ui_->own.JumpToTop();
  }
  const auto& own = ConsignData::Instance().GetMyConsignItemsData().item_list;
  ui_->own.SetDataList(own);
  // The hint is for a player who has nothing listed.
  SetShown("lbl_tips", own.empty());
  ui_->bag.SetDataList(ConsignData::GetBagItemDataList());
}

// Passes on the item in the selected cell. Two cases end quietly: no cell is selected, or the
// selected cell is empty.
void ConsignSellView::OnShelves() {
  const BaseCell* cell = ui_->bag.GetCurCell();
  if (!cell || !cell->GetData()) return;
  ConsignCtrl::InputSellItem(*cell->GetData());
}

void ConsignSellView::OnUnshelves() {
  const ConsignListing* listing = ui_->own.GetSelectItemData();
  if (!listing) return;
  // The last argument tells an expired listing (1) from a running one (0), by the same boundary as
  // RemainText: with remain_time 1000 and NowTime 1000 it is 1.
  ConsignCtrl::SendCancelConsignItemReq(listing->item_data.series, listing->item_handle,
                                        listing->remain_time <= Status::NowTime ? 1 : 0);
}

// --- The red-diamond page

struct ConsignRedDrillView::Ui {
  GridScroll<RedDiamondItemRender> grid;
};

ConsignRedDrillView::ConsignRedDrillView() : SubView(ViewDef("Consign#RedDrill")) {
  config_tab_ = {{"consign_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/consign.png"};
}

ConsignRedDrillView::~ConsignRedDrillView() = default;

void ConsignRedDrillView::LoadCallBack() {
  ShowRedDiamondIcon(*this, "img_cost_type");
  // A layout without this node gets no grid, which is why OnFlush asks IsCreated before it sets
  // the rows.
  if (FindNode("layout_redDrill")) {
    const Placeholder& row = Ph("ph_red_zuan_item");
    ui_->grid.Create(Ph("ph_red_zuan_list"), {.row = row.record, .line_count = 3, .line_dis = row.h, .zorder = 100});
    // The grid selects the tapped row first; then every tap, of a new row or the same, starts a purchase.
    ui_->grid.SetSelectCallBack([](RedDiamondItemRender& row) {
      // The purchase is identified by the row's money, not by its index or its red diamonds.
      if (row.GetData()) ChongzhiCtrl::BuyRedDiamond(row.GetData()->money);
    });
    ui_->grid.SetDataList(ConsignData::Instance().GetRechargeCfg());
    ui_->grid.JumpToTop();
  }
  OnClick("btn_duihuan", [] { ViewDef("RedDrillExchange").Open(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_RED_DIAMONDS));
}

void ConsignRedDrillView::OnFlush(const FlushParams&) {
  if (ui_->grid.IsCreated()) ui_->grid.SetDataList(ConsignData::Instance().GetRechargeCfg());
  // The balance goes through GetStringShowMoneynum here, while the buy page prints the bare
  // number.
  SetText("red_drill_num", GameMath::GetStringShowMoneynum(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS)));
}

// --- The listing dialog

struct ConsignShelvesTips::Ui {
  BaseCell cell;
  DigitBox price;
};

ConsignShelvesTips::ConsignShelvesTips() : BaseView(ViewDef("ConsignShelvesTips")) {
  config_tab_ = {{"consign_ui_cfg", 5}};
  texture_path_list_ = {"res/xui/consign.png"};
  is_modal_ = true;
}

ConsignShelvesTips::~ConsignShelvesTips() = default;

// May be called before the dialog is loaded. The item is stored first; the price box is touched
// only once LoadCallBack has made it, and OnFlush returns early until then. The flush on showing
// then draws the stored item.
void ConsignShelvesTips::SetItem(const ItemDataWrapper& item) {
  consign_cell_data_ = item;
  // A cut that the player left with the last item holds nothing back for this one.
  if (IsLoaded()) ui_->price.TakeUnseenCut();
  Flush();
}

void ConsignShelvesTips::LoadCallBack() {
  ui_->cell.PlaceAt(Ph("ph_item_path"), 103);
  const Placeholder* box = FindPh("ph_edit_yuanbao");
  // If the layout lacks the price placeholder, the box is made 10 by 10 at the root's origin. The
  // calls on Box() below and PriceText so still have a box to work with.
  Placeholder spot = box ? *box : Placeholder{.x = 0, .y = 0, .w = 10, .h = 10, .parent = GetRootNode()};
  // What the sale brings follows the price as it is typed.
  ui_->price.Create(
      spot, ResPath::GetConsign("img9_edix_bg"), [this](int64_t) { Flush(); }, ConsignData::kPriceDigits,
      [this](int64_t price) { SetText("txt_sale_price", std::to_string(price)); });
  ui_->price.Box()->setPlaceHolder(Text::PriceInput);
  ui_->price.Box()->setFontSize(CHAT_FONT_SIZE);
  ui_->price.Box()->setFontColor(COLOR3B::G_W);
  ui_->price.Box()->setName("edit_price");
  OnClick("btn_close_window", [this] { Close(); });
  OnClick("btn_cancel", [this] { Close(); });
  OnClick("btn_OK", [this] { OnClickOK(); });
  for (const char* icon : {"img_type1", "img_type2", "img_type3"}) ShowRedDiamondIcon(*this, icon);
}

// Gives an empty text before the box exists, which is not the same as the initial "0" that OnFlush
// looks for.
std::string ConsignShelvesTips::PriceText() const { return ui_->price.Box() ? ui_->price.Box()->getText() : ""; }

void ConsignShelvesTips::OnFlush(const FlushParams&) {
  if (!consign_cell_data_ || !IsLoaded()) return;
  const ItemDataWrapper& item = *consign_cell_data_;
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  ui_->cell.SetData(item);
  SetText("txt_recommend_price", std::to_string(config.recommend_price));
  SetRichText("rich_item_name", ItemData::GetItemNameRich(item.item_id, 20), 20);
  // An item without a level or circle condition counts as needing 0.
  const int level = config.Condition(UseCondition::ucLevel).value_or(0);
  const int circle = config.Condition(UseCondition::ucMinCircle).value_or(0);
  const RoleData& role = RoleData::Instance();
  // Falling short of either the level or the circle turns the line red. An item that needs circle
  // 2 and level 80 reads "需要2转80级", in red for a role of circle 1; with no circle needed it reads
  // "需要80级".
  const bool short_of = !role.IsEnoughLevelZhuan(level) || circle > role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const std::string need = circle > 0 ? Format(Text::ItemLevelZhuan, circle, level) : Format(Text::ItemLevel, level);
  short_of ? SetText("txt_consume_level", need, COLOR3B::RED) : SetText("txt_consume_level", need);
  SetText("txt_consume_num", std::to_string(item.num));
  // Only a box that reads exactly "0" gets the recommended price, so a redraw leaves a typed price
  // alone. It also means that a typed 0 is replaced by the recommended price on the next flush.
  if (PriceText() == EditBoxInitNum) ui_->price.SetValue(config.recommend_price);
  // Read back after SetValue, so a recommended price just filled in shows here too.
  SetText("txt_sale_price", PriceText());
}

// The checks run in order: an item is set, the player is below the listing limit, no cut is
// unseen, the price is above 0. The first three return with the dialog still open.
void ConsignShelvesTips::OnClickOK() {
  if (!consign_cell_data_) return SysMsgCtrl::ErrorRemind(Text::ConsignDataNil);
  const int listed = ConsignData::Instance().GetMyConsignItemsData().item_num;
  if (listed >= ConsignData::MaxConsignNum) return SysMsgCtrl::ErrorRemind(Format(Text::ConsignMax, listed));
  // A price that the tap itself cut is shown before anything is listed at it; the next tap lists it.
  if (ui_->price.TakeUnseenCut()) return Flush();
  // The price is taken from the box's text at the moment of the tap and cleaned to kPriceDigits
  // digits again, so the value sent keeps to the limit whatever the box holds.
  const int64_t price = CleanDigits(PriceText(), ConsignData::kPriceDigits).Value();
  if (price <= 0) {
    SysMsgCtrl::ErrorRemind(Text::PriceIsZero);
  } else {
    ConsignCtrl::SendConsignItemReq(consign_cell_data_->series, price);
  }
  Close();
}

// Only the cell is cleared; consign_cell_data_ keeps the item, so a later load can draw it without
// another SetItem.
void ConsignShelvesTips::ReleaseCallBack() { ui_->cell.ClearData(); }

// --- The exchange of red diamonds

RedDrillExchangePage::RedDrillExchangePage() : BaseView(ViewDef("RedDrillExchange")) {
  config_tab_ = {{"consign_ui_cfg", 7}};
  texture_path_list_ = {"res/xui/consign.png"};
  is_modal_ = true;
  is_any_click_close_ = true;
}

RedDrillExchangePage::~RedDrillExchangePage() = default;

// Every rate is set to 1 first, so a missing table, entry or count leaves a 1 for 1 exchange and
// nothing of an earlier read. The order in the config matters: the first award feeds lbl_get_zs1,
// the second lbl_get_zs2.
void RedDrillExchangePage::ReadRate() {
  consume_count_ = award_count1_ = award_count2_ = 1;
  const auto table = FindConfig(ConsignmentType);
  if (!table || !table->exchangeRedDiamonds) return;
  const RedDiamondExchange& rate = *table->exchangeRedDiamonds;
  if (const Consume* cost = FindAt(rate.consumes, 0)) consume_count_ = cost->count.value_or(1);
  if (const Award* gold = FindAt(rate.awards, 0)) award_count1_ = gold->count;
  if (const Award* bound = FindAt(rate.awards, 1)) award_count2_ = bound->count;
}

void RedDrillExchangePage::LoadCallBack() {
  ReadRate();
  // These icons are fixed, so the config has to list Yuanbao as its first award and BindYuanbao as
  // its second for picture and amount to match.
  const std::pair<const char*, MoneyType> icons[] = {{"item_type1", MoneyType::RedDiamond},
                                                     {"item_type2", MoneyType::Yuanbao},
                                                     {"item_type3", MoneyType::BindYuanbao}};
  for (const auto& [name, money] : icons) {
    SetImage(name, ShopData::GetMoneyTypeIcon(money));
    Get(name)->setScale(ShopData::IconScale);
  }
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_RED_DIAMONDS));
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD));
  OnClick("btn_zuan_recede", [this] { OnRecede(); });
  OnClick("btn_zuan_add", [this] { OnAdd(); });
  OnClick("btn_use_drill", [this] {
    if (select_num_ >= 1) ConsignCtrl::SendExchangeDrillReq(select_num_);
  });
  OnClick("btn_close", [this] { Close(); });
}

void RedDrillExchangePage::ShowIndexCallBack(int) {
  select_num_ = 1;
  Flush();
}

// A flush puts the count back to 1. This is why the plus and minus buttons call ShowCounts
// directly: through Flush their step would be lost at once.
void RedDrillExchangePage::OnFlush(const FlushParams&) {
  select_num_ = 1;
  ShowCounts();
}

// OnAdd and OnRecede are public and may run before the load, hence the check. At 10 red diamonds a
// unit, 3 units and 25 held, the line reads "25/30" in red; a first award of 5 a unit shows 15.
void RedDrillExchangePage::ShowCounts() {
  if (!IsLoaded()) return;
  const int64_t have = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS);
  const int64_t need = select_num_ * consume_count_;
  SetText("lbl_need_zuan", Format("%d/%d", have, need), have < need ? COLOR3B::RED : Color3B{255, 255, 255});
  SetText("num_text", std::to_string(select_num_));
  SetText("lbl_get_zs1", std::to_string(select_num_ * award_count1_));
  SetText("lbl_get_zs2", std::to_string(select_num_ * award_count2_));
}

void RedDrillExchangePage::OnRecede() {
  // One unit is the least that can be chosen.
  select_num_ = std::max(select_num_ - 1, 1);
  ShowCounts();
}

void RedDrillExchangePage::OnAdd() {
  // Takes the step, then takes it back if the role cannot pay for it. At 10 a unit with 25 held, 1
  // goes to 2 (20), but 3 would need 30 and falls back to 2. The count never drops below where it
  // stood.
  ++select_num_;
  if (RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS) < select_num_ * consume_count_) --select_num_;
  ShowCounts();
}

// --- The pop-up of red diamonds gained

struct RedDrilleTipView::Ui {
  NumberBar number;
  std::shared_ptr<AnimateSprite> effect;
};

RedDrilleTipView::RedDrilleTipView() : BaseView(ViewDef("RedDrilleTip")) {
  is_modal_ = true;
  is_any_click_close_ = true;
}

RedDrilleTipView::~RedDrilleTipView() = default;

void RedDrilleTipView::LoadCallBack() {
  // Centre gravity on a 1 by 1 box makes the digits spread to both sides of the point, however
  // long the number is.
  ui_->number.Create({0, -18}, {1, 1}, ResPath::GetCommon("num_133_"));
  ui_->number.SetSpace(-5);
  ui_->number.SetGravity(NumberBarGravity::Center);
  GetRootNode()->addChild(ui_->number.GetView(), 99);
}

// SetNumber only stores its value and the digits are drawn here, so it has to be called before the
// pop-up is shown. The sprite is made once and kept; its animation is set anew on each showing.
void RedDrilleTipView::ShowIndexCallBack(int) {
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(kGainEffect);
  if (!ui_->effect) {
    ui_->effect = AnimateSprite::create();
    ui_->effect->setPosition({30, 50});
    GetRootNode()->addChild(ui_->effect, 50);
  }
  ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Stand);
  ui_->number.SetNumber(num_);
}

void RedDrilleTipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RedDrilleTipView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The next opening shows 0 instead of the last gain if nobody sets a number.
  num_ = 0;
}

}  // namespace tavo
