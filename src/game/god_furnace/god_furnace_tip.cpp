#include "game/god_furnace/god_furnace_data.h"

#include "base/format.h"
#include "game/common/base_view.h"
#include "game/common/common_strings.h"
#include "game/common/hud_heads.h"
#include "game/common/node_name.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/tip_places.h"
#include "game/god_furnace/god_furnace_strings.h"
#include "game/item/item_data.h"
#include "game/widgets/role_info_view.h"

// What the god furnace shows in an item's tip: what a slot's level adds to each row, and the holy patterns.
namespace tavo {
namespace {

bool AddedRows(TipLines&, const TipItem& item, std::vector<AttrRow>& rows) {
  if (!GodFurnaceData::IsVirtualEquipType(item.config.type)) return false;
  const std::vector<AttrRow> added = GodFurnaceData::GetAddRows(item.data.item_id);
  for (size_t i = 0; i < std::min(rows.size(), added.size()); ++i) rows[i].value_str += " + " + added[i].value_str;
  return false;
}

AttrList Parse_ATTR_HOLY(TipLines& lines, const TipItem& item) {
  if (!ItemData::IsGodFurnaceEquip(item.data.item_id)) return {};
  const std::string text = GodFurnaceData::GetHolyAttrShow(GodFurnaceData::ItemType2Slot(item.config.type), item.from);
  if (text.empty()) return {};
  lines.Section(Language::GodFurnace::TipHoly);
  lines.Markup(text, Rgb(0xff00ff));
  return {};
}

// A slot's piece stands beside the tip of one of its kind.
std::optional<ItemRef> SlotPiece(const ItemDataWrapper&, const ItemConfig& config, EquipTip) {
  if (!GodFurnaceData::IsVirtualEquipType(config.type)) return std::nullopt;
  return GodFurnaceData::GetVirtualEquipData(GodFurnaceData::ItemType2Slot(config.type));
}

// A slot's piece is at the level of its order.
std::optional<std::string> OrderLevel(const ItemDataWrapper& item, const ItemConfig& config) {
  if (!GodFurnaceData::IsVirtualEquipType(config.type)) return std::nullopt;
  return Format("%d%s", GodFurnaceData::GetOrder(item), Language::Common::Ji);
}

}  // namespace

void GodFurnaceData::RegisterHubs() {
  // The main role's panel shows the slots as pieces.
  Own(MainRoleInfoView::WornPieces().Add(20, [](const EquipPos& entry) -> std::optional<ItemRef> {
    if (!entry.gf_equip_slot) return std::nullopt;
    return GetVirtualEquipData(*entry.gf_equip_slot);
  }));
  AddEvent(*this, SLOT_DATA_CHANGE,
           [](int slot) { Fire(MainRoleInfoView::WORN_CHANGE, &EquipPos::gf_equip_slot, slot); });
  // The head bar's sparkles of an advance end in the advance page's gauge.
  constexpr int kGuideNodePlace = 10;
  Own(HudHeads::GuideNodes().Add(kGuideNodePlace, [](std::string_view name) -> std::optional<UiNodeAnswer> {
    if (name != MainUiNodeName::GodExpBar) return std::nullopt;
    // The page serves every slot from the node of the first.
    const ViewNode* page = FindViewDef("GodFurnace#TheDragon#Advanced");
    if (!page || !page->view_obj) return std::nullopt;
    return page->view_obj->OnGetUiNode("layout_experience");
  }));
  Own(TipHub::LevelTexts().Add(TipPlace::LevelTexts::GodFurnace, OrderLevel));
  Own(TipHub::ComparedPieces().Add(TipPlace::ComparedPieces::GodFurnace, SlotPiece));
  Own(TipHub::BaseRows().Add(TipPlace::BaseRows::GodFurnace, AddedRows));
  Own(TipHub::Sections().Add(TipPlace::Section::HolyPatterns, Parse_ATTR_HOLY));
}

}  // namespace tavo
