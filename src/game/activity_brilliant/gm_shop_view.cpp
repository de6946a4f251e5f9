/*
 * Runs the shop window around one chosen tab and one shown goods item. A tab change, or the window
 * being shown, leads to OnFlush, which loads the tab's goods into the grid and hands the first to
 * FlushItem; tapping a row reaches FlushItem too. FlushItem stores the goods in item_cfg_ and then
 * lets RefreshPurchaseView compute the count and total from it, so the keypad, the plus and minus
 * buttons and the buy button all work on that same item. Opening the window sends shop request 1,
 * buying sends request 2.
 */
#include "game/activity_brilliant/gm_shop_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/charge_reward/charge_reward_data.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/item/item_kinds.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/num_keypad.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr float kRowIconScale = 0.35F;
constexpr int kUsesOfAStone = 50;
constexpr Vec2 kTabsAt{1062, 600};  // the column's top left, beside the purchase panel
constexpr float kTabGap = 15;
constexpr Vec2 kDescAt{20, 506};

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

MoneyType MoneyOf(const GmShopGoods& goods) { return static_cast<MoneyType>(goods.money_type); }

// The item shown for the goods is its first reward alone; further rewards are not drawn. Goods
// without rewards give no item, and the callers then use item id 0.
std::optional<ItemDataWrapper> SoldItem(const GmShopGoods& goods) {
  if (goods.rewards.empty()) return std::nullopt;
  return ItemData::InitItemDataByCfg(goods.rewards.front());
}

// One row of the grid: the item's cell, its name and its price with the money icon. The row frame
// also holds nodes this shop does not fill, which are hidden once at creation.
class GmShopItemRender : public Render<GmShopGoods> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item_cell"), 10);
    cell_.SetCellBg(ResPath::GetShangCheng("shop_cell_bg"));
    // A tap on the row has to choose the goods for the purchase panel, where the details stand, so
    // the cell opens no tips.
    cell_.SetIsShowTips(false);
    for (const char* unused : {"every_day_buy", "img_icon", "img_num", "img_have_buy"}) SetShown(unused, false);
  }

  void OnFlush(const GmShopGoods& goods) override {
    const std::optional<ItemDataWrapper> item = SoldItem(goods);
    cell_.SetData(item);
    cell_.SetBindIconVisible(false);
    const int item_id = item ? item->item_id : 0;
    SetText("lbl_item_name", ItemData::GetItemName(item_id), ItemData::GetItemColor(item_id));
    SetImage("img_cost", ShopData::GetMoneyTypeIcon(MoneyOf(goods)));
    Get("img_cost")->setScale(kRowIconScale);
    SetText("lbl_item_cost", std::to_string(goods.y_price), COLOR3B::GOLD);
    // A limit of 0 stands for goods without a limit, the same reading as in FlushItem, so the mark
    // is hidden for it.
    SetShown("img_xg", goods.limit != 0);
  }

  NodePtr CreateSelectEffect() override { return RowFrame(ResPath::GetShangCheng("shop_select_1"), {5, 5}); }

  BaseCell cell_;
};

}  // namespace

// The widgets that are built with the layout. The state of the purchase, such as the tab and the
// count, is kept in the view itself and not here.
struct GmShopView::Ui {
  Tabbar tabs;
  GridScroll<GmShopItemRender> grid;
  BaseCell cell;
  NumKeypad keypad;
};

GmShopView::GmShopView() : BaseView(ViewDef("GmShopView")) {
  config_tab_ = {{"shop_ui_cfg", 1}, {"shop_ui_cfg", 5}, {"shop_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/shangcheng.png"};
  SetModal(true);
  SetBackRenderTexture(true);
  def_index_ = 1;
}

GmShopView::~GmShopView() = default;

// The limit holds while the tab has a positive count and today's charge is below open_money. With
// count 10, 3 bought, open_money 1000 and a rate of 10, the text gets 7 and 100; once today's
// charge is 1000 the result is empty.
std::string GmShopView::LimitText(int tab) {
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::GMSHOP)) return {};
  const Value& row = ActQuery::At(ActQuery::ConfigOf(ActNum(ACT_ID::GMSHOP))["lv_limit"], tab);
  const int64_t count = row["count"].AsInt64();
  const int64_t open_money = row["open_money"].AsInt64();
  const ChargeRewardData* charges = ChargeRewardData::Find();
  // Without charge data today's charge counts as 0, so a limit with a positive open_money still
  // applies.
  const int64_t today = charges ? charges->GetChargeMoney() : 0;
  if (count <= 0 || today >= open_money) return {};
  const double rate = ChongzhiData::GetRechargeRate();
  // The rate is a divisor, so a rate of 0 or less shows 0 instead. The %.14g below prints 1005 /
  // 10 as 100.5 and 1000 / 10 as plain 100.
  const double money = rate > 0 ? static_cast<double>(open_money) / rate : 0;
  return Format(Text::GmShopLimit, std::to_string(count - ActShopQueries::GetIndexBuyNum(tab)), Format("%.14g", money));
}

