// The shop window, its store pages, the mystical shop and its preview.
#include <limits>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/chongzhi_cfg.h"
#include "config/vip_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/privilege_cards.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_strings.h"
#include "game/shop/shop_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/view/num_keypad.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace Text = Language::Shop;

constexpr float kRowIconScale = 0.35F;
// The teleport stones: a purchase of one is fifty uses.
constexpr int kTeleportStones[] = {6094, 6095};
constexpr int kUsesOfAStone = 50;

// The digit pictures of a number, as markup: "num_218_8", and for a discount "8", the point and "5".
std::string DigitImages(std::string_view digits) {
  std::string markup;
  for (const char digit : digits) {
    const std::string name = digit == '.' ? "num_218_dian" : std::string("num_218_") + digit;
    markup += Format("{image;%s;}", ResPath::GetCommon(name));
  }
  return markup;
}

// What a row of the shop's noble page or day limits leaves to buy; none for a row without a limit.
std::optional<int> LeftOf(const StoreRow& row, bool noble) {
  const auto sent = ShopData::Instance().GetShopLeftBuyTimes(row.id);
  // A noble row that the server has not named still has its full LimitBuyCount, so this branch
  // never returns none.
  if (noble) return sent.value_or(row.LimitBuyCount);
  // Tested before the sent count is used, so a count sent for a row without a day limit is
  // ignored. With a limit of 5 and nothing sent, 5 are left.
  if (row.dayLimit == 0) return std::nullopt;
  return sent.value_or(row.dayLimit);
}

const char* LeftColor(int left) { return left > 0 ? COLORSTR::GREEN : COLORSTR::RED; }

// Draws one offer of the store grid. The same render serves all of the page's tabs and asks the
// page which one is shown, so the page must outlive it.
class ShopItemRender : public Render<StoreRow> {
 public:
  explicit ShopItemRender(const ShopNormalView& page) : page_(page) {}

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item_cell"), 10);
    cell_.SetCellBg(ResPath::GetShangCheng("shop_cell_bg"));
    cell_.SetIsShowTips(false);
  }

  void OnFlush(const StoreRow& row) override {
    const StorePrice price = row.Price();
    cell_.SetData(ItemDataWrapper{.item_id = row.item, .num = row.buyOnceCount, .is_bind = price.bind ? 1 : 0});
    cell_.SetBindIconVisible(false);
    if (std::ranges::find(kTeleportStones, row.item) != std::end(kTeleportStones)) {
      // A row that sells 2 stones shows 100. The count is widened before the multiplication, so a
      // large one cannot overflow an int.
      cell_.SetRightBottomText(std::to_string(int64_t{row.buyOnceCount} * kUsesOfAStone));
    }
    SetText("lbl_item_name", ItemData::GetItemName(row.item), ItemData::GetItemColor(row.item));
    SetImage("img_cost", ShopData::GetMoneyTypeIcon(price.type));
    Get("img_cost")->setScale(kRowIconScale);
    SetText("lbl_item_cost", std::to_string(price.price), COLOR3B::GOLD);
    SetShown("img_xg", false);

    const bool noble = page_.GetViewDef() && ShopNormalView::StoreOf(*page_.GetViewDef()) == 6;
    // Looks the row up by the same item, currency and id as FlushItem does, so the grid and the
    // purchase panel take their limits from the same place. If nothing is found, the row itself
    // serves.
    const StoreRow limits = ShopData::GetItemPriceCfg(row.item, price.type, row.id).value_or(row);
    std::string limit_text;
    // The noble text takes precedence: a day limit on a noble row is not shown here.
    if (noble) {
      limit_text = Text::OncePerRole;
    } else if (limits.dayLimit != 0) {
      const int left = LeftOf(limits, false).value_or(0);
      // With 2 of 5 left this reads 2 / 5 with the 2 in green; at 0 the number turns red.
      limit_text = Format(Text::DayLimit, LeftColor(left), left, limits.dayLimit);
    }
    SetRichText("every_day_buy", limit_text, 18, Str2C3b("e19e0e"));
    SetShown("img_icon", noble);
    SetShown("img_num", noble);
    // The bought mark belongs to the noble page; on the other tabs a used-up day limit shows just
    // as a red 0.
    SetShown("img_have_buy", noble && LeftOf(limits, true).value_or(0) <= 0);
    if (noble) {
      SetImage("img_icon", ResPath::GetShangCheng("img_gui"));
      SetRichText("img_num", DigitImages(std::to_string(limits.sviplv)));
      XUI::RichTextSetCenter(Get<XRichText>("img_num"));
    }
  }

  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    // The mark is centred on the row and 5 larger each way, so its frame stands slightly outside
    // the row's edge.
    auto mark = XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, {size.width + 5, size.height + 5},
                                           ResPath::GetShangCheng("shop_select_1"));
    if (!mark) {
      ErrorLog("BaseRender:CreateSelectEffect fail");
      return nullptr;
    }
    mark->setName("img_select");
    return GetView()->addChild(mark, 5);
  }

  const ShopNormalView& page_;
  BaseCell cell_;
};

}  // namespace

