// The inner power tables: the levels of each profession, and the three aptitude pills.
#pragma once

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct InnerLevelRow {
  std::vector<TypedAttr> attr;
  std::vector<Consume> consume;  // to reach this level from the one below
  int InjectionLimit = 0;        // pills a slot may hold at this level
  int64_t consumeBlessings = 0;  // the inner experience this level needs
  int64_t BindCoin = 0;
  void Fields(TableReader& r) {
    r.Opt("attr", attr)
        .Opt("consume", consume)
        .Opt("InjectionLimit", InjectionLimit)
        .Opt("consumeBlessings", consumeBlessings)
        .Opt("BindCoin", BindCoin);
  }
};
// Its first element is the list of levels, from level 1. One file a profession.
inline constexpr ServerTable<std::vector<std::vector<InnerLevelRow>>> InnerLevelCfg{
    "vocation/innerLevelConfig/InnerJob%dLevelCfg"};

struct InnerCfg {
  std::vector<int> ConsumeId;  // the pill of each slot
  // By profession from 1, then by slot: what one pill grants.
  std::vector<std::vector<std::vector<TypedAttr>>> BaseAptitudeAttrs;
  int openAptitude = 0;  // the inner level from which pills can be injected
  void Fields(TableReader& r) {
    r.Opt("ConsumeId", ConsumeId).Opt("BaseAptitudeAttrs", BaseAptitudeAttrs).Opt("openAptitude", openAptitude);
  }
};
inline constexpr ServerTable<InnerCfg> InnerConfig{"vocation/innerLevelConfig/InnerConfig"};

}  // namespace tavo
