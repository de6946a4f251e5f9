// The dungeon, tower and mining tables.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct TeamFloor {
  int sceneId = 0;
  int totalTime = 0;    // seconds
  int refreshTime = 0;  // of one turn
  int MonNum = 0;       // the kill target
  int maxTimes = 0;     // entries a day; the first floor's is the dungeon's
  int limitLevel = 0;
  std::string name;
  std::vector<Award> showAwards;  // in the dungeon's tip
  std::vector<Award> awards;      // in the floor's progress alert

  void Fields(TableReader& r) {
    r("sceneId", sceneId)("totalTime", totalTime).Opt("refreshTime", refreshTime)("MonNum", MonNum);
    r.Opt("maxTimes", maxTimes).Opt("limitLevel", limitLevel).Opt("name", name);
    r.Opt("showAwards", showAwards).Opt("awards", awards);
  }
};

// A place that the guild's forbidden area walks the player to.
struct HhjdTarget {
  int monster_id = 0;
  std::string word;  // what that monster says
  int x = 0;
  int y = 0;

  void Fields(TableReader& r) { r.Opt("monster_id", monster_id).Opt("word", word)("x", x)("y", y); }
};

struct HhjdPreview {
  Award award;
  int prof = 0;
  int member_count = 0;

  void Fields(TableReader& r) {
    award.Fields(r);
    r("prof", prof)("member_count", member_count);
  }
};

struct TeamFubenRow {
  int fubenId = 0;
  std::vector<TeamFloor> sceneInfo;
  std::vector<Award> pannelShowAwards;  // in the team dungeon's window

  // Of the guild's forbidden area. The maps are by area, which is also the stage that opens it.
  std::map<int, std::array<int, 4>> TemporaryObstacle;  // x1, y1, x2, y2
  std::map<int, std::vector<std::array<int, 2>>> decorations;
  std::map<int, HhjdTarget> MonsterId;
  int MaxPlayer = 0;
  std::vector<std::vector<Award>> Awards;  // by the team's size, from 1
  std::vector<HhjdPreview> preview_rewards;
  int fuben_time = 0;    // seconds the first scene lasts
  int EveryDayJoin = 0;  // runs a day

  void Fields(TableReader& r) {
    r("fubenId", fubenId).Opt("sceneInfo", sceneInfo).Opt("pannelShowAwards", pannelShowAwards);
    r.Opt("TemporaryObstacle", TemporaryObstacle);
    r.Opt("decorations", decorations).Opt("MonsterId", MonsterId).Opt("MaxPlayer", MaxPlayer);
    r.Opt("Awards", Awards).Opt("preview_rewards", preview_rewards).Opt("fuben_time", fuben_time);
    r.Opt("EveryDayJoin", EveryDayJoin);
  }
};

struct TeamFubenTable {
  TeamFubenRow team;
  TeamFubenRow hhjd;

  // Keyed by FubenMutilType.
  void Fields(TableReader& r) { r("2", team)("4", hhjd); }
};
inline constexpr ServerTable<TeamFubenTable> ZuDuiFuBenCfg{"fuben/ZuDuiFuBenCfg"};

// The second scene of the guild's forbidden area.
struct HhjdSecondTable {
  int FbId = 0;
  int MapId = 0;
  int NpcId = 0;
  HhjdTarget npcPos;
  HhjdTarget BossInfo;
  int fuben_time = 0;
  std::vector<HhjdPreview> preview_rewards;

  void Fields(TableReader& r) {
    r("FbId", FbId)("MapId", MapId)("NpcId", NpcId)("npcPos", npcPos)("BossInfo", BossInfo)("fuben_time", fuben_time);
    r.Opt("preview_rewards", preview_rewards);
  }
};
inline constexpr ServerTable<HhjdSecondTable> GuildForbiddenAreaNpcCfg{"fuben/GuildForbiddenAreaNpcCfg"};

// A reward multiple of a run's reward, and what it costs.
struct FubenMultiple {
  int times = 1;
  std::vector<Consume> consume;
  void Fields(TableReader& r) { r.Opt("times", times).Opt("consume", consume); }
};

// The experience dungeon: difficulty levels of waves, each wave reaching a score level that prices the reward.
struct ExpFubenTable {
  struct Condition {
    int circle = 0;
    int level = 0;
    int scoreLv = 0;
    void Fields(TableReader& r) { r.Opt("circle", circle).Opt("level", level).Opt("scoreLv", scoreLv); }
  };
  struct Wave {
    int scorelv = 1;
    void Fields(TableReader& r) { r.Opt("scorelv", scorelv); }
  };
  struct Level {
    Condition condition;
    std::vector<std::vector<Award>> scoreAwards;  // by score level, from 1
    std::vector<Wave> MonsterWaveNum;
    void Fields(TableReader& r) {
      r.Opt("condition", condition).Opt("scoreAwards", scoreAwards).Opt("MonsterWaveNum", MonsterWaveNum);
    }
  };
  struct Item {
    int id = 0;
    int count = 0;
    void Fields(TableReader& r) { r.Opt("id", id).Opt("count", count); }
  };
  int fubenId = 0;
  int senceid = 0;
  std::vector<Level> level;
  int dayEnCount = 0;
  std::vector<Item> sweepConsume;
  std::vector<Item> buyTmsCost;
  std::vector<FubenMultiple> getAwardsType;

