// The refine levels of the ten base slots, with the experience and the temporary rate bonus of each: the server's
// mirror, the tables' costs, rates and attributes, the suit of the summed levels, the red dot and the fight score.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "config/equip_growth_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"

namespace tavo {

namespace RemindName {
inline constexpr char EquipAffinage[] = "EquipAffinage";
}  // namespace RemindName

namespace OtherEventType {
inline constexpr Event<> AFFINAGE_UP_SUCCED{"affinage_up_succed"};
}  // namespace OtherEventType

// What one attempt did.
enum class AffinageChange { ExpOnly = 0, Up = 1, Unchanged = 2, Down = 3 };

class AffinageData : public BaseData, public Singleton<AffinageData> {
 public:
  static constexpr Event<> EQUIP_AFFINAGE_INFO{"equip_affinage_info"};
  static constexpr Event<AffinageChange> AFFINAGE_LV_CHANGE{"affinage_lv_change"};

  AffinageData();

  void SetAffinageLevelList(const std::vector<AffinageRecord>& list);
  void ChangeAffinageLevel(int slot, int level, int exp, int tem_rate);

  // 0 for a slot the server has not sent (or before the data exists).
  static int GetAffinageLevelBySlot(int slot);
  static int GetAffinageExpBySlot(int slot);
  static int GetAffinageRateBySlot(int slot);
  const std::map<int, int>& GetAffinageLevelList() const { return levels_; }

  // Row `level`, whatever its open day; and the row that reaches `level` (row 1 for level 0) once its day has come.
  static std::optional<RefineRow> GetRow(int slot, int level);
  static std::optional<RefineRow> GetOpenRow(int slot, int level);
  static std::optional<std::vector<Consume>> GetAffinageConsumeCfg(int slot, int level);
  static std::optional<std::vector<KeepLevelConsume>> GetAffinageKeeyConsumeCfg(int slot, int level);
  // Of row level + 1: the success rate in hundredths of a percent, and the experience that fills it.
  static int GetAffinageRate(int slot, int level);
  static std::optional<int> GetAffinageExp(int slot, int level);
  // A copy of level 1 with every value 0 at level 0; empty outside the slots and beyond the table.
  static AttrList GetAffinageAttrCfg(int slot, int level, std::optional<int> prof = {});
  // The level's attributes while the row that reaches it is usable; none otherwise.
  static std::optional<AttrList> GetAffinageAttr(int slot, int level);
  // The material that the get-ways text names.
  static int GetAffinageConsume() { return kRefineStoneId; }

  // "+" with the tier's prefix and the star within the phase ("+15", "+S1"), in the phase's colour; none at level 0.
  static std::optional<std::pair<std::string, Color3B>> GetRefineText(int level);
  // (phase, stars): phase 1 and no star at 0, 15 stars on a phase's last level.
  static std::pair<int, int> GetPhaseAndStars(int level);

  int GetAffinageRemindNum() const;
  int GetAllAffinageLevel() const;
  int GetSuitLevel() const;
  static std::pair<AttrList, int> GetStarSuitAttr(int index);
  static int64_t GetAllPower();

 private:
  static int Held(const std::map<int, int>& map, int slot);

  std::map<int, int> levels_;
  std::map<int, int> exps_;
  std::map<int, int> rates_;
};

}  // namespace tavo
