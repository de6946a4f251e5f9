/*
 * Draws the list rows of six kinds of offer and sends their purchase requests. In each render
 * CreateChildCallBack runs the one-time work, placing cells and binding the button, and OnFlush
 * then redraws the row from its data. Rows are reused for other offers, so OnFlush also writes the
 * empty and hidden states. A button reads the row's data when pressed and sends operation 4 of its
 * act; the press itself changes nothing in the row, which waits for new data.
 */
#include "game/activity_brilliant/act_offer_renders.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// The recharge points that the special offers may be priced in.
constexpr int kChargePointItem = 6288;

// Drops the bits above the lowest 24 and pads to six digits, the form Str2C3b is given: 0xff00ff00
// becomes "00ff00".
std::string ItemColor(int item_id) { return Format("%06x", ItemData::GetItemConfig(item_id).color & 0xffffff); }

// A count past its limit shows 0 and no negative number: limit 5 with 7 taken gives -2, drawn as
// 0. The colour follows `reached`, which the caller works out.
std::string LimitText(const char* label, int left, bool reached) {
  return std::string(label) + ": " +
         Format(Language::ActivityBrilliant::NumTip2, reached ? "DC143C" : COLORSTR::GREEN, std::max(left, 0));
}

std::string MoneyIcon(int type) { return ActivityBrilliantData::GetMoneyTypeIcon(static_cast<MoneyType>(type)); }

std::string NowPriceLine(const std::string& icon, int64_t amount) {
  return Format(Language::ActivityBrilliant::NowPrice, COLORSTR::GREEN, icon, COLORSTR::YELLOW, amount);
}

// The full price, struck through.
void ShowFormerPrice(const BaseRender& row, std::string_view name, const std::string& icon, int64_t amount) {
  row.SetRichText(name,
                  Format(Language::ActivityBrilliant::FormerPrice, COLORSTR::RED, icon, COLORSTR::YELLOW, amount));
  // The line is added to the text already in the node, so the text has to be set first.
  if (auto rich = row.FindNode<XRichText>(name)) XUI::RichAddDelLine(rich);
}

// The share of the full price in tenths, as "8.0"; empty without a full price.
std::string ShareOfFullPrice(const ShelfRow& row) {
  if (row.old_money <= 0) return "";
  // A price of 80 against a full price of 100 gives 80 / 100 * 10, shown as "8.0". The casts keep
  // the division from being cut to whole numbers.
  return Format("%.1f", static_cast<double>(row.money) / static_cast<double>(row.old_money) * 10);
}

// The goods of a shop row on its placeholder, centred above the layout.
void PlaceGoods(const BaseRender& row, ActBaseCell& cell, std::string_view spot_name) {
  if (const Placeholder* spot = row.FindPh(spot_name)) {
    cell.PlaceAt(*spot);
    cell.GetView()->setLocalZOrder(300);
  }
}

// The first of the awards that the main role may have.
std::optional<ItemDataWrapper> FirstForRole(const std::vector<Award>& awards) {
  // The order of the awards decides when several fit; when none fits, the callers draw an empty
  // cell and no name.
  for (const Award& award : awards) {
    if (auto item = ItemData::InitItemDataByCfg(award)) return item;
  }
  return std::nullopt;
}

void SetButtonTitle(const BaseRender& row, std::string_view name, const std::string& title) {
  if (auto button = row.FindNode<XButton>(name)) button->setTitleText(title);
}
void SetButtonEnabled(const BaseRender& row, std::string_view name, bool enabled) {
  if (auto button = row.FindNode<XButton>(name)) button->setEnabled(enabled);
}

}  // namespace

// --- The super exchange

SuperExchangeRender::Limit SuperExchangeRender::LimitLine(const SuperExchangeRow& row) {
  // Works out the one limit text a row has room for, and whether either limit stops the exchange.
  // The second limit's text replaces the first's, but `reached` joins both. With 5 of 5 taken
  // personally and 3 of 10 overall, the text shows 7 left in green while `reached` is true.
  Limit line;
  // A limit counts only when it is above 0 and its count has arrived; otherwise it adds neither
  // text nor a stop.
  if (row.gr_num && row.personLimit > 0) {
    line.reached = *row.gr_num >= row.personLimit;
    line.markup = LimitText(Language::ActivityBrilliant::ExcTip2, row.personLimit - *row.gr_num, line.reached);
  }
  if (row.qf_num && row.systemLimit > 0) {
    const bool reached = *row.qf_num >= row.systemLimit;
    line = {LimitText(Language::ActivityBrilliant::ExcTip, row.systemLimit - *row.qf_num, reached), 16,
            line.reached || reached};
  }
  // Both limits must be negative for this text. If one is 0 and the other negative, the line stays
  // empty.
  if (row.personLimit < 0 && row.systemLimit < 0) line = {Language::ActivityBrilliant::NoLimit, 16, false};
  return line;
}

