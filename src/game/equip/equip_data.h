// The equipment that the main role wears, by slot: what it may wear, what would be better, and its suits.
#pragma once

#include <set>

#include "base/singleton.h"
#include "config/equip_slots.h"
#include "config/item_config.h"
#include "config/shashen_slots.h"
#include "config/suit_plus_cfg.h"
#include "game/common/base_data.h"
#include "game/common/hub_list.h"
#include "game/item/item_ref.h"

namespace tavo {

namespace RemindName {
inline constexpr char BestEquip[] = "BestEquip";
}  // namespace RemindName

namespace GameCondType {
// [first slot, last slot]: whether any of them is filled.
inline constexpr char IsEquip[] = "IsEquip";
}  // namespace GameCondType

namespace OtherEventType {
// With the equipment slot whose god casting changed, or with none when all may have.
inline constexpr Event<std::optional<int>> SHENZHU_INFO_CHANGE{"shenzhu_info_change"};
}  // namespace OtherEventType

enum class CHANGE_EQUIP_REASON {
  DEL = 1,  // Gone from the role altogether.
  TAKE_OFF = 2,
  PUT_ON = 3,
};

struct EquipChange {
  CHANGE_EQUIP_REASON reason{};
  int slot = EquipSlot::None;
  ItemRef last_equip;  // What was in the slot, for a deletion.
};

// Where a better piece should go.
struct BetterEquip {
  int hand_pos = EQUIP_HAND_POS::LEFT;
  int slot = EquipSlot::None;  // None for a special ring.
  int64_t score = 0;
};

struct BestEquip {
  ItemRef now_equip_data;
  int64_t now_equip_score = 0;
  ItemRef best_equip_data;  // The worn piece, unless the bag holds a better one.
  int64_t score = 0;

  bool IsInBag() const { return best_equip_data != now_equip_data; }
};

// How far a luxury suit is worn.
struct SuitState {
  int suitlevel = 0;
  int count = 0;
};

struct SuitRowState {
  int count = 0;  // The worn pieces of at least the row's level.
  int need_count = 0;

  bool IsReached() const { return count >= need_count; }
};

struct SuitData {
  struct Member {
    int gear = 0;  // How many rows the slot's piece passes.
    std::string name_str;
  };

