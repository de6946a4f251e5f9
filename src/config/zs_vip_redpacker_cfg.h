// The noble red packets: the day's ordinary packets, the privileged ones each tier adds, the lowest boss level that
// triggers one, and what each kind of packet gives.
#pragma once

#include <array>

#include "config/table.h"

namespace tavo {

struct BillionRedPacketTable {
  int generalMaxTms = 0;
  std::array<int, 3> PrivilegeAddTms{};
  int bossLv = 0;
  struct Kind {
    struct Item {
      int id = 0;
      int64_t count = 0;
      void Fields(TableReader& r) { r("id", id).Opt("count", count); }
    };
    std::vector<Item> awards;
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  std::vector<Kind> redpackawards;  // 1 the ordinary packet, 2 the privileged one
  void Fields(TableReader& r) {
    r.Opt("generalMaxTms", generalMaxTms).Opt("PrivilegeAddTms", PrivilegeAddTms).Opt("bossLv", bossLv);
    r.Opt("redpackawards", redpackawards);
  }
};
inline constexpr ServerTable<BillionRedPacketTable> BillionRedPacketCfg{"charge/BillionRedPacketCfg"};

}  // namespace tavo
