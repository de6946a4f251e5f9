// God equipment and the forging of its slots.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/equip/equip_data.h"

namespace tavo {

namespace Language::ReXueGodEquip {
// The god-casting groups, from 1.
inline constexpr std::array TabGroup4{"基础", "传世", "杀阵", "热血", "豪装"};
}  // namespace Language::ReXueGodEquip

struct SteelGrainRow {
  std::string name;
  AttrList attrs;
};

struct SteelGrainLevel {
  int level = 0;
  const SteelGrainRow* row = nullptr;
};

// The attributes of a level, and their markup.
struct LevelText {
  std::string text;
  AttrList attrs;
};

class ReXueGodEquipData : public BaseData, public Singleton<ReXueGodEquipData> {
 public:
  // Adds what it shows to the item tip.
  ReXueGodEquipData();

  // The piece in the bag that would do best in the slot, if it beats the worn one.
  static ItemRef SetReXueCanBestData(int slot) {
    return EquipData::FindBetterInBag(EquipData::GetTypeByEquipSlot(slot),
                                      EquipData::Instance().GetEquipDataBySolt(slot));
  }

  // TODO(game/rexue_god_equip): the first item list of a slot's compose record, by sex from 0; none is written yet.
  static std::vector<int> GetComposeCfg(int /*slot*/) { return {}; }
  // TODO(game/rexue_god_equip): the god-casting position of an equipment slot, and its level.
  static SlotLevel GetShenzhuLevelByEquipSlot(int /*slot*/) { return {.slot = -1}; }
  // TODO(game/rexue_god_equip): the god-quality level of that position.
  static int GetShengeLevelByEquipSlot(int /*slot*/) { return 0; }
  // TODO(game/rexue_god_equip): the steel-grain position of an equipment slot, and a position's level.
  static int GetSteelGrainSlotByEquipSlot(int /*slot*/) { return -1; }
  static int GetSteelGrainLevel(int /*position*/) { return 0; }

  // The markup of a suit's reached step, or of its first. Empty for a suit without rows.
  static std::string GetSuitStr(const SuitData& suit);
  // The god-casting group of an equipment slot, from 1; 0 for none.
  static int GetShenzhuGroup(int slot);
  // The master slot of a kill-array type, from 1.
  static int GetMasterSlotByType(ItemType type) {
    return static_cast<int>(type) - static_cast<int>(ItemType::itKillArraySha) + 1;
  }

  // TODO(game/rexue_god_equip): as much of a position's steel grain as the item can use.
  static SteelGrainLevel GetSteelGrainRealLv(int /*position*/, int /*item_id*/, int /*level*/) { return {}; }
  // TODO(game/rexue_god_equip): a master slot's level, and what a level gives.
  static int GetMasterLevelBySlot(int /*slot*/) { return 0; }
  static AttrList GetMasterAttr(int /*slot*/, int /*level*/) { return {}; }
  // TODO(game/rexue_god_equip): a level of god casting and of god quality, and the cap that the latter sets.
  static LevelText GetShenzhuText(int /*position*/, int /*level*/) { return {}; }
  static LevelText GetShengeText(int /*position*/, int /*level*/) { return {}; }
  static int GetCurShenzhuLevelMax(int /*position*/, int /*shenge_level*/) { return 0; }
};

}  // namespace tavo
