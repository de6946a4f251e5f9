/*
 * Supplies the item tip with its god-equipment parts by registering callbacks with TipHub and its
 * neighbours. AddTipParts does the registering. Its piece-growth callback copies the levels held
 * by an equipment slot onto the item, and the section functions later read them from the item's
 * fields, so an item without those fields gets no steel-grain or casting section. The master bonus
 * is different: it is looked up by slot at the moment the rows are drawn.
 */
#include "base/format.h"
#include "base/lookup.h"
#include "game/common/color.h"
#include "game/common/role_pages.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/tip_places.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/role/role_data.h"
#include "game/widgets/role_info_view.h"

// What god equipment shows in an item's tip: the master bonus of a kill-array piece, the steel grain, the god casting
// and the suit of the basic and god pieces.
namespace tavo {
namespace Language::ReXueGodEquip {
inline constexpr char TipSteelGrain[] = "钢纹属性";
inline constexpr char TipSoulGrain[] = "注魂属性";
inline constexpr char TipCasting[] = "%s神铸";
// The trailing newline puts the attribute text, which is appended to it, on a line of its own.
inline constexpr char TipCastingLevel[] = "神铸等级：%d\n";
// Takes the quality level first, then the casting cap that this level gives.
inline constexpr char TipQualityLevel[] = "神格等级：%d（神铸上限%d级）\n";
}  // namespace Language::ReXueGodEquip

namespace {

constexpr int kMasterRowsPlace = 10;
// Used twice: for the steel-grain section and for the name suffix.
constexpr int kSteelGrainPlace = 30;
constexpr int kCastingPlace = 120;
constexpr int kSuitPlace = 10;
// Turns the width returned by AddAttrStr into a column width: a width of 12 makes the column 120
// wide.
constexpr float kByteWidth = 10;

// A missing row counts as no attributes, so callers need not test the pointer.
AttrList AttrsOf(const SteelGrainRow* row) { return row ? row->attrs : AttrList(); }

// The bonus is only shown: it adds no fight power.
bool RowsWithMasterBonus(TipLines& lines, const TipItem& item, std::vector<AttrRow>& rows) {
  // Other items leave before the tip or the rows are touched.
  if (!ItemData::IsShaShenEquip(item.data.item_id)) return false;
  const int slot = ReXueGodEquipData::GetMasterSlotByType(item.config.type);
  // The level is that of the role's own slot, not of the item, so a piece lying in the bag shows
  // the bonus of the slot for its type. An invalid slot or level 0 gives an empty bonus, and the
  // rows are still drawn.
  const AttrList bonus =
      ReXueGodEquipData::GetMasterAttr(slot, ReXueGodEquipData::GetMasterLevelBySlot(slot)).value_or(MasterAttrs{}).now;
  const float column = kByteWidth * CommonDataManager::AddAttrStr(rows, item.Rows(bonus));
  for (const AttrRow& row : rows) {
    const auto line = lines.Add();
    // A row without a bonus may be longer than the column.
    TipLines::AddBox(line, TipLines::RowText(row), TipLines::AttrColor(row.type), row.add_value_str ? column : 0);
    if (row.add_value_str) TipLines::AddLabel(line, " +" + *row.add_value_str, COLOR3B::GREEN);
  }
  return true;
}

// Draws the grain's name and attributes and hands the same attributes back to the caller. An item
// with no grain, or one at level 0, gets no section.
AttrList Parse_ATTR_STEELGRAIN(TipLines& lines, const TipItem& item) {
  const auto& grain = item.data.steel_grain;
  if (!grain || grain->level <= 0) return {};
  // The lookup takes the item as well as the slot's level, as the piece has a say in which row
  // applies. The row may be null: the title then has an empty second line and no attributes
  // follow.
  const SteelGrainRow* row = ReXueGodEquipData::GetSteelGrainRealLv(grain->slot, item.data.item_id, grain->level).row;
  const char* title = ItemData::IsReXueEquip(item.data.item_id) ? Language::ReXueGodEquip::TipSoulGrain
                                                                : Language::ReXueGodEquip::TipSteelGrain;
  lines.Section(Format("%s\n%s", title, row ? row->name : ""));
  lines.Add();  // Room for the title's second line.
  lines.Rows(item.Rows(AttrsOf(row)));
  return AttrsOf(row);
}

// Casting and quality are separate levels, and either one above 0 is enough for the section. The
// result is the sum of the attributes of both.
AttrList Parse_ATTR_SHENZHU(TipLines& lines, const TipItem& item) {
  const int position = item.data.shenzhu_slot;
  if (item.data.shenzhu_level <= 0 && item.data.shenge_level <= 0) return {};
  // Groups count from 1 and the list from 0. Without an entry the heading has no group name.
  const auto* group = FindAt(Language::ReXueGodEquip::TabGroup4, ReXueGodEquipData::GetShenzhuGroup(item.slot) - 1);
  lines.Section(Format(Language::ReXueGodEquip::TipCasting, group ? *group : ""));

  AttrList total;
  if (const int level = item.data.shenzhu_level; level > 0) {
    const LevelText casting = ReXueGodEquipData::GetShenzhuText(position, level);
    lines.Markup(Format(Language::ReXueGodEquip::TipCastingLevel, level) + casting.text);
    total = casting.attrs;
  }
  if (const int level = item.data.shenge_level; level > 0) {
    const LevelText pattern = ReXueGodEquipData::GetShengeText(position, level);
    const int most = ReXueGodEquipData::GetCurShenzhuLevelMax(position, level);
    lines.Markup(Format(Language::ReXueGodEquip::TipQualityLevel, level, most) + pattern.text);
    // Adds to what the casting block left in total; with a casting level of 0 that is an empty
    // list, and the quality's attributes stand alone.
    total = CommonDataManager::AddAttr(total, pattern.attrs);
  }
  return total;
}

// Basic, handed-down, warm-blood and kill-array pieces get a suit text; for other items the empty
// result means that there is none.
std::optional<TipSuit> EquipSuit(const TipItem& item) {
  const int id = item.data.item_id;
  if (!ItemData::GetIsBasisEquip(id) && !ItemData::IsChuanshiEquip(id) && !ItemData::IsReXueEquip(id) &&
      !ItemData::IsShaShenEquip(id))
    return std::nullopt;
  return TipSuit{.markup = ReXueGodEquipData::GetSuitStr(EquipData::GetSuitData(item.config.suitType))};
}

// The suit's skill, beside the icon of the piece worn in the slot or else of the piece that the role's sex composes.
std::optional<TipHub::TipSuitSkill> SuitSkill(int suit_type, int slot) {
  const SuitData suit = EquipData::GetSuitData(suit_type);
  TipHub::TipSuitSkill skill{.rows = suit.rows, .reached = suit.lowest};
  for (const SuitData::Member& member : suit.members) skill.gears.push_back(member.gear);
  // The worn piece wins; the compose table is asked only when the slot is empty.
  if (const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot)) {
    skill.piece = worn->item_id;
  } else {
    const EquipComposeRow* row = ReXueGodEquipData::GetComposeCfg(slot);
    // The first list of itemId holds one piece for each sex, so sex 1 takes its second id. A
    // missing row, an empty itemId or a sex outside the list leaves the piece at its default.
    const std::vector<int>* by_sex = row ? FindAt(row->itemId, 0) : nullptr;
    const int sex = RoleData::Instance().GetSex();
    if (by_sex && sex >= 0 && sex < std::ssize(*by_sex)) skill.piece = (*by_sex)[sex];
  }
  return skill;
}

}  // namespace

