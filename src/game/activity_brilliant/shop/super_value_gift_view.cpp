/*
 * Fills a grid, three gifts to a line, from the list that ActShopQueries::GetCZLBData returns.
 * RefreshView hands the list over and each GiftItemRender draws one gift from it. A press of the
 * buy button sends a request with the gift's index and changes nothing on the page, so the bought
 * mark waits for a refresh that brings the new count.
 */
#include "game/activity_brilliant/shop/super_value_gift_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/common/color.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {

void SuperValueGiftView::GiftItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_cell")) cell_.PlaceAt(*spot);
  if (auto discount = FindNode<XText>("lbl_discount")) discount->enableOutline();
  OnClick("btn_buy", [this] {
    if (const auto& gift = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CZLB, gift->index);
  });
}

// The store counts the purchases made in `buy_tms`: the goods are sold out at the limit.
void SuperValueGiftView::GiftItemRender::OnFlush(const SuperValueGift& gift) {
  // A gift without an award gives the cell no item and leaves the name blank, in white.
  std::optional<ItemDataWrapper> item;
  if (gift.award) item = ItemData::FormatItemData(*gift.award);
  cell_.SetData(item);
  const int color = item ? ItemData::GetItemConfig(item->item_id).color & 0xffffff : 0xffffff;
  SetText("lbl_item_name", item ? ItemData::GetItemName(item->item_id) : "", Str2C3b(Format("%06x", color)));
  SetText("lbl_src_price", std::to_string(gift.src_price));
  SetText("lbl_curr_price", std::to_string(gift.curr_price));
  SetText("lbl_discount", std::to_string(gift.discount));
  // With a max_buy_tms of 3, the counts 0 to 2 show the button, and 3 or more show the mark.
  const bool sold_out = gift.buy_tms >= gift.max_buy_tms;
  SetShown("btn_buy", !sold_out);
  SetShown("img_is_buy", sold_out);
  // Both icons show the common icon of the currency: bound coins, coins or diamonds, and none for another currency.
  const std::optional<std::string> icon =
      RoleData::GetMoneyTypeIconByAwardType(static_cast<tagAwardType>(gift.money_type));
  for (const char* name : {"img_y_curr", "img_x_curr"}) Get<XImage>(name)->loadTexture(icon.value_or(""));
}

struct SuperValueGiftView::Ui {
  GridScroll<GiftItemRender> task_list;
};

SuperValueGiftView::SuperValueGiftView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

// Defaulted here, where Ui is complete, because a unique_ptr cannot destroy an incomplete type.
SuperValueGiftView::~SuperValueGiftView() = default;

void SuperValueGiftView::CreateTaskList() {
  const Placeholder* frame = FindPh("ph_list");
  const Placeholder* row = FindPh("ph_item");
  // Without both marks the grid is not created, and RefreshView then has nothing to fill.
  if (!frame || !row) return;
  ui_->task_list.Create(*frame, {.row = row->record, .line_count = 3, .line_dis = row->h + 1});
}

void SuperValueGiftView::RefreshView(const Value&) {
  if (!ui_->task_list.IsCreated()) return;
  ui_->task_list.SetDataList(ActShopQueries::GetCZLBData());
  // Each refresh takes the player back to the first line.
  ui_->task_list.JumpToTop();
}

}  // namespace tavo