// --- ShopNormalView

struct ShopNormalView::Ui {
  GridScroll2<ShopItemRender> grid;
  NumKeypad keypad;
  std::unique_ptr<Alert> recharge;  // made when first wanted
};

// One view serves four tabs: Prop goes to the base and the loop adds the others. What differs
// between them is decided at run time from GetViewDef.
ShopNormalView::ShopNormalView() : SubView2(ViewDef("Shop#Prop")) {
  config_tab_ = {{"shop_ui_cfg", 3}, {"shop_ui_cfg", 5}};
  texture_path_list_ = {"res/xui/shangcheng.png"};
  for (const char* tab : {"Shop#Bind_yuan", "Shop#Yongzhe", "Shop#Noble"}) AddViewDef(ViewDef(tab));
}

ShopNormalView::~ShopNormalView() = default;

// The tab's link is the key to its store, so Shop#Noble gives 6. An unknown link gives 0, which is
// no store and therefore yields no rows.
int ShopNormalView::StoreOf(const ViewNode& tab) {
  static constexpr std::pair<std::string_view, int> kStores[] = {
      {"Shop#Prop", 3}, {"Shop#Bind_yuan", 4}, {"Shop#Yongzhe", 9}, {"Shop#Noble", 6}};
  return ValueOf(kStores, std::string_view(tab.link)).value_or(0);
}

std::vector<StoreRow> ShopNormalView::RowsOf(const ViewNode& tab) {
  const int today = OtherData::GetOpenServerDays();
  std::vector<StoreRow> rows;
  for (StoreRow& row : ShopData::GetShopCfg(StoreOf(tab))) {
    // An opensvrday of 0 or less sets no condition. A row with 7 is hidden on day 5 and appears
    // from day 7 on. Moving the row out is fine because GetShopCfg returned a copy.
    if (row.opensvrday <= 0 || row.opensvrday <= today) rows.push_back(std::move(row));
  }
  return rows;
}

bool ShopNormalView::IsNoble() const { return GetViewDef() && StoreOf(*GetViewDef()) == 6; }

