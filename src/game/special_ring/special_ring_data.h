// The special rings that the role wears, twelve types on two hands, with the spirit of every ring slot: which ring a
// slot holds, how strong a ring is, whether the bag holds better, the ring and spirit suits, what the next advance
// and the next spirit level cost, and the four red dots.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>

#include "base/singleton.h"
#include "config/special_ring_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/equip/equip_data.h"
#include "game/item/item_ref.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"

namespace tavo {

namespace RemindName {
inline constexpr char SpecialRingSynthetic[] = "SpecialRingSynthetic";
inline constexpr char SpecialRingSpirit[] = "SpecialRingSpirit";
inline constexpr char SpecialRingLeftBestEquip[] = "SpecialRingLeftBestEquip";
inline constexpr char SpecialRingRightBestEquip[] = "SpecialRingRightBestEquip";
}  // namespace RemindName

struct SCSpecialRingSlot;
struct SCSpecialRingAll;
struct SCSpecialRingSpirit;
struct SCSpecialRingSpiritAll;
class BagNotice;

// A ring's type, the `stype` of its item; the ring of type t is worn in ring slot t - 1.
enum class SpecialRingType {
  SRT_paralysis = 1,
  SRT_shenli = 2,
  SRT_skill = 3,
  SRT_cure = 4,
  SRT_gale = 5,
  SRT_revive = 6,
  SRT_defense = 7,
  SRT_life = 8,
  SRT_hushen = 9,
  SRT_anger = 10,
  SRT_mianshang = 11,
  SRT_lucky = 12,
};

// The spirit of a ring slot.
struct RingSpirit {
  int level = 0;
  int exp = 0;  // gathered towards the next level
};

// One step of a type's chain: the ring it upgrades from (`compose_index`, 0 for none), the type, the ring it gives
// and its cost, which the ring upgraded from is not part of.
struct RingUpgradeEntry {
  int compose_index = 0;
  int compose_type = 0;
  int item_id = 0;
  std::vector<Consume> consumes;
};

class SpecialRingData : public BaseData, public Singleton<SpecialRingData> {
 public:
  // A ring slot's ring went on, off or up: the message that said so.
  static constexpr Event<const SCSpecialRingSlot&> SLOT_INFO_CHANGE{"slot_info_change"};
  static constexpr Event<> SPIRIT_CHANGE{"SPIRIT_CHANGE"};

  static constexpr int LEFT_HAND = 0;
  static constexpr int RIGHT_HAND = 1;
  static constexpr int kSlots = 12;
  static constexpr int kTypes = 12;
  // The hand of a ring slot: 0 to 5 the left, 6 to 11 the right; none outside.
  static std::optional<int> IS_HAND(int slot);
  // The member types of the three ring suits, two of each hand.
  static const std::map<int, std::array<int, 4>> SUIT_RING_TYPES;

  using Hand = std::map<int, ItemRef>;  // the worn rings by ring slot

  // Adds what it shows to the item tip and waits for its tab's condition.
  SpecialRingData();

  // --- The worn rings

  // The hand (left when absent, clamped into 0..1).
  static Hand GetSpecialRing(std::optional<int> hand = {});
  // None outside 0..11, for an empty slot or before the rings arrive.
  static std::optional<int> GetSpecialRingIdBySlot(int slot = 0);
  static Hand GetSpiritData(int hand);
  static ItemRef GetSpiritData(int hand, int slot);
  // The ring worn in a slot, on whichever hand.
  static ItemRef GetSpecialRingBySlot(int slot);
  // Of ring slot n - 1; none before the spirits arrive.
  static std::optional<RingSpirit> GetSpiritDataLv(int n);
  static bool GetIsEquipSpecial();
  static std::vector<ItemRef> GetSpecialRingBag();
  // The score of a ring's own attributes; its spirit does not count.
  static int64_t GetSpecialRingPower(const ItemDataWrapper& item);
  static int64_t GetSpecialRingPower(int item_id) { return GetSpecialRingPower(ItemDataWrapper{.item_id = item_id}); }
  // How many ring types of the hand the bag holds a better ring for.
  static int GetEquipBest(std::optional<int> hand = {});
  // The ring that the ring picker's tip put in: the picker's choice, until another replaces it.
  void SetInPutData(const ItemDataWrapper& item) { input_ring_ = item; }
  const std::optional<ItemDataWrapper>& GetInPutData() const { return input_ring_; }

  // --- Suits

  // A ring suit, 17 to 19: each member's tier is how far its order reaches.
  static SuitData GetEquipSuitAttr(int suit);
  // A hand's spirit suit: each member's tier is how far its slot's spirit reaches.
  static SuitText GetSpiritSuitAttr(int hand);

  // --- Spirits, names and the upgrade chains

  // The step that reaches that spirit level of a type (the slot + 1); none past the top.
  static SpiritStep GetSpiritConsumeCfg(int type, int level);
  static AttrList GetSpiritAttrCfg(int type, int level);
  static const SpecialRingHandle& GetSynthesisCfg();
  static const std::map<int, std::string>& GetSynthesisCfgNameByType();
  static std::string GetSynthesisCfgNameByType(int type);
  // The name of a type in suit texts.
  static std::string TypeName(int type);

  void InitSpecialRingList();
  // By type from 1: the steps the role may see now, up to the one after the worn ring.
  std::map<int, std::vector<RingUpgradeEntry>> GetSpecialRingList();
  const std::map<int, std::vector<RingUpgradeEntry>>& GetSpecialRingListAll() const { return special_ring_list_; }
  void InitUpgradeCfg();
  // The step of a compose key when its gates pass.
  const SpecialRingStep* GetUpgradeCfg(int key) const;
  const std::set<int>& GetUpgradeConsumeItemId() const { return upgrade_consume_item_id_; }

  // --- Red dots

  static int GetRemindIndex();
  static bool GetRemindBySType(int type);
  static int GetSpiritRemindIndex();
  // Whether an entry of a type's visible list may be advanced now.
  static bool EntryCounts(const RingUpgradeEntry& entry, int entries_of_type);

  // --- The messages

  void SetSpiritInfo(const SCSpecialRingSlot& message);
  void SetSpiritAllData(const SCSpecialRingAll& message);
  void SetSpiritReq(const SCSpecialRingSpirit& message);
  void SetSpiritAllReq(const SCSpecialRingSpiritAll& message);

  // The ring window's is_other: set while it shows another player's rings, so that a ring tip is then compared with the
  // main role's own. It does not outlive the window: once the window is closed it reads false, and stays cleared.
  static void SetOtherShown(bool other);
  static bool IsOtherShown();

 private:
  std::optional<ItemDataWrapper> input_ring_;

  void OnGameCondChange(const std::string& cond, bool value);
  void OnOpenDayChange();
  void OnBagItemChange(const BagNotice& notice);
  void AddTipParts();
  int SpiritLevelOf(int slot) const;
  void Place(int slot, ItemDataWrapper item);

  std::array<Hand, 2> spirit_data_;
  bool rings_known_ = false;
  std::optional<std::vector<RingSpirit>> spirit_nlv_data_;  // entry n is slot n
  std::map<int, std::vector<RingUpgradeEntry>> special_ring_list_;
  std::optional<std::pair<int, int>> built_for_;  // the circle and level of the last build
  std::map<int, const SpecialRingStep*> upgrade_cfg_;
  std::set<int> upgrade_consume_item_id_;
  std::shared_ptr<const SpecialRingHandle> handle_cfg_;
  HandleRef cond_listener_;
};

}  // namespace tavo
