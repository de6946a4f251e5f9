// The daily dungeons: the server's records of the material dungeons, and the rules of their tiers.
#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "config/fuben_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_224_babel.h"

namespace tavo {

// The purgatory's operations.
enum class DUNGEONDATA_LIANYU_OPRATE_TYPE { fight = 0, sweep = 1, buy = 2, get = 3 };

class DungeonData : public BaseData, public Singleton<DungeonData> {
 public:
  // Tells the task tracker whether the material dungeons are used up today.
  DungeonData();

  // Replaces the records whole.
  void UpdateCailiaoData(std::vector<CailiaoFubenRecord> records) { records_ = std::move(records); }
  // The rows of the dungeon master but the first, which only opens his window.
  static std::vector<FubenZongGuanTable::Row> GetFubenCLList();
  // The server's record of the material dungeon; none before the first or for a dungeon it does not list.
  static std::optional<CailiaoFubenRecord> GetFubenInfo(int static_id);
  // Whether a material dungeon still has a free challenge today.
  static bool HasFreeMaterialFuben();

  // The tier, from 1, of the row's awards, and the row's scene; the last row of that id wins, and none matches no row.
  struct TierAwards {
    FubenZongGuanTable::Tier tier;
    std::optional<int> senceid;
  };
  static TierAwards GetAwardsByStaticId(int static_id, int tier);
  // The last tier whose circles hold `circle`; none when no tier does.
  static std::optional<int> TierOfCircle(const FubenZongGuanTable::Row& row, int circle);
  // --- The experience dungeon
  struct ExpLevelShow {
    ExpFubenTable::Condition conditions;
    std::vector<Award> showAwards;  // those of score level 4
    int level = 0;
  };
  const std::vector<ExpLevelShow>& GetListInfo() const { return exp_list_; }
  // The score level that a level's wave reaches; 1 when either is missing.
  static int GetScore(int level, int wave);
  // Empty when missing.
  static std::vector<Award> GetRewardDataByScoreAndlevel(int level, int score_level);
  // Whether that difficulty can be chosen now.
  static bool GetIsOpen(const ExpFubenTable::Condition& condition, int level);
  // The waves of a level; 15 for a level that is missing.
  static int GetHadMonsterLevel(int level);

  // The purgatory's first-wave awards as cells of one each for tab 1; nothing for another tab.
  static std::vector<ItemDataWrapper> GetAwardsByFuben(int tab);
  // A wave's awards and the monsters of its groups; nothing and 0 for a wave that is missing.
  static std::pair<std::vector<Award>, int> GetMonsterNumByBo(int wave);
  // Challenges of a day: the free ones, the VIP's, the paid ones and those that the privilege of act 105 adds.
  static int TotalEntries(const FubenZongGuanTable::Row& row, const CailiaoFubenRecord& record);

 private:
  std::vector<CailiaoFubenRecord> records_;
  std::vector<ExpLevelShow> exp_list_;
};

}  // namespace tavo
