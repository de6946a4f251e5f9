// The god furnace: five slots with a level bought with fragments, an advance stage fed with surplus equipment and four
// holy patterns each; the pieces that show a slot as equipment; and the red dots of upgrading and activating.
#pragma once

#include <array>
#include <map>

#include "base/singleton.h"
#include "config/equip_slots.h"
#include "config/god_furnace_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/tip_def.h"
#include "game/item/item_ref.h"
#include "protocolcommon/protocol/protocol_215_artifacts.h"

namespace tavo {

namespace RemindName {
inline constexpr char TheDragonUpgrade[] = "TheDragonUpgrade";
inline constexpr char ShieldUpgrade[] = "ShieldUpgrade";
inline constexpr char GemStoneUpgrade[] = "GemStoneUpgrade";
inline constexpr char DragonSpiritUpgrade[] = "DragonSpiritUpgrade";
inline constexpr char ShenDingUpgrade[] = "ShenDingUpgrade";
inline constexpr char TheDragonAdvanced[] = "TheDragonAdvanced";
inline constexpr char ShieldAdvanced[] = "ShieldAdvanced";
inline constexpr char GemStoneAdvanced[] = "GemStoneAdvanced";
inline constexpr char DragonSpiritAdvanced[] = "DragonSpiritAdvanced";
inline constexpr char ShenDingAdvanced[] = "ShenDingAdvanced";
}  // namespace RemindName

// What the slot page shows of a stage.
struct FurnaceStageShow {
  std::string ad_name;
  int64_t ad_maxexp = 0;
  double ad_attrRate = 0;
  double ad_next_attrRate = 0;
  int ad_effectId = 0;
};

// What a slot's level row of the advance table names: the furnace's animation, its name picture and name, the fields
// that its piece shows in place of its own record, and its description.
struct FurnaceSlotRes {
  int eff_res_id = 0;
  std::string name_path = "word_mbtj";
  std::string name;
  std::optional<GodFurnaceItemCfg> gf_item_cfg;
  std::string desc;
};

class GodFurnaceData : public BaseData, public Singleton<GodFurnaceData> {
 public:
  struct Slot {
    enum : int { TheDragonPos, ShieldPos, GemStonePos, DragonSpiritPos, ShenDing };
  };
  static constexpr int MaxPos = Slot::ShenDing;
  static constexpr int kSlots = MaxPos + 1;
  static constexpr int MaxHolyLevel = 1000;
  static constexpr int kPatterns = 4;
  static constexpr int kMaxFeed = 6;
  // The view-tree nodes of the slots, in slot order.
  static constexpr std::array<const char*, kSlots> kSlotKeys{"TheDragon", "Shield", "GemStone", "DragonSpirit",
                                                             "ShenDing"};

  // The slot whose level changed.
  static constexpr Event<int> SLOT_DATA_CHANGE{"slot_data_change"};
  static constexpr Event<> EQUIP_CHANGE{"equip_change"};
  static constexpr Event<> SHENGWENUPRESULT{"shengwenupresult"};
  static constexpr Event<> GOD_BAG_SELECT{"god_bag_select"};
  // The slot that an advance result names.
  static constexpr Event<int> GOG_ADVANCED_RESULT{"god_advanced_result"};

  // Adds what it shows to the item tip and the role panel, and counts the red dots.
  GodFurnaceData();

  // --- Levels

  static bool IsSlot(int slot) { return slot >= 0 && slot <= MaxPos; }
  void SetSlotData(int slot, int level);
  // 0 outside the slots.
  static int GetSlotLevel(int slot);
  // The slot's level rows for a base profession (the main role's when none).
  static std::span<const GodFurnaceLevelRow> GetProfCfg(int slot, std::optional<int> prof = {});
  // The attributes of row `level`, and of the next row once its day has come.
  struct AttrPair {
    std::optional<AttrList> now;
    std::optional<AttrList> next;
  };
  static AttrPair GetAttrCfg(std::span<const GodFurnaceLevelRow> rows, int level);
  // The consumes of row level + 1 once its day has come.
  static const std::vector<Consume>* GetNextConsume(std::span<const GodFurnaceLevelRow> rows, int level);
  // What the page shows and the upgrade button pays: the next level's cost, or while that is not open the cost of
  // the present level.
  static const std::vector<Consume>* GetShownConsume(int slot);

  // --- Advance

