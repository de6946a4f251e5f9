// The cross-server battles that are fought in camps: the arena and the ice-fire battlefield, their open periods,
// requirements, tries, score boxes, rank rewards and camps, and the arena's week segments and rank rewards.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct BattlefieldConfig {
  struct Camp {
    std::string name;
    void Fields(TableReader& r) { r("name", name); }
  };
  struct Period {
    std::string begintime;  // "hh:mm"
    std::string endtime;
    void Fields(TableReader& r) { r("begintime", begintime)("endtime", endtime); }
  };
  struct OpenLimit {
    int level = 0;
    int circle = 0;
    int openday = 0;
    void Fields(TableReader& r) { r.Opt("level", level).Opt("circle", circle).Opt("openday", openday); }
  };
  struct Rule {
    int type = 0;
    int value = 0;
    void Fields(TableReader& r) { r.Opt("type", type).Opt("value", value); }
  };
  struct TryCost {
    int count = 0;  // gold for one try
    void Fields(TableReader& r) { r.Opt("count", count); }
  };
  struct ScoreBox {
    std::optional<int> score;
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("score", score).Opt("awards", awards); }
  };
  struct PlaceAwards {
    std::vector<int> ranks;  // the first and the last place
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("ranks", ranks).Opt("awards", awards); }
  };
  struct RankMail {
    std::vector<PlaceAwards> rankawards;
    void Fields(TableReader& r) { r.Opt("rankawards", rankawards); }
  };
  struct Battle {
    std::vector<Period> actTime;
    std::optional<int> winCd;  // seconds from the naming of a winner to the end
    OpenLimit openlimit;
    std::vector<Rule> actRule;
    std::vector<TryCost> buyTmsCost;
    std::vector<ScoreBox> addScoreAward;
    RankMail rankMail;
    std::vector<Camp> campcfg;  // From camp 1.
    void Fields(TableReader& r) {
      r.Opt("actTime", actTime).Opt("winCd", winCd).Opt("openlimit", openlimit).Opt("actRule", actRule);
      r.Opt("buyTmsCost", buyTmsCost).Opt("addScoreAward", addScoreAward).Opt("rankMail", rankMail);
      r.Opt("campcfg", campcfg);
    }
  };
  // A segment of week scores, both bounds included.
  struct Segment {
    std::vector<int> scroe;  // the least and the greatest score
    std::string name;
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("scroe", scroe).Opt("name", name).Opt("awards", awards); }
    int Low() const { return scroe.empty() ? 0 : scroe[0]; }
    int High() const { return scroe.size() > 1 ? scroe[1] : Low(); }
  };
  struct Segments {
    std::vector<Segment> ranksawards;
    void Fields(TableReader& r) { r.Opt("ranksawards", ranksawards); }
  };
  struct RankReward {
    std::string title;  // the place or places
    int scroe = 0;      // the score needed to be listed
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("title", title).Opt("scroe", scroe).Opt("awards", awards); }
  };
  struct RankRewards {
    std::vector<RankReward> ranksawards;
    void Fields(TableReader& r) { r.Opt("ranksawards", ranksawards); }
  };
  struct WeekRankMail {
    Segments stageRank;
    RankRewards weekRank;
    void Fields(TableReader& r) { r.Opt("stageRank", stageRank).Opt("weekRank", weekRank); }
  };

  std::vector<Battle> battleCfg;  // The arena, then the ice-and-fire battlefield.
  WeekRankMail weekRankMail;
  void Fields(TableReader& r) { r.Opt("battleCfg", battleCfg).Opt("weekRankMail", weekRankMail); }
};
inline constexpr ServerTable<BattlefieldConfig> BattlefieldCfg{"cross/BattlefieldCfg"};

}  // namespace tavo
