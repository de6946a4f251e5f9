/*
 * Draws one cell for each magic equipment slot and opens the item tip of the cell that is clicked.
 * BuildAll makes the cells and gives each one pointers to the order and level maps that
 * CrossExpeditionData keeps, not copies of them. A later flush of the page therefore only has to
 * redraw the cells, which read the current values through those pointers. The maps must outlive
 * the cells.
 */
#include "game/cross_expedition/cross_expedition_views.h"

#include "base/lookup.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// A missing map and a slot that is not in the map both read as 0, so callers need no null check of
// their own.
int Of(const std::map<int, int>* list, int slot) {
  const int* value = list ? FindIn(*list, slot) : nullptr;
  return value ? *value : 0;
}

}  // namespace

// Builds the fixed nodes once, and OnFlush then only changes their state. The z orders run from
// the frame at 0 to the level digits at 4, which leaves 5 for the red dot on top.
MagicEquipItem::MagicEquipItem(int slot, Size size, int marked_above) : slot_(slot), marked_above_(marked_above) {
  const auto& view = GetView();
  view->setContentSize(size);
  const Vec2 centre{size.width / 2, size.height / 2};
  // The frame is 10 larger than the cell each way, so an 80 by 80 cell gets a 90 by 90 frame that
  // stands out by 5 on each side.
  view->addChild(XUI::CreateImageViewScale9(centre, {size.width + 10, size.height + 10}, ResPath::GetCommon("cell_100"),
                                            {10, 10, 10, 10}),
                 0);
  icon_ = view->addChild(
      XUI::CreateImageView(centre, ResPath::GetCrossExpedition("magic_icon_" + std::to_string(slot))), 1);
  badge_ = view->addChild(XUI::CreateImageView({18, size.height - 8}, ResPath::GetCommon("magic_equip")), 2);
  order_digits_ = view->addChild(XUI::CreateRichText({18, size.height - 34}, {40, 24}), 3);
  XUI::RichTextSetCenter(order_digits_);
  level_digits_ = view->addChild(XUI::CreateRichText({size.width - 30, 14}, {56, 24}), 4);
  XUI::RichTextSetRight(level_digits_);
}

// The grey icon depends on the order alone, while the badge and digits also depend on
// marked_above_. With marked_above_ at 1, a piece of order 1 has a coloured icon but no badge or
// digits; at order 2 both appear.
void MagicEquipItem::OnFlush(const MagicEquipLists& lists) {
  const int order = Of(lists.orders, slot_);
  const int level = Of(lists.levels, slot_);
  icon_->setGrey(order <= 0);
  badge_->setVisible(order > marked_above_);
  if (order > marked_above_) {
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(order), *order_digits_, {.prefix = "num_26_"});
  } else {
    // The cell is redrawn in place, so digits from an earlier flush would remain if they were not
    // removed here.
    order_digits_->removeAllElements();
  }
  if (level > marked_above_) {
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(level), *level_digits_, {.prefix = "num_19_"});
    // Added after the digits, because the elements of the rich text follow one another in the
    // order they are added.
    XUI::RichTextAddImage(level_digits_, ResPath::GetCommon("num_19_ji"));
  } else {
    level_digits_->removeAllElements();
  }
}

// The dot is created the first time it has to be shown. Hiding it before then creates nothing, and
// later calls only switch its visibility.
void MagicEquipItem::SetRemind(bool shown) {
  if (!red_dot_ && !shown) return;
  if (!red_dot_) {
    const Size size = GetView()->getContentSize();
    red_dot_ = GetView()->addChild(
        XUI::CreateImageView({size.width - 6, size.height - 6}, ResPath::GetMainui("remind_flag")), 5);
  }
  red_dot_->setVisible(shown);
}

void MagicEquipItem::OpenTip() const {
  const MagicEquipLists lists = GetData().value_or(MagicEquipLists{});
  const int* listed = lists.orders ? FindIn(*lists.orders, slot_) : nullptr;
  // A slot that is not listed counts as order 1, but one listed with 0 keeps 0 in the tip's
  // record. The config lookup below raises that 0 to 1, so both cases take their item id from the
  // row of order 1.
  const int order = listed ? *listed : 1;
  const MagicEquipRow* row =
      CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Synthesis, slot_, std::max(order, 1));
  std::vector<int> data_list;
  if (lists.orders) {
    // The map runs through its keys in ascending order, so the orders are listed by rising slot;
    // the slot numbers themselves are not passed on.
    for (const auto& [slot, value] : *lists.orders) data_list.push_back(value);
  }
  ItemDataWrapper item{.item_id = row && row->item_id > 0 ? row->item_id : 1, .num = 1, .is_bind = 0};
  item.magic_equip =
      MagicEquipInfo{.slot = slot_, .order = order, .level = Of(lists.levels, slot_), .data_list = data_list};
  Tips::OpenItem(item, EquipTip::FROM_MAGIC_EQUIP);
}

struct CrossExpeditionMagicEquipView::Ui {
  std::vector<std::unique_ptr<MagicEquipItem>> cells;
};

CrossExpeditionMagicEquipView::CrossExpeditionMagicEquipView() : SubView(ViewDef("Role#RoleInfoList#MagicEquip")) {
  config_tab_ = {{"role1_ui_cfg", 4}};
  texture_path_list_ = {"res/xui/cross_expedition.png"};
}

// Slots count from 1 and render indexes from 0, hence slot - 1. A slot without a placeholder still
// gets an 80 by 80 cell, so the result has one entry for each slot, in slot order. The caller owns
// the cells and has to keep them while their nodes are in use.
std::vector<std::unique_ptr<MagicEquipItem>> MagicEquipItem::BuildAll(const UiNodes& page, const NodePtr& holder,
                                                                      int marked_above) {
  const MagicEquipLists lists{&CrossExpeditionData::GetMagicEquipData(MagicEquipKind::Synthesis),
                              &CrossExpeditionData::GetMagicEquipData(MagicEquipKind::Enchantment)};
  std::vector<std::unique_ptr<MagicEquipItem>> items;
  for (int slot = 1; slot <= CrossExpeditionData::GetMagicEquipSlotCount(); ++slot) {
    const Placeholder* found = page.FindPh("ph_equip_" + std::to_string(slot));
    const Placeholder spot = found ? *found : Placeholder{.w = 80, .h = 80};
    auto item = std::make_unique<MagicEquipItem>(slot, spot.Extent(), marked_above);
    item->SetIndex(slot - 1);
    holder->addChild(item->GetView(), 99);
    item->PlaceAt(spot);
    item->SetData(lists);
    items.push_back(std::move(item));
  }
  return items;
}

void CrossExpeditionMagicEquipView::LoadCallBack() {
  ui_->cells = MagicEquipItem::BuildAll(*this, Get("layout_magic_equip"), 0);
  // The listener holds a plain pointer to the cell. It stays valid while ui_->cells owns that
  // cell, even if the vector moves its entries, since each cell has its own allocation.
  for (const auto& cell : ui_->cells) cell->AddClickEventListener([item = cell.get()] { item->OpenTip(); });
}

void CrossExpeditionMagicEquipView::OnFlush(const FlushParams&) {
  for (const auto& cell : ui_->cells) cell->Flush();
}

}  // namespace tavo
