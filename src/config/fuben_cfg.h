// The dungeon and mining tables, as far as the scene's logics read them.
// TODO(game/fuben): their other fields, and the scenes that they name.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct TeamFloor {
  int sceneId = 0;
  int totalTime = 0;    // seconds
  int refreshTime = 0;  // of one turn
  int MonNum = 0;       // the kill target
  std::vector<Award> showAwards;

  void Fields(TableReader& r) {
    r("sceneId", sceneId)("totalTime", totalTime).Opt("refreshTime", refreshTime)("MonNum", MonNum);
    r.Opt("showAwards", showAwards);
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

  // Of the guild's forbidden area. The maps are by area, which is also the stage that opens it.
  std::map<int, std::array<int, 4>> TemporaryObstacle;  // x1, y1, x2, y2
  std::map<int, std::vector<std::array<int, 2>>> decorations;
  std::map<int, HhjdTarget> MonsterId;
  int MaxPlayer = 0;
  std::vector<std::vector<Award>> Awards;  // by the team's size, from 1
  std::vector<HhjdPreview> preview_rewards;

  void Fields(TableReader& r) {
    r("fubenId", fubenId).Opt("sceneInfo", sceneInfo).Opt("TemporaryObstacle", TemporaryObstacle);
    r.Opt("decorations", decorations).Opt("MonsterId", MonsterId).Opt("MaxPlayer", MaxPlayer);
    r.Opt("Awards", Awards).Opt("preview_rewards", preview_rewards);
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

  void Fields(TableReader& r) {
    r("FbId", FbId)("MapId", MapId)("NpcId", NpcId)("npcPos", npcPos)("BossInfo", BossInfo)("fuben_time", fuben_time);
  }
};
inline constexpr ServerTable<HhjdSecondTable> GuildForbiddenAreaNpcCfg{"fuben/GuildForbiddenAreaNpcCfg"};

struct SoloFubenTable {
  int fubenId = 0;
  int senceid = 0;

  void Fields(TableReader& r) { r("fubenId", fubenId)("senceid", senceid); }
};
inline constexpr ServerTable<SoloFubenTable> expFubenConfig{"fuben/expFubenConfig"};
inline constexpr ServerTable<SoloFubenTable> PurgatoryFubenConfig{"fuben/PurgatoryFubenConfig"};

// The material dungeons that the dungeon master NPC offers. The first row's level is the one that the NPC asks for.
struct FubenZongGuanTable {
  struct Row {
    int fbid = 0;
    int lv = 0;
    std::optional<int> static_id;   // the key of the server's record of the dungeon
    std::optional<int> free_count;  // challenges a day without cost
    void Fields(TableReader& r) { r("fbid", fbid)("lv", lv)("static_id", static_id)("free_count", free_count); }
  };
  std::vector<Row> fubens;

  void Fields(TableReader& r) { r("fubens", fubens); }
};
inline constexpr ServerTable<FubenZongGuanTable> FubenZongGuanCfg{"fuben/FubenZongGuanCfg"};

struct BabelTable {
  struct Layer {
    int sceneid = 0;
    void Fields(TableReader& r) { r("sceneid", sceneid); }
  };
  std::vector<Layer> layerlist;

  void Fields(TableReader& r) { r("layerlist", layerlist); }
};
inline constexpr ServerTable<BabelTable> BabelTowerFubenConfig{"fuben/BabelTowerFubenConfig"};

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
    void Fields(TableReader& r) { r("res_id", res_id)("wuqi_res_id", wuqi_res_id); }
  };
  struct Grade {
    std::vector<Award> Awards;
    void Fields(TableReader& r) { r.Opt("Awards", Awards); }
  };
  std::vector<Slot> miningPos;        // slots count from 1
  std::map<int, MinerLook> ClientResCfg;  // by the mine's quality
  int finTimes = 0;                   // seconds of one dig
  std::map<int, Grade> Miner;         // the rewards, by miner grade
  std::vector<Consume> endConsume;    // the price of finishing a dig at once
  int initTimes = 0;                  // digs a day

  void Fields(TableReader& r) {
    r("miningPos", miningPos)("ClientResCfg", ClientResCfg)("finTimes", finTimes);
    r.Opt("Miner", Miner).Opt("endConsume", endConsume).Opt("initTimes", initTimes);
  }
};
inline constexpr ServerTable<MiningTable> MiningActConfig{"fuben/MiningActConfig"};

}  // namespace tavo
