// The violent state: what activating it asks and gives, and the effect shown while it is on.
#pragma once

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct ViolentConfigTable {
  struct Activate {
    int64_t payCount = 0;  // gold charged in total
    std::vector<Consume> consumes;
    std::vector<TypedAttr> attrs;
    void Fields(TableReader& r) { r.Opt("payCount", payCount).Opt("consumes", consumes).Opt("attrs", attrs); }
  };
  Activate activate;
  int effect_id = 1;
  void Fields(TableReader& r) { r.Opt("activate", activate).Opt("effect_id", effect_id); }
};
inline constexpr ServerTable<ViolentConfigTable> ViolentConfig{"misc/ViolentConfig"};

}  // namespace tavo