  std::vector<Member> members;  // In the order of GetSuitSlotList.
  int lowest = 0;               // The suit's step: `rows[lowest - 1]` is the active bonus.
  std::span<const SuitRow> rows;
  std::set<int> line_breaks;  // A suit's text starts a new line after that many members.
};

class EquipData : public BaseData,
                  public EquipSlotModel,
                  public ShashenSlotModel,
                  public SuitSlotModel,
                  public Singleton<EquipData> {
 public:
  using Worn = std::map<int, ItemRef>;
  using Ignored = std::span<const UseCondition>;
  // What a growth feature writes into the worn piece of a base slot when the slot's growth changes. Places:
  // strengthening 5, refining 6, molding soul 7, god equipment 10, luxury equipment 20.
  using PieceGrowth = void(int slot, ItemDataWrapper& piece);
  static HubList<int, PieceGrowth>& PieceGrowths();
  // Whether a piece that a feature wears outside the base slots, with that score, beats the one worn; none for a
  // piece of another kind. Places: special rings 10.
  using BeatsWorn = std::optional<bool>(const ItemConfig& config, int64_t score);
  static HubList<int, BeatsWorn>& OtherWornPieces();

  // A whole list announces nothing.
  static constexpr Event<EquipChange> CHANGE_ONE_EQUIP{"change_one_equip"};
  // The slot is a position of the killing-god equipment.
  static constexpr Event<EquipChange> SHANSHEN_EQUIP{"shanshen_equip"};

  // The conditions that a check may leave out.
  static constexpr UseCondition kIgnoreLevel[] = {UseCondition::ucLevel, UseCondition::ucMinCircle};
  static constexpr UseCondition kIgnoreAll[] = {UseCondition::ucLevel, UseCondition::ucMinCircle,
                                                UseCondition::ucGender, UseCondition::ucLunhui,
                                                UseCondition::ucYuanshen};

  static constexpr const char* kSecondSingletonLog = "[EquipData] Attemp to create a singleton twice !";

  EquipData();

  // --- What is worn. A record carries the growth levels of its slot. The glove is in EquipSlot::None.

  const Worn& GetEquipData() const { return worn_; }
  ItemRef GetEquipDataBySolt(int slot) const;
  ItemRef GetEquipBySeries(ItemSeries series) const;
  std::optional<int> GetSlotBySeries(ItemSeries series) const;
  // A slot, not a hand: the left one of a pair while that is empty.
  int GetFreeHandPosByType(ItemType type) const;
  // What a piece's tip stands beside: the other piece worn in its slot, of a pair the weaker one, and none while a
  // hand is free.
  ItemRef WornInSlotOf(const ItemDataWrapper& item) const;
  // By equipment index: nothing is kept that way, so the pieces that are looked up by it are never worn.
  static ItemRef GetGridData(int /*index*/) { return nullptr; }

  // From the controllers.
  void SetDataList(const std::vector<ItemDataWrapper>& list);
  void PutOnEquip(const ItemDataWrapper& item);
  void DelOneEquip(ItemSeries series) { Remove(series, CHANGE_EQUIP_REASON::DEL); }
  void TakeOffOneEquip(ItemSeries series) { Remove(series, CHANGE_EQUIP_REASON::TAKE_OFF); }

  // --- What may be worn, and what is better

  // The profession does not count here. With `show_tip`, the player is told the first reason why not.
  static bool CanEquip(const ItemDataWrapper& item, Ignored ignore = {}, bool show_tip = false);
  // Whether level, circle, sex, profession or spent uses keep the role from an item of any kind.
  static bool CheckHasLimit(const ItemConfig& config, bool ignore_level = false);
  static bool CannotTakeOffEquip(ItemType type) { return type == ItemType::itShield; }
  // An empty slot comes first, then the weaker piece of a pair. Nothing is better on a cross server.
  std::optional<BetterEquip> GetIsBetterEquip(const ItemDataWrapper& item, Ignored ignore = {}) const;
  // By slot. A piece from the bag is best in one slot at most. The Rolex, the drum and the seal have no entry.
  std::map<int, BestEquip> GetBestEquipList() const;
  // The wearable piece of that type that scores highest above `worn` and is another item than it.
  static ItemRef FindBetterInBag(ItemType type, const ItemRef& worn, std::optional<int> stype = {});

  // --- Suits

  // These two know the luxury suits only, and those once the first list has come. Rows are keyed by their level.
  std::optional<SuitState> GetCurDataByType(int suit_type) const;
  const std::map<int, SuitRowState>* GetLevelt(int suit_type) const;
  static SuitData GetSuitData(int suit_type);

  // --- The killing-god equipment

  const Worn& GetShashenEquip() const { return shashen_; }
  ItemRef GetShashenEquip(int slot) const;
  std::optional<int> GetShashenSlotBySeries(ItemSeries series) const;
  ItemRef GetShashenEquipBySeries(ItemSeries series) const;
  // The piece in the bag that would do best at the position, if it beats the worn one.
  ItemRef SetShashenCanBestData(int slot) const;

  // From the controller. Null takes the piece off.
  void SetShashenList(Worn list) { shashen_ = std::move(list); }
  void SetShashenEquip(int slot, ItemRef item);

 private:
  struct SuitTally {
    SuitState current;
    std::map<int, SuitRowState> rows;
  };

  int Store(const ItemDataWrapper& item);
  void Remove(ItemSeries series, CHANGE_EQUIP_REASON reason);
  void Announce(const EquipChange& change);
  void OnGrowthChange(std::optional<int> slot);
  void UpdateRoleSelfData(int slot);
  void SetTypeListData();

  Worn worn_;
  Worn shashen_;
  std::map<int, SuitTally> luxury_suits_;
};

}  // namespace tavo