void ShopNormalView::LoadCallBack() {
  Placeholder spot = Ph("ph_items_list");
  ui_->grid.Create(spot, {.row = Ph("ph_item_info_panel").record, .line_count = 2, .line_dis = 200, .zorder = 100},
                   [this] { return std::make_unique<ShopItemRender>(*this); });
  ui_->grid.SetSelectCallBack([this](const StoreRow& row, int) { SelectItemBack(row); });
  // The offers run past the three lines in sight: the bar at the grid's edge says so, and how far.
  ui_->grid.GetView()->setScrollBarEnabled(true);
  // A typed 0 becomes 1, so the keypad cannot leave an empty purchase.
  ui_->keypad.SetOkCallBack([this](int64_t count) { RefreshPurchaseView(std::max<int64_t>(count, 1)); });
  SetShown("layout_hzcz", false);
  // The maximum is worked out at each click, since the balance and the purchases left change while
  // the page is open.
  OnClick("img9_buy_num_bg", [this] { ui_->keypad.OpenWith(item_count_, GetMaxBuyNum()); });
  OnClick("btn_minus", [this] { OnClickChangeNum(-1); });
  OnClick("btn_plus", [this] { OnClickChangeNum(1); });
  OnClick("btn_buy", [this] { OnClickBuy(); });
  for (const OBJ_ATTR attr : {OBJ_ATTR::ACTOR_BIND_COIN, OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::ACTOR_BIND_GOLD,
                              OBJ_ATTR::ACTOR_GOLD, OBJ_ATTR::ACTOR_BRAVE_POINT}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr), [this] { OnRoleAttrChange(); });
  }
  // A changed limit needs the same refresh as a changed balance: both the grid's counts and the
  // largest purchase depend on it.
  AddEvent(ShopData::Instance(), ShopData::SHOP_LIMIT_CHANGE, [this] { OnRoleAttrChange(); });
}

void ShopNormalView::ShowIndexCallBack(int) {
  ShowGridSetData();
  ui_->grid.JumpToTop();
  // Cleared before the first row is chosen. On a tab without rows the item stays unset, and the
  // buy, plus and minus buttons then do nothing or change nothing, instead of acting on the
  // previous tab's item.
  item_cfg_.reset();
  item_count_ = 0;
  if (!ui_->grid.GetDataList().empty()) {
    ui_->grid.SelectItemByIndex(0);
    // The panel is filled by a direct call, so it does not depend on whether selecting by index
    // runs the select callback.
    SelectItemBack(ui_->grid.GetDataList().front());
  }
  FlushMoney();
  Flush();
}

void ShopNormalView::ShowGridSetData() {
  if (GetViewDef()) ui_->grid.SetDataList(RowsOf(*GetViewDef()));
}

void ShopNormalView::OnFlush(const FlushParams&) {
  ShowGridSetData();
  const int store = GetViewDef() ? StoreOf(*GetViewDef()) : 0;
  // Stores 3 and 4 show layout_zssc; the other tabs, and a page without a tab, show layout_jssc.
  const bool gold_panel = store == 3 || store == 4;
  SetShown("layout_zssc", gold_panel);
  SetShown("layout_jssc", !gold_panel);
}

void ShopNormalView::FlushMoney() {
  const RoleData& role = RoleData::Instance();
  SetText("lbl_yuanbao_num", GameMath::GetStringShowMoneynum(role.GetAttr(OBJ_ATTR::ACTOR_GOLD)));
  SetText("lbl_bind_yuanbao_num", GameMath::GetStringShowMoneynum(role.GetAttr(OBJ_ATTR::ACTOR_COIN)));
  SetText("lbl_yzjf_num", GameMath::GetStringShowMoneynum(role.GetAttr(OBJ_ATTR::ACTOR_BRAVE_POINT)));
}

void ShopNormalView::SelectItemBack(const StoreRow& row) { FlushItem(row.item, row.Price().type, row.id); }

