/*
 * Fills the rows of four activity lists. CreateChildCallBack places the cells and binds the button
 * once, and OnFlush then redraws the row from each new record. A button handler reads GetData when
 * it is pressed, not when it is bound, so a row that has been given other data sends the index it
 * currently shows. All four send the same request and differ in the act it names. Whether goods
 * are sold or an exchange is allowed comes ready in the record; the rows only display it.
 */
#include "game/activity_brilliant/shop/act_store_renders.h"

#include <cmath>
#include <map>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/shop/act_shop_page_strings.h"
#include "game/activity_brilliant/shop/act_store_page_strings.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

std::string TypeIcon(int money_type) {
  return ActivityBrilliantData::GetMoneyTypeIcon(static_cast<MoneyType>(money_type));
}

// The current and the full price, the full one struck through.
void ShowPrices(const BaseRender& row, std::string_view now, std::string_view full, int money_type, int64_t price,
                int64_t full_price) {
  const std::string icon = TypeIcon(money_type);
  row.SetRichText(now, Format(Text::NowPrice, COLORSTR::GREEN, icon, COLORSTR::YELLOW, price));
  row.SetRichText(full, Format(Text::FormerPrice, COLORSTR::RED, icon, COLORSTR::YELLOW, full_price));
  // The strike-through is applied after the new markup is set, and again on every flush, since it
  // belongs to the text just written.
  if (auto struck = row.FindNode<XRichText>(full)) XUI::RichAddDelLine(struck);
}

void PlaceGoods(const BaseRender& row, ActBaseCell& cell, std::string_view spot_name) {
  if (const Placeholder* spot = row.FindPh(spot_name)) {
    cell.PlaceAt(*spot, 300);
    // Centres the cell's view on its anchor; a missing placeholder leaves the cell unplaced.
    cell.GetView()->setAnchorPoint({0.5F, 0.5F});
  }
}

std::string ItemIcon(int item_id) {
  const int icon = ItemData::GetItemConfig(item_id).icon;
  // An item without a positive icon number falls back to picture 1.
  return ResPath::GetItem(icon > 0 ? icon : 1);
}

// Counts as 0 while there is no bag data, so a cost then reads as not held.
double InBag(int item_id) {
  const BagData* bag = BagData::Find();
  return bag ? bag->GetItemNumInBagById(item_id) : 0;
}

}  // namespace

// --- The refreshable shop

std::string SecretShopItemRender::DiscountText(const ShelfRow& row) {
  // Returns before the division when there is no old price. Otherwise the result is in tenths of
  // the old price: 80 against 100 gives "8.0".
  if (row.old_money <= 0) return "";
  return Format("%.1f", static_cast<double>(row.money) / static_cast<double>(row.old_money) * 10);
}

void SecretShopItemRender::CreateChildCallBack() {
  PlaceGoods(*this, goods_, "ph_item_cell");
  OnClick(
      "btn_buy",
      [this] {
        if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SHOP, row->index);
      },
      true);
}

// The goods are shown as configured, for every sex and profession.
void SecretShopItemRender::OnFlush(const ShelfRow& row) {
  // Stays empty for a row without awards; the cell is then hidden and the name cleared, so nothing
  // remains from the row's previous goods.
  std::optional<ItemDataWrapper> item;
  if (!row.award.empty()) {
    const Award& goods = row.award.front();
    item = ItemDataWrapper{.item_id = goods.id, .num = goods.count, .is_bind = goods.bind, .effectId = goods.effectId};
  }
  goods_.SetData(item);
  goods_.SetVisible(item.has_value());
  SetRichText("rich_item_name", item ? ItemData::GetItemNameRich(item->item_id, 20) : "", 20);
  SetText("lbl_discount", DiscountText(row));
  // The word after the discount goes with it.
  if (FindNode("lbl_zhe")) SetShown("lbl_zhe", !DiscountText(row).empty());
  ShowPrices(*this, "rich_item_sale_cost", "rich_item_cost", row.money_type, row.money, row.old_money);
  // A positive sign marks the goods as bought. The button stays in view, disabled and with the
  // sold-out title, whereas the rush purchase swaps it for a picture.
  const bool sold = row.sign > 0;
  if (auto button = FindNode<XButton>("btn_buy")) {
    button->setEnabled(!sold);
    button->setTitleText(sold ? Text::SoldOut : Text::BuyTitle);
  }
}