bool SuperExchangeRender::HoldsPrice(const SuperExchangeRow& row) {
  // An offer without a price counts as paid for. Otherwise only the first price entry is checked,
  // the same one that OnFlush shows.
  if (row.consume.empty()) return true;
  const Consume& price = row.consume.front();
  return BagConsumes::GetConsumesCount(price) >= price.count.value_or(0);
}

void SuperExchangeRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_reard_cell11")) {
    goods_.PlaceAt(*spot);
    goods_.GetView()->setAnchorPoint({0, 0});
    goods_.GetView()->setLocalZOrder(300);
  }
  // The offer is named by the row's place in the list plus one, where the other renders send the
  // row's own index. Sorting or filtering the list would therefore change which offer is
  // requested.
  OnClick("btn_duihuan_65", [this] {
    if (GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JPDH, GetIndex() + 1);
  });
}

void SuperExchangeRender::OnFlush(const SuperExchangeRow& row) {
  // Only the first award is tried. If it yields no item, the cell is emptied and the name becomes
  // blank in white.
  const std::optional<ItemDataWrapper> goods =
      row.award.empty() ? std::nullopt : ItemData::InitItemDataByCfg(row.award.front());
  goods_.SetData(goods);
  SetText("text_name", goods ? ItemData::GetItemName(goods->item_id) : "",
          goods ? Str2C3b(ItemColor(goods->item_id)) : COLOR3B::WHITE);
  std::string price;
  if (!row.consume.empty()) {
    const Consume& cost = row.consume.front();
    // A currency takes its icon from the award type and an item from its own configuration; the
    // two kinds of icon are also drawn at different scales.
    const bool currency = !cost.IsItem();
    const std::string icon = currency ? RoleData::GetMoneyTypeIconByAwardType(cost.type).value_or("")
                                      : ResPath::GetItem(ItemData::GetItemConfig(cost.id).icon);
    price = Format(Language::ActivityBrilliant::ExchangePrice, icon, currency ? "1" : "0.5", cost.count.value_or(0));
  }
  SetRichText("rich_consume", price, 18);
  // A reused row clears the line of the offer it showed before.
  const Limit limit = LimitLine(row);
  SetRichText("rich_person_num", limit.markup, limit.size);
  // The button needs both conditions, so an offer within its limits stays off while the role
  // cannot pay.
  if (auto button = FindNode<XButton>("btn_duihuan_65")) button->setEnabled(!limit.reached && HoldsPrice(row));
}

// --- The special offers

std::string THlibaoItemRender::DiscountText(const ShelfRow& row) { return ShareOfFullPrice(row); }

void THlibaoItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_libao_cell")) {
    gift_.PlaceAt(*spot);
    gift_.GetView()->setLocalZOrder(300);
  }
  // A row without data sends nothing.
  OnClick("btn_libao_buy", [this] {
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::THLB, row->index);
  });
}

void THlibaoItemRender::OnFlush(const ShelfRow& row) {
  const std::optional<ItemDataWrapper> item =
      row.award.empty() ? std::nullopt : ItemData::InitItemDataByCfg(row.award.front());
  gift_.SetData(item);
  SetRichText("rich_item_name", item ? ItemData::GetItemNameRich(item->item_id, 18) : "", 18,
              item ? Str2C3b(ItemColor(item->item_id)) : COLOR3B::WHITE);
  SetText("lbl_discount", DiscountText(row));
  // A money price of 0 marks an offer priced in recharge points: both the icon and the amount then
  // switch to those, and they must switch together.
  const std::string now_icon =
      row.money == 0 ? ResPath::GetItem(ItemData::GetItemConfig(kChargePointItem).icon) : MoneyIcon(row.money_type);
  SetRichText("rich_item_sale_cost", NowPriceLine(now_icon, row.money == 0 ? row.paypoint : row.money));
  // The full price is drawn in money even for an offer priced in points; a money type of 0 borrows
  // the icon of type 3.
  ShowFormerPrice(*this, "rich_item_cost", MoneyIcon(row.money_type == 0 ? 3 : row.money_type), row.old_money);
  // A sign above 0 means bought, and the mark takes the button's place. Both are set on each
  // flush, so a reused row cannot keep the other offer's state.
  const bool bought = row.sign > 0;
  SetShown("img_had_buy", bought);
  SetShown("btn_libao_buy", !bought);
}

