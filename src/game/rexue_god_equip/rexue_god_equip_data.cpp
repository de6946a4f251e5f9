#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "base/format.h"
#include "base/lookup.h"
#include "game/common/color.h"
#include "game/role/role_data.h"

namespace tavo {

std::string ReXueGodEquipData::GetSuitStr(const SuitData& suit) {
  if (suit.rows.empty()) return {};
  const SuitRow* reached_row = FindAt(suit.rows, suit.lowest - 1);
  const SuitRow& row = reached_row ? *reached_row : suit.rows[0];

  std::string members;
  int reached = 0;
  int position = 0;
  for (const auto& [gear, name] : suit.members) {
    const bool is_reached = gear > 0 && gear >= suit.lowest;
    const bool ends_line = suit.line_breaks.contains(++position) || position == std::ssize(suit.members);
    members += Format("{color;%s;%s}%s", is_reached ? COLORSTR::GREEN : COLORSTR::GRAY, name, ends_line ? "\n" : "  ");
    reached += is_reached;
  }

  const bool is_complete = reached >= row.count;
  const char* color = is_complete ? COLORSTR::GREEN : COLORSTR::GRAY;
  std::string text = Format("{color;%s;%s}", color, row.name);
  text += is_complete ? Format("{color;%s;(已激活)}\n", color) : Format("{color;ff2828;(%s/%s)}\n", reached, row.count);
  text += members + "{colorandsize;000000;5; }";
  for (const AttrRow& attr : RoleData::FormatRoleAttrStr(row.attrs))
    text += Format("\n{color;%s;%s：%s}", color, attr.type_str, attr.value_str);
  return text;
}

int ReXueGodEquipData::GetShenzhuGroup(int slot) {
  using namespace EquipSlot;
  if (slot < 0 || slot > itWarmBloodEquipMaxPos) return 0;
  if (slot <= itBaseEquipMaxPos) return 1;
  if (slot <= itHandedDownEquipMaxPos) return 2;
  if (slot < itMinLuxuryEquipPos) return 3;
  return slot <= itMaxLuxuryEquipPos ? 5 : 4;
}

}  // namespace tavo
