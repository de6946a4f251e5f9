#include "game/god_furnace/god_furnace_data.h"

#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/item/item_data.h"

// What the god furnace shows in an item's tip: what a slot's level adds to each row, and the holy patterns.
namespace tavo {
namespace {

constexpr int kAddedRowsPlace = 20;
constexpr int kHolyPlace = 60;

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
  lines.Section("圣纹属性");
  lines.Markup(text, Rgb(0xff00ff));
  return {};
}

}  // namespace

GodFurnaceData::GodFurnaceData() {
  Own(TipHub::BaseRows().Add(kAddedRowsPlace, AddedRows));
  Own(TipHub::Sections().Add(kHolyPlace, Parse_ATTR_HOLY));
}

}  // namespace tavo
