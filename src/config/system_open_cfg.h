// The functions that the indicator announces, and their levels.
#pragma once

#include "config/table.h"

namespace tavo {

struct SystemOpenRow {
  int id = 0;
  int showLevel = 0;  // announced from this level on
  int openLevel = 0;
  std::string icon, title, desc, content;  // pictures of the indicator's folder
  int effect = 0;

  void Fields(TableReader& r) {
    r("id", id)("showLevel", showLevel)("openLevel", openLevel).Opt("icon", icon);
    r("title", title)("desc", desc)("content", content)("effect", effect);
  }
};

struct SystemOpenTable {
  std::vector<SystemOpenRow> openList;

  void Fields(TableReader& r) { r("openList", openList); }
};

inline constexpr ClientTable<SystemOpenTable> SystemOpenCfg{"system_open_cfg"};

}  // namespace tavo
