// The role's wing: its level as stage and star, the level tables and the feather cost, the eight worn wing pieces in
// two groups and their engraving, the shadow wings, the illusions and the xinfa slots. It counts the wing's red dots
// and answers what the other features ask of the wing.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/client_global_cfg.h"
#include "config/wing_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"
#include "game/role/role_data.h"
#include "protocolcommon/item_type.h"

namespace tavo {

struct SCWingEquipInfo;
struct SCWingEquipAdd;
struct SCWingEquipTakeOff;
struct SCWingShownShadow;
struct SCWingEquipLevels;
struct SCWingXinfaSlot;
struct SCWingXinfaAll;
struct SCShadowWingPutOn;
struct SCWingHuanhuaSlot;
struct SCWingHuanhuaWorn;
struct SCWingHuanhuaAll;
class BagNotice;

namespace RemindName {
inline constexpr char WingUpgrade[] = "WingUpgrade";
inline constexpr char WingViceEquip[] = "WingViceEquip";
inline constexpr char WingGodEquip[] = "WingGodEquip";
inline constexpr char WingHuanhua[] = "WingHuanhua";
inline constexpr char WingKeyinVice[] = "WingKeyinVice";
inline constexpr char WingKeyinGod[] = "WingKeyinGod";
inline constexpr char WingXinfaInlay[] = "WingXinfaInlay";
inline constexpr char Yingyi[] = "Yingyi";
}  // namespace RemindName

namespace GameCondType {
// Met while the wing level is at least the parameter.
inline constexpr char WingLevel[] = "WingLevel";
}  // namespace GameCondType

// The open conditions of the two groups of wing pieces.
inline constexpr char kWingViceCond[] = "CondId39";
inline constexpr char kWingGodCond[] = "CondId40";

// An inlaid xinfa; item id 0 is an empty slot.
struct WingXinfaSlot {
  int item_id = 0;
  int xinfa_lv = 0;
  bool operator==(const WingXinfaSlot&) const = default;
};

// One illusion slot whose level changed.
struct WingHuanhuaSlotChange {
  int type = 0;
  int slot = 0;
};

class WingData : public BaseData, public Singleton<WingData> {
 public:
  static constexpr Event<ItemType> WING_EQUIP_CHANGE{"wing_equip_change"};
  static constexpr Event<> HUAN_HUA_INDEX_CHANGE{"huan_hua_index_change"};
  static constexpr Event<> WING_EQUIP_LV_CHANGE{"wing_equip_lv_change"};
  // With the slot after one slot's level; none after the worn type or the whole list.
  static constexpr Event<std::optional<WingHuanhuaSlotChange>> HUANHUA_CHANGE{"huanhua_change"};
  static constexpr Event<> XINFA_CHANGE{"xinfa_change"};

  static constexpr int kGroups = 2;
  static constexpr int kGroupSize = 4;
  static constexpr int kHuanhuaSlots = 6;
  static constexpr int kShadowPositions = 30;
  // Group 1 (vice) holds sub-slots 0 to 3, group 2 (god) 4 to 7.
  static constexpr std::array<std::array<int, kGroupSize>, kGroups> ViceSlotList{{{0, 1, 2, 3}, {4, 5, 6, 7}}};
  // Entry i names the position whose level is element i of the level message.
  static const std::vector<std::pair<ItemType, int>>& KeyinSlotCfg();

  // Adds what it shows to the item tip.
  WingData();
  ~WingData();

  // --- Level and upgrade.
  // The stage and the star of a wing level; the main role's when none is given.
  static std::pair<int, int> GetWingJie(std::optional<int> level = {});
  static int GetWingLevel();
  // The row of a level in the main role's profession's table; null above the last and at 0.
  static const WingLevelRow* GetWingCfg(int level);
  static std::optional<int> GetWingConsumeId();
  // The feathers that the next level costs; none at the top.
  static std::optional<Consume> GetNextCost(int level);
  static bool CondWingLevel(int param);
  static int WingCanUpRemind();

  // --- Wing pieces and shadow wings, by item type and position.
  static ItemRef GetWingEquipData(ItemType type, int position);
  static ItemRef GetViceEquip(int sub_slot);
  // The index-th (from 1) sub-slot of group 1 or 2; -1 out of range.
  static int GetViceEquipSlot(int group, int index);
  static std::array<ItemRef, kGroupSize> GetViceEquipList(int group);
  static bool GetIsBettertWingEquip(const ItemDataWrapper& item);
  // Whether the bag holds a wearable piece for the sub-slot that beats the worn one.
  static bool HasBetterInBag(int sub_slot);
  static int GetWingEquipRemind(int group);
  // Whether the wing pieces are open: role level, circle, open day and wing level.
  static bool GetNewWingIsOpen();

  void SetEquipInfoData(const SCWingEquipInfo& message);
  void SetWingEquip(const SCWingEquipAdd& message);
  void TakeOffEquip(const SCWingEquipTakeOff& message);

  // --- Engraving and shadow-wing levels.
  void SetWingEquipLvData(const SCWingEquipLevels& message);
  // None when the type has no levels at all; 0 for a position without one.
  static std::optional<int> GetWingEquipLvData(ItemType type, int position);
  static int GetViceKeyinLv(int sub_slot);
  static int GetYinYiKeyinLv(int position);
  // A level of a sub-slot's engraving; its present one when none is given.
  static const WingEngraveLevel* GetWingEquipCfg(int sub_slot, std::optional<int> level = {});
  static const std::set<int>& GetWingKeyinConsumeId();
  static int GetWingKeyinCanUp(int group);

