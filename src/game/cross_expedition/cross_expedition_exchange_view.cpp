// The merit shop of the merit tab: the rows of store 2, bought through the item store.
#include "base/format.h"
#include "base/lookup.h"
#include "engine/widgets/x_image.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/cross_expedition/cross_expedition_strings.h"
#include "game/cross_expedition/cross_expedition_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/num_keypad.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::CrossExpedition;

// Rows() loads this store, and a purchase later names one of its rows by the row's own id rather
// than by the item id.
constexpr int kMeritStore = 2;
constexpr float kIconScale = 0.5F;
// The teleport stones: a purchase of one is fifty uses.
constexpr int kTeleportStones[] = {6094, 6095};
// Used for the cell's corner text alone; the price and the bought count still go by stones. A row
// with buyOnceCount 2 shows "100".
constexpr int kUsesOfAStone = 50;

// One row of the shop grid. It draws only from the StoreRow it is given and keeps no selection
// state; choosing a row is reported through the grid's select callback, which the view sends to
// FlushItem.
class MeritItemRender : public Render<StoreRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item_cell"), 10);
    cell_.SetIsShowTips(false);
  }

  void OnFlush(const StoreRow& row) override {
    const StorePrice price = row.Price();
    cell_.SetData(ItemDataWrapper{.item_id = row.item, .num = row.buyOnceCount, .is_bind = price.bind ? 1 : 0});
    if (std::ranges::find(kTeleportStones, row.item) != std::end(kTeleportStones)) {
      // The count is widened to 64 bits before the multiplication, so a large buyOnceCount cannot
      // overflow an int.
      cell_.SetRightBottomText(std::to_string(int64_t{row.buyOnceCount} * kUsesOfAStone));
    }
    SetText("lbl_item_name", ItemData::GetItemName(row.item), ItemData::GetItemColor(row.item));
    SetImage("img_cost", ShopData::GetMoneyTypeIcon(price.type));
    Get("img_cost")->setScale(kIconScale);
    SetText("lbl_item_cost", std::to_string(price.price), COLOR3B::GOLD);
    // A dayLimit of 0 means that the row has no daily limit, the same reading as in FlushLimit.
    SetShown("img_xg", row.dayLimit != 0);
  }

  BaseCell cell_;
};

}  // namespace

struct CrossExpeditionExchangeView::Ui {
  GridScroll2<MeritItemRender> grid;
  NumKeypad keypad;
};

CrossExpeditionExchangeView::CrossExpeditionExchangeView() : SubView(ViewDef("CrossExpedition#FightMerit#Shop")) {
  config_tab_ = {{"cross_exchange_ui_cfg", 1}, {"cross_exchange_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/shangcheng.png", "res/xui/cross_expedition.png"};
}

CrossExpeditionExchangeView::~CrossExpeditionExchangeView() = default;

// An opensvrday of 0 or less puts no condition on the row. Otherwise the row appears from that day
// on: with 5 it is left out on day 4 and listed on day 5. The store's order is kept, which
// LoadCallBack relies on when it takes the front row as the first one in the grid.
std::vector<StoreRow> CrossExpeditionExchangeView::Rows() {
  const int today = OtherData::GetOpenServerDays();
  std::vector<StoreRow> rows;
  for (StoreRow& row : ShopData::GetShopCfg(kMeritStore)) {
    if (row.opensvrday <= 0 || row.opensvrday <= today) rows.push_back(std::move(row));
  }
  return rows;
}

// Whole purchases only: a balance of 1000 at a price of 300 gives 3, and a balance of 100 gives 0,
// which is raised to 1. The check for a positive price also keeps the division away from zero.
int64_t CrossExpeditionExchangeView::MostOf(int64_t balance, int64_t price) {
  // A free row, or a balance short of one price, still lets one be asked for.
  return price > 0 ? std::max<int64_t>(balance / price, 1) : 1;
}

void CrossExpeditionExchangeView::LoadCallBack() {
  // An entry of 0 becomes 1 here, because SetCount stores what it is given without checking it.
  ui_->keypad.SetOkCallBack([this](int64_t count) { SetCount(std::max<int64_t>(count, 1)); });
  ui_->grid.Create(Ph("ph_items_list"), {.row = Ph("ph_item_info_panel").record, .line_count = 2, .line_dis = 188});
  ui_->grid.SetSelectCallBack([this](const StoreRow& row, int) { FlushItem(row.item, row.Price().type, row.id); });
  // The first row that the grid lists, by its own id, so that buying buys this row.
  const std::vector<StoreRow> rows = Rows();
  // Selects a row at once, so that the detail panel and the buy button have something to work on
  // before the first click. If no row is offered today, item_cfg_ stays empty, and OnBuy then does
  // nothing.
  if (!rows.empty()) FlushItem(rows.front().item, rows.front().Price().type, rows.front().id);
  for (const char* icon : {"img_cost_type", "img_have_type"}) Get(icon)->setScale(kIconScale);
  // The limit is worked out at each click, so it follows the balance and the row selected at that
  // moment.
  OnClick("img9_buy_num_bg", [this] { ui_->keypad.OpenWith(item_count_, GetMaxBuyNum()); });
  OnClick("btn_minus", [this] { OnChangeNum(-1); });
  OnClick("btn_plus", [this] { OnChangeNum(1); });
  OnClick("btn_buy", [this] { OnBuy(); });
  // The event can arrive while the page is closed or its nodes are not loaded, hence the check
  // before any widget is touched.
  AddEvent(ShopData::Instance(), ShopData::SHOP_LIMIT_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) FlushLimit();
  });
}