  void SetAdvancedData(const std::vector<FurnaceAdvance>& list);
  // An answer is written into the list on receipt; a later whole list replaces it.
  void SetAdvanced(const SCGodFurnaceAdvanceResult& message);
  const std::optional<SCGodFurnaceAdvanceResult>& GetAdvanced() const { return advanced_data_; }
  const std::vector<FurnaceAdvance>& GetAdvancedData() const { return order_lv_list_; }
  // The stage and experience of a slot; none before the slot's entry arrived.
  static std::optional<FurnaceAdvance> GetSlotAdvance(int slot);
  static bool IsActSlot(int slot);
  static std::span<const GodFurnaceStageRow> GetStageRows(int slot);
  // None for stage 0.
  static std::optional<FurnaceStageShow> GetAdvancedCfg(int slot, int stage);
  // Row `level` of the slot's advance rows; row 1 stands in for what the row lacks.
  static FurnaceSlotRes GetSlotResInfo(int slot, int level);
  // A piece of the bag that may be fed: no better than what is worn of its type, high enough and worth something.
  static std::vector<ItemRef> GetAdvancedEquipment();
  // The same, the lowest circle first.
  static std::vector<ItemRef> GetAdvancedEquipmentSort();
  // The circle under a feed cell: the least circle that the piece asks for, 0 when it asks none.
  static int FeedCircle(int item_id);

  void SetBagSelectList(std::vector<ItemDataWrapper> list);
  const std::vector<ItemDataWrapper>& GetBagSelectList() const { return bag_select_list_; }

  void SetAllEquip(const std::vector<ItemDataWrapper>& list);
  void SetOneEquip(const ItemDataWrapper& record);

  // The slot whose page is open; 0 when none is.
  static int GetSelectSlot();

  // The red dots.
  static int GetGodFurnaceUpgradeRemind(std::string_view name);
  static int GetGodFurnaceAdvancedRemind(std::string_view name);
  static bool CanUpgrade(int slot);

  // --- Holy patterns

  void SetShengWenData(const std::vector<HolyPatternEntry>& list);
  void SetUpHolyLinesResult(const SCUpHolyLinesResult& message);
  // By furnace number, slot + 1.
  static const std::vector<HolyPatternEntry>& GetShengwenData(int number);
  static std::shared_ptr<const HolyPatternCfg> GetGodHolyCfg(int slot);
  // Row `level` of pattern 1 to 4; a level above 1000 reads row 1000.
  static const HolyPatternRow* GetHolyConfig(int slot, int pattern, int level);
  static AttrList GetShenqiAttr(int slot, int pattern, int level);
  static bool HolyIconRemind(int slot, int pattern, int level);
  static bool GodHolyRemind(int slot);
  static bool HolyWindowOpens();
  // By furnace number: the tiers whose day has come.
  static std::vector<HolySuitTier> GetHolySuitConfig(int number);
  static int GetHolySuitIndex(int slot, int level);
  // The lowest tier that the four patterns reach together: a suit counts its weakest pattern.
  static int GetHolySuitOpenLv(int slot);
  // The markup of the slot's holy patterns; empty while all are at level 0.
  static std::string GetHolyAttrShow(int slot, EquipTip from);
  static void SetOtherHolyEquipData(const std::vector<int>& levels);
  static const std::vector<HolyPatternEntry>& GetOtherHolyData(int number);

  // --- The pieces that show a slot as equipment

  static ItemRef GetVirtualEquipData(int slot);
  static void SetOtherVirtualEquipData(int prof, int slot, int level, std::optional<int> stage);
  static ItemRef GetOtherVirtualEquipData(int slot);
  static bool IsVirtualEquipType(ItemType type) {
    return type >= ItemType::itTheDragon && type <= ItemType::itShenDing;
  }
  static int ItemType2Slot(ItemType type) { return static_cast<int>(type) - static_cast<int>(ItemType::itTheDragon); }
  static int GetGfSlotByItemType(ItemType type) { return ItemType2Slot(type); }
  // The level that such a piece stands for, and what its stage adds to each attribute row of its tip.
  static int GetOrder(const ItemDataWrapper& item);
  static std::vector<AttrRow> GetAddRows(int item_id);
  // Builds and registers the record of a slot's piece; none below stage 1.
  static std::optional<int> SetVirtualEquipCfg(int prof, int slot, int level, std::optional<int> item_id, int stage);

 private:
  // What it adds to the item tip and the role panel.
  void RegisterHubs();
  void SetVirtualEquipdata(int slot);
  void RecountSlot(int slot);

  std::array<int, kSlots> slot_levels_{};
  std::vector<FurnaceAdvance> order_lv_list_;
  std::optional<SCGodFurnaceAdvanceResult> advanced_data_;
  std::map<int, ItemDataWrapper> equip_list_;  // By deport_id.
  std::vector<ItemDataWrapper> bag_select_list_;
  std::array<std::vector<HolyPatternEntry>, kSlots> sw_data_;
  std::array<std::vector<HolyPatternEntry>, kSlots> other_data_;
  std::array<ItemRef, kSlots> virtual_data_;
  std::array<ItemRef, kSlots> other_virtual_data_;
  std::map<int, int> orders_;                 // item id -> level
  std::map<int, std::vector<AttrRow>> adds_;  // item id -> the stage's share of each row
  std::array<std::shared_ptr<const GodFurnaceSlotCfg>, kSlots> cfg_;
  std::array<std::shared_ptr<const HolyPatternCfg>, kSlots> holy_cfg_;
};

}  // namespace tavo
