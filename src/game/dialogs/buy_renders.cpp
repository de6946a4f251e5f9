/*
 * Draws and sells quick-buy goods in two row layouts. Both rows look the store entry up when they
 * draw and again when tapped, so a purchase goes by the entry found at the tap, and both ask for
 * one purchase at a time. In CommonQuickBuyRender, OnFlush and FlushDrawnOn differ in how they
 * treat an item that the store lacks, but both put their texts on the nodes through SetViewInfo.
 */
#include "game/dialogs/buy_renders.h"

#include "base/log.h"
#include "game/common/common_strings.h"
#include "game/common/stores.h"
#include "game/dialogs/dialog_strings.h"
#include "game/item/item_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Absent goods and an unsold item both give nullopt, so callers can pass GetData() unchecked and
// test one result.
std::optional<StoreRow> RowOf(const std::optional<QuickBuyRow>& goods) {
  return goods ? Stores::Row(goods->shop_index, goods->item_id) : std::nullopt;
}

// An entry for which the store gives no count is taken as 0 left, which ColorOf turns red.
int BuysLeft(const StoreRow& row) { return Stores::BuysLeft(row.id).value_or(0); }

const char* ColorOf(int buys_left) { return buys_left > 0 ? COLORSTR::GREEN : COLORSTR::RED; }

const char* ButtonTitle(const QuickBuyRow& goods) {
  return goods.is_auto_use ? Language::Dialogs::BuyAndUse : Language::Common::CanPurchase;
}

}  // namespace

void CommonQuickBuyRender::CreateChildCallBack() {
  cell_.PlaceAt(Ph("ph_cell"), 99);
  cell_.SetIsShowTips(false);
  cell_.SetEventEnabled(false);
  for (const char* name : {"rich_1", "rich_2", "rich_money"}) XUI::RichTextSetLeft(Get<XRichText>(name));
  XUI::RichTextSetRight(Get<XRichText>("rich_tonow"));
  OnClick("btn_buy", [this] { OnBuyCallBack(); });
}

void CommonQuickBuyRender::OnFlush(const QuickBuyRow& goods) {
  const auto row = RowOf(goods);
  cell_.SetVisible(row.has_value());
  SetShown("btn_buy", row.has_value());
  // An empty Texts blanks every line, the button title included, so nothing of an item drawn
  // before remains.
  if (!row) {
    cell_.ClearData();
    return SetViewInfo({});
  }
  const StorePrice price = row->Price();
  const int left = BuysLeft(*row);
  cell_.SetItem(goods.item_id);
  SetViewInfo({
      .amount = RichTextUtil::Colored(std::to_string(goods.yq_affect), COLOR3B::GREEN),
      .name = RichTextUtil::Colored(ItemData::GetItemName(goods.item_id), ItemData::GetItemColor(goods.item_id)),
      .price = Format("{image;%s;30,25;0.35} %s", Stores::MoneyIcon(price.type), price.price),
      .buys_left = Format(Language::Dialogs::BuysLeftToday, ColorOf(left), left),
      .button = ButtonTitle(goods),
  });
}

void CommonQuickBuyRender::FlushDrawnOn(const QuickBuyRow& goods, std::string amount) {
  const auto row = RowOf(goods);
  if (!row) Log(Language::Dialogs::NotSold, goods.item_id);
  const StorePrice price = row ? row->Price() : StorePrice{};
  const int left = row ? BuysLeft(*row) : 0;
  // An earlier OnFlush may have hidden the cell and the button, so both are shown again here.
  cell_.SetVisible(true);
  cell_.SetItem(goods.item_id);
  SetShown("btn_buy", true);
  SetViewInfo({
      .amount = std::move(amount),
      .name = RichTextUtil::Colored(ItemData::GetItemName(goods.item_id), ItemData::GetItemColor(goods.item_id)),
      .price = Format("{image;%s;30,25;0.35} %s", Stores::MoneyIcon(price.type), price.price),
      .buys_left = row && row->dayLimit != 0 ? Format(Language::Dialogs::BuysLeftToday, ColorOf(left), left) : "",
      .button = ButtonTitle(goods),
  });
}

void CommonQuickBuyRender::SetViewInfo(const Texts& texts) const {
  constexpr int kSize = 16;
  SetRichText("rich_1", texts.amount, kSize);
  SetRichText("rich_2", texts.name, kSize);
  SetRichText("rich_money", texts.price, kSize);
  SetRichText("rich_tonow", texts.buys_left, kSize);
  SetText("btn_buy", texts.button);
}

void CommonQuickBuyRender::OnBuyCallBack() {
  const auto row = RowOf(GetData());
  // A dayLimit of 0 means no limit, so the count left is then ignored. With a dayLimit of 5 and 0
  // left, the tap does nothing.
  if (!row || (row->dayLimit != 0 && BuysLeft(*row) <= 0)) return;
  // GetData() holds a value here, since RowOf finds an entry only for goods that are present.
  Stores::Buy(row->id, 1, row->item, GetData()->is_auto_use);
}

// --- CommonBuyRender

void CommonBuyRender::CreateChildCallBack() {
  cell_.PlaceAt(Ph("ph_item"), 999);
  OnClick(
      "btn_buy", [this] { OnBUYItem(); }, true);
}

void CommonBuyRender::OnFlush(const QuickBuyRow& goods) {
  // The title and the name come from the goods alone, so they are set before the lookup that the
  // price and the cell depend on.
  SetText("btn_buy", ButtonTitle(goods));
  SetText("text_name_show", ItemData::GetItemName(goods.item_id), ItemData::GetItemColor(goods.item_id));
  const auto row = RowOf(goods);
  if (!row) return;
  cell_.SetItem(goods.item_id, row->buyOnceCount);
  SetImage("img_gold", Stores::MoneyIcon(row->Price().type));
  SetText("text_had", std::to_string(row->Price().price));

  // Not every layout has this node, so its absence is no error. With a dayLimit of 5 and 2 left
  // the line reads 2 / 5 in green; with a dayLimit of 0 it is emptied.
  if (const auto limit = FindNode<XRichText>("text_reian_time")) {
    const int left = BuysLeft(*row);
    const std::string text = Format(Language::Dialogs::RowDayLimit, ColorOf(left), left, row->dayLimit);
    XUI::RichTextSetCenter(RichTextUtil::ParseRichText(limit, row->dayLimit > 0 ? text : "", 18));
  }
}

void CommonBuyRender::OnBUYItem() const {
  if (const auto row = RowOf(GetData())) Stores::Buy(row->id, 1, row->item, GetData()->is_auto_use);
}

}  // namespace tavo
