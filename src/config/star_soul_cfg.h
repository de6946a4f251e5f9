// The tables of star souls: strengthening the seats, the experience that decomposing yields, and the synthesis rows.
#pragma once

#include <map>
#include <vector>

#include "config/award.h"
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

// Turns the star soul worn on a seat into a better one.
struct StarSoulSynthesisRow {
  int serverday = 0;
  int level = 0;
  int circle = 0;
  std::optional<int> sex;  // Absent: either.
  std::vector<Consume> consume;
  std::vector<std::vector<int>> itemId;  // The first list holds the product by sex, from sex 0.
  void Fields(TableReader& r) {
    r.Opt("serverday", serverday).Opt("level", level).Opt("circle", circle)("sex", sex).Opt("consume", consume);
    r.Opt("itemId", itemId);
  }
};
struct StarSoulSynthesisCfg {
  std::map<int, std::map<int, StarSoulSynthesisRow>> list;  // By seat, then by the id of the worn star soul.
  void Fields(TableReader& r) { r.Opt("list", list); }
};
// Optional: without it no seat can be synthesised.
inline constexpr ServerTable<StarSoulSynthesisCfg> StarSoulEquipSynthesisCfg{
    "item/itemEnhance/EquipSynthesis/StarSoulEquipSynthesisCfg"};

}  // namespace tavo
