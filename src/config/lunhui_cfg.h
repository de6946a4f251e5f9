// The reincarnation tables: the steps' karma, the top, the daily exchange of experience for karma, and the attributes
// of each step by profession.
#pragma once

#include <array>
#include <optional>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct LunHuiStep {
  std::vector<Consume> consumes;  // the first entry's count is the karma the step needs
  void Fields(TableReader& r) { r.Opt("consumes", consumes); }
};

struct LunHuiExchangeRow {
  std::optional<int> minlv;  // role levels, both ends included; absent is open
  std::optional<int> maxlv;
  std::vector<Award> awards;  // the first is the karma granted
  int64_t exp = 0;            // the experience taken
  std::vector<Consume> consumes;
  void Fields(TableReader& r) {
    r.Opt("minlv", minlv).Opt("maxlv", maxlv).Opt("awards", awards).Opt("exp", exp).Opt("consumes", consumes);
  }
};

struct LunHuiValueExchangeCfg {
  int lvLimit = 0;  // the role level from which the red dot counts
  std::vector<LunHuiExchangeRow> exchange;
  void Fields(TableReader& r) { r.Opt("lvLimit", lvLimit).Opt("exchange", exchange); }
};

struct LunHuiConfig {
  std::optional<std::array<int, 2>> MaxLimit;           // {grades, last level}
  std::vector<std::vector<LunHuiStep>> LunHuiConsumes;  // by grade, then level, from 0
  LunHuiValueExchangeCfg LunHuiValueExchange;
  void Fields(TableReader& r) {
    r.Opt("MaxLimit", MaxLimit).Opt("LunHuiConsumes", LunHuiConsumes).Opt("LunHuiValueExchange", LunHuiValueExchange);
  }
};
inline constexpr ServerTable<LunHuiConfig> LunHui{"lunhui/LunHui"};

// By grade, then level, from 0; each a list of attributes. One file a profession.
using LunHuiAttrTable = std::vector<std::vector<std::vector<TypedAttr>>>;
inline constexpr ServerTable<LunHuiAttrTable> LunHuiAddProp{"vocation/lunhuiAddProp/prop%d"};

}  // namespace tavo
