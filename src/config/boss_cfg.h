// The tables of the boss features beside the field bosses of monster_cfg.h: the personal boss dungeons, the bounty,
// the altar, the crest slots, and what the experience and merged-server bosses ask.
#pragma once

#include "config/award.h"
#include "config/boss_condition.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// The personal boss dungeons.
struct PersonalBossFuben : BossCondition {
  int fubenId = 0;
  int index = 0;  // the order of the cards
  std::optional<int> openday;
  int Exclusivetype = 1;  // 1 the ordinary ones, 2 those of merged servers
  int BossId = 0;
  std::string fubenName;
  int bosslv = 0;
  std::optional<Consume> needItem;  // what an entry takes
  std::vector<Award> drops;
  void Fields(TableReader& r) {
    ReadCondition(r);
    r("fubenId", fubenId).Opt("index", index)("openday", openday).Opt("Exclusivetype", Exclusivetype);
    r.Opt("BossId", BossId).Opt("fubenName", fubenName).Opt("bosslv", bosslv)("needItem", needItem);
    r.Opt("drops", drops);
  }
};
struct GameFubenTable {
  std::vector<PersonalBossFuben> fubenList;
  void Fields(TableReader& r) { r.Opt("fubenList", fubenList); }
};
inline constexpr ServerTable<GameFubenTable> GameFubenCfg{"boss/GameFubenCfg"};

// The experience boss: the circle from which it opens, the challenges of a day, and its layers in order.
struct DiGongExpBossTable {
  struct OpenLimit {
    int circle = 0;
    void Fields(TableReader& r) { r.Opt("circle", circle); }
  };
  struct Layer {
    int circle = 0;  // the rebirth circle that opens it
    std::string name;
    std::vector<Consume> consumes;
    int boss_id = 0;
    int show_x = 0, show_y = 0;
    void Fields(TableReader& r) {
      r.Opt("circle", circle).Opt("name", name).Opt("consumes", consumes).Opt("boss_id", boss_id);
      r.Opt("show_x", show_x).Opt("show_y", show_y);
    }
  };
  OpenLimit openlimit;
  int daytms = 0;
  std::vector<Layer> layers;
  void Fields(TableReader& r) { r.Opt("openlimit", openlimit).Opt("daytms", daytms).Opt("layers", layers); }
};
inline constexpr ServerTable<DiGongExpBossTable> DiGongExpBossCfg{"boss/DiGongExpBossCfg"};

// The merged server's boss.
struct CombineBossTable {
  struct Info {
    int monid = 0;
    void Fields(TableReader& r) { r.Opt("monid", monid); }
  };
  Info bossInfo;
  void Fields(TableReader& r) { r.Opt("bossInfo", bossInfo); }
};
inline constexpr ServerTable<CombineBossTable> CombineBossCfg{"boss/CombineBossCfg"};

// The gold bosses: what the kill's owner and every fighter win, by boss id; the rewards of a day, and the more that
// each privilege card adds.
struct GoldBossTable {
  struct Awards {
    std::vector<Award> owner, joiner;
    void Fields(TableReader& r) { r.Opt("owner", owner).Opt("joiner", joiner); }
  };
  struct PrivilegeTimes {
    int cardId = 0;
    int ownTms = 0, join = 0;
    void Fields(TableReader& r) { r("cardId", cardId).Opt("ownTms", ownTms).Opt("join", join); }
  };
  std::map<int, Awards> bossAwards;
  int dayOwnAwardTms = 0, dayJoinAwardTms = 0;
  std::vector<PrivilegeTimes> privilegeAddTms;
  void Fields(TableReader& r) {
    r.Opt("bossAwards", bossAwards).Opt("dayOwnAwardTms", dayOwnAwardTms).Opt("dayJoinAwardTms", dayJoinAwardTms);
    r.Opt("privilegeAddTms", privilegeAddTms);
  }
};
inline constexpr ServerTable<GoldBossTable> GoldBossCfg{"boss/GoldBossCfg"};

// The devil bosses: their rewards by boss id and the kills of a day.
struct DevilBossTable {
  std::map<int, std::vector<Award>> bossAwards;
  int dayKillTms = 0;
  void Fields(TableReader& r) { r.Opt("bossAwards", bossAwards).Opt("dayKillTms", dayKillTms); }
};
inline constexpr ServerTable<DevilBossTable> DevilBossCfg{"boss/DevilBossCfg"};

