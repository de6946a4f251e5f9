// The bag's tables.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct BagSizes {
  int default_grids = 0;
  int max = 0;
  int speedCount = 0;  // The price of one grid.

  void Fields(TableReader& r) { r("default", default_grids)("max", max)("speedCount", speedCount); }
};
inline constexpr ServerTable<BagSizes> BagConfig{"item/BagConfig"};

// The storage's cells: what every role has, what each noble VIP level adds, and the price of each bought cell.
struct DepotSizes {
  struct VipAdd {
    int svip = 0;
    int count = 0;
    void Fields(TableReader& r) { r("svip", svip)("count", count); }
  };

  int default_cells = 0;
  std::vector<VipAdd> SVipAdd;
  std::vector<int> ActivateGridsNeedYb;  // The k-th cell beyond the free ones costs entry k.

  void Fields(TableReader& r) {
    r("default", default_cells).Opt("SVipAdd", SVipAdd).Opt("ActivateGridsNeedYb", ActivateGridsNeedYb);
  }
};
inline constexpr ServerTable<DepotSizes> UserDepotCfg{"item/UserDepotCfg"};

// What recycling each piece of equipment gives, and how many pieces one request may carry.
struct EquipMelting {
  struct Entry {
    std::vector<Award> award;
    // What the recycle detail dialog adds up beside the awards: jade fragments, and the bound gold that doubling costs.
    int64_t jade_debris = 0;
    int64_t doublepay_bindgold = 0;
    void Fields(TableReader& r) {
      r("award", award).Opt("jade_debris", jade_debris).Opt("doublepay_bindgold", doublepay_bindgold);
    }
  };

  int limitCount = 50;
  std::map<int, Entry> equipList;  // By item id.

  void Fields(TableReader& r) { r.Opt("limitCount", limitCount).Opt("equipList", equipList); }
};
inline constexpr ServerTable<EquipMelting> BaseEquipMeltingConfig{"item/BaseEquipMeltingConfig"};

// How often an experience bead may be used: a number for every bead, more for some noble VIP levels.
struct ExpBeadUses {
  struct Extra {
    int minzslv = 0;
    int maxszlv = 0;
    int tms = 0;
    void Fields(TableReader& r) { r.Opt("minzslv", minzslv).Opt("maxszlv", maxszlv).Opt("tms", tms); }
  };

  int maxUseTms = 0;
  std::map<int, std::vector<Extra>> addTmsList;  // By bead item id.

  void Fields(TableReader& r) { r.Opt("maxUseTms", maxUseTms).Opt("addTmsList", addTmsList); }
};
struct ItemConvertExp {
  ExpBeadUses EpxBeadCfg;
  void Fields(TableReader& r) { r("EpxBeadCfg", EpxBeadCfg); }
};
inline constexpr ServerTable<ItemConvertExp> ItemConvertExpCfg{"item/ItemConvertExpCfg"};

// What decomposing an item gives, by decompose type (EQUIP_DECOMPOSE_TYPES) and then by item id.
struct DecomposeType {
  struct Entry {
    std::vector<Award> award;  // The first is what the window shows.
    void Fields(TableReader& r) { r("award", award); }
  };
  std::map<int, Entry> itemList;
  void Fields(TableReader& r) { r("itemList", itemList); }
};
inline constexpr ServerTable<std::map<int, DecomposeType>> EquipDecomposeConfig{"item/EquipDecomposeConfig"};

// Items that share one limit on their uses.
struct UseCountGroup {
  std::vector<int> item_ids;
  int uses = 0;  // A day.

  void Read(TableReader& r) { r.At(0, item_ids).At(1, uses); }
};
inline constexpr ServerTable<std::map<int, UseCountGroup>> UseCountItemsConfig{"item/UseCountItemsConfig"};

// How the window of one synthesis type looks: the effect of a success, the items counted along the bottom, and the
// groups of its flat recipe list, each behind an optional game condition.
struct SynthesisViewCfg {
  struct Bottom {
    std::optional<int> item_id;
    void Fields(TableReader& r) { r.Opt("item_id", item_id); }
  };
  struct Group {
    std::string name;
    std::optional<std::string> cond;
    std::vector<int> list;  // Recipe indexes of the type's `itemList`, from 1.
    void Fields(TableReader& r) { r("name", name).Opt("cond", cond)("list", list); }
  };

  std::optional<int> success_play_eff_id;
  std::vector<Bottom> bottom_show;
  std::vector<Group> group_list;

  void Fields(TableReader& r) {
    r.Opt("success_play_eff_id", success_play_eff_id).Opt("bottom_show", bottom_show).Opt("group_list", group_list);
  }
};
inline constexpr ClientTable<std::map<int, SynthesisViewCfg>> kSynthesisViews{"item_synthesis_view_cfg"};

}  // namespace tavo
