/*
 * Draws the rows of two shops, the super exchange and the special offers, and sends their purchase
 * requests. In both, OnFlush rewrites the whole row from its data, with static helpers working out
 * the limit, the price check and the discount apart from any node. The buttons only send
 * ActivityReq; counts and bought marks change when the row is flushed with new data. The goods
 * shown are the first award of the row, and an empty award list clears the cell and the name.
 */
#include "game/activity_brilliant/shop/act_offer_renders.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/bag/bag_consumes.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// The recharge points that the special offers may be priced in.
constexpr int kChargePointItem = 6288;

// The mask keeps the low 24 bits, so the text has exactly six digits: 0xffff8000 becomes "ff8000".
// Without it a value with higher bits set would give eight.
std::string ItemColor(int item_id) { return Format("%06x", ItemData::GetItemConfig(item_id).color & 0xffffff); }

std::string LimitText(const char* label, int left, bool reached) {
  // The number shown never drops below 0: a limit of 5 with 7 counted shows 0.
  return std::string(label) + ": " +
         Format(Language::ActivityBrilliant::NumTip2, reached ? "DC143C" : COLORSTR::GREEN, std::max(left, 0));
}

}  // namespace

// --- The super exchange

SuperExchangeRender::Limit SuperExchangeRender::LimitLine(const SuperExchangeRow& row) {
  Limit line;
  // The personal limit counts only when it is above 0 and its count is known; otherwise this step
  // leaves the line blank and not reached.
  if (row.gr_num && row.personLimit > 0) {
    line.reached = *row.gr_num >= row.personLimit;
    line.markup = LimitText(Language::ActivityBrilliant::ExcTip2, row.personLimit - *row.gr_num, line.reached);
  }
  if (row.qf_num && row.systemLimit > 0) {
    const bool reached = *row.qf_num >= row.systemLimit;
    // The system limit's text replaces the personal one, but a personal limit already reached
    // still counts. With 3 of 3 personal and 40 of 100 system purchases the line shows 60 left,
    // yet `reached` is true and the button is disabled.
    line = {LimitText(Language::ActivityBrilliant::ExcTip, row.systemLimit - *row.qf_num, reached), 16,
            line.reached || reached};
  }
  // "No limit" needs both limits below 0.
  if (row.personLimit < 0 && row.systemLimit < 0) line = {Language::ActivityBrilliant::NoLimit, 16, false};
  return line;
}

bool SuperExchangeRender::HoldsPrice(const SuperExchangeRow& row) {
  // An offer without a price can be exchanged at once. Otherwise only the first consume row is
  // checked, the same one OnFlush shows.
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
  OnClick("btn_duihuan_65", [this] {
    // The request names the offer by its position in the list, counted from 1, so the list must
    // keep the order the server expects.
    if (GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JPDH, GetIndex() + 1);
  });
}

void SuperExchangeRender::OnFlush(const SuperExchangeRow& row) {
  const std::optional<ItemDataWrapper> goods =
      row.award.empty() ? std::nullopt : ItemData::InitItemDataByCfg(row.award.front());
  goods_.SetData(goods);
  SetText("text_name", goods ? ItemData::GetItemName(goods->item_id) : "",
          goods ? Str2C3b(ItemColor(goods->item_id)) : COLOR3B::WHITE);
  std::string price;
  if (!row.consume.empty()) {
    const Consume& cost = row.consume.front();
    const bool currency = !cost.IsItem();
    // A currency's icon comes from its award type and falls back to an empty path, while an item's
    // icon comes from its own configuration.
    const std::string icon = currency ? RoleData::GetMoneyTypeIconByAwardType(cost.type).value_or("")
                                      : ResPath::GetItem(ItemData::GetItemConfig(cost.id).icon);
    price = Format(Language::ActivityBrilliant::ExchangePrice, icon, currency ? "1" : "0.5", cost.count.value_or(0));
  }
  SetRichText("rich_consume", price, 18);
  // A reused row clears the line of the offer it showed before.
  const Limit limit = LimitLine(row);
  SetRichText("rich_person_num", limit.markup, limit.size);
  // The button needs both an unreached limit and the price in hand. This is judged at the flush,
  // so a change in the bag shows only at the next one.
  if (auto button = FindNode<XButton>("btn_duihuan_65")) button->setEnabled(!limit.reached && HoldsPrice(row));
}

// --- The special offers

// A gift paid in recharge points (no money price) has no discount against its money price: "0.0" would read as free.
std::string THlibaoItemRender::DiscountText(const ShelfRow& row) {
  // The check on `old_money` also keeps the division from meeting 0. The result is in tenths of
  // the old price: 30 against 60 gives "5.0".
  if (row.old_money <= 0 || row.money <= 0) return "";
  return Format("%.1f", static_cast<double>(row.money) / static_cast<double>(row.old_money) * 10);
}

void THlibaoItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_libao_cell")) {
    gift_.PlaceAt(*spot);
    gift_.GetView()->setLocalZOrder(300);
  }
  OnClick("btn_libao_buy", [this] {
    // Unlike the exchange, this sends the row's own `index`, so the order on screen does not
    // matter.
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
  // The word after the discount goes with it.
  if (FindNode("lbl_zhe")) SetShown("lbl_zhe", !DiscountText(row).empty());
  const auto type_icon = [](int type) { return ActivityBrilliantData::GetMoneyTypeIcon(static_cast<MoneyType>(type)); };
  // A money price of 0 means the offer is paid in recharge points, so the icon and the amount
  // below both switch, the amount to `paypoint`.
  const std::string now_icon =
      row.money == 0 ? ResPath::GetItem(ItemData::GetItemConfig(kChargePointItem).icon) : type_icon(row.money_type);
  SetRichText("rich_item_sale_cost", Format(Language::ActivityBrilliant::NowPrice, COLORSTR::GREEN, now_icon,
                                            COLORSTR::YELLOW, row.money == 0 ? row.paypoint : row.money));
  SetRichText("rich_item_cost",
              Format(Language::ActivityBrilliant::FormerPrice, COLORSTR::RED,
                     type_icon(row.money_type == 0 ? 3 : row.money_type), COLORSTR::YELLOW, row.old_money));
  // Comes after the text is set, since the line is drawn through the former price.
  if (auto old = FindNode<XRichText>("rich_item_cost")) XUI::RichAddDelLine(old);
  const bool bought = row.sign > 0;
  SetShown("img_had_buy", bought);
  SetShown("btn_libao_buy", !bought);
}

}  // namespace tavo