// Makes a row the current purchase and fills the panel from it. The row is searched for again by
// item, currency and id, because one item may be sold in several stores or currencies.
void ShopNormalView::FlushItem(int item_id, MoneyType money, int row_id) {
  item_id_ = item_id;
  item_cfg_ = ShopData::GetItemPriceCfg(item_id, money, row_id);
  // By now item_cfg_ is already empty, so a row that is not found also disables buying.
  if (!item_cfg_) return;
  const StoreRow& row = *item_cfg_;
  const std::string icon = ShopData::GetMoneyTypeIcon(row.Price().type);
  for (const char* name : {"img_cost_type", "img_have_type"}) {
    SetImage(name, icon);
    Get(name)->setScale(ShopData::IconScale);
  }
  SetText("lbl_have_price", GameMath::GetStringShowMoneynum(ShopData::GetMoneyHeld(row.Price().type)));
  SetText("lbl_name", ItemData::GetItemName(item_id), ItemData::GetItemColor(item_id));
  const bool noble = IsNoble();
  // A row without a limit counts as 1 here, which makes 1 its starting count.
  const int left = noble ? LeftOf(row, true).value_or(0) : LeftOf(row, false).value_or(1);
  const Color3B text_color = Str2C3b("e19e0e");
  SetRichText("lbl_have_level", noble ? Text::NobleNeed + std::to_string(row.sviplv) : std::string(), 20, text_color);
  SetRichText("lbl_limit", Format(Text::LimitLeft, LeftColor(left), left), 20, text_color);
  // Hidden for an unlimited row of store 3, where the 1 above is a starting count and not a limit.
  SetShown("lbl_limit", !(GetViewDef() && StoreOf(*GetViewDef()) == 3 && row.dayLimit == 0));
  SetRichText("lbl_desc", ItemData::GetItemConfig(item_id).desc, 20, text_color);
  // The starting count is the smaller of left and what can be bought. With 5 left and money for 3
  // it is 3; a row without a limit starts at 1, and a used-up one at 0.
  RefreshPurchaseView(std::min<int64_t>(left, GetMaxBuyNum()));
}

// The upper bound for the keypad, the plus button and the starting count.
int64_t ShopNormalView::GetMaxBuyNum() const {
  if (!item_cfg_) return 1;
  const int64_t price = item_cfg_->Price().price;
  // Whole purchases only: 250 held at a price of 100 gives 2. The test on the price avoids a
  // division by zero.
  const int64_t most = price > 0 ? ShopData::GetMoneyHeld(item_cfg_->Price().type) / price : 0;
  // A row with a limit sells no more than the purchases left, which the server would refuse.
  const std::optional<int> left = LeftOf(*item_cfg_, IsNoble());
  // A player who can afford none still gets 1, so that the buy button can lead to where the
  // currency comes from. The limit then caps it: with money for 2 and 1 left the result is 1, and
  // with 0 left it is 0.
  return std::min<int64_t>(most > 0 ? most : 1, left ? std::max(*left, 0) : std::numeric_limits<int64_t>::max());
}

// The count is taken as it comes; callers keep it in range. The total is computed in 64 bits, so 3
// at a price of 100 shows 300.
void ShopNormalView::RefreshPurchaseView(int64_t count) {
  if (!item_cfg_) return;
  SetText("lbl_num", std::to_string(count));
  SetText("lbl_all_price", std::to_string(count * item_cfg_->Price().price));
  item_count_ = count;
}

void ShopNormalView::OnClickChangeNum(int step) {
  const int64_t count = item_count_ + step;
  // Minus at 1 is ignored without a message. This comes before the maximum, so only a step upwards
  // can report that the maximum is reached.
  if (count < 1) return;
  if (count > GetMaxBuyNum()) return SysMsgCtrl::FloatingTopRightText(Language::Common::MaxValue);
  RefreshPurchaseView(count);
}

