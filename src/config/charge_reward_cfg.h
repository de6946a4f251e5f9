// The tables of the rewards of charging: the first charge's tiers and days, the daily charge's rows and treasure,
// the day welfare's gift grades, the first-pay luxury gift and the daily welfare grades.
#pragma once

#include <map>
#include <optional>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// A number, or a pair chosen by the role's sex. A number stands for both sexes.
struct BySexId {
  std::vector<int> ids;
  void Read(TableReader& r) {
    if (r.value().IsArray()) {
      r.Read(ids);
    } else {
      int id = 0;
      r.Read(id);
      ids = {id, id};
    }
  }
};

// The role or the effect that a reward's window shows.
struct RewardShow {
  int effect_type = 0;
  struct RoleModel {
    BySexId yifu_model;
    int wuqi_model = 0;
    int wing_model = 0;
    void Fields(TableReader& r) {
      r.Opt("yifu_model", yifu_model).Opt("wuqi_model", wuqi_model).Opt("wing_model", wing_model);
    }
  };
  std::optional<RoleModel> role_model_effect;
  BySexId effect_id;
  void Fields(TableReader& r) {
    r.Opt("effect_type", effect_type).Opt("role_model_effect", role_model_effect).Opt("effect_id", effect_id);
  }
};

struct RechargeGiftTable {
  struct Grade : RewardShow {
    std::optional<int64_t> payMinYb;  // gold; 1 or less is any amount
    std::vector<Award> award;
    void Fields(TableReader& r) {
      RewardShow::Fields(r);
      r.Opt("payMinYb", payMinYb).Opt("award", award);
    }
  };
  std::vector<Grade> rewardGrade;                  // tier 1 to 4
  std::vector<std::vector<Award>> threeDayAwards;  // the days of tier 1
  void Fields(TableReader& r) { r.Opt("rewardGrade", rewardGrade).Opt("threeDayAwards", threeDayAwards); }
};

struct DailyChargeRow {
  int64_t money = 0;  // the gold that today's charge must reach
  std::vector<Award> awards;
  void Fields(TableReader& r) { r.Opt("money", money).Opt("awards", awards); }
};

struct TotalRechargeGifTable {
  struct Group {
    std::map<int, Value> days;  // keyed by the day it applies on
    std::vector<DailyChargeRow> reward_cond;
    void Fields(TableReader& r) { r.Opt("days", days).Opt("reward_cond", reward_cond); }
  };
  std::vector<Group> merge_svr_gif;
  std::vector<Group> open_svr_gif;
  std::vector<std::vector<DailyChargeRow>> daily_gif;  // by the daily group's number
  void Fields(TableReader& r) {
    r.Opt("merge_svr_gif", merge_svr_gif).Opt("open_svr_gif", open_svr_gif).Opt("daily_gif", daily_gif);
  }
};

struct ActivityGiftTable {
  std::vector<RechargeGiftTable> RechargeGift;  // the first is the first charge
  TotalRechargeGifTable TotalRechargeGif;
  struct Hundred {
    std::vector<Award> award;
    void Fields(TableReader& r) { r.Opt("award", award); }
  };
  std::vector<Hundred> hundredReward;  // the treasure's result n at n
  // The consumption rewards of the investment window: a group chooses a day list by the open day, the merge day or
  // the count of consumption days.
  struct CostDiamGroup {
    struct Tier {
      int64_t money = 0;  // diamonds to consume today
      std::vector<Award> rewards;
      void Fields(TableReader& r) { r.Opt("money", money).Opt("rewards", rewards); }
    };
    std::vector<int> opendays;
    std::vector<int> combinedays;
    std::vector<std::vector<Tier>> awardlist;
    void Fields(TableReader& r) {
      r.Opt("opendays", opendays).Opt("combinedays", combinedays).Opt("awardlist", awardlist);
    }
  };
  std::vector<CostDiamGroup> CostDiamReward;
  void Fields(TableReader& r) {
    r.Opt("RechargeGift", RechargeGift).Opt("TotalRechargeGif", TotalRechargeGif).Opt("hundredReward", hundredReward);
    r.Opt("CostDiamReward", CostDiamReward);
  }
};
inline constexpr ServerTable<ActivityGiftTable> ActivityGiftConfig{"charge/ActivityGiftConfig"};

struct RareGiftTable {
  struct Grade {
    double rmb = 0;
    std::vector<Award> awards;
    int64_t ybCount = 0;
    int moneyType = 0;
    void Fields(TableReader& r) {
      r.Opt("rmb", rmb).Opt("awards", awards).Opt("ybCount", ybCount).Opt("moneyType", moneyType);
    }
  };
  struct Group {
    std::vector<int> opendays;  // the first is the day it applies on
    std::vector<Grade> grade;
    struct GroupBuy {
      double srcRmb = 0;
      double currRmb = 0;
      void Fields(TableReader& r) { r.Opt("srcRmb", srcRmb).Opt("currRmb", currRmb); }
    } groupBuy;
    void Fields(TableReader& r) { r.Opt("opendays", opendays).Opt("grade", grade).Opt("groupBuy", groupBuy); }
  };
  struct RmbGift {
    std::vector<Group> combinSvrGift;
    std::vector<Group> openSvrGift;
    std::vector<Group> commonGift;
    void Fields(TableReader& r) {
      r.Opt("combinSvrGift", combinSvrGift).Opt("openSvrGift", openSvrGift).Opt("commonGift", commonGift);
    }
  } rmbGift;
  std::vector<Award> freeAwards;
  void Fields(TableReader& r) { r.Opt("rmbGift", rmbGift).Opt("freeAwards", freeAwards); }
};
inline constexpr ServerTable<RareGiftTable> RareGiftConfig{"charge/RareGiftConfig"};

struct FirstPayLuxuryGiftTable {
  struct Row {
    double rmb = 0;
    std::vector<std::vector<Award>> awards;  // day d at d − 1
    void Fields(TableReader& r) { r.Opt("rmb", rmb).Opt("awards", awards); }
  };
  std::vector<Row> awardcfg;                  // rows 1 and 2
  std::vector<RewardShow> Specialeffectcall;  // by day
  void Fields(TableReader& r) { r.Opt("awardcfg", awardcfg).Opt("Specialeffectcall", Specialeffectcall); }
};
inline constexpr ServerTable<FirstPayLuxuryGiftTable> FirstPayLuxuryGiftCfg{"charge/FirstPayLuxuryGiftCfg"};

struct EveryDayWelfareTable {
  struct Grade {
    std::optional<int> level;
    std::optional<int64_t> paycount;  // the charge total in gold
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("level", level).Opt("paycount", paycount).Opt("awards", awards); }
  };
  std::vector<Grade> grades;
  void Fields(TableReader& r) { r.Opt("grades", grades); }
};
inline constexpr ServerTable<EveryDayWelfareTable> EveryDayWelfareCfg{"charge/EveryDayWelfareCfg"};

}  // namespace tavo
