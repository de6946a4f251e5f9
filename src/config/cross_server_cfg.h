// The cross-server copies and their bosses, the flop cards, the six-world battle and the cross accessories.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/boss_cfg.h"
#include "config/boss_condition.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// A boss of a cross copy: where it stands, what a challenge costs and drops, and the conditions of entering.
struct CrossBossRow : BossCondition {
  int BossId = 0;
  std::string BossName;
  int bosslv = 0;
  int ScencId = 0;
  std::string SceneName;
  std::optional<int> openday;  // first open-server day on which it is listed
  bool show = true;            // false keeps it out of the scene groups
  int type = 0;
  std::vector<Consume> consumes;  // the first is the price of a challenge
  std::vector<Award> drops;
  int show_x = 0, show_y = 0;  // of its model
  double ratio = 0;
  void Fields(TableReader& r) {
    ReadCondition(r);
    r("BossId", BossId).Opt("BossName", BossName).Opt("bosslv", bosslv).Opt("ScencId", ScencId);
    r.Opt("SceneName", SceneName).Opt("openday", openday).Opt("show", show).Opt("type", type);
    r.Opt("consumes", consumes).Opt("drops", drops).Opt("show_x", show_x).Opt("show_y", show_y).Opt("ratio", ratio);
  }
};

struct CrossCopyConfig {
  int FbId = 0;
  std::string tipName;
  bool show = true;
  std::optional<std::vector<CrossBossRow>> SceneInfo;
  void Fields(TableReader& r) { r("FbId", FbId).Opt("tipName", tipName).Opt("show", show).Opt("SceneInfo", SceneInfo); }
};

struct CrossConfigTable {
  std::vector<CrossCopyConfig> crossFBConfigList;  // tab t at t - 1
  void Fields(TableReader& r) { r.Opt("crossFBConfigList", crossFBConfigList); }
};
inline constexpr ServerTable<CrossConfigTable> CrossConfig{"cross/CrossConfig"};

// The rewards of the cross copies' gold and devil bosses, in the form of the boss hall's, and the merged cross bosses.
inline constexpr ServerTable<GoldBossTable> CrossGoldBossCfg{"cross/CrossGoldBossCfg"};
inline constexpr ServerTable<DevilBossTable> CrossDevilBossCfg{"cross/CrossDevilBossCfg"};
inline constexpr ServerTable<CombineWorldBossTable> CombineCsBossCfg{"cross/CombineCsBossCfg"};

// The flop cards: one pool a card, the price of each flip of a deal, the preview and the rules.
struct TurnOverCardsTable {
  struct PoolEntry {
    std::vector<Award> awards;  // the first is what the card gives
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  struct Price {
    int count = 0;
    void Fields(TableReader& r) { r.Opt("count", count); }
  };
  std::vector<std::vector<PoolEntry>> allCards;
  std::vector<Price> extraConsumes;  // flip n of a deal at n - 1
  std::vector<Award> showAwards;
  std::string TipContent;
  void Fields(TableReader& r) {
    r.Opt("allCards", allCards).Opt("extraConsumes", extraConsumes).Opt("showAwards", showAwards);
    r.Opt("TipContent", TipContent);
  }
};
inline constexpr ServerTable<TurnOverCardsTable> TurnOverCardsCfg{"cross/TurnOverCardsCfg"};

// The six-world battle: its opening times, rules and entrances by rebirth circle.
struct SixWorldTable {
  struct Entrance {
    std::string fubenName;
    int needmincircle = 0, needmaxcircle = 0;
    std::vector<Award> ShowDrops;
    void Fields(TableReader& r) {
      r.Opt("fubenName", fubenName).Opt("needmincircle", needmincircle).Opt("needmaxcircle", needmaxcircle);
      r.Opt("ShowDrops", ShowDrops);
    }
  };
  Value openTime;
  std::string ruleContent;
  std::vector<Entrance> fubenList;  // entrance i at i - 1
  void Fields(TableReader& r) {
    r.Opt("openTime", openTime).Opt("ruleContent", ruleContent).Opt("fubenList", fubenList);
  }
};
inline constexpr ServerTable<SixWorldTable> SixWorldCfg{"cross/SixWorldCfg"};

// The cross accessories. A position is the numbering of the server and of these files; each file holds one list, its
// first element being the table.
// The item type of each position.
inline constexpr ServerTable<std::map<int, int>> AccessoryEquipTypePos{"misc/Accessory/AccessoryEquipTypePos"};
// By position, then by grade: the item that stands for that grade, whose staitcAttrs are the grade's attributes.
inline constexpr ServerTable<std::map<int, std::map<int, int>>> AccessoryStageToItem{
    "misc/Accessory/Accessory_StageToItem"};

// Row g raises grade g to g + 1; its name and effect are those shown at grade g.
struct AccessoryUpgradeRow {
  std::vector<Award> consume;  // the first entry is the server's and is neither shown nor checked
  int circle = 0, level = 0;   // the role's rebirth circle and level needed
  std::optional<Award> award;  // the item of the next grade
  std::optional<int> item_eff;
  std::string name;  // markup
  void Fields(TableReader& r) {
    r.Opt("consume", consume).Opt("circle", circle).Opt("level", level).Opt("award", award);
    r.Opt("item_eff", item_eff).Opt("name", name);
  }
};
// Row s - 1 forges star s.
struct AccessoryMohuaRow {
  std::vector<Award> consume;
  int startStage = 0;  // the lowest grade at which this star can be forged
  void Fields(TableReader& r) { r.Opt("consume", consume).Opt("startStage", startStage); }
};
// By grade from 0.
inline constexpr ServerTable<std::vector<std::vector<AccessoryUpgradeRow>>> UpAccessoryCfg{
    "misc/Accessory/UpAccessory_%d_Cfg"};
// By star from 1.
inline constexpr ServerTable<std::vector<std::vector<AccessoryMohuaRow>>> StrongAccessoryCfg{
    "misc/Accessory/StrongAccessory_%d_Cfg"};
// The attributes of that many stars in all, from 1.
inline constexpr ServerTable<std::vector<std::vector<std::vector<TypedAttr>>>> AttrAccessoryCfg{
    "misc/Accessory/AttrAccessory/AttrAccessory_%d_Cfg"};

}  // namespace tavo
