// The tables of star souls: strengthening the seats, the experience that decomposing yields, and the synthesis rows.
#pragma once

#include <map>
#include <vector>

#include "config/award.h"
#include "config/equip_compose_cfg.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// One step of a seat's strengthening.
struct StarSoulStrongRow {
  int level = 0;
  int exp = 0;        // What the step from the level below costs the pool.
  int orderType = 0;  // The lowest grade of star soul that carries this level.
  void Fields(TableReader& r) { r.Opt("level", level).Opt("exp", exp).Opt("orderType", orderType); }
};
// By seat; the rows from level 1 up.
inline constexpr ServerTable<std::map<int, std::vector<StarSoulStrongRow>>> StarSoulStrongConsumes{
    "item/StarSoulStrongConsumes"};

struct StarSoulExchange {
  int exp = 0;  // For one item of the stack.
  void Fields(TableReader& r) { r.Opt("exp", exp); }
};
// By item id.
inline constexpr ServerTable<std::map<int, StarSoulExchange>> StarSoulStrongExchanges{"item/StarSoulStrongExchanges"};

struct StarSoulSlotAttrs {
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("attrs", attrs); }
};
// One file a seat, by strengthen level.
inline constexpr ServerTable<std::map<int, StarSoulSlotAttrs>> SSStrongAttrs{"starsoul/SSStrongAttrs/Slot_%d_Attrs"};

// Turns the star soul worn on a seat into a better one; optional: without it no seat can be synthesised.
using StarSoulSynthesisRow = EquipComposeRow;
using StarSoulSynthesisCfg = EquipComposeCfg;

}  // namespace tavo