  void Fields(TableReader& r) {
    r("fubenId", fubenId)("senceid", senceid).Opt("level", level).Opt("dayEnCount", dayEnCount);
    r.Opt("sweepConsume", sweepConsume).Opt("buyTmsCost", buyTmsCost).Opt("getAwardsType", getAwardsType);
  }
};
inline constexpr ServerTable<ExpFubenTable> expFubenConfig{"fuben/expFubenConfig"};

// The purgatory: one ladder of waves, each with its awards; runs a day, bought runs and the sweep's item.
struct PurgatoryTable {
  struct Wave {
    struct Group {
      int count = 0;
      void Fields(TableReader& r) { r.Opt("count", count); }
    };
    std::vector<Award> award;
    std::vector<Group> refreshList;
    int score_level = 0;
    void Fields(TableReader& r) {
      r.Opt("award", award).Opt("refreshList", refreshList).Opt("score_level", score_level);
    }
  };
  struct Price {
    std::vector<Consume> consume;
    void Fields(TableReader& r) { r.Opt("consume", consume); }
  };
  using Multiple = FubenMultiple;
  struct SweepItem {
    int id = 0;
    int count = 0;
    void Fields(TableReader& r) { r("id", id)("count", count); }
  };
  struct OpenLimit {
    int serverday = 0;
    int level = 0;
    int circle = 0;
    void Fields(TableReader& r) { r.Opt("serverday", serverday).Opt("level", level).Opt("circle", circle); }
  };
  int fubenId = 0;
  int senceid = 0;
  int dayEnCount = 0;
  std::vector<Price> buyCount;  // one row a buy
  std::vector<Wave> MonsterWaveNum;
  std::vector<SweepItem> sweepConsume;
  OpenLimit openlimit;
  std::vector<Multiple> getAwardsType;

  void Fields(TableReader& r) {
    r("fubenId", fubenId)("senceid", senceid).Opt("dayEnCount", dayEnCount).Opt("buyCount", buyCount);
    r.Opt("MonsterWaveNum", MonsterWaveNum).Opt("sweepConsume", sweepConsume).Opt("openlimit", openlimit);
    r.Opt("getAwardsType", getAwardsType);
  }
};
inline constexpr ServerTable<PurgatoryTable> PurgatoryFubenConfig{"fuben/PurgatoryFubenConfig"};

// The material dungeons that the dungeon master NPC offers. The first row's level is the one that the NPC asks for.
struct FubenZongGuanTable {
  // The awards of a sweep for the rebirth circles from cirlce[0] to cirlce[1].
  struct Tier {
    std::array<int, 2> cirlce{};
    std::vector<Award> awards;
    bool Holds(int circle) const { return cirlce[0] <= circle && circle <= cirlce[1]; }
    void Fields(TableReader& r) { r.Opt("cirlce", cirlce).Opt("awards", awards); }
  };
  struct Row {
    int fbid = 0;
    int lv = 0;
    std::optional<int> static_id;   // the key of the server's record of the dungeon
    std::optional<int> free_count;  // challenges a day without cost
    std::string fbname;
    int senceid = 0;
    int day_sweep = 0;  // further challenges a day, paid
    std::vector<Consume> consumes;
    std::vector<Tier> awardlist;  // tiers from 1
    // The win panel's, when the dungeon is played. The experience dungeon's are by rebirth circle, from 0: the
    // whole run's experience item of that circle.
    std::vector<Award> award;
    int monsterMaxCount = 0;  // the experience dungeon's monsters of a whole run
    void Fields(TableReader& r) {
      r("fbid", fbid)("lv", lv)("static_id", static_id)("free_count", free_count).Opt("fbname", fbname);
      r.Opt("senceid", senceid).Opt("day_sweep", day_sweep).Opt("consumes", consumes).Opt("awardlist", awardlist);
      r.Opt("award", award).Opt("monsterMaxCount", monsterMaxCount);
    }
  };
  std::vector<Row> fubens;

  void Fields(TableReader& r) { r("fubens", fubens); }
};
inline constexpr ServerTable<FubenZongGuanTable> FubenZongGuanCfg{"fuben/FubenZongGuanCfg"};

// The tower: floors from 1, each a boss against the clock.
struct BabelTable {
  struct Boss {
    int monId = 0;
    int liveTime = 0;  // seconds
    void Fields(TableReader& r) { r.Opt("monId", monId).Opt("liveTime", liveTime); }
  };
  struct Layer {
    int sceneid = 0;
    int fbId = 0;
    std::optional<Boss> boss;
    std::vector<Award> awards;
    std::vector<Award> sweepAward;  // of a sweep with this floor the highest cleared
    void Fields(TableReader& r) {
      r("sceneid", sceneid).Opt("fbId", fbId).Opt("boss", boss).Opt("awards", awards).Opt("sweepAward", sweepAward);
    }
  };
  struct Price {
    std::vector<Consume> consume;
    void Fields(TableReader& r) { r.Opt("consume", consume); }
  };
  struct Prize {
    Award award;
    void Fields(TableReader& r) { r("award", award); }
  };
  std::vector<Layer> layerlist;
  int sweepCount = 0;
  std::vector<Price> BuyConsume;  // row n: the n-th bought fight
  int needLayer = 0;              // cleared floors a draw
  std::vector<std::vector<Prize>> Roulette;