// --- The rush purchase

int QianggouItemRender::Discount(const ShelfRow& row) { return std::min(std::max(row.discount, 0), 10); }

// Works back from the selling price, since the row carries no separate full price here: 80 at
// discount 8 gives 100, and 50 at discount 7 gives 71.43, floored to 71. Discount 10 gives the
// price itself. The early return also keeps zero out of the division.
int64_t QianggouItemRender::FullPrice(const ShelfRow& row) {
  const int discount = Discount(row);
  if (discount <= 0) return row.money;
  return static_cast<int64_t>(std::floor(static_cast<double>(row.money) / discount * 10));
}

void QianggouItemRender::CreateChildCallBack() {
  PlaceGoods(*this, goods_, "ph_cell");
  if (auto button = FindNode("btn_buy")) button->setScale(0.9F);
  OnClick(
      "btn_buy",
      [this] {
        if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::QG, row->index);
      },
      true);
}

void QianggouItemRender::OnFlush(const ShelfRow& row) {
  const std::optional<ItemDataWrapper> item =
      row.award.empty() ? std::nullopt : ItemData::InitItemDataByCfg(row.award.front());
  goods_.SetData(item);
  SetRichText("rich_item_name", item ? ItemData::GetItemNameRich(item->item_id, 20) : "", 20);
  const int discount = Discount(row);
  SetText("lbl_discount", discount > 0 ? std::to_string(discount) : "");
  // The caption is hidden together with an empty discount; layouts without that node are skipped.
  if (FindNode("lbl_zhe")) SetShown("lbl_zhe", discount > 0);
  ShowPrices(*this, "rich_gold_cost", "rich_gold_price", row.money_type, row.money, FullPrice(row));
  const bool sold = row.sign > 0;
  SetShown("btn_buy", !sold);
  SetShown("img_charge_reward_state", sold);
}

// --- The exchange list

std::string DuihuanItemRender::OwnLimit(const DuihuanRow& row) {
  if (row.fullDress == 0) return Text::Text17;
  const int left = row.fullDress - row.my_num;
  return Format(Text::ExchangeLeft, left > 0 || row.fullDress < 0 ? COLORSTR::GREEN : COLORSTR::RED, left);
}

// The server-wide limit is held in personal, despite the name, and is counted against all_num. The
// colour test includes personal <= 0 because an unlimited row with 30 exchanges has a left of -30
// and must still be green.
std::pair<std::string, Color3B> DuihuanItemRender::ServerLimit(const DuihuanRow& row) {
  const int left = row.personal - row.all_num;
  const Color3B color = left > 0 || row.personal <= 0 ? COLOR3B::GREEN : COLOR3B::RED;
  if (row.personal == 0) return {Text::Text17, color};
  return {Format(Text::TimesLeft, left), color};
}

void DuihuanItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) awards_.Create(*spot, {.interval = 1});
  if (auto button = FindNode("btn_duihuan")) button->setScale(0.8F);
  OnClick(
      "btn_duihuan",
      [this] {
        if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DH, row->index);
      },
      true);
}

void DuihuanItemRender::OnFlush(const DuihuanRow& row) {
  // The cost's colour and the button both follow can_duihuan, so they agree; neither is worked out
  // here from the cost or the limits.
  SetRichText("rich_consume", Format(Text::ExchangeCost, ItemIcon(row.item_id),
                                     row.can_duihuan ? COLORSTR::GREEN : COLORSTR::RED, row.cost));
  awards_.SetAwards(row.award);
  SetRichText("rich_duihuan_text", OwnLimit(row));
  const auto [server_text, server_color] = ServerLimit(row);
  SetText("text_all_charge", server_text, server_color);
  if (auto button = FindNode<XButton>("btn_duihuan")) button->setEnabled(row.can_duihuan);
}

