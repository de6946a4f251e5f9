// The compose table: products made from materials, in trees of groups of recipes.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// When a tree, group or recipe is offered. An absent bound does not bind.
struct ComposeOpenLimit {
  std::optional<int> level, circle, serverday, minlevel, maxlevel, sex;
  std::optional<int> Tongtiantower;  // The battle runes' exchange: the cleared tower floors that it must pass.
  bool isClient = false;             // Made elsewhere; never lights a red dot.

  void Fields(TableReader& r) {
    r.Opt("level", level).Opt("circle", circle).Opt("serverday", serverday).Opt("minlevel", minlevel);
    r.Opt("maxlevel", maxlevel).Opt("sex", sex).Opt("Tongtiantower", Tongtiantower).Opt("isClient", isClient);
  }
  // A sex of -1 is either.
  bool Met(int role_level, int role_circle, int open_days, int role_sex) const {
    return level.value_or(0) <= role_level && circle.value_or(0) <= role_circle && serverday.value_or(0) <= open_days &&
           minlevel.value_or(0) <= role_level && (!maxlevel || role_level <= *maxlevel) &&
           (!sex || *sex == -1 || *sex == role_sex);
  }
};

struct ComposeRecipe {
  ComposeOpenLimit openlimit;
  bool has_openlimit = false;  // A recipe that names no limit at all is never offered where a limit is asked for.
  std::vector<Award> award;    // The first is the product.
  std::vector<Consume> consume;
  std::vector<int> consume_bind;     // The bind flag of each cost row, 0 where the row has none.
  std::optional<int> role_lv_limit;  // No more may be made than this level minus the role's.
  bool isClient = false;
  std::optional<int> sex;  // Some trees name the sex on the recipe beside its limit; absent or -1 is either.

  bool Makes(int item_id) const { return !award.empty() && award.front().id == item_id; }

  void Fields(TableReader& r) {
    has_openlimit = r.value().Has("openlimit");
    r.Opt("openlimit", openlimit)("award", award)("consume", consume).Opt("role_lv_limit", role_lv_limit);
    r.Opt("isClient", isClient).Opt("sex", sex);
    consume_bind.clear();
    for (const Value& row : r.value()["consume"].Items()) consume_bind.push_back(row["bind"].AsInt());
  }
};

struct ComposeGroup {
  std::string name;
  std::string color;
  ComposeOpenLimit openlimit;
  std::optional<int> min_num;  // The count a selection starts at.
  std::vector<ComposeRecipe> itemList;

  void Fields(TableReader& r) {
    r.Opt("name", name).Opt("color", color).Opt("openlimit", openlimit).Opt("min_num", min_num);
    r("itemList", itemList);
  }
};

// A compose type. Synthesis types keep their recipes in a flat `itemList`.
struct ComposeTree {
  std::string name;
  std::string color;
  ComposeOpenLimit openlimit;
  std::vector<ComposeGroup> list;
  std::vector<ComposeRecipe> itemList;

  void Fields(TableReader& r) {
    r.Opt("name", name).Opt("color", color).Opt("openlimit", openlimit).Opt("list", list).Opt("itemList", itemList);
  }
};
inline constexpr ServerTable<std::map<int, ComposeTree>> ItemSynthesisConfig{"item/ItemSynthesisConfig"};

}  // namespace tavo