void CrossExpeditionExchangeView::OpenCallBack() {
  AudioManager::Instance().PlayEffect(ResPath::GetAudioEffectResPath(AudioEffect::ShopOpen));
}

// The opening sound is stopped first, so that it does not run on under the closing one when the
// page is shut quickly.
void CrossExpeditionExchangeView::CloseCallBack() {
  AudioManager::Instance().StopEffect(ResPath::GetAudioEffectResPath(AudioEffect::ShopOpen));
  AudioManager::Instance().PlayEffect(ResPath::GetAudioEffectResPath(AudioEffect::ShopClose));
}

// Rows() is asked again on each flush, so a row whose opening day has come joins the list without
// the page being rebuilt.
void CrossExpeditionExchangeView::OnFlush(const FlushParams&) {
  ui_->grid.SetDataList(Rows());
  ui_->grid.JumpToTop();
  FlushBalance();
}

// Clearing listened_ matters as much as clearing the selection: FlushItem registers a balance
// listener only for a currency that is not in the set, so a leftover entry would keep the next
// load from registering it again.
void CrossExpeditionExchangeView::ReleaseCallBack() {
  item_cfg_.reset();
  item_id_ = 0;
  money_type_.reset();
  listened_.clear();
}

// Makes a row the current selection and repaints the panel from it. If the price row or the item's
// config cannot be found, it returns before changing anything, so the previous selection stays
// whole. The fields are set before the Flush calls and SetCount, since those read them.
void CrossExpeditionExchangeView::FlushItem(int item_id, MoneyType money, std::optional<int> row_id) {
  const auto row = ShopData::GetItemPriceCfg(item_id, money, row_id);
  if (!row || ItemData::GetItemConfig(item_id).item_id == 0) return;
  item_id_ = item_id;
  item_cfg_ = row;
  money_type_ = money;
  const std::string icon = ShopData::GetMoneyTypeIcon(money);
  SetImage("img_cost_type", icon);
  SetImage("img_have_type", icon);
  // One listener for each currency, however often its rows are selected: picking rows that cost A,
  // B and A again registers for A and B once each. The callback reads money_type_ when it runs, so
  // it shows the balance of the currency selected then.
  if (!listened_.contains(money)) {
    listened_.insert(money);
    if (const auto attr = ShopData::GetMoneyObjAttrIndex(money)) {
      AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(*attr), [this](const AttrChange&) {
        if (IsOpen() && IsLoaded()) FlushBalance();
      });
    }
  }
  FlushBalance();
  SetRichText("rich_desc", ItemData::GetItemConfig(item_id).desc, 20, COLOR3B::WHITE);
  FlushLimit();
  // The count starts again at 1 for each selected row, which also recomputes the total with the
  // new price.
  SetCount(1);
}

void CrossExpeditionExchangeView::FlushLimit() {
  if (!item_cfg_ || item_cfg_->dayLimit == 0) return SetRichText("rich_limit", "");
  const auto sent = ShopData::Instance().GetShopLeftBuyTimes(item_cfg_->id);
  // Without a count from ShopData the full daily limit is taken as left: a limit of 5 shows 5 in
  // green. A count of 0 is a real answer and shows in red.
  const int left = sent.value_or(item_cfg_->dayLimit);
  SetRichText("rich_limit", Format(Text::LimitLeft, left > 0 ? COLORSTR::GREEN : COLORSTR::RED, left), 20,
              COLOR3B::WHITE);
}

void CrossExpeditionExchangeView::FlushBalance() {
  if (!money_type_) return;
  SetText("lbl_have_price", GameMath::GetStringShowMoneynum(ShopData::GetMoneyHeld(*money_type_)));
}

int64_t CrossExpeditionExchangeView::GetMaxBuyNum() const {
  if (!item_cfg_) return 1;
  return MostOf(ShopData::GetMoneyHeld(item_cfg_->Price().type), item_cfg_->Price().price);
}

// The one place where the count changes, so the number and the total stay in step: 3 at a price of
// 200 shows 600. With nothing selected the total is 0. Callers keep the count at 1 or more.
void CrossExpeditionExchangeView::SetCount(int64_t count) {
  item_count_ = count;
  SetText("lbl_num", std::to_string(count));
  SetText("lbl_all_price", std::to_string(count * (item_cfg_ ? item_cfg_->Price().price : 0)));
}

void CrossExpeditionExchangeView::OnChangeNum(int step) {
  const int64_t count = item_count_ + step;
  if (count < 1) return;
  if (count > GetMaxBuyNum()) return SysMsgCtrl::FloatingTopRightText(Language::Common::MaxValue);
  SetCount(count);
}

void CrossExpeditionExchangeView::OnBuy() {
  if (!item_cfg_) return;
  // An item whose config names no openUi is bought with auto_use set; one that names a page is
  // bought without it.
  const bool auto_use = ItemData::GetItemConfig(item_id_).openUi.empty();
  ShopCtrl::BuyItemFromStore(item_cfg_->id, static_cast<int>(item_count_), item_id_, auto_use);
}

}  // namespace tavo
