// The battle runes that the role wears in eighteen slots, opened by the tower's cleared floors: which rune fits which
// slot and beats which, what a level costs and a decompose yields, the runes marked for decomposing, the open
// exchanges and the red dots.
#pragma once

#include <array>
#include <map>
#include <set>

#include "base/singleton.h"
#include "config/compose_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"

namespace tavo {

namespace RemindName {
inline constexpr char BattleFuwenEquip[] = "BattleFuwenEquip";
inline constexpr char BattleFuwenDecopose[] = "BattleFuwenDecopose";
inline constexpr char BattleFuwenExchange[] = "BattleFuwenExchange";
}  // namespace RemindName

struct SCBattleFuwenInfo;

// A change of one slot, or of the essence.
struct RuneChange {
  int64_t num = 0;  // The essence.
  std::string tag;  // "cloth" or "uplevel"; empty for the essence.
  int slot = 0;
};

// A rune's kind, from 1.
struct RuneKind {
  int type = 1;
  int quality = 1;
};

// An exchange entry that the player's progress has opened, with its place in the list, from 1.
struct RuneExchange {
  int index = 0;
  ComposeRecipe recipe;
};

class BattleFuwenData : public BaseData, public Singleton<BattleFuwenData> {
 public:
  // A second object is reported in these words and left aside.
  static constexpr const char* kSecondSingletonLog = "[BattleFuwenData] attempt to create singleton twice!";
  static constexpr int ZHANWEN_SLOT_NUM = 18;
  static constexpr int kBandSize = 6;
  // The series of the decompose page, by quality from 1.
  static constexpr int kQualities = 6;

  static constexpr Event<int> BATTLE_FUWEN_INFO_CHANGE{"battle_fuwen_change"};
  static constexpr Event<const RuneChange&> BATTLE_FUWEN_ONE_INFO_CHANGE{"battle_fuwen_one_info_change"};
  static constexpr Event<int64_t> BATTLE_FUWEN_DECOMPOSE_GET_NUM_CHANGE{"battle_fuwen_decompose_get_num_change"};

  // Tells a rune's tip of the rune and counts the red dots.
  BattleFuwenData();

  // --- A rune

  static RuneKind GetZhanwenTypeAndQuality(int item_id);
  // A rune keeps its level as its durability; none is level 1.
  static int GetLevel(const ItemDataWrapper& rune) {
    return rune.durability > 0 ? static_cast<int>(rune.durability) : 1;
  }
  static int GetBattleBigType(int n) { return n < 1 ? -1 : (n - 1) / kBandSize; }
  static AttrList GetZhanwenAttr(int item_id, int level);
  static AttrList GetShowAttr(const ItemDataWrapper& rune);
  static AttrList GetNextShowAttr(const ItemDataWrapper& rune);
  // 0 at the top level.
  static int64_t GetUpNeed(const ItemDataWrapper& rune);
  static int64_t GetDecomposeObtian(const ItemDataWrapper& rune);
  // Kept in the record once worked out; a level change works it out again.
  static int64_t GetAttrSetScore(const ItemDataWrapper& rune, bool refresh = false);

  // --- Slots

  static bool IsSlot(int slot) { return slot >= 1 && slot <= ZHANWEN_SLOT_NUM; }
  static bool CheckIsLock(int slot);
  static int OpenFloors(int slot);
  static bool OpenCondition(int circle, int level, int serverday);
  static bool FeatureOpen();
  static ItemRef GetWorn(int slot);
  void SetSelectSlot(int slot) { select_slot_ = IsSlot(slot) ? slot : 1; }
  int GetSelectSlot() const { return select_slot_; }
  int64_t GetZhanwenJinghuaNum() const { return jinghua_num_.value_or(0); }

  static bool CheckIsConflictId(int item_id, std::optional<int> slot = {});
  static bool CheckIsBetter(const ItemRef& worn, const ItemRef& candidate, int slot);
  // The slot that a new rune should go into.
  static std::optional<int> CheckIsWearable(const ItemDataWrapper& item);
  static bool IsBestSlot(int type);
  static bool IsBetterSlotQuality(int type, int quality);
  static bool CheckEquip(int slot);
  static bool CheckCanUpgrade(int slot);
  static bool CheckHaveBetter(int slot);

  // --- Lists of the bag's runes

  static std::vector<ItemRef> GetBagShowBattleLineList();
  static std::vector<ItemRef> GetBagBattleLineList();
  // The surplus runes: no better than the one of their type that is worn.
  static std::vector<ItemRef> GetShowBattleLineList();
  static std::vector<ItemRef> IsBestEquipList(std::optional<int> slot = {});
  // What may take the selected slot's place.
  static std::vector<ItemRef> GetBattleLineList();
  static ItemRef GetBagBestZhanwen(int slot);
  static ItemRef GetBagBestStypeZhanwen(int type);
  static bool CheckIsBetterSlot(const ItemRef& candidate);

  // --- Decomposing. The marks follow the listed runes: a change of the bag keeps what the player marked and unmarked,
  // marks a new rune by the chosen series, and forgets the runes that left.

  void RefreshDecomposeMarks(const std::vector<ItemRef>& listed);
  void AddDecomseData(const ItemDataWrapper& item);
  void DeleteDecomseData(const ItemDataWrapper& item);
  void ClearDecomseData();
  std::optional<int64_t> CheckIsInDecomposeList(ItemSeries series) const;
  const std::map<ItemSeries, int64_t>& GetDecomposeList() const { return decompose_list_; }
  // Marks exactly the listed runes of that series or below.
  void AddSelectBagListQuality(int quality);
  void DeleteSelectBagListQuality(int quality);
  void ClearShowQuality();
  std::optional<int> GetChosenQuality() const { return chosen_quality_; }

  // --- Exchange

  static std::vector<RuneExchange> ExchangeIsLock();
  static std::vector<std::vector<Award>> GetZhanWenViewList();

  // --- Red dots

  static int GetCanClothRemindNum();
  static int GetCanUpgradeRemindNum();
  static int GetCanEquipRemindNum();
  static int GetRewardRemind();
  static int GetCanDecomposeRemindNum();
  // An open entry whose first cost the bag holds at least once.
  static int GetExchageRemindNum();
  static bool CanExchange(const ComposeRecipe& recipe);
  int GetCurrHaveBetter() const { return CheckHaveBetter(select_slot_) ? 1 : 0; }
  int GetCurrCanUpgrade() const { return CheckCanUpgrade(select_slot_) ? 1 : 0; }
  int64_t GetCurrUpNeed() const;

  // --- Requests, through the controller

  // Onto an empty slot, or in place of its rune.
  static void SendCloth(const ItemDataWrapper& item, std::optional<int> slot = {});
  static void SendUpLevel();
  static void SendDecompose();

  // --- From the server

  void SetZhanwenData(const SCBattleFuwenInfo& message);
  void UpdateZhanwenData(int slot, const ItemDataWrapper& item);
  void UpdateZhanwenLevel(int slot, int level);
  void SetZhanwenJinghuaNum(int64_t num);

 private:
  // What it adds to the item tip and the bag's cells.
  void RegisterHubs();
  void FireDecomposeSum();
  static void RecountAll();

  std::array<ItemRef, ZHANWEN_SLOT_NUM + 1> worn_{};  // By slot, from 1.
  int select_slot_ = 1;
  std::optional<int64_t> jinghua_num_;
  std::map<ItemSeries, int64_t> decompose_list_;
  std::set<ItemSeries> listed_;        // The runes that the last refresh listed.
  std::optional<int> chosen_quality_;  // None: every listed rune.
};

}  // namespace tavo
