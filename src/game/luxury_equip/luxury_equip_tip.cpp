/*
 * Hooks luxury equipment into the shared item tip. Constructing the data object registers a filler
 * that writes a xinfa slot and level onto a worn piece, a tip section that turns that pair into
 * text, a suit block and a role page. The section reads just what the piece carries, so it stays
 * away unless the filler or another source has set the pair.
 */
#include "base/format.h"
#include "game/common/role_pages.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/luxury_equip/luxury_equip_tip_data.h"
#include "game/luxury_equip/luxury_equip_upgrade_data.h"
#include "game/luxury_equip/luxury_equip_view.h"
#include "game/role/role_data.h"

// What luxury equipment shows in an item's tip: the mental method grown on the piece, and its suit.
namespace tavo {
namespace {

constexpr int kMethodPlace = 70;
constexpr int kSuitPlace = 40;

AttrList Parse_ATTR_XINFA(TipLines& lines, const TipItem& item) {
  // A piece whose xinfa is still at level 0 gets no section, rather than one that reads tier 1.
  if (!item.data.xinfa_data || item.data.xinfa_data->level <= 0) return {};
  const auto [slot, level] = *item.data.xinfa_data;
  const auto [layer, step] = LuxuryEquipUpgradeData::Tier(level);
  // Level 9 splits into layer 2 and step 0, so the layer stands alone; level 10 splits into 2 and
  // 1 and names both.
  lines.Section("心法属性  " + (step == 0 ? Format("{wordcolor;ff0000;第%s重}", layer)
                                          : Format("{wordcolor;ff0000;第%s重%s级}", layer, step)));
  // The slot carried by the piece counts from 1, while GetXinfaAttr counts from 0.
  lines.Markup(RoleData::FormatAttrContent(LuxuryEquipUpgradeData::GetXinfaAttr(slot - 1, level)), Rgb(0xaa55ff), 110);
  return {};
}

std::optional<TipSuit> LuxurySuit(const TipItem& item) {
  if (!ItemData::IsHaoEquip(item.data.item_id)) return std::nullopt;
  const int suit_type = item.config.suitType;
  const int level = EquipData::Instance().GetCurDataByType(suit_type).value_or(SuitState()).suitlevel;
  return TipSuit{.markup = LuxuryEquipTipData::GetText(suit_type, level), .titled = false};
}

}  // namespace

LuxuryEquipTipData::LuxuryEquipTipData() {
  // Registration is left to the instance that Find() returns, so a second object would not add the
  // same entries twice.
  if (Find() != this) return;
  constexpr int kPieceGrowthPlace = 20;
  Own(EquipData::PieceGrowths().Add(kPieceGrowthPlace, [](int slot, ItemDataWrapper& piece) {
    if (const int xinfa = LuxuryEquipUpgradeData::GetXinfaByEquipSlot(slot); xinfa > 0)
      piece.xinfa_data = {xinfa, LuxuryEquipUpgradeData::GetHaoEquipList(xinfa)};
  }));
  Own(TipHub::Sections().Add(kMethodPlace, Parse_ATTR_XINFA));
  Own(TipHub::Suits().Add(kSuitPlace, LuxurySuit));
  constexpr int kRolePagePlace = 20;
  Own(RolePages::Add(kRolePagePlace, {.link = "Role#RoleInfoList#LuxuryEquip",
                                      .make = [] { return std::make_unique<LuxuryEquipView>(); }}));
}

}  // namespace tavo
