/*
 * Builds the markup of one suit level from the suit configs and the player's worn equipment. The
 * result is a heading with the piece count, the piece names coloured by whether each counts, and
 * the attributes. The item tip and the suit window both take their text from here.
 */
#include "game/luxury_equip/luxury_equip_tip_data.h"

#include "base/format.h"
#include "base/lookup.h"
#include "config/suit_cfg.h"
#include "game/common/color.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/item/item_strings.h"
#include "game/luxury_equip/luxury_equip_strings.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {

std::string LuxuryEquipTipData::GetText(int suit_type, int level) {
  using namespace Language::LuxuryEquip;
  const SuitPlus* suit = FindIn(Config(SuitPlusConfig), suit_type);
  const auto* types = FindIn(Config(kSuitMembersCfg).HaoZhuangSuitTypeByType, suit_type);
  if (!suit || suit->list.empty() || !types) return {};
  // Levels count from 1 and rows from 0. Level 0 finds no row at -1 and falls back to the first,
  // so a suit not yet reached previews its first level.
  const SuitRow* level_row = FindAt(suit->list, level - 1);
  const SuitRow& row = level_row ? *level_row : suit->list[0];

  const EquipData& equip = EquipData::Instance();
  const SuitRowState* counted = nullptr;
  // The counts are kept by level; a level without an entry borrows that of level 1.
  if (const auto* states = equip.GetLevelt(suit_type)) counted = FindIn(*states, states->contains(level) ? level : 1);
  const SuitRowState state = counted ? *counted : SuitRowState{.need_count = row.count};
  // Level 0 previews level 1 and stays grey whatever the borrowed count says.
  const bool is_met = level > 0 && state.IsReached();

  std::string names;
  for (const ItemType type : *types) {
    const ItemRef worn = equip.GetEquipDataBySolt(EquipData::GetEquipSlotByType(type));
    // A worn piece with suitId 3 counts for levels 1 to 3 and turns grey at level 4.
    const bool counts = worn && ItemData::GetItemConfig(worn->item_id).suitId >= level;
    names += Format(active2, counts ? COLORSTR::BRIGHT_GREEN : COLORSTR::GRAY, Language::EquipTypeName(type));
  }
  const char* color = is_met ? "ffffff" : COLORSTR::GRAY;
  return Format(desc1, std::max(level, 1), row.name, state.count, state.need_count, active[is_met]) +
         Format(active1, names) + RoleData::FormatAttrContent(row.attrs, {color, color});
}

}  // namespace tavo