// Whole division of the balance by the price: 250 held at a price of 100 gives 2. A balance of 50
// gives 0 and is raised to 1, so a result of 1 does not prove that the role can pay. A missing
// item or a price of 0 or less returns before the division.
int64_t GmShopView::GetMaxBuyNum(const std::optional<GmShopGoods>& goods) {
  if (!goods || goods->y_price <= 0) return 1;
  const std::optional<OBJ_ATTR> purse = ShopData::GetMoneyObjAttrIndex(MoneyOf(*goods));
  const int64_t held = purse ? RoleData::Instance().GetAttr(*purse) : 0;
  return std::max<int64_t>(held / goods->y_price, 1);
}

void GmShopView::LoadCallBack() {
  std::vector<std::string> names;
  for (const GmShopTab& tab : ActShopQueries::GetShopTabbar()) names.push_back(tab.name);
  if (NodePtr shop = Get("layout_other_shop")) {
    ui_->tabs.CreateWithNameList(
        shop, kTabsAt, names,
        [this](int position) {
          // The tab bar counts from 0 and tabbar_index_ from 1. A position that is already the
          // current tab does nothing, so selecting it again from ShowIndexCallBack causes no
          // second flush.
          if (position + 1 == tabbar_index_) return;
          tabbar_index_ = position + 1;
          Flush();
        },
        {.is_vertical = true, .path = ResPath::GetCommon("toggle_110"), .font_size = 23, .space_interval = kTabGap});
  }
  const Placeholder& spot = Ph("ph_items_list");
  ui_->grid.Create(spot, {.row = Ph("ph_item_info_panel").record, .line_count = 2, .zorder = 100});
  ui_->grid.SetEmptyText(Text::GmShopNoGoods);
  ui_->grid.SetSelectCallBack([this](GmShopItemRender& row) {
    if (row.GetData()) FlushItem(*row.GetData());
  });
  ui_->cell.PlaceAt(Ph("ph_item_cell"));
  ui_->cell.SetIsShowTips(false);
  // The keypad may be confirmed with 0, and the count must not fall below 1.
  ui_->keypad.SetOkCallBack([this](int64_t count) { RefreshPurchaseView(std::max<int64_t>(count, 1)); });
  SetShown("layout_jssc", false);
  SetShown("layout_hzcz", false);
  SetShown("lbl_have_level", false);
  // The detail cell stands at the top of the shared purchase panel: the description starts below it.
  Get("lbl_desc")->setPosition(kDescAt);
  SetImage("img_hz", ShopData::GetMoneyTypeIcon(MoneyType::RedDiamond));
  Get("img_hz")->setScale(ShopData::IconScale);
  for (const OBJ_ATTR attr : {OBJ_ATTR::ACTOR_GOLD, OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::ACTOR_RED_DIAMONDS}) {
    // The limit line is redrawn with the balances because LimitText depends on today's charge as
    // well as on the tab.
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr), [this] {
      FlushMoney();
      FlushTopTxt();
    });
  }
  AddEvent(ActivityBrilliantData::Instance(), ActivityBrilliantData::GM_SHOP_BUY_CHANGE);
  OnClick("btn_charge", [] { ViewDef("ZsVip#Recharge").Open(); });
  // GetMaxBuyNum is at least 1, so the smaller of it and 1 is 1: the keypad gets the same ceiling
  // as the plus button.
  OnClick("img9_buy_num_bg",
          [this] { ui_->keypad.OpenWith(item_count_, std::min<int64_t>(GetMaxBuyNum(item_cfg_), 1)); });
  OnClick("btn_minus", [this] { OnClickChangeNum(-1); });
  OnClick("btn_plus", [this] { OnClickChangeNum(1); });
  OnClick("btn_buy", [this] { OnClickBuy(); });
}

void GmShopView::OpenCallBack() {
  PlayOpenClose();
  ActivityBrilliantCtrl::ActivityGmShop(1);
}

void GmShopView::ShowIndexCallBack(int) {
  FlushMoney();
  Flush();
  // The bar is brought in line with tabbar_index_, which CloseCallBack sets back to 1 while the
  // bar itself is not touched there.
  ui_->tabs.ChangeToIndex(tabbar_index_ - 1);
}

void GmShopView::OnFlush(const FlushParams&) {
  FlushTopTxt();
  std::vector<GmShopGoods> goods = ActShopQueries::GetShopData(tabbar_index_);
  // The first goods item is copied out before the list is moved into the grid; after the move
  // goods must not be read.
  const std::optional<GmShopGoods> first = goods.empty() ? std::nullopt : std::optional(goods.front());
  ui_->grid.SetDataList(std::move(goods));
  ui_->grid.JumpToTop();
  if (first) ui_->grid.ChangeToIndex(0);
  // A tab without goods leaves the panel as it was; only a panel that never showed goods is cleared.
  if (first || !item_cfg_) FlushItem(first);
}

