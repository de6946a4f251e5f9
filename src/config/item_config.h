// The configuration record of one item id, and the tables that go with the records.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/table.h"
#include "protocolcommon/attribute_type.h"
#include "protocolcommon/item_type.h"

namespace tavo {

enum class UseCondition {
  ucLevel = 1,
  ucGender = 2,  // 0 male, 1 female.
  ucJob = 3,     // 0 for every profession.
  ucMarried = 4,
  ucMountSkillLevel = 5,
  ucCampTitle = 6,
  ucAchievePoint = 7,
  ucPhysicalAttackMax = 8,
  ucMagicAttackMax = 9,
  ucWizardAttackMax = 10,
  ucSocialMask = 11,
  ucBattlePower = 12,
  ucMinCircle = 13,
  ucMaxCircle = 14,
  ucFamousPeople = 15,
  ucHeroTopLevel = 16,
  ucHeroTopCircle = 17,
  ucDiamondPower = 18,
  ucRuneSuitID = 19,
  ucRuneTakeOnPos = 20,
  ucLunhui = 21,
  ucYuanshen = 22,
};

enum class BatchStatus { None = 0, BatchUse = 2, OpenView = 10, OpenViewAndBatchUse = 11 };

// The flags that the client acts on. Records hold others, which are the server's business.
namespace ITEM_FLAG {
inline constexpr char denyDestroy[] = "denyDestroy";
inline constexpr char denyReclaim[] = "denyReclaim";
inline constexpr char isCanOnekeyUse[] = "isCanOnekeyUse";
}  // namespace ITEM_FLAG

struct ItemCondition {
  UseCondition cond{};
  int value = 0;

  void Fields(TableReader& r);
  bool operator==(const ItemCondition&) const = default;
};

// As constructed, it is the record of an id that has none.
struct ItemConfig {
  int id = 0;
  int item_id = 0;  // The same as id.
  ItemType type = ItemType::itUndefinedType;
  std::optional<int> stype;  // The seat of a star soul, the sub-slot of a wing piece.
  // A file names two entries of the item string table here; ItemData puts the texts in their place.
  std::string name;
  std::string desc;
  std::optional<std::string> title;  // A heading shown instead of the name.

  // Looks.
  uint32_t color = 0;  // Of the name, as 0xRRGGBB.
  int icon = 0;
  int shape = 0;                     // The model shown in previews; 0 for none.
  std::optional<int> showQuality;    // 1 to 6: the background of the cell.
  std::optional<int> showQualityBg;  // The background and layout of the tip.
  std::optional<int> quality;
  int effectId = 0;  // Over the cell; 0 for none.
  std::optional<int> tip_effect_id;
  int Thebest = 0;  // 1 for a legendary item, whose arrival the HUD announces.

  // Wearing.
  std::vector<TypedAttr> staitcAttrs;
  std::optional<int> basePlus;  // A percentage that raises the attributes.
  std::vector<ItemCondition> conds;
  int suitType = 0;
  int suitId = 0;                // The tier within the suit.
  std::optional<int> orderType;  // The number on the cell's badge.

  // Using.
  int dup = 0;       // The most pieces in one stack.
  int64_t dura = 0;  // For an experience bead, what it holds when full.
  int cdTime = 0;    // Milliseconds, shared by the items of one colGroup.
  int colGroup = 0;
  BatchStatus batchStatus = BatchStatus::None;
  int flyType = 0;     // Where the sparkles fly after a use.
  std::string openUi;  // A view link that using the item opens; empty for none.
  std::set<std::string, std::less<>> flags;

  // Trading.
  int sellBuyType = 0;  // 0 when it cannot be put on the market.
  int64_t recommend_price = 0;
  int contri = 0;  // Its worth in guild contribution and as furnace feed.

  // Only a server acts on these.
  int time = 0;  // Seconds that a timed item lasts.
  int dealType = 0;
  int dealPrice = 0;
  int dropBroadcast = 0;
  int useDurDrop = 0;
  int useType = 0;
  std::set<std::string> seal;

  bool HasFlag(std::string_view flag) const { return flags.contains(flag); }
  // The value of the first entry of a condition, and of the last.
  std::optional<int> Condition(UseCondition cond) const;
  std::optional<int> LastCondition(UseCondition cond) const;

  void Fields(TableReader& r);
  bool operator==(const ItemConfig&) const = default;
};

// One file for each id: FindConfig(ItemConfigTable(id), id). The ids from 10000 up stand for currencies and other
// awards, and have a folder of their own.
constexpr ClientTable<ItemConfig> ItemConfigTable(int item_id) {
  return ClientTable<ItemConfig>(item_id >= 10000 ? "virtualItem_cfg/%d" : "item_cfg/%d");
}

namespace Lang {
// "n" and an id holds that item's name, "i" and an id its description.
inline constexpr ClientTable<std::map<std::string, std::string>> Item{"item_lang"};
}  // namespace Lang

// One table of the special attributes that a piece of equipment can drop with.
struct SpecialAttrTable {
  struct Level {
    std::vector<TypedAttr> attrs;
    void Fields(TableReader& r);
  };
  struct Type {
    std::vector<Level> levelAttrs;
    void Fields(TableReader& r);
  };

  std::vector<Type> typeattrs;
  void Fields(TableReader& r);
};
inline constexpr ServerTable<SpecialAttrTable> kSpecialAttrTables{"item/SpecialAttr/SpecialAttr%d"};

// The percents of equipment: what each quality gives of the attributes, and what each strength level adds.
struct EquipPercentTable {
  struct Quality {
    int quality = 0;
    int attr_percent = 0;
    void Fields(TableReader& r);
  };
  struct Strength {
    int strength_level = 0;
    int add_percent = 0;
    void Fields(TableReader& r);
  };

  std::vector<Quality> up_quality;  // the lowest quality first
  std::vector<Strength> strength_base;
  void Fields(TableReader& r);
};
inline constexpr ServerTable<EquipPercentTable> kEquipConfig{"item/EquipConfig"};

}  // namespace tavo
