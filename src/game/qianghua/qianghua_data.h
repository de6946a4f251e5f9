// The strengthening levels of the ten base slots: the server's mirror, the tables' costs and attributes, the suit that
// the sum of the levels reaches, the red dot and the fight score.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/equip_growth_cfg.h"
#include "config/equip_slots.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"

namespace tavo {

namespace RemindName {
inline constexpr char EquipStrengthen[] = "EquipStrengthen";
}  // namespace RemindName

class QianghuaData : public BaseData, public Singleton<QianghuaData> {
 public:
  static constexpr Event<> FLUSH_STRENGTHEN_ATTR{"flush_strengthen_attr"};
  static constexpr Event<> STRENGTHEN_CHANGE{"strengthen_change"};
  static constexpr Event<> STOP_STRENGTHEN{"stop_strengthen"};

  static constexpr int max_level = 15;  // levels in one phase
  static constexpr int max_phase = 6;
  static constexpr int MAX_STRENGTHEN_SLOT = kGrowthSlots;
  // The order of the slots on the page's two columns.
  static constexpr int Order[] = {0, 1, 4, 6, 8, 2, 3, 5, 7, 9};

  QianghuaData();

  void SetStrengthList(const std::vector<StrengthenRecord>& list);
  void SetOneKeyStrengthList(const std::vector<StrengthenRecord>& list);
  void StrengthenChange(const SCEquipstrengthenResult& message);

  const std::map<int, StrengthenRecord>& GetStrengthList() const { return list_; }
  // None before the server has sent the slot.
  std::optional<StrengthenRecord> GetOneStrengthList(int slot) const;
  std::optional<int> GetOneStrengthLvByEquipIndex(int key) const;
  // The slot's level, 0 without a record (or before the data exists).
  static int GetStrengthLevel(int slot);

  // A copy of level 1 with every value 0 at level 0; empty outside the slots and beyond the table. The profession
  // defaults to the role's.
  static AttrList GetStrengthenAttrCfg(int slot, int level, std::optional<int> prof = {});
  // The cost of the level after `level`: empty at the top, while the row waits for its open day, outside the slots.
  static std::vector<Consume> GetStrengthenConsume(int slot, int level);
  // The material that the get-ways text names.
  static int GetStrengthConsume() { return kStrengthenStoneId; }
  static int GetStrengthIndex(int equip_index);
  static bool IsStrengthEquip(int equip_index) { return GetStrengthIndex(equip_index) >= 0; }
  // Every slot's attributes at its level, with `slot` at `level` instead; none once a slot has no row.
  std::optional<AttrList> GetStrengthenAttr(int slot, int level) const;
  int GetAllStrengthLevel() const;
  int GetAllStrengthLevelIgnoreEquip() const { return GetAllStrengthLevel(); }
  static int GetMaxStrengthLevel();
  // (phase, star): 0 is phase 1 star 0, 15 phase 1 star 15, 16 phase 2 star 1.
  static std::pair<int, int> GetQinghuaLvShowIndex(int level);
  // (band, count) of twelve: 12 is band 0 count 12, 13 band 1 count 1.
  static std::optional<std::pair<int, int>> FormatStrengthStar(std::optional<int> level);
  // Of a bracelet or a ring, the hand whose slot is strengthened further: the right one only when its level is higher.
  static int GetBetterStrengthHandPos(ItemType type);
  int GetCanStrengthNum() const;
  std::map<int, int> IsCanStrength() const;
  int GetStrengthCurIndex() const;
  // The position (from 1) of the last suit row reached; 0 for none.
  int StarSuitIndex() const;
  // The row's attributes and the total it needs; empty and 0 for a missing row or one behind its open day.
  static std::pair<AttrList, int> GetStarSuitAttr(int index);
  static int64_t GetAllPower();
  void DoRemindManager() const;

 private:
  void Store(const std::vector<StrengthenRecord>& list);

  std::map<int, StrengthenRecord> list_;
};

}  // namespace tavo