void GmShopView::CloseCallBack() {
  PlayOpenClose();
  // The next opening starts at the first tab. The shown goods stay until the flush of that opening
  // replaces them.
  tabbar_index_ = 1;
}

// Forgetting the goods makes the next build count as a panel that never showed any, so OnFlush
// clears it even if the tab is empty.
void GmShopView::ReleaseCallBack() {
  item_cfg_.reset();
  item_id_ = 0;
}

void GmShopView::FlushMoney() {
  const RoleData& role = RoleData::Instance();
  SetText("lbl_yuanbao_num", GameMath::GetStringShowMoneynum(role.GetAttr(OBJ_ATTR::ACTOR_GOLD)));
  SetText("lbl_bind_yuanbao_num", GameMath::GetStringShowMoneynum(role.GetAttr(OBJ_ATTR::ACTOR_COIN)));
  SetText("lbl_hz_num", GameMath::GetStringShowMoneynum(role.GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS)));
}

void GmShopView::FlushTopTxt() {
  auto line = FindNode<XRichText>("rich_limit_desc");
  if (!line) return;
  SetRichText("rich_limit_desc", LimitText(tabbar_index_), 20, COLOR3B::GOLD);
  XUI::RichTextSetCenter(line);
}

// item_cfg_ and item_id_ must be set before RefreshPurchaseView at the end, which takes the price
// and the kind of item from them. Each newly shown item starts again at a count of 1.
void GmShopView::FlushItem(const std::optional<GmShopGoods>& goods) {
  item_cfg_ = goods;
  const std::optional<ItemDataWrapper> item = goods ? SoldItem(*goods) : std::nullopt;
  item_id_ = item ? item->item_id : 0;
  ui_->cell.SetData(item);
  // Before any goods item is shown the panel has no purchase to make: only the balances stand.
  SetShown("layout_buy", goods.has_value());
  for (const char* name : {"img_cost_type", "img_have_type", "lbl_have_price"}) SetShown(name, goods.has_value());
  if (goods) {
    for (const char* name : {"img_cost_type", "img_have_type"}) {
      SetImage(name, ShopData::GetMoneyTypeIcon(MoneyOf(*goods)));
      Get(name)->setScale(ShopData::IconScale);
    }
    SetText("lbl_have_price", GameMath::GetStringShowMoneynum(ShopData::GetMoneyHeld(MoneyOf(*goods))));
  }
  SetText("lbl_name", item ? ItemData::GetItemName(item_id_) : std::string(), ItemData::GetItemColor(item_id_));
  // Three cases: no goods leaves the line empty, a limit of 0 gives the text for unlimited goods,
  // and another value is put into the limit text.
  SetRichText("lbl_limit",
              !goods              ? std::string()
              : goods->limit == 0 ? std::string(Text::limitBuyNot)
                                  : Format(Text::limitBuyTime, goods->limit),
              20, Str2C3b("e19e0e"));
  SetRichText("lbl_desc", item ? ItemData::GetItemConfig(item_id_).desc : std::string(), 16, COLOR3B::GOLD);
  if (auto buy = FindNode<XButton>("btn_buy")) {
    // Only is_num 1 enables the button. Goods with another value show the bought title, while an
    // empty panel keeps the buy title but stays disabled.
    const bool buyable = goods && goods->is_num == 1;
    buy->setTitleText(!goods || buyable ? Text::GmShopBuy : Text::GmShopBought);
    buy->setEnabled(buyable);
  }
  RefreshPurchaseView(1);
}

// Draws the count and the total, price times count, which is 0 without goods, and keeps the count
// for the plus and minus buttons.
void GmShopView::RefreshPurchaseView(int64_t count) {
  SetText("lbl_num", std::to_string(count));
  SetText("lbl_all_price", std::to_string(item_cfg_ ? count * item_cfg_->y_price : 0));
  item_count_ = static_cast<int>(count);
  // A delivery stone shows its uses in the corner, 50 for each stone, so a count of 1 shows 50.
  if (ItemKinds::IsDeliveryStone(item_id_)) ui_->cell.SetRightBottomText(std::to_string(count * kUsesOfAStone));
}

// A purchase buys one goods item, so the count stays at 1 whatever the balance pays for.
void GmShopView::OnClickChangeNum(int delta) {
  const int64_t count = item_count_ + delta;
  // Minus at 1 would give 0 and is ignored without a message; plus at 1 gives 2, which is over the
  // ceiling and floats the maximum message.
  if (count < 1) return;
  if (count > std::min<int64_t>(GetMaxBuyNum(item_cfg_), 1)) {
    return SysMsgCtrl::FloatingTopRightText(Language::Common::MaxValue);
  }
  RefreshPurchaseView(count);
}

void GmShopView::OnClickBuy() {
  // The same condition as the button's enabled state, checked again before sending. The request
  // names the goods only and carries no count.
  if (!item_cfg_ || item_cfg_->is_num != 1) return;
  ActivityBrilliantCtrl::ActivityGmShop(2, item_cfg_->goods_id);
}

}  // namespace tavo
