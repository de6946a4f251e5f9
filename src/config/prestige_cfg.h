// The war drum: the war-soul value that each level needs, what it gives each profession and the virtual item that
// stands for it; the day's exchanges of items for war soul; and the damage bonus against lower drums.
#pragma once

#include <string>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct PrestigeLevelRow {
  int64_t NeedTotalValue = 0;
  std::vector<TypedAttr> attr;  // By `job`.
  int virtual_item_id = 0;
  void Fields(TableReader& r) {
    r("NeedTotalValue", NeedTotalValue).Opt("attr", attr).Opt("virtual_item_id", virtual_item_id);
  }
};

struct PrestigeChangeRow {
  int limit = 0;  // Exchanges a day; a row without one never exchanges.
  int needCount = 0;
  int order = 0;  // Its number on the wire, and its place.
  std::vector<int> itemIdList;
  std::string dest;
  std::vector<Award> award;
  void Fields(TableReader& r) {
    r.Opt("limit", limit).Opt("needCount", needCount)("order", order).Opt("itemIdList", itemIdList);
    r.Opt("dest", dest).Opt("award", award);
  }
};

struct PrestigeSysCfg {
  std::vector<PrestigeLevelRow> levelcfg;  // Level L is row L.
  std::vector<PrestigeChangeRow> changecfg;
  int attackAddRate = 0;  // In hundredths of a percent.
  void Fields(TableReader& r) {
    r("levelcfg", levelcfg).Opt("changecfg", changecfg).Opt("attackAddRate", attackAddRate);
  }
};
inline constexpr ServerTable<PrestigeSysCfg> PrestigeSysConfig{"misc/PrestigeSysConfig"};

}  // namespace tavo
