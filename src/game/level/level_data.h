// The level pills: items, one per band of levels, that the main role uses from the bag to advance its level. It
// answers which pill serves a level, what a level's attributes are, and keeps the red dot `LevelTabbar`. Their use is
// the bag's ordinary item use, so the feature has no controller: this is its module, and owns its page.
#pragma once

#include <memory>
#include <optional>

#include "base/singleton.h"
#include "config/level_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"

namespace tavo {

namespace RemindName {
inline constexpr char LevelTabbar[] = "LevelTabbar";
}  // namespace RemindName

class LevelView;

class LevelData : public BaseData, public Singleton<LevelData> {
 public:
  LevelData();
  ~LevelData();

  // The pill of the first band, in table order, that holds the level; none when no band does.
  static std::optional<int> GetCurLevelItemID(int level);
  // The shown columns of the level's row; empty for a level without one.
  static AttrList GetAttrTypeValueFormat(int level);
  // The number of level rows: the feature's top level.
  static int GetLevelCount();
  // Whether the pill of the role's level may be used and the bag holds one.
  static bool GetBoolCanUse();
  // The band that holds the role's level.
  static const LevelBand* GetListData();
  static int GetRemindNum(std::string_view remind_name);
  static std::string GetCurLevelItemTxt(int level);
  // The level cap of a rebirth circle; none beyond the table.
  static std::optional<int> GetMaxLevel(int circle);

 private:
  std::unique_ptr<LevelView> view_;
};

}  // namespace tavo
