// The tables of the investment window: the investment plan's four reward lists, the daily rebate, the luxury gifts,
// the gratitude gifts, the infinite resources and the boss investment. The consumption rewards are a list of
// `ActivityGiftConfig`.
#pragma once

#include <map>
#include <vector>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct InvestmentTable {
  struct Row {
    int64_t need = 0;  // login days, VIP level, boss kills or battle power, by the list
    std::vector<Award> award;
  };
  struct LoginRow : Row {
    void Fields(TableReader& r) { r.Opt("loginDays", need).Opt("award", award); }
  };
  struct VipRow : Row {
    void Fields(TableReader& r) { r.Opt("viplvLimt", need).Opt("award", award); }
  };
  struct BossRow : Row {
    void Fields(TableReader& r) { r.Opt("bossCount", need).Opt("award", award); }
  };
  struct PowerRow : Row {
    void Fields(TableReader& r) { r.Opt("powerLimit", need).Opt("award", award); }
  };
  int64_t investmentYB = 0;  // the plan's price in gold
  std::vector<LoginRow> awards;
  std::vector<VipRow> vipAwards;
  std::vector<BossRow> bossAwards;
  std::vector<PowerRow> powerAwards;  // before the power rate
  void Fields(TableReader& r) {
    r.Opt("investmentYB", investmentYB)
        .Opt("awards", awards)
        .Opt("vipAwards", vipAwards)
        .Opt("bossAwards", bossAwards)
        .Opt("powerAwards", powerAwards);
  }
};
inline constexpr ServerTable<InvestmentTable> InvestmentCfg{"welfare/InvestmentCfg"};

struct EveryDayBackTable {
  int needLevel = 0;
  std::map<int, std::vector<Award>> AwardList;  // by charge day, from 1
  std::vector<Award> ShowItem;
  void Fields(TableReader& r) { r.Opt("needLevel", needLevel).Opt("AwardList", AwardList).Opt("ShowItem", ShowItem); }
};
inline constexpr ServerTable<EveryDayBackTable> EveryDayBackCfg{"welfare/EveryDayBackCfg"};

struct EveryDayPayGiftTable {
  struct Gift {
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  std::vector<Gift> AwardList;  // gift i at i − 1
  std::vector<Award> ShowItem;
  void Fields(TableReader& r) { r.Opt("AwardList", AwardList).Opt("ShowItem", ShowItem); }
};
inline constexpr ServerTable<EveryDayPayGiftTable> EveryDayPayGiftCfg{"welfare/EveryDayPayGiftCfg"};

struct GratitudeAward : Award {
  int show_eff = 0;
  void Fields(TableReader& r) {
    Award::Fields(r);
    r.Opt("show_eff", show_eff);
  }
};
struct GratitudeGiftRow {
  int64_t paycount = 0;  // total charged gold
  std::vector<GratitudeAward> awards;
  void Fields(TableReader& r) { r.Opt("paycount", paycount).Opt("awards", awards); }
};
inline constexpr ServerTable<std::vector<GratitudeGiftRow>> GratitudeGiftCfg{"welfare/GratitudeGiftCfg"};

struct InfiniteTier {
  std::vector<double> rmb;  // the desktop price, then the phones' price
  int maxTms = 0;           // takes a day
  struct Money {
    int type = 0;
    int64_t count = 0;
    void Fields(TableReader& r) { r.Opt("type", type).Opt("count", count); }
  } moneys;
  void Fields(TableReader& r) { r.Opt("rmb", rmb).Opt("maxTms", maxTms).Opt("moneys", moneys); }
};
inline constexpr ServerTable<std::vector<InfiniteTier>> InfiniteResourcesCfg{"welfare/InfiniteResourcesCfg"};

struct BossInvestmentTable {
  struct Boss {
    int typeid_ = 0;
    std::optional<int64_t> count;  // kills needed
    int minlv = 0;
    std::vector<Award> awards;
    void Fields(TableReader& r) {
      r.Opt("typeid", typeid_).Opt("count", count).Opt("minlv", minlv).Opt("awards", awards);
    }
  };
  std::optional<double> rmb;
  std::vector<Boss> bosslist;
  void Fields(TableReader& r) { r.Opt("rmb", rmb).Opt("bosslist", bosslist); }
};
inline constexpr ServerTable<BossInvestmentTable> BossInvestmentCfg{"welfare/BossInvestmentCfg"};

}  // namespace tavo
