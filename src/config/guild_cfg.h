// The guild's tables: its settings and levels, the guild boss's stages, and the offer tasks with their score tiers.
// The crest slots' costs and attributes are the boss arms tables of boss_cfg.h.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/table_reader.h"
#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct GuildGlobalCfg {
  int64_t coinLimit = 0;  // the coins of one donation unit
  int64_t ybLimit = 0;    // the gold of one gold donation
  int donateTimes = 0;    // donation units a day
  MoneyType ImpeachmentConsumeMoneyType = MoneyType::BindCoin;
  int64_t ImpeachmentConsumeMoney = 0;
  int levelLimit = 0;              // the level at which a role may found a guild
  int64_t create_need_charge = 0;  // the gold charged in all that founding asks
  int64_t DeclareWarNeedCoin = 0;
  int64_t warLastTime = 0;        // seconds
  int leftTimeLimit = 0;          // hours before one who left may join again
  int64_t zjYb = 0;               // the gold that a summons costs
  int64_t MinRedPacketMoney = 0;  // a red envelope's least gold
  int MinRedPacketCount = 0;      // and its least and most shares
  int MaxRedPacketCount = 0;
  void Fields(TableReader& r) {
    r.Opt("coinLimit", coinLimit)
        .Opt("ybLimit", ybLimit)
        .Opt("donateTimes", donateTimes)
        .Opt("ImpeachmentConsumeMoneyType", ImpeachmentConsumeMoneyType)
        .Opt("ImpeachmentConsumeMoney", ImpeachmentConsumeMoney)
        .Opt("levelLimit", levelLimit)
        .Opt("create_need_charge", create_need_charge)
        .Opt("DeclareWarNeedCoin", DeclareWarNeedCoin)
        .Opt("warLastTime", warLastTime)
        .Opt("leftTimeLimit", leftTimeLimit)
        .Opt("zjYb", zjYb)
        .Opt("MinRedPacketMoney", MinRedPacketMoney)
        .Opt("MinRedPacketCount", MinRedPacketCount)
        .Opt("MaxRedPacketCount", MaxRedPacketCount);
  }
};

struct GuildLevelCfg {
  std::optional<int> level;
  std::optional<int> maxMember;
  std::optional<int> maxDepotBagCount;
  std::optional<int64_t> needExp;
  std::vector<TypedAttr> guildLevelWelfare;
  void Fields(TableReader& r) {
    r.Opt("level", level)
        .Opt("maxMember", maxMember)
        .Opt("maxDepotBagCount", maxDepotBagCount)
        .Opt("needExp", needExp)
        .Opt("guildLevelWelfare", guildLevelWelfare);
  }
};

// What one donation brings, in coins or in gold.
struct GuildDonateGainCfg {
  int64_t guildCion = 0;  // the guild's funds
  int64_t exp = 0;        // the guild's experience
  int64_t gx = 0;         // the donor's contribution
  void Fields(TableReader& r) { r.Opt("guildCion", guildCion).Opt("exp", exp).Opt("gx", gx); }
};

// The special sieges: on the open-server day `openDay`, and on the combined-server day `combineDay`.
struct VdlSignUpTimeCfg {
  std::optional<int> openDay;
  std::optional<int> combineDay;
  void Fields(TableReader& r) { r("openDay", openDay)("combineDay", combineDay); }
};

struct GuildConfigTable {
  GuildGlobalCfg global;
  VdlSignUpTimeCfg VdlSignUpTime;
  GuildDonateGainCfg GXAward;
  std::vector<GuildLevelCfg> guildLevel;  // row L - 1 is level L
  void Fields(TableReader& r) {
    r.Opt("global", global).Opt("GXAward", GXAward).Opt("guildLevel", guildLevel).Opt("VdlSignUpTime", VdlSignUpTime);
  }
};
inline constexpr ServerTable<GuildConfigTable> GuildConfig{"guild/GuildConfig"};

struct GuildBossStageCfg {
  std::optional<int> sceneid;
  std::optional<int> challengeTime;  // seconds
  std::optional<int> bossid;
  std::vector<Award> challengeAwards;
  std::vector<std::vector<Award>> bossHpAwards;
  void Fields(TableReader& r) {
    r.Opt("sceneid", sceneid)
        .Opt("challengeTime", challengeTime)
        .Opt("bossid", bossid)
        .Opt("challengeAwards", challengeAwards)
        .Opt("bossHpAwards", bossHpAwards);
  }
};

struct GuildBossTable {
  int fbid = 0;                              // the guild boss's dungeon
  int freeTms = 0;                           // free challenges a day
  std::vector<GuildBossStageCfg> levellist;  // stage S at S - 1
  void Fields(TableReader& r) { r.Opt("fbid", fbid).Opt("freeTms", freeTms).Opt("levellist", levellist); }
};
inline constexpr ServerTable<GuildBossTable> GuildBossCfg{"guild/GuildBossCfg"};

struct GuildOfferTaskCfg {
  struct OneKey {
    int opendays = 0;
    std::vector<Consume> consumes;  // the first is the gold of finishing at once
    void Fields(TableReader& r) { r.Opt("opendays", opendays).Opt("consumes", consumes); }
  };
  std::string desc;                // markup
  std::vector<int64_t> condition;  // the first is the target count
  int64_t integral = 0;
  std::vector<Award> awards;
  OneKey onkeyFinish;
  void Fields(TableReader& r) {
    r.Opt("desc", desc)
        .Opt("condition", condition)
        .Opt("integral", integral)
        .Opt("awards", awards)
        .Opt("onkeyFinish", onkeyFinish);
  }
};

struct GuildScoreTierCfg {
  int64_t integral = 0;
  std::vector<Award> awards;
  void Fields(TableReader& r) { r.Opt("integral", integral).Opt("awards", awards); }
};

struct GuildRewardTable {
  std::map<int, GuildOfferTaskCfg> tasks;
  std::vector<GuildScoreTierCfg> integralawards;  // tier T at T - 1
  void Fields(TableReader& r) { r.Opt("tasks", tasks).Opt("integralawards", integralawards); }
};
inline constexpr ServerTable<GuildRewardTable> GuildRewardCfg{"guild/GuildRewardCfg"};

}  // namespace tavo