  // Floor n, from 1; null where there is none.
  const Layer* Floor(int n) const { return n >= 1 && n <= std::ssize(layerlist) ? &layerlist[n - 1] : nullptr; }

  void Fields(TableReader& r) {
    r("layerlist", layerlist).Opt("sweepCount", sweepCount).Opt("BuyConsume", BuyConsume);
    r.Opt("needLayer", needLayer).Opt("Roulette", Roulette);
  }
};
inline constexpr ServerTable<BabelTable> BabelTowerFubenConfig{"fuben/BabelTowerFubenConfig"};

// The tower-defence dungeon: the items that the player places before the waves, and where the dungeon suggests to
// place them.
struct TafangTable {
  struct OptItem {
    std::string icon;  // in the dungeon atlas
    int item_id = 0;
    void Fields(TableReader& r) { r("icon", icon).Opt("item_id", item_id); }
  };
  struct Guide {
    int item_id = 0;
    int times = 0;
    void Fields(TableReader& r) { r("item_id", item_id)("times", times); }
  };
  struct Tile {
    int x = 0;
    int y = 0;
    void Fields(TableReader& r) { r("x", x)("y", y); }
  };
  int fubenId = 0;
  std::vector<OptItem> optItems;
  int totalMonsterNum = 0;
  std::vector<Guide> guide;    // what to place first, and how often
  std::vector<Tile> placePos;  // where the next items go

  void Fields(TableReader& r) {
    r("fubenId", fubenId)("optItems", optItems)("totalMonsterNum", totalMonsterNum);
    r.Opt("guide", guide).Opt("placePos", placePos);
  }
};
inline constexpr ServerTable<TafangTable> TafangFubenCfg{"fuben/TafangFubenCfg"};

struct MiningTable {
  struct Slot {
    int x = 0;
    int y = 0;
    int dir_num = 0;
    void Fields(TableReader& r) { r("x", x)("y", y)("dir_num", dir_num); }
  };
  struct MinerLook {
    int res_id = 0;  // the occupant's sex is added
    int wuqi_res_id = 0;
    int chibang_res_id = 0;
    void Fields(TableReader& r) {
      r("res_id", res_id)("wuqi_res_id", wuqi_res_id).Opt("chibang_res_id", chibang_res_id);
    }
  };
  struct Grade {
    std::vector<Award> Awards;
    void Fields(TableReader& r) { r.Opt("Awards", Awards); }
  };
  struct ItemCost {
    int id = 0;
    int count = 0;
    void Fields(TableReader& r) { r("id", id)("count", count); }
  };
  struct Refresh {
    ItemCost item;
    void Fields(TableReader& r) { r("item", item); }
  };
  struct ClaimWay {
    int times = 0;
    std::vector<Consume> consume;
    void Fields(TableReader& r) { r.Opt("times", times).Opt("consume", consume); }
  };
  struct Robbery {
    int daytimes = 0;
    void Fields(TableReader& r) { r.Opt("daytimes", daytimes); }
  };
  std::vector<Slot> miningPos;            // slots count from 1
  std::map<int, MinerLook> ClientResCfg;  // by the mine's quality
  int finTimes = 0;                       // seconds of one dig
  std::map<int, Grade> Miner;             // the rewards, by miner grade from 1; the last is the top
  std::vector<Consume> endConsume;        // the price of finishing a dig at once
  int initTimes = 0;                      // digs a day
  Refresh flushConsum;                    // one refresh of the grade
  std::vector<ClaimWay> getAwardsType;    // the plain claim, then the multiple one
  Robbery torob;

  // The multiple claim: its multiplier and its price in gold, 0 where the table has none.
  int MultipleTimes() const { return getAwardsType.size() > 1 ? getAwardsType[1].times : 0; }
  int64_t MultiplePrice() const {
    return getAwardsType.size() > 1 && !getAwardsType[1].consume.empty()
               ? getAwardsType[1].consume.front().count.value_or(0)
               : 0;
  }
  int TopGrade() const { return Miner.empty() ? 0 : Miner.rbegin()->first; }

  void Fields(TableReader& r) {
    r("miningPos", miningPos)("ClientResCfg", ClientResCfg)("finTimes", finTimes);
    r.Opt("Miner", Miner).Opt("endConsume", endConsume).Opt("initTimes", initTimes);
    r.Opt("flushConsum", flushConsum).Opt("getAwardsType", getAwardsType).Opt("torob", torob);
  }
};
inline constexpr ServerTable<MiningTable> MiningActConfig{"fuben/MiningActConfig"};

}  // namespace tavo