void ShopNormalView::OnClickBuy() {
  if (!item_cfg_) return;
  // The noble level is tested before the balance, so a player whose level is too low is not sent
  // to recharge for something still closed to them.
  if (IsNoble() && NobleLevelOf(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CUTTING_LEVEL)) < item_cfg_->sviplv) {
    return SysMsgCtrl::FloatingTopRightText(Format(Text::NeedNoble, item_cfg_->sviplv));
  }
  // A purchase that the balance cannot pay says so and leads to where the currency comes from: the recharge page for
  // diamonds, the currency's get-ways tip for the others.
  const MoneyType money = item_cfg_->Price().type;
  // A count of 0 is priced as 1 here, so an empty balance is noticed in that case too.
  if (ShopData::GetMoneyHeld(money) < item_cfg_->Price().price * std::max<int64_t>(item_count_, 1)) {
    if (money == MoneyType::Yuanbao) {
      // The dialog is built at the first need and kept; later clicks open the same one.
      if (!ui_->recharge) {
        ui_->recharge =
            std::make_unique<Alert>(Language::Common::RechargeAlertText, [] { ViewDef("ZsVip#Recharge").Open(); });
        ui_->recharge->SetOkString(Language::Common::BtnRechargeGo);
      }
      return ui_->recharge->Open();
    }
    SysMsgCtrl::FloatingTopRightText(Format(Text::MoneyShort, ShopData::GetMoneyTypeName(money)));
    return Tips::OpenGetStuffTip(MoneyTypeDef(money));
  }
  ShopCtrl::BuyItemFromStore(item_cfg_->id, static_cast<int>(item_count_), item_id_, false);
}

void ShopNormalView::OnRoleAttrChange() {
  // The events can arrive while the page is closed or its widgets are not built, and the calls
  // below write to those widgets.
  if (!IsOpen() || !IsLoaded()) return;
  Flush();
  // The balances at the foot follow a payment as 拥有 does, rather than waiting for the tab to be shown again.
  FlushMoney();
  // The keys go by value, which matters because FlushItem overwrites the item_cfg_ they are read
  // from. The chosen count returns to its starting value as well.
  if (item_cfg_) FlushItem(item_id_, item_cfg_->Price().type, item_cfg_->id);
}

// --- The mystical shop

namespace {

// Draws one mystical offer, taking the price, currency and discount from the server's slot and the
// item and list prices from the config row. It needs the page for the confirmation dialog that all
// rows share.
class MysticalShopItemRender : public Render<MysticalOffer> {
 public:
  explicit MysticalShopItemRender(ShopMysticalView& page) : page_(page) {}

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item_cell"), 1);
    cell_.SetCellBg(ResPath::GetShangCheng("shop_cell_bg"));
    OnClick("btn_buy", [this] { OnClickBuyBtn(); });
  }

  void OnFlush(const MysticalOffer& offer) override {
    cell_.SetData(ItemData::InitItemDataByCfg(offer.shop_cfg));
    cell_.SetBindIconVisible(false);
    const int item_id = offer.shop_cfg.id;
    SetText("lbl_item_name", ItemData::GetItemName(item_id), ItemData::GetItemColor(item_id));
    const auto money = static_cast<MoneyType>(offer.data.money_type);
    for (const char* name : {"img_cost", "img_now_cost"}) {
      SetImage(name, ShopData::GetMoneyTypeIcon(money));
      Get(name)->setScale(kRowIconScale);
    }
    SetText("lbl_item_cost", std::to_string(offer.data.price), COLOR3B::GOLD);
    SetText("lbl_item_price", std::to_string(ListPrice(offer)));
    const std::string digits = DiscountText(offer.data.zhekou);
    // For a discount of 0 the text is empty, and the number and its background are hidden below.
    SetRichText("zhe_num", DigitImages(digits));
    XUI::RichTextSetCenter(Get<XRichText>("zhe_num"));
    SetShown("zhe_num", !digits.empty());
    SetShown("zhe_img", !digits.empty());
    SetShown("layout_shop_bazhe", false);
  }

