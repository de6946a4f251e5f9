// The magic treasure's tables: by profession, what each level gives and costs and each book's levels; and the task
// groups of its book tasks.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// Row L is level L.
struct FabaoSoulRow {
  std::vector<TypedAttr> attr;
  std::vector<Consume> consume;  // Reaching this level from the one below.
  int eff_id = 0;
  void Fields(TableReader& r) { r.Opt("attr", attr).Opt("consume", consume).Opt("eff_id", eff_id); }
};

// Row L is book level L.
struct FabaoBookRow {
  std::vector<TypedAttr> attr;
  std::vector<Consume> consume;
  std::optional<int> fb_lv;  // The magic treasure's level that the row needs.
  int icon = 0;
  void Fields(TableReader& r) { r.Opt("attr", attr).Opt("consume", consume).Opt("fb_lv", fb_lv).Opt("icon", icon); }
};

struct FabaoJobCfg {
  std::vector<FabaoSoulRow> soulcfg;
  std::vector<std::vector<FabaoBookRow>> baseattrs;  // One list a book, in book order.
  void Fields(TableReader& r) { r.Opt("soulcfg", soulcfg).Opt("baseattrs", baseattrs); }
};

struct FabaoCfg {
  std::map<int, FabaoJobCfg> job;  // By profession.
  void Fields(TableReader& r) { r.Opt("job", job); }
};
inline constexpr ServerTable<FabaoCfg> ArtifactConfig{"misc/ArtifactConfig"};

struct BookTaskRow {
  std::optional<int> targetTimes;  // Without one the task never becomes claimable.
  std::string desc;
  void Fields(TableReader& r) { r.Opt("targetTimes", targetTimes).Opt("desc", desc); }
};

struct BookTaskGroup {
  std::vector<BookTaskRow> list;
  void Fields(TableReader& r) { r.Opt("list", list); }
};

struct TaskHaoLiCfg {
  std::map<int, BookTaskGroup> task;  // By group.
  void Fields(TableReader& r) { r.Opt("task", task); }
};
inline constexpr ServerTable<TaskHaoLiCfg> TaskHaoLiConfig{"task/TaskHaoLiConfig"};

}  // namespace tavo
