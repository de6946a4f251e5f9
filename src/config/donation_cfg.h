// The donation rankings: the attributes that each rank band and every donor gain.
#pragma once

#include <string>
#include <vector>

#include <algorithm>

#include "base/table_reader.h"
#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct DonationRanking {
  // One donation: `money` of the currency `moneytype` gives `score` units.
  struct Donation {
    tagAwardType moneytype = tagAwardType::qatYuanbao;
    int64_t money = 0;
    int64_t score = 1;
    void Fields(TableReader& r) { r.Opt("moneytype", moneytype).Opt("money", money).Opt("score", score); }
  };
  struct Band {
    int rankingBegin = 0;
    int rankingEnd = 0;
    std::vector<TypedAttr> attrs;
    int titlId = 0;        // The title of the band.
    std::string add_show;  // A further line for the buff tip.
    void Fields(TableReader& r) {
      r("rankingBegin", rankingBegin)("rankingEnd", rankingEnd)
          .Opt("attrs", attrs)
          .Opt("titlId", titlId)
          .Opt("add_show", add_show);
    }
  };
  Donation juanXian;
  std::vector<Band> ranklist;
  std::vector<TypedAttr> joinAttrs;  // For every donor outside the bands.
  int isJoinGuild = 0;               // Above 0: only members of a guild take part.
  int64_t payCountLimit = 0;         // The gold that a player must have charged to take part.

  // Shown amounts are score units times `money` over `score`, whole: 0 without a configured donation.
  int64_t Shown(int64_t score_units) const {
    return score_units * juanXian.money / std::max<int64_t>(juanXian.score, 1);
  }

  // The first band that holds the rank, or none.
  const Band* BandOf(int rank) const {
    for (const Band& band : ranklist) {
      if (band.rankingBegin <= rank && rank <= band.rankingEnd) return &band;
    }
    return nullptr;
  }
  void Fields(TableReader& r) {
    r.Opt("juanXian", juanXian)
        .Opt("ranklist", ranklist)
        .Opt("joinAttrs", joinAttrs)
        .Opt("isJoinGuild", isJoinGuild)
        .Opt("payCountLimit", payCountLimit);
  }
};

// Gold donations rank in `ybjxRanking`, diamond donations in `zsjxRanking`.
struct DonationRankings {
  DonationRanking ybjxRanking;
  DonationRanking zsjxRanking;
  void Fields(TableReader& r) { r.Opt("ybjxRanking", ybjxRanking).Opt("zsjxRanking", zsjxRanking); }
};
inline constexpr ServerTable<DonationRankings> JuanXianRankingCfg{"activity/JuanXianRankingCfg"};

}  // namespace tavo