 public:
  // The list price in the slot's currency.
  static int64_t ListPrice(const MysticalOffer& offer) {
    // The config row holds a price per currency: bj for BindYuanbao, jb for Coin and yb for
    // anything else.
    switch (static_cast<MoneyType>(offer.data.money_type)) {
      case MoneyType::BindYuanbao: return offer.shop_cfg.bj;
      case MoneyType::Coin: return offer.shop_cfg.jb;
      default: return offer.shop_cfg.yb;
    }
  }
  // "8.5" of 85, "8" of 8, nothing of 0; digits past the second are not shown.
  static std::string DiscountText(int zhekou) {
    if (zhekou == 0) return {};
    // The sign is dropped first, so -85 also reads 8.5 and the minus never reaches DigitImages,
    // which would look for a picture of it.
    const std::string digits = std::to_string(zhekou < 0 ? -zhekou : zhekou);
    return digits.size() == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1, 1);
  }

 private:
  void OnClickBuyBtn() {
    if (!GetData()) return;
    const MysticalOffer& offer = *GetData();
    const int item_id = offer.shop_cfg.id;
    // One dialog serves every row, so both its text and its OK function are replaced on each click
    // before it opens. Leaving one out would show or buy the previous offer.
    Alert& alert = page_.GetAlert();
    alert.SetLableString(Format(
        Text::BuyTips, offer.data.price, ShopData::GetMoneyTypeName(static_cast<MoneyType>(offer.data.money_type)),
        ItemData::GetItemColorStr(item_id), ItemData::GetItemName(item_id), offer.shop_cfg.count));
    // Just the slot's id is captured, by value: the grid may be given new offers while the dialog
    // is open, and a reference to this one could then dangle.
    alert.SetOkFunc([shop_id = offer.data.shop_id] { ShopCtrl::SendBuyMysticalItemReq(shop_id); });
    alert.Open();
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  ShopMysticalView& page_;
  BaseCell cell_;
};

class PreviewRender : public Render<Award> {
  void CreateChildCallBack() override {
    const Placeholder& icon = Ph("img_icon");
    // The offset is applied to a copy, so the layout's own record keeps its position.
    Placeholder spot = icon;
    spot.x += 40;
    spot.y += 40;
    cell_.PlaceAt(spot, 7);
    cell_.SetCellBg(ResPath::GetShangCheng("shop_cell_bg"));
  }
  void OnFlush(const Award& row) override {
    cell_.SetData(ItemData::InitItemDataByCfg(row));
    SetText("img_name", ItemData::GetItemName(row.id), ItemData::GetItemColor(row.id));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
};

}  // namespace

struct ShopMysticalView::Ui {
  GridScroll<MysticalShopItemRender> grid;
  CountdownLabel left_time;
};

