// The tables of the yuanshen and of the rebirth circle: what each level costs and grants, and the daily exchange of
// experience for the resource that raises it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct YuanShenLevel {
  std::vector<Consume> consumes;  // to reach this level; an ordinary level's first is the yuanqi needed
  int isnotice = 0;               // 1: a breakthrough, paid in items
  std::vector<TypedAttr> attrs;   // what the role has at this level
  std::string name;
  void Fields(TableReader& r) {
    r.Opt("consumes", consumes).Opt("isnotice", isnotice).Opt("attrs", attrs).Opt("name", name);
  }
};

struct YuanShenExchange {
  int minlv = 0;  // role levels, both ends included
  int maxlv = 0;
  int64_t consumeexp = 0;
  std::vector<Consume> consumes;  // the first is the price shown
  std::vector<Award> awards;      // the first is the yuanqi gained
  void Fields(TableReader& r) {
    r("minlv", minlv)("maxlv", maxlv).Opt("consumeexp", consumeexp).Opt("consumes", consumes).Opt("awards", awards);
  }
};

struct YuanShenConfig {
  std::map<int, YuanShenLevel> upgrade;  // by level, from 1
  std::vector<YuanShenExchange> exchange;
  int dayExchangeMaxTms = 0;
  void Fields(TableReader& r) {
    r.Opt("upgrade", upgrade).Opt("exchange", exchange).Opt("dayExchangeMaxTms", dayExchangeMaxTms);
  }
};
inline constexpr ServerTable<YuanShenConfig> YuanShenCfg{"yuanshen/YuanShenCfg"};

struct CircleOpenLimit {
  std::optional<int> opendays;  // the server-open day from which it opens
  std::optional<int> level;     // the role level
  void Fields(TableReader& r) { r.Opt("opendays", opendays).Opt("level", level); }
};

struct CircleLevel {
  std::vector<Consume> consumes;  // to reach this circle; the first is the cultivation needed
  int opensvrday = 0;             // before this server-open day the circle cannot be reached
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("opensvrday", opensvrday).Opt("attrs", attrs); }
};

struct CircleExchange {
  std::optional<int> minlv;  // role levels, both ends included; absent is open
  std::optional<int> maxlv;
  int64_t exp = 0;
  std::vector<Consume> consumes;
  std::vector<Award> awards;  // the first is the cultivation gained
  void Fields(TableReader& r) {
    r.Opt("minlv", minlv).Opt("maxlv", maxlv).Opt("exp", exp).Opt("consumes", consumes).Opt("awards", awards);
  }
};

struct CircleCfg {
  CircleOpenLimit openlimit;
  std::map<int, CircleLevel> upgrade;  // by circle, from 1
  std::vector<CircleExchange> exchange;
  int exchangeMaxTms = 0;
  void Fields(TableReader& r) {
    r.Opt("openlimit", openlimit)
        .Opt("upgrade", upgrade)
        .Opt("exchange", exchange)
        .Opt("exchangeMaxTms", exchangeMaxTms);
  }
};
inline constexpr ServerTable<CircleCfg> CircleConfig{"zhuansheng/CircleConfig"};

}  // namespace tavo
