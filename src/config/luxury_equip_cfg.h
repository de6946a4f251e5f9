// The luxury equipment's tables: its compose chain, slots 24 to 34, and the mental-method (xinfa) levels of each of
// its eleven xinfa slots.
#pragma once

#include <vector>

#include "config/award.h"
#include "config/equip_compose_cfg.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// The first record is the chain.
inline constexpr ServerTable<std::vector<EquipComposeCfg>> HoweEquipSynthesisCfg{
    "item/itemEnhance/EquipSynthesis/HoweEquipSynthesisCfg"};

// Row k is xinfa level k: what it gives, what rising to it costs and the order the worn piece needs.
struct HoweMethodLevel {
  std::vector<TypedAttr> attrs;
  std::vector<Consume> consumes;
  int orderType = 1;
  void Fields(TableReader& r) { r.Opt("attrs", attrs).Opt("consumes", consumes).Opt("orderType", orderType); }
};
// The first record of file n is the level list of xinfa slot n; the slots run from 1 to the first missing file.
inline constexpr ServerTable<std::vector<std::vector<HoweMethodLevel>>> HoweMethod{"misc/HoweMethodLv/HoweMethod%d"};

}  // namespace tavo
