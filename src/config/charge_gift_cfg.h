// The gift grades that a day's first charges buy; the supreme-gift page lists them by show_index.
#pragma once

#include <optional>
#include <set>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct GradeGiftRow {
  int grade = 0;
  int show_index = 0;
  std::string name;
  std::optional<int> buylimit;
  std::vector<double> yb;  // the price in money units, or the prices of the two price sets
  std::vector<Award> awards;
  Value show_day;  // the open day from which it is offered; not a number, or 1 or less, is always
  int effect_id = 1;
  std::set<std::string> agent_id;  // the channels to which it is not offered
  int gift_type = 0;
  Value payAwards;
  void Fields(TableReader& r) {
    r.Opt("grade", grade).Opt("show_index", show_index).Opt("name", name).Opt("buylimit", buylimit);
    if (r.value()["yb"].IsNumber()) {
      yb = {r.value()["yb"].AsDouble()};
    } else {
      r.Opt("yb", yb);
    }
    r.Opt("awards", awards).Opt("show_day", show_day).Opt("effect_id", effect_id).Opt("agent_id", agent_id);
    r.Opt("gift_type", gift_type).Opt("payAwards", payAwards);
  }
};

struct EveryDayGiftBagTable {
  std::vector<GradeGiftRow> GradeGift;  // one row a grade, in order
  void Fields(TableReader& r) { r.Opt("GradeGift", GradeGift); }
};
inline constexpr ServerTable<EveryDayGiftBagTable> EveryDayGiftBagConfig{"welfare/EveryDayGiftBagConfig"};

}  // namespace tavo
