// The daily activities, by their numbers from 1.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// The keys of StdActivityCfg.
namespace DAILY_ACTIVITY_TYPE {
enum : int {
  BI_GUAN = 1,
  DUO_BAO_QI_BING = 2,
  HANG_HUI = 3,
  GONG_CHENG = 4,
  MO_BAI = 5,  // the worship of the city lord
  WULIN_ZHENG_BA = 6,
  YUAN_BAO = 7,
  YA_SONG = 8,  // the escort
  HANG_HUI_BOSS = 9,
  ZHEN_YING = 10,  // the camp battle
  SHI_JIE_BOSS = 11,
};
}  // namespace DAILY_ACTIVITY_TYPE

struct DailyActivityConfig {
  struct Cart {
    int id = 0;                      // A monster id.
    std::vector<Award> Awards;       // What an escort of this cart gives.
    std::vector<Award> otherAwards;  // What the insurance adds.
    void Fields(TableReader& r) { r("id", id).Opt("Awards", Awards).Opt("otherAwards", otherAwards); }
  };
  struct OpenTime {
    std::vector<int> weeks;               // 1 Monday ... 7 Sunday; a first 0 is every day.
    std::vector<std::vector<int>> times;  // start hour, start minute, end hour, end minute
    void Fields(TableReader& r) { r.Opt("weeks", weeks).Opt("times", times); }
  };
  struct GuildAward {
    std::string desc;  // Rich text of what this step of the guild activity gives.
    void Fields(TableReader& r) { r.Opt("desc", desc); }
  };
  struct Buff {
    int id = 0;
    void Fields(TableReader& r) { r("id", id); }
  };
  struct BuyInfo {
    std::optional<int> needYb;
    std::optional<int> limit;
    std::optional<Buff> buff;
    void Fields(TableReader& r) { r("needYb", needYb)("limit", limit)("buff", buff); }
  };
  struct Title {
    int id = 0;  // An item id.
    void Fields(TableReader& r) { r("id", id); }
  };

  std::optional<int> level;  // The lowest role level at which it is listed.
  OpenTime tOpenTime;
  std::string name, timeDesc, ruleDesc, entrance, desc;  // Rich texts of the list and its details.
  std::string Delivery;                                  // "moveto,<quick-teleport point>"
  std::vector<Cart> tBiaoche;                            // The escort carts, by quality.
  std::optional<int> propId;                             // The item that is fought over.
  std::optional<int> sceneId;                            // The activity's own scene.
  std::optional<int> sceneid;                            // The same, as the pass-guarding activity spells it.
  std::optional<int> lowSceenId;                         // The lower scene of the martial contest.
  std::vector<int> DartsSceneId;                         // The scenes that the escort runs through.
  std::string bossDieNotice;                             // With the seconds until the players are sent out.
  std::optional<int> bossDieKickTimes;                   // Those seconds, after the world boss's death.
  std::optional<int> endTimeCD;                          // The same after the guild boss's.
  std::optional<int> titleId;                            // The title that the treasure holder wears.
  std::string rewardicon;       // Marks, one a reward: the third field its item id, the fourth its count.
  std::optional<int> awardsYb;  // The martial contest's gold.
  std::vector<Title> awardsMasterTitle;
  std::vector<GuildAward> awards;    // The guild activity's steps.
  std::optional<int> buffConsume;    // The price of one inspire.
  std::optional<int> maxBuyBuffTms;  // How many may be bought.
  std::optional<Buff> buff;          // What one inspire gives.
  std::optional<BuyInfo> buyInfo;    // The same three, where the row keeps them together.
  void Fields(TableReader& r) {
    r("level", level).Opt("tOpenTime", tOpenTime).Opt("name", name).Opt("timeDesc", timeDesc);
    r.Opt("ruleDesc", ruleDesc).Opt("entrance", entrance).Opt("desc", desc).Opt("Delivery", Delivery);
    r.Opt("tBiaoche", tBiaoche)("propId", propId)("sceneId", sceneId)("sceneid", sceneid)("lowSceenId", lowSceenId);
    r.Opt("DartsSceneId", DartsSceneId);
    r.Opt("bossDieNotice", bossDieNotice)("bossDieKickTimes", bossDieKickTimes)("endTimeCD", endTimeCD);
    r.Opt("titleId", titleId).Opt("rewardicon", rewardicon)("awardsYb", awardsYb);
    r.Opt("awardsMasterTitle", awardsMasterTitle).Opt("awards", awards)("buffConsume", buffConsume);
    r("maxBuyBuffTms", maxBuyBuffTms)("buff", buff)("buyInfo", buyInfo);
  }
};
inline constexpr ServerTable<std::map<int, DailyActivityConfig>> StdActivityCfg{"activity/StdActivityCfg"};

}  // namespace tavo
