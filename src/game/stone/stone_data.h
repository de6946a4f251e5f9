// The gems (soul stones) set into the holes of the ten worn base pieces: the server's inlay by equipment index (base
// slot + 1), the gems of the bag with their levels and kinds, the best gem of each kind, the one-key compose, the red
// dot, and the attributes, power and levels that the gems add.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/award.h"
#include "config/compose_cfg.h"
#include "config/gem_appraisal_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_data.h"
#include "game/item/item_ref.h"
#include "protocolcommon/item_type.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"

namespace tavo {

namespace RemindName {
inline constexpr char EquipInlayStone[] = "EquipInlayStone";
}  // namespace RemindName

// A gem of the bag as the stone lists see it.
struct BagStone {
  ItemRef item;
  int stone_lv = 0;
  int stone_slot = 0;  // the kind
  int stype = 0;
};

// One worn base piece with its holes.
struct StoneEquip {
  int equip_index = 0;  // the base slot
  ItemRef equip;
  std::vector<StoneHole> inset_stones;
};

class StoneData : public BaseData, public Singleton<StoneData> {
 public:
  static constexpr Event<> STONE_INSERT_CHANGE{"stone_insert_change"};
  static constexpr Event<int> STONE_INSERT_SUCCESS{"stone_insert_success"};  // the equipment index

  // The gems' kinds by filter of the gem bag (1 to 6); empty for 0, which is every kind, and for any other.
  static std::span<const int> stone_type_list(int filter);
  // The least limit level at which a tip offers the inlay for a piece.
  static constexpr int STONE_LEVEL_LIMIT = 60;

  // Adds what it shows to the item tip.
  StoneData();

  void SetEquipInsetInfo(const std::vector<StoneInlay>& info);
  // A hole of the stored inlay; `stone_is_blind` comes with an inset result only.
  void ChangeEquipInsetInfo(int equip_slot, int stone_slot, int stone_index, std::optional<int> stone_is_blind = {});
  // The hole's gem index, 0 for an empty or unknown hole.
  int GetHoleStone(int equip_slot, int stone_slot) const;

  const std::map<int, std::vector<StoneHole>>& GetEquipInsetInfo() const { return equip_inset_info_; }
  // By equipment index from 1.
  const std::map<int, StoneEquip>& GetEquipDataList() const;
  // The gem in each hole of a base slot's piece; 0 is empty.
  static std::array<int, 5> GetSlotStones(int slot);

  bool IsStone(int item_id) const;
  // The gem item of an index; nothing for 0 or an index outside the inlay table.
  static std::optional<int> GetStoneItemID(int stone_index);
  // (level, kind) of a gem item; (0, 0) for an item that is no gem.
  static std::pair<int, int> GetStoneLevelAndSlot(int item_id);
  // (level, kind) of a gem index; (0, 0) for 0 or less.
  static std::pair<int, int> FormatStoneLevelAndSlot(int stone_index);
  static std::span<const int> GetStoneSlotLimitList();
  // Whether hole h (from 1) of a piece that requires that circle is open.
  static bool IsHoleOpen(int hole, int circle);
  static bool IsStoneEquip(ItemType type) { return ItemData::IsStoneEquipType(type); }
  // Empty at the last level and while the row waits for its open day.
  static std::vector<Consume> GetStoneUpgradeConsumes(int level, int kind);

  // The working piece and hole of the gem bag.
  void SetSelectEquipSlot(std::optional<int> equip = {}, std::optional<int> hole = {});
  std::pair<int, int> GetSelectEquipSlot() const { return select_; }

  // The bag's gems as the bag holds them, with their levels and kinds.
  static std::vector<BagStone> GetStoneBagList();
  // The bag's gems, by kind ascending and then level descending.
  const std::vector<BagStone>& GetBagStoneCfgList() const;
  // By kind, the best first.
  std::map<int, std::vector<BagStone>> GetBagStoneCfgListSort() const;
  // By type, the gem of the highest level.
  const std::map<int, BagStone>& GetBestStoneList() const;
  // Whether a worn piece could take a better gem, or a gem of a type it does not hold.
  bool GetHasReplaceStone() const;

  // Composes every gem of the filter's kinds, level after level.
  void ComspoeAllStone(int filter = 0);
  // Composes all of one gem of the bag into the next level.
  static void OneKeyComposeStone(int item_id);
  // Whether a recipe may be made by a role of that level and circle on that day: a recipe that names no limit may not.
  static bool IsComposeOpen(const ComposeRecipe& recipe, int role_level, int circle, int open_days);

  int InsetStoneRemindNum() const;
  int GetRemindBySlot(int equip_index) const;

  static AttrList GetStoneAllArrt(int equip_index);
  static int64_t GetStonePower();
  static int GetStoneAllLevel();

 private:
  // Its sections and buttons of the item tip (stone_tip.cpp).
  void AddToTip();
  void OnBagChange(const class BagNotice& notice);
  void RebuildEquipList() const;

  std::map<int, std::vector<StoneHole>> equip_inset_info_;
  mutable std::map<int, StoneEquip> equip_data_list_;
  mutable bool equip_list_built_ = false;
  mutable std::vector<BagStone> stone_bag_list_;
  mutable bool bag_need_flush_ = true;
  mutable std::map<int, BagStone> best_stone_list_;
  mutable bool best_need_flush_ = true;
  bool compose_bool_ = false;
  int compose_type_ = 0;
  std::pair<int, int> select_{1, 1};
};

}  // namespace tavo
