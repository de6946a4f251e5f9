/*
 * Turns the quick-buy window into a count picker: the price widgets are hidden, OK gets its own
 * caption, and the chosen number goes to a stored callback. A flush carrying "param" stores the
 * item, the bounding item and the count shown beside the name. RefreshPurchaseView keeps the
 * chosen count, and a press hands on that same stored value.
 */
#include "game/tip/select_num_with_confirm.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/tip/tip_strings.h"

namespace tavo {
namespace {

constexpr int kUsesOfTeleportStone = 50;

}  // namespace

SelectNumWithConfirm::SelectNumWithConfirm() : QuickBuy(ViewDef("SelectNumWithConfirm"), 7) {
  texture_path_list_ = {ResPath::GetBag.Atlas()};
  zorder_ = 99;
}

void SelectNumWithConfirm::LoadCallBack() {
  QuickBuy::LoadCallBack();
  // The cell keeps its place on ph_cell: further right it would cover the name.
  item_cell().SetCellBg(ResPath::GetCommon("cell_100"));
  item_cell().SetIsShowTips(true);
  for (const char* cost : {"img_cost_type", "label_cost", "lbl_cost_title", "img9_cost_bg"}) SetShown(cost, false);
  SetText("lbl_title", Language::Tip::SelectNumTitle);
  if (auto ok = FindNode<XButton>("btn_OK")) ok->setTitleText(Language::Common::Confirm);
}

void SelectNumWithConfirm::OnFlush(const FlushParams& params) {
  // A flush without the key redraws from the values stored earlier. A null first or third element
  // clears the item or the bound.
  if (params.Has("param")) {
    const Value& param = params["param"];
    item_id_ = param[0].IsNull() ? std::nullopt : std::optional(param[0].AsInt());
    bound_item_id_ = param[2].IsNull() ? std::nullopt : std::optional(param[2].AsInt());
    shown_count_ = param[3].AsInt(0);
  }
  if (!item_id_) return Log("You need an item_id !!");
  item_cell().SetItem(*item_id_, 0);
  SetText("lbl_item_name", Format("%s * %d", ItemData::GetItemName(*item_id_), shown_count_),
          ItemData::GetItemColor(*item_id_));
  RefreshPurchaseView(item_count_);
}

int64_t SelectNumWithConfirm::GetMaxBuyNum() const {
  // Without a bounding item nothing can be chosen. Otherwise the bag's count is capped: 300 held
  // allow 255, 12 held allow 12.
  if (!bound_item_id_) return 0;
  return std::min<int64_t>(static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(*bound_item_id_)), kMostAtOnce);
}

void SelectNumWithConfirm::RefreshPurchaseView(int64_t count) {
  item_count_ = count;
  SetText("lbl_num", std::to_string(count));
  // For a delivery stone the cell shows uses, not stones: a count of 3 gives 150.
  if (item_id_ && ItemData::IsDeliveryStone(*item_id_)) {
    item_cell().SetRightBottomText(std::to_string(count * kUsesOfTeleportStone));
  }
}

void SelectNumWithConfirm::OnClickBuy() {
  // Calls a copy, so a callback that sets another callback does not destroy the function while it
  // runs. With none set, the press does nothing.
  if (const auto confirm = confirm_) confirm(item_count_);
}

}  // namespace tavo