// The world bosses of merged servers, by their index: the kills that raise each, and where it stands.
struct CombineWorldBossTable {
  struct Boss {
    int bossid = 0;
    std::optional<int> kill_count;
    std::vector<Award> drops;
    int sceneid = 0, x = 0, y = 0;
    int show_x = 0, show_y = 0;
    int fbid = 0;  // of a merged cross boss: the cross copy whose boss list holds its state
    void Fields(TableReader& r) {
      r("bossid", bossid)("kill_count", kill_count).Opt("drops", drops).Opt("sceneid", sceneid).Opt("x", x);
      r.Opt("y", y).Opt("show_x", show_x).Opt("show_y", show_y).Opt("fbid", fbid);
    }
  };
  std::map<int, Boss> boss;
  void Fields(TableReader& r) { r.Opt("boss", boss); }
};
inline constexpr ServerTable<CombineWorldBossTable> CombineWolrdBossCfg{"boss/CombineWolrdBossCfg"};

// The fortunes of the lucky boss, from 1; 4 is the highest. A fortune names its boss, its bonuses and what a new
// draw costs; a share with a friend costs `consume`, up to LuckNum a day.
struct FortuneTable {
  struct Luck {
    std::vector<Consume> consume;
    std::vector<TypedAttr> attr;
    int RecoveryAddedTms = 0;
    int BossCount = 0;
    std::vector<Award> drops;
    int BossId = 0;
    void Fields(TableReader& r) {
      r.Opt("consume", consume).Opt("attr", attr).Opt("RecoveryAddedTms", RecoveryAddedTms);
      r.Opt("BossCount", BossCount).Opt("drops", drops).Opt("BossId", BossId);
    }
  };
  std::vector<Luck> lucks;
  int LuckNum = 0;
  std::vector<Consume> consume;
  void Fields(TableReader& r) { r.Opt("lucks", lucks).Opt("LuckNum", LuckNum).Opt("consume", consume); }
};
inline constexpr ServerTable<FortuneTable> Fortunecfg{"boss/Fortunecfg"};

// The bounty, by its type.
struct BossPostRewardRow {
  // Kills needed, icon number, name.
  struct Target {
    int need = 0;
    int icon = 0;
    std::string name;
    void Read(TableReader& r) { r.At(0, need).At(1, icon).At(2, name); }
  };
  struct DayAwards {
    std::array<int, 2> days{};  // the first and the last day, both counted
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("days", days).Opt("awards", awards); }
  };
  struct Normal {
    std::vector<std::vector<Award>> awards;  // taken in turn
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  struct AwardsList {
    std::optional<DayAwards> combine, opensvr;
    Normal normal;
    void Fields(TableReader& r) { r("combine", combine)("opensvr", opensvr).Opt("normal", normal); }
  };
  std::string bossName;
  std::vector<Target> finishCond;
  AwardsList awardslist;
  void Fields(TableReader& r) {
    r.Opt("bossName", bossName).Opt("finishCond", finishCond).Opt("awardslist", awardslist);
  }
};
inline constexpr ServerTable<std::map<int, BossPostRewardRow>> BossPostRewardCfg{"boss/BossPostRewardCfg"};

// The altar: what an offering takes, the counts at which the stages end, and their bosses and rewards.
struct ChiYouJieZhenTable {
  std::optional<Consume> consume;
  std::vector<int64_t> throwMax;
  std::vector<int> BossId;
  std::vector<std::vector<Award>> PreviewAward;
  void Fields(TableReader& r) {
    r("consume", consume).Opt("throwMax", throwMax).Opt("BossId", BossId).Opt("PreviewAward", PreviewAward);
  }
};
inline constexpr ServerTable<ChiYouJieZhenTable> ChiYouJieZhenCfg{"boss/ChiYouJieZhenCfg"};

// The crest slots: the cost of each level of a slot, by slot and then level from 1.
struct CrestLevelCost {
  std::vector<Consume> consumes;
  void Fields(TableReader& r) { r.Opt("consumes", consumes); }
};
inline constexpr ServerTable<std::map<int, std::map<int, CrestLevelCost>>> bossArmsUpgradeCfg{
    "boss/bossArmsUpgradeCfg"};
// The attributes of one slot: the first row's `attr`, by level from 1, each entry for one profession.
struct CrestArmsRow {
  std::vector<std::vector<TypedAttr>> attr;
  void Fields(TableReader& r) { r.Opt("attr", attr); }
};
using CrestArmsTable = ServerTable<std::vector<CrestArmsRow>>;
inline constexpr CrestArmsTable warriorArms{"boss/warriorArms"};
inline constexpr CrestArmsTable marsArms{"boss/marsArms"};
inline constexpr CrestArmsTable kingArms{"boss/kingArms"};
inline constexpr CrestArmsTable monarchArms{"boss/monarchArms"};
inline constexpr CrestArmsTable guangArms{"boss/guangArms"};

}  // namespace tavo
