// The office ranks: what each rank costs, what it grants and when it may be reached.
#pragma once

#include <optional>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct OfficeConfig {
  struct Job {
    std::string name;
    void Fields(TableReader& r) { r.Opt("name", name); }
  };
  struct Rank {
    std::vector<std::string> names;  // By profession, from 1.
    std::vector<Job> jobs;           // By profession, from 1.
    std::vector<Consume> consume;    // A first entry of count 0 makes the step free.
    std::vector<TypedAttr> attrs;
    int effect_id = 0;
    int needlv = 0;
    std::optional<int> opensvrday;  // 1 or less: no limit; absent: never yet
    void Fields(TableReader& r) {
      r("names", names)
          .Opt("jobs", jobs)
          .Opt("consume", consume)
          .Opt("attrs", attrs)
          .Opt("effect_id", effect_id)
          .Opt("needlv", needlv)
          .Opt("opensvrday", opensvrday);
    }
  };

  int activated_level = 0;       // the role level from which the red dot counts
  std::vector<Rank> level_list;  // From rank 1.
  void Fields(TableReader& r) { r.Opt("activated_level", activated_level)("level_list", level_list); }
};
inline constexpr ServerTable<OfficeConfig> office_cfg{"office/office_cfg"};

}  // namespace tavo
