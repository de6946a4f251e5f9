// The tabs and entries of the help window.
#pragma once

#include "config/table.h"

namespace tavo {

struct HelperAuto {
  struct Tab {
    int type = 0;
    std::string type_name;
    void Fields(TableReader& r) { r("type", type)("type_name", type_name); }
  };
  struct Entry {
    int type = 0;  // Its tab.
    std::string title;
    int star = 0;
    std::string btn_name;
    std::string open_view;  // A view link; when it is empty the button teleports.
    std::string fly_id;     // The index of the teleport point, or empty.
    void Fields(TableReader& r) {
      r("type", type)("title", title)("star", star)("btn_name", btn_name)("open_view", open_view)("fly_id", fly_id);
    }
  };

  std::vector<Tab> helper_type;
  std::vector<Entry> helper_list;
  void Fields(TableReader& r) { r("helper_type", helper_type)("helper_list", helper_list); }
};
inline constexpr AutoTable<HelperAuto> kHelperAuto{"helper_auto"};

}  // namespace tavo
