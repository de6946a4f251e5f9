// The personal shop page: the popular items of the first store, bought one purchase at a tap.
#include <charconv>

#include "base/format.h"
#include "base/text.h"
#include "config/client_global_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_currencies.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_views.h"
#include "game/common/game_math.h"
#include "game/common/stores.h"
#include "game/common/tip_openers.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/widgets/list_view.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kPopularStore = 1;
constexpr float kIconScale = 0.35f;
// Bind gold, which a shortfall of sends the player to the ways of getting it.
constexpr int kBindGoldItem = 3585;
constexpr int kFiftyUseItem = 500;
constexpr char kGuidePrefix[] = "BagShop";

// These items show "50" in the corner of their cell instead of relying on the count of the row.
bool ShowsFiftyUses(int item_id) { return item_id == kFiftyUseItem || ItemData::IsDeliveryStone(item_id); }

}  // namespace

// Draws one store row and buys it. The price is read from the row both when drawing and when
// buying, so the two follow the same data.
class BagShopItemRender : public Render<StoreRow> {
 public:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item_cell"));
    OnClick("btn_bag_buy", [this] { OnClickBuy(); });
  }

  void OnFlush(const StoreRow& row) override {
    const StorePrice price = row.Price();
    cell_.SetData(ItemDataWrapper{.item_id = row.item, .num = row.buyOnceCount, .is_bind = price.bind ? 1 : 0});
    if (ShowsFiftyUses(row.item)) cell_.SetRightBottomText("50");
    const ItemConfig& config = ItemData::GetItemConfig(row.item);
    // The mask drops anything above the low 24 bits, so that %06x gives exactly six digits:
    // 0xff12ab34 becomes 12ab34.
    SetRichText("rich_sale_item_name", Format("{color;%06x;%s}", config.color & 0xffffff, config.name), 20);
    SetImage("img_cost_type", Stores::MoneyIcon(price.type));
    if (const NodePtr icon = Get("img_cost_type")) icon->setScale(kIconScale);
    SetText("label_sale_item_cost", NumberText(static_cast<double>(price.price)), COLOR3B::WHITE);
  }

 protected:
  // Null means that a selected row gets no highlight.
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  void OnClickBuy() {
    // A tap can find the row without data, and there is nothing to buy then.
    if (!GetData()) return;
    const StoreRow& row = *GetData();
    const StorePrice price = row.Price();
    if (price.type == MoneyType::BindYuanbao && RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BIND_GOLD) < price.price) {
      OpenGetBingGoldWindow();
    }
    Stores::Buy(row.id, 1, row.item);
  }

  // Builds the tip's text from a reward entry for one piece, "{reward;0;3585;1}", followed by the
  // config's ways to get it. With no ways in the config, the entry stands alone.
  static void OpenGetBingGoldWindow() {
    const auto& ways = Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways;
    const auto found = ways.find(kBindGoldItem);
    Tips::OpenBuyTip(Format("{reward;0;%d;1}", kBindGoldItem) + (found == ways.end() ? "" : found->second));
  }

  BaseCell cell_;
};

struct BagShopView::Ui {
  ListView<BagShopItemRender> list;
};

BagShopView::BagShopView() : SubView(ViewDef("MainBagView#PerShop")) {
  config_tab_ = {{"bag_ui_cfg", 3}};
  shows_currencies = true;
}

// Defined after Ui, because destroying a Ui needs its full definition, which only this file has.
BagShopView::~BagShopView() = default;

// The rows are filled once, when the page loads. A later flush renews only the money, so a change
// to the store's rows would need SetDataList again.
void BagShopView::LoadCallBack() {
  ui_->list.Create(Ph("ph_shop_item_list"), {.row = Ph("ph_per_shop_item").record, .interval = 4, .margin = 1});
  ui_->list.SetDataList(Stores::Rows(kPopularStore));
  ui_->list.JumpToTop();
  ui_->list.SelectIndex(0);

  RoleData& role = RoleData::Instance();
  // These are the four currencies of the player; a change of one while the page lives flushes it.
  for (OBJ_ATTR attr :
       {OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::ACTOR_GOLD, OBJ_ATTR::ACTOR_BIND_GOLD, OBJ_ATTR::ACTOR_BIND_COIN}) {
    AddEvent(role, RoleData::ATTR_CHANGE(attr), [this] { Flush(); });
  }
  BagCurrencies::BindButtons(*this);
}

void BagShopView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void BagShopView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void BagShopView::OnFlush(const FlushParams&) { FlushMoney(); }

void BagShopView::FlushMoney() {
  // The formatter is passed in, so that this page chooses how its amounts are written.
  BagCurrencies::Show(*this, [](int64_t amount) { return GameMath::GetStringShowMoneynum(amount); });
}

// The tutorial points at "BagShop2" for the buy button of the second row.
UiNodeAnswer BagShopView::OnGetUiNode(std::string_view name) {
  if (name.starts_with(kGuidePrefix)) {
    const std::string_view digits = name.substr(std::string_view(kGuidePrefix).size());
    int row = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    // The rest of the name must be a number to its last character: "BagShop" and "BagShop2x" both
    // go to the base class.
    if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) {
      // Names count rows from 1 and the list from 0, so "BagShop2" asks for item 1. A row without
      // a render also falls through to the base class.
      if (BagShopItemRender* render = ui_->list.GetItemAt(row - 1)) {
        if (const NodePtr button = render->Get("btn_bag_buy")) return {button};
      }
    }
  }
  return SubView::OnGetUiNode(name);
}

}  // namespace tavo
