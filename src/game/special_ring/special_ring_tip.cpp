#include "base/format.h"
#include "game/common/color.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/role/role_data.h"
#include "game/special_ring/special_ring_data.h"

// What the special rings show in an item's tip: the ring's spirit and its suit.
namespace tavo {
namespace Language::SpecialRing {
inline constexpr char TipSpirit[] = "戒灵属性";
}  // namespace Language::SpecialRing

namespace {

constexpr int kSpiritPlace = 140;
constexpr int kSuitPlace = 20;

AttrList Parse_ATTR_SPRITE(TipLines& lines, const TipItem& item) {
  if (item.data.special_ring_spirit <= 0) return {};
  const AttrList attrs =
      SpecialRingData::GetSpiritAttrCfg(item.config.stype.value_or(0), item.data.special_ring_spirit);
  std::string text;
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs)) text += Format("%s:%s\n", row.type_str, row.value_str);
  lines.Section(Language::SpecialRing::TipSpirit);
  lines.Markup(text, COLOR3B::BLUE);
  return {};
}

std::optional<TipSuit> RingSuit(const TipItem& item) {
  if (item.config.type != ItemType::itSpecialRing) return std::nullopt;
  return TipSuit{.markup = ReXueGodEquipData::GetSuitStr(SpecialRingData::GetEquipSuitAttr(item.config.suitType)),
                 .color = COLOR3B::BLUE};
}

}  // namespace

SpecialRingData::SpecialRingData() {
  Own(TipHub::Sections().Add(kSpiritPlace, Parse_ATTR_SPRITE));
  Own(TipHub::Suits().Add(kSuitPlace, RingSuit));
}

}  // namespace tavo
