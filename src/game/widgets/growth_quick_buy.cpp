/*
 * Runs the side panel that offers goods, and optionally an exchange, for a growth track's
 * resource. GrowthQuickBuy owns the lists and the two links that swap this panel with the main
 * one. Show builds the rows, and each QuickBuyRender reads the exchange and the options back
 * through `owner_`, so the stored exchange and the row list must change together. Create comes
 * before Show, as it sets up the lists and the page pointer.
 */
#include "game/widgets/growth_quick_buy.h"

#include "base/format.h"
#include "base/log.h"
#include "game/bag/bag_consumes.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/stores.h"
#include "game/dialogs/buy_tip.h"
#include "game/dialogs/dialog_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/growth_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/ui_nodes.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kTextSize = 16;
constexpr int kLinkSize = 22;

std::string Amount(int64_t amount) { return CommonDataManager::ConverMoney(amount); }

}  // namespace

// --- QuickBuyRender

void QuickBuyRender::CreateChildCallBack() {
  CommonQuickBuyRender::CreateChildCallBack();
  const auto button = Get("btn_buy");
  // The gate text sits at the button's x and at half the row's height, because ShowGate shows
  // either the button or this text.
  const auto gate = XUI::CreateText({button->getPositionX(), GetView()->getContentSize().height / 2}, {250, 27},
                                    TextHAlignment::Center, "", 18, COLOR3B::RED, TextVAlignment::Center);
  GetView()->addChild(gate, 10);
  AddName("lbl_gate", gate);
}

// Index 0 is the exchange's row only while the owner holds an exchange; Show keeps to this by
// putting an empty row first in that case.
bool QuickBuyRender::IsExchange() const { return GetIndex() == 0 && owner_.Exchange().has_value(); }

void QuickBuyRender::OnFlush(const QuickBuyRow& goods) {
  // The exchange's row is default-constructed, so `goods` holds nothing to read here.
  if (IsExchange()) return ShowExchange(*owner_.Exchange());
  // Clears the gate and the red dot, in case this row showed an exchange before.
  ShowGate(std::nullopt);
  SetRedDot("btn_buy", false);
  const auto row = Stores::Row(goods.shop_index, goods.item_id);
  if (row) {
    CommonQuickBuyRender::OnFlush(goods);
  } else {
    // Still listed, so that the player sees what would add to the track; its button buys nothing.
    Log(Language::Dialogs::NotSold, goods.item_id);
    cell_.SetVisible(true);
    cell_.SetItem(goods.item_id);
    SetShown("btn_buy", true);
    SetViewInfo({
        .price = Format(Language::Widgets::Price, Stores::MoneyIcon(MoneyType{}), 0),
        .buys_left = Format(Language::Dialogs::BuysLeftToday, COLORSTR::RED, 0),
        .button = goods.is_auto_use ? Language::Dialogs::BuyAndUse : Language::Common::CanPurchase,
    });
  }
  // Written for sold and unsold goods alike, and after the base's flush, so these texts replace
  // whatever it put in the two nodes.
  SetRichText("rich_2",
              RichTextUtil::Colored(ItemData::GetItemName(goods.item_id), ItemData::GetItemColor(goods.item_id)),
              kTextSize);
  SetRichText("rich_1",
              Format(Language::Widgets::AddAmount, COLORSTR::GREEN, goods.yq_affect, owner_.Options().resource),
              kTextSize);
}

void QuickBuyRender::ShowExchange(const GrowthExchange& exchange) {
  cell_.SetVisible(true);
  // An award that gives no item clears the cell, so that no earlier item stays in it.
  if (const auto item = ItemData::InitItemDataByCfg(exchange.award, 1)) {
    cell_.SetData(*item);
  } else {
    cell_.ClearData();
  }
  std::string price;
  // Without a cost the price stays empty. A cost that gives no item still shows its amount, with
  // an empty icon path.
  if (exchange.cost) {
    const auto item = ItemData::InitItemDataByCfg(*exchange.cost);
    price = Format(Language::Widgets::Price, item ? ItemData::GetItemIconPath(item->item_id) : std::string(),
                   Amount(exchange.cost->count.value_or(0)));
  }
  SetViewInfo({
      .amount = Format(Language::Widgets::AddAmount, COLORSTR::GREEN, exchange.award.count, owner_.Options().resource),
      .name = Format(Language::Widgets::ExpCost, COLORSTR::PINK, Amount(exchange.exp)),
      .price = price,
      .buys_left =
          Format(Language::Widgets::ExchangesLeft, exchange.left > 0 ? COLORSTR::GREEN : COLORSTR::RED, exchange.left),
      .button = Language::Widgets::Exchange,
  });
  // The level itself is enough: with `minlv` 50 the row is closed at 49 and open at 50. Without a
  // `minlv` it is never closed.
  const bool closed = exchange.minlv && *exchange.minlv > RoleData::Instance().GetLevel();
  ShowGate(closed ? exchange.minlv : std::nullopt);
  // At 0 left the button stays and the count turns red; only the dot goes. The dot does not look
  // at the cost.
  SetRedDot("btn_buy", !closed && exchange.left > 0);
}

