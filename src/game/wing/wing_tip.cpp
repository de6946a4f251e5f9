/*
 * Connects the wings to the shared item tip. RegisterTip enters the functions into the tip, bag
 * and cell registries, which call them back for the item at hand. The section and button handlers
 * therefore begin by testing whether the item or press concerns wings, and answer with an empty
 * list or false when it does not.
 */
#include "game/wing/wing_data.h"

#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/tip_places.h"
#include "game/item/base_cell.h"
#include "game/wing/wing_ctrl.h"
#include "game/wing/wing_strings.h"

// What the wings show in an item's tip, the engraving of a wing piece and the effects of a mental method, and what
// its wing buttons do.
namespace tavo {
namespace {

using enum ItemType;

// A piece without engraving gets no section at all. A positive level without a config row still
// gets the heading, with no attributes under it. A missing sub-type is read as 1.
AttrList Parse_ATTR_WING_SIGNET(TipLines& lines, const TipItem& item) {
  if (item.data.keyin_lv <= 0 || item.config.type != itWingEquip) return {};
  const WingEngraveLevel* row = WingData::GetWingEquipCfg(item.config.stype.value_or(1), item.data.keyin_lv);
  const AttrList attrs = row ? row->attrs : AttrList();
  lines.Section(Language::Wing::TipEngrave);
  lines.Rows(item.Rows(attrs));
  return attrs;
}

AttrList Parse_ATTR_WINGXINFA(TipLines& lines, const TipItem& item) {
  if (item.config.type != itSwingMentalMethod) return {};
  // A book that is not inlaid is described at level 1. Slots are matched by item id, so the level
  // shown is that of the inlaid book with the same id; if several match, the last one counts.
  int level = 1;
  for (const WingXinfaSlot& slot : WingData::GetWingXinfaData()) {
    if (slot.item_id == item.data.item_id && slot.xinfa_lv > 0) level = slot.xinfa_lv;
  }
  const auto levels = WingData::GetWingXinfaCfg(item.config.stype.value_or(0), item.config.orderType.value_or(0));
  const auto effect = [&lines](std::string_view title, const XinfaLevel* row) {
    lines.Title(title);
    lines.Markup((row ? row->Desc : "") + "\n\n");
  };
  // Level n sits in row n - 1: with 10 rows and level 4, the current effect is row 3 and the top
  // effect row 9. Just the current row's attributes are returned.
  const XinfaLevel* current = FindAt(levels, level - 1);
  effect(Language::Wing::TipCurrentEffect, current);
  effect(Language::Wing::TipTopEffect, FindAt(levels, std::ssize(levels) - 1));
  return current ? current->attrs : AttrList();
}

bool WingPress(const TipPress& press) {
  using enum TipHandle;
  using enum EquipTip;
  // Fashion and itWuHuan items use the same two illusion buttons; for them the press is reported
  // as not handled.
  const bool is_fashion_like = press.config.type == itFashion || press.config.type == itWuHuan;
  // No page opens a wing stone's tip to feed it (`HANDLE_ZHURU`): the wing is raised with feathers alone.
  switch (press.handle) {
    case HANDLE_HUANHUA:
      if (is_fashion_like) return false;
      // Despite its name, IsWingEquip yields a number, counted from 1, while the request takes an
      // index from 0: 3 is sent as 2.
      WingCtrl::SendEquipDie(WingData::IsWingEquip(press.item.item_id) - 1);
      return true;
    case HANDLE_NOT_HUANHUA:
      if (is_fashion_like) return false;
      WingCtrl::SendCancelDie();
      return true;
    case HANDLE_EQUIP:
      if (press.config.type != itWingEquip) return false;
      WingCtrl::SendEquipmentShenyu(press.item.series);
      return true;
    case HANDLE_TAKEOFF:
      if (press.from != FROM_WING_EQUIP_SHOW && press.from != FROM_WING_EQUIP) return false;
      WingCtrl::SendTakeOfftShenyu(press.config.stype.value_or(-1));
      return true;
    case HANDLE_INPUT:
      // Sends the same request as HANDLE_EQUIP, but goes by where the tip was opened instead of
      // the item's type.
      if (press.from != FROM_WING_BAG) return false;
      WingCtrl::SendEquipmentShenyu(press.item.series);
      return true;
    default: return false;
  }
}

}  // namespace

void WingData::RegisterTip() {
  using enum ReplaceShowType;
  Own(BaseCell::AddBetterWhen(4, GetIsBettertWingEquip));
  // Two kinds of nothing differ here: nullopt means the item is no wing piece, while a null piece
  // inside the optional means its slot is empty.
  Own(BagData::RecycleBases().Add(10, [](const ItemConfig& config) -> std::optional<ItemRef> {
    if (config.type != itWingEquip) return std::nullopt;
    return GetWingEquipData(config.type, config.stype.value_or(0));
  }));
  Own(TipHub::ReplaceWornPieces().Add(WingEquip, &GetViceEquip));
  Own(TipHub::ReplaceCandidateLists().Add(
      WingEquip, [](int slot, std::optional<int>, const TipHub::BagPieces& bag) { return bag(itWingEquip, slot); }));
  Own(TipHub::ReplaceWearers().Add(
      WingEquip, [](const ItemDataWrapper& item, int) { WingCtrl::SendEquipmentShenyu(item.series); }));
  Own(TipHub::Actions().Add(TipPlace::Actions::Wings, WingPress));
  Own(TipHub::Sections().Add(TipPlace::Section::Engraving, Parse_ATTR_WING_SIGNET));
  Own(TipHub::Sections().Add(TipPlace::Section::WingMentalMethod, Parse_ATTR_WINGXINFA));
  Own(TipHub::Answers().Add(TipHub::TipAsk::LookShown, [](const ItemDataWrapper& item, const ItemConfig&) {
    return GetWingHhIndex(item.item_id);
  }));
  Own(TipHub::Illusions().Add(TipPlace::Illusions::Wings, [](int item_id) {
    // An item that belongs to no set falls back to set 1, so there is an answer for any id.
    const int set = GetWingHuanhuaConsumeId(item_id).value_or(1);
    const auto levels = GetWingHuanhuaList(set);
    return std::optional<TipHub::TipIllusions>({.set = set, .levels = {levels.begin(), levels.end()}});
  }));
}

}  // namespace tavo
