// What makes up each suit, and the bonuses for raising a whole group of slots.
#pragma once

#include "config/table.h"
#include "protocolcommon/attribute_type.h"
#include "protocolcommon/item_type.h"

namespace tavo {

struct SuitMembersCfg {
  std::vector<int> HaoZHuangTypeListCfg;                         // The luxury suit types, in tab order.
  std::map<ItemType, int> HaoZhuangindexByType;                  // The tab, from 1, of a luxury item type.
  std::map<int, std::vector<ItemType>> HaoZhuangSuitTypeByType;  // By suit type, as are the maps below.
  std::vector<int> NorMalEquipTypeListCfg;                       // The ordinary suit types.
  std::map<int, std::vector<int>> XingHUnSuitTypeByType;         // Star-soul positions.
  std::map<int, std::vector<int>> RexueSuitEquipName;            // The members of the warm-blood suits.

  void Fields(TableReader& r) {
    r("HaoZHuangTypeListCfg", HaoZHuangTypeListCfg)("HaoZhuangindexByType", HaoZhuangindexByType);
    r("HaoZhuangSuitTypeByType", HaoZhuangSuitTypeByType)("NorMalEquipTypeListCfg", NorMalEquipTypeListCfg);
    r("XingHUnSuitTypeByType", XingHUnSuitTypeByType)("RexueSuitEquipName", RexueSuitEquipName);
  }
};
inline constexpr ClientTable<SuitMembersCfg> kSuitMembersCfg{"haozhuang_ui_cfg"};

struct GodCastingGroup {
  struct Level {
    std::string name;
    int totalLevel = 0;  // What every slot of the group must have reached.
    std::vector<TypedAttr> attrs;
    void Fields(TableReader& r) { r("name", name)("totalLevel", totalLevel)("attrs", attrs); }
  };

  int slotcount = 0;
  std::vector<Level> levels;
  void Fields(TableReader& r) { r("slotcount", slotcount)("levels", levels); }
};
// Ordinary, handed-down, kill-array, warm-blood and luxury equipment.
inline constexpr ServerTable<std::vector<GodCastingGroup>> GodCastingPlusConfig{"equipSynthesis/GodCastingPlusConfig"};

struct MoldingSoulSuit {
  int level = 0;  // The sum of the levels of all slots.
  std::string name;
  int opensvrday = 1;
  std::vector<TypedAttr> attrs;

  void Fields(TableReader& r) { r("level", level)("name", name)("opensvrday", opensvrday)("attrs", attrs); }
};
inline constexpr ServerTable<std::vector<MoldingSoulSuit>> MoldingSoulSuitAttrCfg{
    "equipSynthesis/MoldingSoulSuitAttrCfg"};

}  // namespace tavo
