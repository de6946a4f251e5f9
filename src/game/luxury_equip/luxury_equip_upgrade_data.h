// The growth of luxury equipment: the compose chain of the eleven luxury slots, 24 to 34, and the xinfa level of each
// slot, with the red dots of a slot that can be upgraded and of a xinfa that can rise.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/singleton.h"
#include "config/luxury_equip_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"

namespace tavo {

struct SCHaoXinFaData;
struct SCHaoXinFaResult;

namespace RemindName {
inline constexpr char LuxuryEquipCanCompose[] = "LuxuryEquipCanCompose";
inline constexpr char HaoXinfaCanUp[] = "HaoXinfaCanUp";
}  // namespace RemindName

struct LuxuryEquipPos {
  int equip_slot = 0;
};

// A worn luxury piece with its xinfa: the slot counted from 0, the level, what the next level costs and the order the
// piece needs for it (none and 1 at the top).
struct HaoXinfaRow {
  int slot = 0;
  ItemRef equip;
  int level = 0;
  std::vector<Consume> consumes;
  int orderType = 1;

  // The piece's order reaches the next level's and the cost is in the bag.
  bool CanRaise() const;
};

class LuxuryEquipUpgradeData : public BaseData, public Singleton<LuxuryEquipUpgradeData> {
 public:
  static constexpr Event<> XINFA_UP_RESULT{"xinfa_up_result"};
  static constexpr int kSlots = 11;
  static constexpr int kFirstSlot = 24;
  // Levels go in tiers of nine.
  static constexpr int kTierSteps = 9;

  // The eleven luxury slots in xinfa-slot order, and in the order the pages show them.
  static constexpr int XinFaEquip[] = {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
  static constexpr LuxuryEquipPos EquipPos[] = {{29}, {28}, {24}, {25}, {30}, {33}, {26}, {34}, {32}, {27}, {31}};

  LuxuryEquipUpgradeData();

  // The tier and the sub-level of a xinfa level: ⌊L / 9⌋ + 1 and L mod 9.
  static std::pair<int, int> Tier(int level) { return {level / kTierSteps + 1, level % kTierSteps}; }

  // The row of the slot's worn item once its gates pass; null else.
  static const EquipComposeRow* GetUpgradeCfg(int slot, int item_id);
  static int GetEffectId(int slot, int item_id);
  static bool GetCanUpgradeByPos(int slot);
  static int GetCanUpIndex();
  const std::set<int>& GetUpgradeConsumeId() const { return howe_equip_consume_id_; }
  const std::set<int>& GetXinfaConsumeId() const { return xinfa_consume_id_; }

  void SetHaoXinFaData(const SCHaoXinFaData& message);
  void SetHaoXinFaResult(const SCHaoXinFaResult& message);
  // The level of xinfa slot 1 to 11; 0 for none.
  static int GetHaoEquipList(int xinfa_slot);
  static const std::vector<HoweMethodLevel>& GetXinfaConfig(int xinfa_slot);
  static std::vector<HaoXinfaRow> GetHaoXinfaData();
  static int IsUpGradeXinfa();
  // What a level of a xinfa slot counted from 0 gives; at level 0 the first row's types at 0.
  static AttrList GetXinfaAttr(int slot, int level);
  static AttrList GetHaoXinfaAllAttr(bool all, int index = 0);
  // -1 outside 1 to 11.
  static int GetXinfaEquipSlot(int xinfa_slot);
  // -1 for a slot that is no luxury slot.
  static int GetXinfaByEquipSlot(int slot);

  // The compose chain; empty without its file.
  const EquipComposeCfg& Chain() const;

 private:
  std::shared_ptr<const std::vector<EquipComposeCfg>> synthesis_;
  std::set<int> howe_equip_consume_id_;
  std::vector<std::vector<HoweMethodLevel>> xinfa_slot_cfg_;
  std::set<int> xinfa_consume_id_;
  std::vector<int> xinfa_data_;
};

}  // namespace tavo