ShopMysticalView::ShopMysticalView() : SubView(ViewDef("Shop#Mystical")) {
  config_tab_ = {{"shop_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/shangcheng.png"};
}

ShopMysticalView::~ShopMysticalView() = default;

// Made on first use and kept by the page, so its check box is shared by all offers.
Alert& ShopMysticalView::GetAlert() {
  if (!buy_alert_) {
    buy_alert_ = std::make_unique<Alert>();
    buy_alert_->SetShowCheckBox(true);
    buy_alert_->SetCheckBoxText(Language::Common::DontTip);
  }
  return *buy_alert_;
}

// Adds the config's base number and the extras of the privilege cards held, and subtracts the
// refreshes used. A base of 3, extras of 2 and 4 used leave 1. A missing config counts as 0.
int ShopMysticalView::RefreshesLeft() {
  int extra = 0;
  if (const auto cards = FindConfig(PrivilegeCardCfg)) {
    for (int card = 1; card <= 3; ++card) {
      // Cards are numbered from 1 and their rows from 0.
      const PrivilegeCard* row = FindAt(cards->Pros, card - 1);
      if (row && PrivilegeCards::Holds(card)) extra += row->addSecretShopRsfTms;
    }
  }
  const auto shop = FindConfig(SecretShopConfig);
  const int most = shop ? shop->maxRefreshTms : 0;
  const ShopData* data = ShopData::Find();
  return extra + most - (data ? data->GetMysticalShopData().refre_num : 0);
}

std::pair<std::string, Color3B> ShopMysticalView::SoldOutText() {
  const OtherData* other = OtherData::Find();
  const int64_t charge = other ? other->GetChargeGoldSum() : 0;
  const auto shop = FindConfig(SecretShopConfig);
  const int64_t need = shop ? shop->payCount : 0;
  // A missing config makes the needed sum 0, so the plain sold-out text is shown and no charge is
  // asked for.
  if (need <= charge) return {Text::SoldOut, COLOR3B::WHITE};
  const double rate = ChongzhiData::GetRechargeRate();
  // Turns gold into yuan: at a rate of 10, a need of 1000 and a charge of 250 read 100 and 25. The
  // format prints whole sums without decimals, and a rate of 0 or less gives 0 instead of a
  // division by zero.
  const auto yuan = [rate](int64_t gold) { return Format("%.14g", rate > 0 ? gold / rate : 0.0); };
  return {Format(Text::OpensAfterCharge, yuan(need), yuan(charge), yuan(need)), COLOR3B::RED};
}

void ShopMysticalView::LoadCallBack() {
  XUI::RichTextSetCenter(Get<XRichText>("surplus"));
  OnClick("btn_re", [this] { MyShopRefreshCallBack(); });
  OnClick("btn_buy_all", [this] { OnClickBtnBuyAll(); });
  Placeholder spot = Ph("ph_myshop_list");
  spot.y -= 18;
  ui_->grid.Create(spot, {.row = Ph("ph_shop_render2").record, .line_count = 3, .line_dis = 245, .zorder = 2},
                   [this] { return std::make_unique<MysticalShopItemRender>(*this); });
  const auto layout = Get("layout_mystical_shop");
  auto link = XUI::CreateText({450, 40}, {120, 26}, TextHAlignment::Center, Text::BestPreview, 19, COLOR3B::GREEN);
  link->setUnderline(true);
  XUI::AddClickEventListener(link, [] { ViewDef("MysticalChild").Open(); });
  link->setName("link_best_preview");
  layout->addChild(link, 9);
  ui_->left_time.Create(Get("txt_my_left_time"), {.clock = CountdownClock::Game,
                                                  .style = CountdownStyle::Clock,
                                                  .pattern = Text::MyShopLifeTime + std::string("%s"),
                                                  .color = COLOR3B::GREEN});
  // New data brings a new remaining time as well as new offers, so both the countdown and the grid
  // are renewed.
  AddEvent(ShopData::Instance(), ShopData::MYSTICAL_DATA_CHANGE, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    CheckMyShopTimer();
    FlushShopMysticalGrid();
  });
}

void ShopMysticalView::ShowIndexCallBack(int) {
  // Another tab stopped the countdown: it starts again here, or asks for the shop when it stands at 0.
  CheckMyShopTimer();
  FlushShopMysticalGrid();
}

// Stops the countdown with the page, so that it does not run out and ask for the shop while nobody
// looks at it.
void ShopMysticalView::CloseCallBack() { ui_->left_time.Stop(); }

void ShopMysticalView::ReleaseCallBack() { ui_->left_time.Stop(); }

// Starts the countdown from the data's remaining time. When that is used up it asks the server
// instead; the answer reaches ShopData, whose event leads back here.
void ShopMysticalView::CheckMyShopTimer() {
  const double left = ShopData::Instance().GetMyRefreLeftTime();
  if (left <= 0) {
    ui_->left_time.Stop();
    ShopCtrl::SendRefreshMysticalItemReq(0);
    return;
  }
  // At 0 the page asks for the shop again; the answer starts the next countdown.
  ui_->left_time.Start(Status::NowTime + left, [this] {
    if (IsOpen() && IsLoaded()) ShopCtrl::SendRefreshMysticalItemReq(0);
  });
}

