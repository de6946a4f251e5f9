/*
 * Picks the window for an item and hands it the item, its origin and the parameters. Equipment
 * gets a main window and, when a worn piece answers for comparison, a second one beside it. Other
 * items go through a chain of tests in which the first match decides, down to the plain window.
 * The seven windows are members built once, so each call refills a window instead of making one.
 */
#include "game/tip/item_tips.h"

#include "core/render_unit.h"
#include "game/common/tip_hub.h"
#include "game/item/item_data.h"
#include "game/tip/battle_line_tip.h"
#include "game/tip/tip_ctrl.h"
#include "game/tip/tip_model.h"
#include "game/tip/tip_sub_opt.h"

namespace tavo {
namespace {

using enum EquipTip;

constexpr float kScreenMargin = 5;

template <class Top>
constexpr BaseTip::PartsCfg kEquipColumn = BaseTip::Column<Top, TipSubAttr, TipSubSkillDesc, TipSubDesc, TipSubOpt>;

// Null means there is nothing to compare: for the two origins named here, and when no function
// registered with the hub gives an answer.
ItemRef WornToCompare(const ItemDataWrapper& item, const ItemConfig& config, EquipTip from) {
  if (from == FROM_BAG_EQUIP || from == FROM_EQUIP_GODFURANCE) return nullptr;
  return TipHub::ComparedPieces().FirstAnswer(item, config, from).value_or(nullptr);
}

// A box that has been drawn from opens itself, except where it is only being handed around.
bool OpensAsBox(const ItemDataWrapper& item, EquipTip from) {
  const bool is_handed_around = from == FROM_CONSIGN_ON_SELL || from == FROM_BAG_ON_BAG_STORAGE ||
                                from == FROM_STORAGE_ON_BAG_STORAGE || from == FROM_CHAT_BAG ||
                                from == FROM_EXCHANGE_BAG;
  // The emptiness test has to stand before the read of the first index.
  return item.type == ItemType::itItemMysteriousBox && !is_handed_around && !item.index_list.empty() &&
         item.index_list[0] > 0;
}

// The worn piece's tip stands left of the other, whose buttons stand at its right. Where the screen is too narrow for
// where their offsets put them, the two move as one until they are on it, the buttons before the worn piece's tip.
void KeepOnScreen(BaseTip& left, BaseTip& right) {
  const float width = HandleRenderUnit().GetSize().width;
  const float low = left.ShownSpan().first;
  const float high = right.ShownSpan().second;
  // Takes the shift right that the left tip needs, but no more than the right one has room for. On
  // a screen 1000 wide, a span from -55 to 900 moves by 60, one from -55 to 960 by only 35, and
  // one from 100 to 1050 by -55.
  const float shift = std::min(std::max(0.f, kScreenMargin - low), width - kScreenMargin - high);
  if (shift == 0) return;
  left.ShiftBy(shift);
  right.ShiftBy(shift);
}

}  // namespace

ItemTips::ItemTips()
    : equip_tip_(ViewDef("EquipTip"), kEquipColumn<TipSubTop>),
      equip_eff_show_tip_(ViewDef("EquipEffShowTip"), kEquipColumn<TipSubEffShowTop>),
      compare_equip_tip_(ViewDef("CompareEquipTip"), kEquipColumn<TipSubTop>),
      compare_equip_eff_show_tip_(ViewDef("CompareEquipEffShowTip"), kEquipColumn<TipSubEffShowTop>),
      item_tips_(ViewDef("ItemTip"), BaseTip::Column<TipSubTop, TipSubItemDesc, TipSubItemOpt>),
      item_tips1_(ViewDef("ItemTip1"), BaseTip::Column<TipSubTop, TipSubAttr, TipSubItemDesc, TipSubItemOpt>),
      battle_line_item_tip_(ViewDef("BattleLineTip"),
                            BaseTip::Column<TipTop, TipCurrAttr, TipNextAttr, TipDesc, TipSubOpt>) {}

void ItemTips::OpenEquipTip(const ItemDataWrapper& item, EquipTip from, const TipParams& params) {
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  // The hub may replace the origin, so this comes before the comparison and the main window, which
  // both depend on it.
  from = TipHub::OriginOf(config, from);
  const ItemRef worn = WornToCompare(item, config, from);

  const bool shows_effect = IsEffectShowItem(config);
  BaseTip& main = shows_effect ? equip_eff_show_tip_ : equip_tip_;
  BaseTip& compare = shows_effect ? compare_equip_eff_show_tip_ : compare_equip_tip_;
  if (worn) {
    compare.SetData(*worn, FROM_EQUIP_COMPARE, {});
  } else if (compare.IsOpen()) {
    // Otherwise the piece compared with an earlier item would stay beside this one.
    compare.CloseHelper();
  }
  // The model is shown only when no worn piece stands beside the tip and the item is not one of
  // the effect items.
  main.SetData(item, from, params, !worn && !shows_effect && FindSpecialTip(item.item_id));
  // Of a pair, only the lower window darkens the screen.
  main.ChangeModal(!worn);
  // Both spans are measured, so both windows have to be filled and open by now.
  if (worn && compare.IsOpen() && main.IsOpen()) KeepOnScreen(compare, main);
}

void ItemTips::OpenItemTip(const ItemDataWrapper& item, EquipTip from, const TipParams& params) {
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  // An effect item never counts as having a model here, so it is not sent to the preview tip.
  const bool show_model = FindSpecialTip(item.item_id) && !IsEffectShowItem(config);
  if (show_model && ItemData::IsDiamond(item.item_id)) return TipCtrl::OpenPreviewTip(item, from, params);
  bool with_attrs = false;
  // Stays false when no function is registered; otherwise it holds the answer of the last one
  // asked.
  TipHub::AttrTips().ForEach([&](int, const auto& shows) { return with_attrs = shows(config); });
  if (show_model || with_attrs || ItemData::IsJinYanZhuUseItemType(config.type))
    return item_tips1_.SetData(item, from, params, show_model);
  // Tested after the attribute window, which therefore wins for a box that has attributes.
  if (OpensAsBox(item, from)) return TipHub::OpenBox(item, from);

  item_tips_.SetData(item, from, params);
  TipHub::SeeItem();
}

void ItemTips::OpenBattleLineTip(const ItemDataWrapper& item, EquipTip from, const TipParams& params) {
  battle_line_item_tip_.SetData(item, from, params);
}

}  // namespace tavo