  // --- Shadow wings.
  static ItemRef GetYinYiEquip(int position);
  // The shadow wing of each position from 0, as preview entry position + 1.
  static std::span<const FashionPreviewRow> GetWingPreShow();
  // The level rows of a position.
  static std::span<const WingGrowthLevel> GetShadowLevels(int position);
  void SetPutOnYingyi(const SCShadowWingPutOn& message);
  void SetPutDownYingyi() {}
  void SetDieResult(int up_equip_index);
  static std::optional<int> GetHuanHuaIndex();
  // Whether the item is the worn shadow wing shown as the wing.
  static bool GetWingHhIndex(std::optional<int> item_id);
  static AttrList GetAttrs(int position, int level);
  static int64_t GetPower();
  static int GetYingyiRemindNum();
  // A piece's number from 1 in the preview list; 0 for none.
  static int IsWingEquip(int item_id);

  // --- Illusions.
  void SetWingData(const SCWingHuanhuaSlot& message);
  void SetWingHuanhua(const SCWingHuanhuaWorn& message);
  void SetWingAllData(const SCWingHuanhuaAll& message);
  static const WingHuanhuaRecord* GetWingHuanhuaCfg(int type);
  static int GetWingHuanhuaTypeCount();
  // The types offered by the open day, ascending.
  static std::vector<int> GetWingHuanhuaTypeList();
  // The levels of slots 1 to 6 of a type; none for a type that has no data.
  static std::optional<std::array<int, kHuanhuaSlots>> GetWingHuanhuaLevels(int type);
  // The same, all 0 for a type without data (the item tip shows the slots of a set this way).
  static std::array<int, kHuanhuaSlots> GetWingHuanhuaList(int type);
  static int GetWingHuanhuaType();
  static const std::map<int, int>& GetWingHuanhuaConsumeMap();
  static std::optional<int> GetWingHuanhuaConsumeId(int item_id);
  // Each slot has a level above 0.
  static bool IsHuanhuaComplete(int type);
  // The present row of a slot, none at 0, and the next, none at the top.
  static const WingGrowthLevel* HuanhuaRow(int type, int slot, int level);
  static bool HuanhuaSlotCanUp(int type, int slot);
  static bool HuanhuaTypeCanUp(int type);
  // The sum of the present rows; with `zero_fallback`, every attribute of the level-1 rows at 0 when none is active.
  static AttrList HuanhuaAttrs(int type, bool zero_fallback);
  static int GetHuanhuaRemind();

  // --- Xinfa, slots from 1.
  void SetWingXinfaData(const SCWingXinfaSlot& message);
  void SetWingAllXinfaData(const SCWingXinfaAll& message);
  static WingXinfaSlot GetWingXinfaSlot(int slot);
  static std::span<const WingXinfaSlot> GetWingXinfaData();
  static std::optional<int> GetXinfaInlayByStype(int stype);
  static const std::map<int, int>& GetXinfaInlayMap();
  static const XinfaOrder* GetWingXinfaOrder(int stype, int order);
  static std::span<const XinfaLevel> GetWingXinfaCfg(int stype, int order);
  static const XinfaLevel* GetWingXinfaLevel(int stype, int order, int level);
  // The wing levels that open the slots, by slot from 1.
  static std::span<const int> GetXinfaOpenSlots();
  static bool IsXinfaSlotOpen(int slot);
  // The level row above an inlaid xinfa's, none at its top.
  static const XinfaLevel* XinfaNextLevel(const WingXinfaSlot& inlaid);
  static bool XinfaSlotRemind(int slot);
  static bool XinfaCanInlay(std::optional<int> stype, std::optional<int> order, std::optional<int> slot);
  static int GetXinfaInlayRemind();

 private:
  // What the wings add to the item tip (wing_tip.cpp).
  void RegisterTip();
  void StoreWorn(const ItemDataWrapper& record);
  void SetXinfaInlayStype(int slot, std::optional<int> stype);
  void OnBagItemChange(const BagNotice& notice);
  void RecountBase();

  std::map<ItemType, std::map<int, std::shared_ptr<ItemDataWrapper>>> wing_equip_list_;
  std::map<ItemType, std::map<int, int>> wing_keyin_lv_data_;
  bool has_keyin_lv_data_ = false;
  std::optional<int> huan_hua_index_;
  std::map<int, std::array<int, kHuanhuaSlots>> wing_huanhua_list_;
  int wing_huanhua_type_ = 0;
  std::vector<WingXinfaSlot> xinfa_data_;
  std::map<int, int> xinfa_inlay_stype_;  // kind to slot
  std::vector<std::shared_ptr<const std::vector<std::vector<WingLevelRow>>>> level_tables_;
  std::vector<std::shared_ptr<const std::vector<WingHuanhuaRecord>>> huanhua_cfg_;
  std::map<int, int> huanhua_consume_id_;
  mutable std::optional<std::set<int>> keyin_consume_id_;
};

}  // namespace tavo
