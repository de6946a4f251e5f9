// The recipes of the compose pages, by compose type.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// What the role must have reached for a compose type, a group or a recipe to show.
struct SynthesisOpenLimit {
  int level = 0;
  int circle = 0;
  int serverday = 0;
  int minlevel = 0;
  int maxlevel = 9999;
  std::optional<int> sex;  // absent or -1: both
  bool isClient = false;   // only shown, never made
  void Fields(TableReader& r) {
    r.Opt("level", level).Opt("circle", circle).Opt("serverday", serverday).Opt("minlevel", minlevel);
    r.Opt("maxlevel", maxlevel)("sex", sex).Opt("isClient", isClient);
  }
  bool Met(int role_level, int role_circle, int open_days, int role_sex) const {
    return level <= role_level && circle <= role_circle && serverday <= open_days && minlevel <= role_level &&
           role_level <= maxlevel && (!sex || *sex == -1 || *sex == role_sex);
  }
};

struct SynthesisRecipe {
  SynthesisOpenLimit openlimit;
  std::vector<Consume> consume;  // a type above 0 is a currency
  std::vector<Award> award;      // the first is the product
  std::optional<int> role_lv_limit;
  void Fields(TableReader& r) {
    r.Opt("openlimit", openlimit).Opt("consume", consume).Opt("award", award)("role_lv_limit", role_lv_limit);
  }
};

struct SynthesisGroup {
  std::string name;
  std::string color;  // "rrggbb"; white when empty
  SynthesisOpenLimit openlimit;
  std::optional<int> min_num;  // the default count
  std::vector<SynthesisRecipe> itemList;
  void Fields(TableReader& r) {
    r("name", name).Opt("color", color).Opt("openlimit", openlimit)("min_num", min_num)("itemList", itemList);
  }
};

struct SynthesisType {
  std::optional<SynthesisOpenLimit> openlimit;
  std::vector<SynthesisGroup> list;
  void Fields(TableReader& r) { r("openlimit", openlimit).Opt("list", list); }
};

inline constexpr ServerTable<std::map<int, SynthesisType>> ItemSynthesisConfig{"item/ItemSynthesisConfig"};

}  // namespace tavo