// No value means open. A level hides the button and "rich_tonow" and shows the level text in their
// stead.
void QuickBuyRender::ShowGate(std::optional<int> minlv) {
  SetShown("btn_buy", !minlv);
  SetShown("rich_tonow", !minlv);
  SetShown("lbl_gate", minlv.has_value());
  if (minlv) SetText("lbl_gate", Format(Language::Widgets::OpensAtLevel, *minlv));
}

void QuickBuyRender::OnBuyCallBack() {
  // Goods keep the base's purchase. An exchange goes to the page's callback, and without one the
  // tap does nothing.
  if (!IsExchange()) return CommonQuickBuyRender::OnBuyCallBack();
  if (owner_.Options().on_exchange) owner_.Options().on_exchange();
}

// --- GrowthQuickBuy

GrowthQuickBuy::GrowthQuickBuy() = default;
GrowthQuickBuy::~GrowthQuickBuy() = default;

// The click handlers and the row factory capture `this`, so the object must stay at its address
// while the page lives. The options are stored first, since the link's text is read from them.
void GrowthQuickBuy::Create(UiNodes& page, std::string main_panel, GrowthQuickBuyOptions options) {
  page_ = &page;
  main_panel_ = std::move(main_panel);
  options_ = std::move(options);
  // Puts a clickable text on a placeholder and registers it under a name, which is how
  // SetLinkRedDot finds "link_quick_buy" later.
  const auto add_link = [&page](const char* spot_name, const char* name, std::string_view text,
                                std::function<void()> action) {
    const Placeholder& spot = page.Ph(spot_name);
    auto link = spot.Add(RichTextUtil::CreateLinkText(text, kLinkSize, COLOR3B::GREEN), 90);
    XUI::AddClickEventListener(link, std::move(action), true);
    page.AddName(name, link);
    return link;
  };
  const auto link = add_link("ph_text_btn", "link_quick_buy", options_.link, [this] { ShowMain(false); });
  // The link's dot stands at its top right corner, clear of the last character.
  const Size link_size = link->getContentSize();
  // A link of 88 by 26 gets its dot at (98, 24).
  XUI::AddRemingTip(link, {.position = Vec2{link_size.width + 10, link_size.height - 2}});
  add_link("ph_text2_btn", "link_back", Language::Widgets::BackToAttrs, [this] { ShowMain(true); });
  rows_.Create(page.Ph("ph_buy_list"), {.row = page.Ph("ph_buy_item").record, .interval = 4, .zorder = 99},
               [this] { return std::make_unique<QuickBuyRender>(*this); });
  ways_ = std::make_unique<ListView<BuyTipWayRender>>();
  ways_->Create(page.Ph("ph_go_list"), {.row = page.Ph("ph_go_item").record, .interval = 2, .zorder = 99});
}

void GrowthQuickBuy::Show(std::optional<GrowthExchange> exchange) {
  // Stored before the rows are set, because the renderers ask for it through IsExchange.
  exchange_ = std::move(exchange);
  std::vector<QuickBuyRow> rows;
  if (exchange_) rows.emplace_back();
  // A shop list that the config lacks adds no rows; the exchange's row, if there is one, then
  // stands alone.
  if (const auto* goods = FindIn(Config(ClientQuickyBuylistCfg), options_.shop_list)) {
    for (const QuickBuyRow& row : *goods) {
      // With `sold_only` unset, goods without a store row stay in the list, and OnFlush shows them
      // as having no buys left.
      if (options_.sold_only && !Stores::Row(row.shop_index, row.item_id)) continue;
      rows.push_back(row);
    }
  }
  rows_.SetDataList(std::move(rows));
  // The exchange's row carries no data of its own, so a changed exchange does not show in the
  // list; the refresh draws the rows again from the owner.
  rows_.RefreshItems();
}

void GrowthQuickBuy::SetWays(std::vector<GetWay> ways) {
  // The list exists only after Create, so ways set earlier are dropped, not kept for later.
  if (!ways_) return;
  ways_->SetDataList(std::move(ways));
  ways_->JumpToTop(true);
}

void GrowthQuickBuy::SetLinkRedDot(bool shown) const {
  if (page_) page_->SetRedDot("link_quick_buy", shown);
}

// The two panels are switched together, so one shows exactly when the other is hidden.
void GrowthQuickBuy::ShowMain(bool main) const {
  if (!page_) return;
  page_->SetShown(main_panel_, main);
  page_->SetShown("layout_quick_buy", !main);
}

}  // namespace tavo