void ShopMysticalView::FlushShopMysticalGrid() {
  const std::vector<MysticalOffer> offers = ShopData::Instance().GetMysticalShopList();
  ui_->grid.SetDataList(offers);
  SetShown("lbl_sold_out", offers.empty());
  // The reason for an empty list is worked out just when it is shown: either all is bought or the
  // shop still needs a charge.
  if (offers.empty()) {
    const auto [text, color] = SoldOutText();
    SetText("lbl_sold_out", text, color);
  }
  const int left = RefreshesLeft();
  SetRichText("surplus", Format(Text::RefreshesLeft, left > 0 ? COLORSTR::GREEN : COLORSTR::RED, left), 22);
  XUI::RichTextSetCenter(Get<XRichText>("surplus"));
}

void ShopMysticalView::MyShopRefreshCallBack() {
  // Once the time has run out there is nothing to confirm, and the refresh is requested at once.
  // Before that the player is asked first, with the price in the text.
  if (ShopData::Instance().GetMyRefreLeftTime() <= 0) return ShopCtrl::SendRefreshMysticalItemReq(1);
  if (!refresh_alert_) {
    refresh_alert_ = std::make_unique<Alert>();
    refresh_alert_->SetShowCheckBox(true);
    refresh_alert_->SetCheckBoxText(Language::Common::DontTip);
    // The OK function carries nothing that changes, so it is set once; the price text is written
    // anew at each click.
    refresh_alert_->SetOkFunc([] { ShopCtrl::SendRefreshMysticalItemReq(1); });
  }
  const auto shop = FindConfig(SecretShopConfig);
  refresh_alert_->SetLableString(Format(Text::AcerRefresh, shop ? shop->ybRefresh : 0, Language::Common::Diamond));
  refresh_alert_->Open();
}

void ShopMysticalView::OnClickBtnBuyAll() {
  // Sends one request per unsold slot. The list is a copy, so changes to the stored slots cannot
  // disturb the loop.
  for (const MysticalOffer& offer : ShopData::Instance().GetMysticalShopList()) {
    // A slot with the id 0 is skipped.
    if (offer.data.shop_id != 0) ShopCtrl::SendBuyMysticalItemReq(offer.data.shop_id);
  }
}

// --- The preview

struct ShopMysticalChildView::Ui {
  GridScroll<PreviewRender> grid;
};

ShopMysticalChildView::ShopMysticalChildView() : BaseView(ViewDef("MysticalChild")) {
  config_tab_ = {{"shop_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/shangcheng.png"};
  is_modal_ = true;
  is_any_click_close_ = true;
}

ShopMysticalChildView::~ShopMysticalChildView() = default;

void ShopMysticalChildView::LoadCallBack() {
  ui_->grid.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .line_count = 3, .line_dis = 150, .zorder = 3});
}

void ShopMysticalChildView::OnFlush(const FlushParams&) {
  ui_->grid.SetDataList(Config(shop_preview_cfg));
  // Brings the list back to its start, so a scroll position from an earlier opening does not
  // remain.
  ui_->grid.JumpToTop();
}

void ShopMysticalChildView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ShopMysticalChildView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The window

ShopView::ShopView() : BaseView(ViewDef("Shop")) {
  // Each name is the part after Shop# in a page's link: Mystical belongs to ShopMysticalView, the
  // other four to ShopNormalView. A renamed tab must change in both places, and in StoreOf too if
  // it has a store.
  UseCommonFrame(ResPath::GetWord("shangcheng_name"), {"Mystical", "Prop", "Yongzhe", "Bind_yuan", "Noble"});
  texture_path_list_ = {"res/xui/shangcheng.png"};
}

ShopView::~ShopView() = default;

void ShopView::OpenCallBack() {
  AudioManager::Instance().PlayEffect(ResPath::GetAudioEffectResPath(AudioEffect::ShopOpen));
}

void ShopView::CloseCallBack() {
  // The opening sound is stopped first, so that it does not play over the closing one when the
  // window is shut quickly.
  AudioManager::Instance().StopEffect(ResPath::GetAudioEffectResPath(AudioEffect::ShopOpen));
  AudioManager::Instance().PlayEffect(ResPath::GetAudioEffectResPath(AudioEffect::ShopClose));
}

}  // namespace tavo
