// The donation rankings: the attributes that each rank band and every donor gain.
#pragma once

#include <string>
#include <vector>

#include "base/table_reader.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct DonationRanking {
  struct Band {
    int rankingBegin = 0;
    int rankingEnd = 0;
    std::vector<TypedAttr> attrs;
    std::string add_show;  // A further line for the buff tip.
    void Fields(TableReader& r) {
      r("rankingBegin", rankingBegin)("rankingEnd", rankingEnd).Opt("attrs", attrs).Opt("add_show", add_show);
    }
  };
  std::vector<Band> ranklist;
  std::vector<TypedAttr> joinAttrs;  // For every donor outside the bands.

  // The first band that holds the rank, or none.
  const Band* BandOf(int rank) const {
    for (const Band& band : ranklist) {
      if (band.rankingBegin <= rank && rank <= band.rankingEnd) return &band;
    }
    return nullptr;
  }
  void Fields(TableReader& r) { r.Opt("ranklist", ranklist).Opt("joinAttrs", joinAttrs); }
};

// Gold donations rank in `ybjxRanking`, diamond donations in `zsjxRanking`.
struct DonationRankings {
  DonationRanking ybjxRanking;
  DonationRanking zsjxRanking;
  void Fields(TableReader& r) { r.Opt("ybjxRanking", ybjxRanking).Opt("zsjxRanking", zsjxRanking); }
};
inline constexpr ServerTable<DonationRankings> JuanXianRankingCfg{"activity/JuanXianRankingCfg"};

}  // namespace tavo