// --- The holiday exchange

JieriItemRender::~JieriItemRender() = default;

void JieriItemRender::CreateChildCallBack() {
  PlaceGoods(*this, reward_, "ph_award_cell");
  if (const Placeholder* spot = FindPh("ph_jieri_cell_list")) {
    strip_ = XScrollView::create(ScrollDir::Horizontal);
    strip_->setAnchorPoint({0, 0});
    strip_->setContentSize(spot->Extent());
    // The strip is anchored at its lower left corner while the placeholder gives its centre, hence
    // the half sizes: a centre at 200 with a width of 120 puts the left edge at 140.
    strip_->setPosition({spot->x - spot->w / 2, spot->y - spot->h / 2});
    strip_->setBounceEnabled(false);
    GetView()->addChild(strip_, 300);
  }
  OnClick(
      "btn_duihuan",
      [this] {
        if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JR, row->index);
      },
      true);
}

// Each cell is green while the bag holds its own count; the button asks for the sum of every count of an id.
void JieriItemRender::OnFlush(const JieriRow& row) {
  if (auto button = FindNode<XButton>("btn_duihuan")) button->setEnabled(row.can_lingqu);
  if (strip_) {
    const float step = BaseCell::SIZE + 10;
    const float height = strip_->getContentSize().height;
    for (size_t i = 0; i < row.consume.size(); ++i) {
      // Cells are added only when a row needs more than any before it. A cell's position depends
      // on its index alone, so it stays right when the cell is reused.
      if (i >= hand_in_.size()) {
        auto cell = std::make_unique<ActBaseCell>();
        cell->SetCellBgVis(false);
        cell->GetView()->setAnchorPoint({0, 0.5F});
        cell->SetPosition({step * static_cast<float>(i), height / 2});
        strip_->addChild(cell->GetView());
        hand_in_.push_back(std::move(cell));
      }
      const Consume& cost = row.consume[i];
      ActBaseCell& cell = *hand_in_[i];
      // A reused cell may have been hidden by an earlier, shorter list.
      cell.SetVisible(true);
      cell.SetData(ItemData::InitItemDataByCfg(cost));
      const double held = InBag(cost.id);
      // A cost without a count needs 0 and so shows as met. Two costs of 3 for the same id with 4
      // in the bag both show 4/3 in green, because each cell is judged alone.
      const int64_t need = cost.count.value_or(0);
      const bool enough = held >= static_cast<double>(need);
      cell.SetRightBottomText(Format("%d/%d", static_cast<int64_t>(held), need),
                              enough ? COLOR3B::GREEN : COLOR3B::RED);
      cell.MakeGray(!enough);
    }
    // Cells beyond the current list are cleared and hidden but kept for later rows.
    for (size_t i = row.consume.size(); i < hand_in_.size(); ++i) {
      hand_in_[i]->ClearData();
      hand_in_[i]->SetVisible(false);
    }
    const float content = step * static_cast<float>(row.consume.size());
    const Placeholder* spot = FindPh("ph_jieri_cell_list");
    // The visible width shrinks to the cells but does not exceed the placeholder. With a step of
    // 90 and a placeholder of 200, two cells give a strip of 180, while three give a strip of 200
    // over an inner width of 270 that scrolls.
    strip_->setContentSize({std::min(content, spot ? spot->w : content), height});
    strip_->setInnerContainerSize({content, height});
    strip_->jumpToLeft();
  }
  reward_.SetData(row.award.empty() ? std::nullopt : ItemData::InitItemDataByCfg(row.award.front()));
}

}  // namespace tavo
