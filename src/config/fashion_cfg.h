// The wardrobe's tables: the upgrade rows of each kind of appearance by suit, and the free-fashion packs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// Row L of a suit is level L: what rising to it costs and what an item at it carries.
struct ImageUpgradeRow {
  std::vector<Consume> consumes;  // the first is paid, its id by sex
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("attrs", attrs); }
};
// By kind (1 illusion weapon, 2 fashion, 3 zhenqi), then by the item's suit.
inline constexpr ServerTable<std::map<int, std::map<int, std::vector<ImageUpgradeRow>>>> ImageUpgradeCfg{
    "item/ImageUpgradeCfg"};

// An award whose item may depend on the role's sex: `id` is a number or a list by sex.
struct FreeFashionAward {
  std::vector<int> ids;  // one entry when the item is the same for both
  int64_t count = 1;
  int bind = 0;
  void Fields(TableReader& r);
  int IdFor(int64_t sex) const;
};

struct FreeFashionTaskRow {
  std::string desc;
  std::vector<int> params;  // the first is the target
  std::string viewLink;
  void Fields(TableReader& r) { r.Opt("desc", desc).Opt("params", params).Opt("viewLink", viewLink); }
  int Target() const { return params.empty() ? 0 : params.front(); }
};

struct FreeFashionLook {
  int yifu = 0;
  int wuqi = 0;
  int chibang = 0;
  int zhenqi = 0;
  void Fields(TableReader& r) { r.Opt("yifu", yifu).Opt("wuqi", wuqi).Opt("chibang", chibang).Opt("zhenqi", zhenqi); }
};

// One pack: bought with money (no tasks) or earned by its tasks.
struct FreeFashionPack {
  std::optional<int> rmb;
  std::map<int, FreeFashionTaskRow> tasks;
  std::vector<FreeFashionAward> taskAward;
  std::vector<Award> giftAwards;
  std::string name;
  std::vector<FreeFashionLook> role_display;  // by sex, from sex 0
  void Fields(TableReader& r) {
    r.Opt("rmb", rmb).Opt("tasks", tasks).Opt("taskAward", taskAward).Opt("giftAwards", giftAwards);
    r.Opt("name", name).Opt("role_display", role_display);
  }
};

struct FreeFashionTable {
  std::map<int, FreeFashionPack> fashions;  // packs 1 to 4
  void Fields(TableReader& r) { r.Opt("fashions", fashions); }
};
inline constexpr ServerTable<FreeFashionTable> FreeFashionCfg{"misc/FreeFashionCfg"};

}  // namespace tavo
