// The consignment market's filters and the exchange of red diamonds.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// A row of a filter: what it shows and the value that it asks of an item.
struct ConsignChoice {
  std::string name;
  int value = 0;          // 0 asks nothing
  std::vector<int> type;  // of a category: the item types that belong to it
  void Fields(TableReader& r) { r("name", name).Opt("value", value).Opt("type", type); }
};

// How many red diamonds make a unit of the exchange, and the gold and bound gold that it gives.
struct RedDiamondExchange {
  std::vector<Consume> consumes;
  std::vector<Award> awards;
  void Fields(TableReader& r) {
    r.Opt("consumes", consumes).Opt("awards", awards);
    // An award without a count gives one, as a cost without one takes one.
    const std::vector<Value>& rows = r.value()["awards"].Items();
    for (size_t i = 0; i < rows.size() && i < awards.size(); ++i) {
      if (!rows[i].Has("count")) awards[i].count = 1;
    }
  }
};

struct ConsignmentTypeCfg {
  std::vector<ConsignChoice> typeList;
  std::vector<ConsignChoice> levels;
  std::vector<ConsignChoice> circles;
  std::vector<ConsignChoice> jobs;
  std::optional<RedDiamondExchange> exchangeRedDiamonds;
  void Fields(TableReader& r) {
    r.Opt("typeList", typeList).Opt("levels", levels).Opt("circles", circles).Opt("jobs", jobs);
    r.Opt("exchangeRedDiamonds", exchangeRedDiamonds);
  }
};
inline constexpr ServerTable<ConsignmentTypeCfg> ConsignmentType{"consign/ConsignmentType"};

}  // namespace tavo