// --- The rush purchase

int QianggouItemRender::Discount(const ShelfRow& row) { return std::min(row.discount, 10); }

// Works the full price back from the sale price and the discount in tenths: 240 at 8 gives 240 / 8
// * 10 = 300. Fractions are dropped, so 100 at 3 gives 333. The discount is capped at 10, where
// the full price equals the sale price, and one of 0 or less gives none, which also avoids
// dividing by zero.
std::optional<int64_t> QianggouItemRender::FullPrice(const ShelfRow& row) {
  const int d = Discount(row);
  if (d <= 0) return std::nullopt;
  return static_cast<int64_t>(std::floor(static_cast<double>(row.money) / d * 10));
}

void QianggouItemRender::CreateChildCallBack() {
  PlaceGoods(*this, goods_, "ph_cell");
  if (auto button = FindNode("btn_buy")) button->setScale(0.9f);
  OnClick("btn_buy", [this] {
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::QG, row->index);
  });
}

void QianggouItemRender::OnFlush(const ShelfRow& row) {
  // The list may hold awards for different roles, so the first that fits the main role is shown,
  // not simply the first.
  const std::optional<ItemDataWrapper> goods = FirstForRole(row.award);
  goods_.SetData(goods);
  SetRichText("rich_item_name", goods ? ItemData::GetItemNameRich(goods->item_id) : "", 20);
  SetText("lbl_discount", std::to_string(Discount(row)));
  SetRichText("rich_gold_cost", NowPriceLine(MoneyIcon(row.money_type), row.money));
  // Without a discount there is no full price to strike through.
  if (const std::optional<int64_t> full = FullPrice(row)) {
    ShowFormerPrice(*this, "rich_gold_price", MoneyIcon(row.money_type), *full);
  } else {
    SetRichText("rich_gold_price", "");
  }
  // The same rule as for the special offers: bought swaps the button for the mark.
  const bool bought = row.sign > 0;
  SetShown("btn_buy", !bought);
  SetShown("img_charge_reward_state", bought);
}

// --- The refreshable shop

void SecretShopItemRender::CreateChildCallBack() {
  PlaceGoods(*this, goods_, "ph_item_cell");
  OnClick("btn_buy", [this] {
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SHOP, row->index);
  });
}

void SecretShopItemRender::OnFlush(const ShelfRow& row) {
  const bool has_goods = !row.award.empty();
  // No check against the role is made here, so the goods are missing only when the row has no
  // award at all.
  const std::optional<ItemDataWrapper> goods =
      has_goods ? std::optional(ItemData::FormatItemData(row.award.front())) : std::nullopt;
  goods_.SetData(goods);
  goods_.SetVisible(has_goods);
  SetRichText("rich_item_name", goods ? ItemData::GetItemNameRich(goods->item_id) : "", 20);
  SetText("lbl_discount", ShareOfFullPrice(row));
  SetRichText("rich_item_sale_cost", NowPriceLine(MoneyIcon(row.money_type), row.money));
  ShowFormerPrice(*this, "rich_item_cost", MoneyIcon(row.money_type), row.old_money);
  const bool sold = row.sign > 0;
  // A sold row keeps its button, turned off and retitled. Both calls also run for an unsold row,
  // to undo what an earlier offer left.
  SetButtonEnabled(*this, "btn_buy", !sold);
  SetButtonTitle(*this, "btn_buy", sold ? Language::ActivityBrilliant::SoldOut : Language::ActivityBrilliant::Buy);
}

// --- The holiday exchange

void JieriItemRender::CreateChildCallBack() {
  PlaceGoods(*this, goods_, "ph_award_cell");
  if (const Placeholder* spot = FindPh("ph_jieri_cell_list")) {
    // The placeholder gives its centre, so half its size is taken off to get the lower left
    // corner, which the anchor set below matches.
    strip_ =
        XUI::CreateScrollView({spot->x - spot->w / 2, spot->y - spot->h / 2}, spot->Extent(), ScrollDir::Horizontal);
    strip_->setAnchorPoint({0, 0});
    // Kept apart because OnFlush may shrink the strip, after which its own size no longer tells
    // the room there is.
    strip_width_ = spot->w;
    GetView()->addChild(strip_, 1);
  }
  OnClick("btn_duihuan", [this] {
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JR, row->index);
  });
}