void ReXueGodEquipData::AddTipParts() {
  Own(RolePages::Suits().Add(10, [](int suit_type) {
    ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(suit_type);
    return true;
  }));
  // The main role's panel points out a better piece in the bag for a base slot.
  Own(MainRoleInfoView::BetterInBag().Add(10, [](const EquipPos& entry) -> std::optional<bool> {
    // An entry without an equipment slot gets no answer at all, which differs from false: a slot
    // with nothing better in the bag.
    if (!entry.equip_slot) return std::nullopt;
    return SetReXueCanBestData(*entry.equip_slot) != nullptr;
  }));
  Own(TipHub::SuitSkills().Add(TipPlace::SuitSkills::GodEquipment, SuitSkill));
  constexpr int kPieceGrowthPlace = 10;
  // These levels belong to the slot, not to the piece, so they are written onto the item here for
  // the tip to read. A piece moved to another slot would show that slot's levels.
  Own(EquipData::PieceGrowths().Add(kPieceGrowthPlace, [](int slot, ItemDataWrapper& piece) {
    const SlotLevel shenzhu = GetShenzhuLevelByEquipSlot(slot);
    piece.shenzhu_slot = shenzhu.slot;
    piece.shenzhu_level = shenzhu.level;
    piece.shenge_level = GetShengeLevelByEquipSlot(slot);
    // A slot without steel grain leaves the item's field as it came.
    if (const int grain = GetSteelGrainSlotByEquipSlot(slot); grain > 0)
      piece.steel_grain = {grain, GetSteelGrainLevel(grain)};
  }));
  Own(TipHub::BaseRows().Add(kMasterRowsPlace, RowsWithMasterBonus));
  Own(TipHub::Sections().Add(kSteelGrainPlace, Parse_ATTR_STEELGRAIN));
  Own(TipHub::Sections().Add(kCastingPlace, Parse_ATTR_SHENZHU));
  Own(TipHub::Suits().Add(kSuitPlace, EquipSuit));
  // The steel grain's name follows the piece's in its header.
  Own(TipHub::NameSuffixes().Add(kSteelGrainPlace, [](const ItemDataWrapper& item, const ItemConfig&) {
    std::optional<std::string> suffix;
    if (const auto& grain = item.steel_grain; grain && grain->level > 0) {
      // The same lookup as in Parse_ATTR_STEELGRAIN, so the header and the section name the same
      // row.
      const SteelGrainRow* row = GetSteelGrainRealLv(grain->slot, item.item_id, grain->level).row;
      if (row && !row->name.empty()) suffix = "  " + row->name;
    }
    return suffix;
  }));
}

}  // namespace tavo
