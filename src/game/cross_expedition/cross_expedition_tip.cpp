/*
 * Adds magic equipment to the shared item tip through functions registered with TipHub.
 * AddToItemTip hooks them in; when a tip is built, they read the item's magic_equip record and
 * look up its config rows in CrossExpeditionData. Title, circle and base attributes come from the
 * synthesis row, and the enchantment section from the row of the enchant level. A button press
 * goes the other way, from the tip to one of the equipment pages.
 */
#include "base/format.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/cross_expedition/cross_expedition_strings.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"

// What magic equipment shows in an item's tip, the attributes of its order, its enchantment and its suit, and which
// of its pages the tip's buttons open.
namespace tavo {
namespace {

// Each place is handed to Add together with its function. The equal values of kOrderAttrsPlace and
// kHeaderPlace do not meet, since they go to different lists of the hub.
constexpr int kOrderAttrsPlace = 20;
constexpr int kEnchantmentPlace = 130;
constexpr int kSuitPlace = 50;
constexpr int kActionsPlace = 60;
constexpr int kHeaderPlace = 20;

// A lookup without a row becomes an empty attribute list, so callers need no null check.
AttrList AttrsOf(const MagicEquipRow* row) { return row ? row->attrs : AttrList(); }

// No value means that the item is not magic equipment; a magic piece without a row gives an empty
// list instead. The two cases stay distinct for the caller.
std::optional<AttrList> OrderAttrs(const TipItem& item) {
  if (!item.data.magic_equip) return std::nullopt;
  return AttrsOf(CrossExpeditionData::GetSynthesisRow(*item.data.magic_equip));
}

// Writes the section into the tip and also returns the attributes. At level 0 or below it returns
// before adding a heading. The line break goes before each row but the first, so two rows give one
// break and none at the end.
AttrList Parse_ATTR_MAGIC(TipLines& lines, const TipItem& item) {
  const auto& magic = item.data.magic_equip;
  if (!magic || magic->level <= 0) return {};
  const AttrList attrs =
      AttrsOf(CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Enchantment, magic->slot, magic->level));
  std::string text;
  for (const AttrRow& row : item.RowsForAll(attrs)) {
    text += (text.empty() ? "" : "\n") + TipLines::RowText(row);
  }
  lines.Section(Language::CrossExpedition::TipEnchantment);
  lines.Markup(text, COLOR3B::GREEN);
  return attrs;
}

std::optional<TipSuit> MagicSuit(const TipItem& item) {
  if (!item.data.magic_equip) return std::nullopt;
  return TipSuit{.markup = ReXueGodEquipData::GetSuitStr(CrossExpeditionData::GetMagicSuitData(*item.data.magic_equip)),
                 .color = Rgb(0xffffff),
                 .titled = false,
                 .height = 166};
}

// Returns true only for a press that it has handled. HANDLE_MAGIC is taken whatever the tip was
// opened from, but HANDLE_ADVANCED only for a tip opened from the magic equipment, so elsewhere
// that button is left to others.
bool MagicEquipPress(const TipPress& press) {
  const auto open = [&press](std::string_view link) {
    ViewDef(link).Open();
    // Passes on the slot of the pressed piece, or 0 when the item has no magic record.
    CrossExpeditionData::SetMagicEquipSelectSlot(press.item.magic_equip ? press.item.magic_equip->slot : 0);
    return true;
  };
  if (press.handle == TipHandle::HANDLE_MAGIC) return open("CrossExpedition#MagicEquip#Magic");
  if (press.handle == TipHandle::HANDLE_ADVANCED && press.from == EquipTip::FROM_MAGIC_EQUIP)
    return open("CrossExpedition#MagicEquip#Synthetic");
  return false;
}

// A magic piece is named by its order's row, and asks for the circle of that row.
std::optional<std::string> OrderName(const ItemDataWrapper& item, const ItemConfig&) {
  if (!item.magic_equip) return std::nullopt;
  const MagicEquipRow* row = CrossExpeditionData::GetSynthesisRow(*item.magic_equip);
  // A magic piece without a row gets an empty name rather than no value, which is kept for other
  // items.
  return row ? row->name : "";
}

std::optional<std::string> OrderCircle(const ItemDataWrapper& item, const ItemConfig&) {
  if (!item.magic_equip) return std::nullopt;
  const MagicEquipRow* row = CrossExpeditionData::GetSynthesisRow(*item.magic_equip);
  // A missing row counts as circle 0; a row with circle 3 gives "3" followed by the shared suffix.
  return Format("%d%s", row ? row->circle : 0, Language::Common::Zhuan);
}

}  // namespace

// The registered functions can meet items of other kinds, which is why those that supply texts,
// attributes, sections and suits test magic_equip before they read it. A function added here needs
// the same test.
void CrossExpeditionData::AddToItemTip() {
  Own(TipHub::Titles().Add(kHeaderPlace, OrderName));
  Own(TipHub::LevelTexts().Add(kHeaderPlace, OrderCircle));
  Own(TipHub::Actions().Add(kActionsPlace, MagicEquipPress));
  Own(TipHub::BaseAttrs().Add(kOrderAttrsPlace, OrderAttrs));
  Own(TipHub::Sections().Add(kEnchantmentPlace, Parse_ATTR_MAGIC));
  Own(TipHub::Suits().Add(kSuitPlace, MagicSuit));
}

}  // namespace tavo