void JieriItemRender::OnFlush(const JieriRow& row) {
  // Whether the exchange is open comes with the row; the counts compared below only colour the
  // cells.
  SetButtonEnabled(*this, "btn_duihuan", row.can_lingqu);
  if (strip_) {
    const float step = BaseCell::SIZE + 10;
    const float height = strip_->getContentSize().height;
    const BagData* bag = BagData::Find();
    for (size_t i = 0; i < row.consume.size(); ++i) {
      // Cells are made when a row first needs them and then kept. Since i rises by one and a
      // missing cell is added at once, i never passes the end of the list.
      if (i == consume_cells_.size()) {
        auto& cell = consume_cells_.emplace_back(std::make_unique<ActBaseCell>());
        cell->SetCellBgVis(false);
        // Anchored at the left edge and half height, so cell i starts at i steps and is centred
        // vertically.
        cell->GetView()->setAnchorPoint({0, 0.5f});
        cell->GetView()->setPosition({step * static_cast<float>(i), height / 2});
        strip_->addChild(cell->GetView());
      }
      ActBaseCell& cell = *consume_cells_[i];
      const Consume& cost = row.consume[i];
      const int64_t need = cost.count.value_or(0);
      // Without bag data the role counts as holding nothing, and a cost above 0 shows grey with a
      // red count.
      const auto held = static_cast<int64_t>(bag ? bag->GetItemNumInBagById(cost.id) : 0);
      const bool enough = held >= need;
      cell.SetData(ItemData::InitItemDataByCfg(cost));
      cell.SetVisible(true);
      cell.SetRightBottomText(Format("%d/%d", held, need), enough ? COLOR3B::GREEN : COLOR3B::RED);
      cell.MakeGray(!enough);
    }
    // Cells left from an offer with more costs are hidden, not removed, ready for the next one.
    for (size_t i = row.consume.size(); i < consume_cells_.size(); ++i) consume_cells_[i]->SetVisible(false);
    const float content = step * static_cast<float>(row.consume.size());
    // The strip is no wider than its content or its placeholder. With a step of 90 and a width of
    // 300, two costs give a strip of 180 with nothing to scroll, and four give one of 300 over 360
    // of content.
    strip_->setContentSize({std::min(content, strip_width_), height});
    strip_->setInnerContainerSize({content, height});
    // A reused row may still be scrolled from its last offer, so it goes back to the first cost.
    strip_->jumpToLeft();
  }
  goods_.SetData(FirstForRole(row.award));
}

// --- The exchange list

void DuihuanItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) awards_.Create(*spot, {.interval = 1});
  if (auto button = FindNode("btn_duihuan")) button->setScale(0.8f);
  if (auto rich = FindNode<XRichText>("rich_duihuan_text")) rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  OnClick("btn_duihuan", [this] {
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DH, row->index);
  });
}

// Redraws the row once the configuration of its first award is among those that arrived, since the
// cells may have been drawn without it. Rows without data or awards are passed over.
void DuihuanItemRender::ItemConfigCallBack(const std::vector<int>& item_ids) {
  const auto& row = GetData();
  if (!row || row->award.empty()) return;
  if (std::ranges::find(item_ids, row->award.front().id) != item_ids.end()) Flush();
}

void DuihuanItemRender::OnFlush(const DuihuanRow& row) {
  const int icon = ItemData::GetItemConfig(row.item_id).icon;
  // An item without an icon falls back to icon 1, so the markup has a picture to name. The cost is
  // coloured by can_duihuan, which also switches the button below.
  SetRichText("rich_consume", Format(Language::ActivityBrilliant::DuihuanCost, ResPath::GetItem(icon > 0 ? icon : 1),
                                     row.can_duihuan ? COLORSTR::GREEN : COLORSTR::RED, row.cost));
  awards_.SetAwards(row.award);
  // By the arithmetic, fullDress is the limit on the player's own count and personal the one on
  // the total, whatever the names suggest. With fullDress 5 and my_num 5, 0 is left and drawn in
  // red.
  const int mine_left = row.fullDress - row.my_num;
  SetRichText("rich_duihuan_text",
              row.fullDress == 0
                  ? std::string(Language::ActivityBrilliant::Text17)
                  : Format(Language::ActivityBrilliant::DuihuanLeft,
                           mine_left > 0 || row.fullDress < 0 ? COLORSTR::GREEN : COLORSTR::RED, mine_left));
  // A personal of 0 means no count is shown: the fixed text takes its place, in green, and
  // all_left goes unused.
  const int all_left = row.personal - row.all_num;
  SetText("text_all_charge",
          row.personal == 0 ? std::string(Language::ActivityBrilliant::Text17)
                            : Format(Language::ActivityBrilliant::TimesLeft, all_left),
          all_left > 0 || row.personal <= 0 ? COLOR3B::GREEN : COLOR3B::RED);
  SetButtonEnabled(*this, "btn_duihuan", row.can_duihuan);
}

}  // namespace tavo
