// The molding-soul levels of the ten base slots: each level adds a share of the worn piece's own attributes. The
// server's mirror, the tables' costs and shares, the caps by role level and circle, the suit, the red dot and the
// fight score.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "config/equip_growth_cfg.h"
#include "config/suit_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"

namespace tavo {

namespace RemindName {
inline constexpr char EquipMoldingSoul[] = "EquipMoldingSoul";
}  // namespace RemindName

namespace OtherEventType {
inline constexpr Event<> SOUL_1KEY_UP_SUCCED{"soul_1key_up_succed"};
}  // namespace OtherEventType

struct SoulShowRow {
  int equip_slot = 0;
  const char* cell_img = "";
  std::optional<int> soul_level;
};

class MoldingSoulData : public BaseData, public Singleton<MoldingSoulData> {
 public:
  static constexpr Event<> EQUIP_SOUL_INFO{"equip_soul_info"};
  static constexpr Event<> SOUL_UP_GRADE{"soul_up_grade"};
  static constexpr Event<> SOUL_UP_DEFEATED{"soul_up_defeated"};

  MoldingSoulData();

  // Position p of the list is base slot p - 1; later positions keep their levels.
  void SetEquipSoulInfo(const std::vector<int>& list);
  void SetEquipSoulOneKeyInfo(const std::vector<MoldingSoulPosition>& list);
  void ChangeEqSoulLevel(int slot, int level);

  // 0 when not held (or before the data exists).
  static int GetEqSoulLevel(int slot);
  // 1 when not held: the next step counts as level 2 then.
  static int GetEqSoulLvBySlot(int slot);
  std::vector<SoulShowRow> GetEqSoulShowData() const;

  // A copy of level 1 with every value 0 at level 0; empty outside the slots, beyond `maxLevel` and the table. The
  // profession defaults to the role's.
  static AttrList GetMoldingSoulAttrCfg(int slot, int level, std::optional<int> prof = {});
  // The one record of the step that reaches `level` (row 1 for 0) once its open day has come.
  static std::optional<std::vector<Consume>> GetMoldingSoulConsume(int slot, int level);
  // The level's share in hundredths of a percent; 0 at level 0 and without a row.
  static int GetSoulAttrNumber(int slot, int level);
  static std::optional<bool> CanEqSoul(int slot, int level);
  static bool GetCanMoldingSoulNum();
  static int GetAllShowNum() { return GetCanMoldingSoulNum() ? 1 : 0; }
  int GetAllMsStrengthLevel() const;
  // The first position whose level is below position 1's; 1 for none.
  int GetSoulCurSlot() const;
  bool IsSoulStone(int item_id) const;
  static std::optional<int> GetLimitSoulLevel(int role_level, int circle);
  // The text colour, title and outline of a level's band of twelve; none above 36.
  static std::optional<std::tuple<Color3B, std::string, Color3B>> GetMoldingSoulDesc(int level);
  // (the suit row reached, the sum of the levels).
  std::pair<int, int> GetSoluSuitIndex() const;
  static MoldingSoulSuit GetSoulSuitAttr(int index);
  static int64_t GetAllPower();
  // The material that the get-ways text names.
  static int GetSoulConsume() { return kSoulStoneId; }

  // "+" with an "S" for every seven stages passed and the step within the stage, in the stage's colour; none at 0.
  static std::optional<std::pair<std::string, Color3B>> GetLevelText(int level);
  // (stage 1 to 7, step 1 to 15); (0, 0) at level 0.
  static std::pair<int, int> GetStageAndStep(int level);

 private:
  std::map<int, int> soul_;  // by position from 1
};

}  // namespace tavo
