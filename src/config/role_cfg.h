// What a level takes and what attributes are worth in fight power.
#pragma once

#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct RoleExpRow {
  int level = 0;
  int64_t exp = 0;  // Needed to reach the next level.

  void Fields(TableReader& r) { r("level", level)("exp", exp); }
};
struct RoleExpAuto {
  std::vector<RoleExpRow> exp_config;  // From level 1.

  void Fields(TableReader& r) { r("exp_config", exp_config); }
};
inline constexpr AutoTable<RoleExpAuto> kRoleExpAuto{"roleexp_auto"};

// One profession's fight power for each unit of an attribute. A file lists it as rows of `attrId` and `unitVal`.
struct Valuation {
  struct Row {
    GAME_ATTRIBUTE_TYPE attrId{};
    double unitVal = 0;
    void Fields(TableReader& r) { r("attrId", attrId)("unitVal", unitVal); }
  };

  std::vector<Row> rows;  // In the file's order.
  std::map<GAME_ATTRIBUTE_TYPE, double> unit_values;

  void Read(TableReader& r) {
    for (size_t i = 0; i < r.value().Items().size(); ++i) {
      Row& row = rows.emplace_back();
      r.At(i, row);
      unit_values[row.attrId] = row.unitVal;
    }
    if (!r.value().IsArray()) r.Fail("is not a list");
  }
};
// By profession.
inline constexpr ServerTable<std::map<int, Valuation>> EquipValuation{"item/EquipValuation"};

}  // namespace tavo
