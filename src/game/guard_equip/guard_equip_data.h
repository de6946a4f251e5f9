// The guard god equipment that the role wears beside its own: types of up to seven slots that open by VIP level, day
// and level, the places as the server numbers them, the bag's better pieces, the synthesis of a slot's piece, the
// guard shop's rows with their refresh countdown, and three red dots.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "config/guard_equip_cfg.h"
#include "game/common/base_data.h"
#include "game/item/item_ref.h"
#include "protocolcommon/protocol/protocol_215_guard_equip.h"

namespace tavo {

namespace RemindName {
inline constexpr char BetterGuardEquip[] = "BetterGuardEquip";
inline constexpr char GuardShopCanExchange[] = "GuardShopCanExchange";
inline constexpr char GuardEquipSynthetic[] = "GuardEquipSynthetic";
}  // namespace RemindName

class BagNotice;

// A place as the pages show it: the guard type and the slot within it, both from 1.
struct GuardPlace {
  int type = 0;
  int slot = 0;
  bool operator==(const GuardPlace&) const = default;
};

// One row of the guard shop.
struct GuardShopRow {
  GuardGoods cfg;  // empty when the goods table has no record
  int shop_type = 0;
  int cfg_index = 0;
  int buy_count = 0;
  int shop_index = 0;
  bool is_better = false;
};

class GuardEquipData : public BaseData, public Singleton<GuardEquipData> {
 public:
  static constexpr int kDefaultMaxSlot = 7;
  static constexpr int kDefaultTypes = 4;
  // The material of the synthesis, whose bag changes recount its red dot.
  static constexpr int kSynthesisMaterial = 1648;

  static constexpr Event<int, int, const ItemRef&> GUARD_EQUIP_CHANGE{"guard_equip_change"};
  static constexpr Event<int> GUARD_SHOP_DATA_CHANGE{"guard_shop_data_change"};

  // Counts the red dots and follows the bag, the VIP level and the role's coins.
  GuardEquipData();

  // --- Places
  static int MaxSlot();
  static int TypeCount();
  static int GetServerSlot(int type, int slot) { return (type - 1) * MaxSlot() + slot - 1; }
  static GuardPlace GetShowTypeAndSlot(int server_slot);
  // The place that a piece's record names.
  static std::optional<int> GetEquipSlot(const ItemDataWrapper* item);
  // The grade of a piece, 0 for none.
  static int Phase(const ItemDataWrapper* item);
  // Where the slots of a type stand on its painting, by slot from 1; types beyond the table take the first.
  static const std::array<Vec2, kDefaultMaxSlot>& Arrangement(int type);
  // "神盔" and the like, by place; empty beyond the names.
  static std::string SlotName(int server_slot);

  // --- Worn pieces
  const std::map<int, ItemRef>& GetAllGuardEquipInfo() const { return all_guard_equip_; }
  ItemRef GetBodyGuardEquip(int server_slot) const;
  int GetBodyGuardEquipPhase(int type, int slot) const;
  // By type and then slot, both from 0 here; null for an empty slot.
  using ShowList = std::vector<std::vector<ItemRef>>;
  const ShowList& GetGuardEquipShowList();
  // The open types' rows, by the type counted from 0.
  std::map<int, std::vector<ItemRef>> GetOpenShowList();

  // --- The bag
  const std::map<int, int>& GetGuardEquipBagList() const { return guard_equip_bag_list_; }
  // By type, then slot: the best bag piece's id for it.
  const std::map<int, std::map<int, int>>& GetRemindIndexList();
  std::optional<int> BetterPiece(int type, int slot);

  // --- Synthesis
  static std::shared_ptr<const EquipComposeCfg> GetGuardEquipSynthesisCfg();
  // The row for what the place wears, when its day, circle and level have come.
  static std::optional<EquipComposeRow> GetSyntheticCfgBySlot(int server_slot);
  static bool CanSyntheticBySlot(int server_slot);
  static bool CanSynthetic(int item_id);

  // --- The shop
  static std::shared_ptr<const std::map<int, GuardGoods>> GetGuardShopCfg(int shop_type);
  const std::vector<GuardShopItem>& GetGuardShopData(int shop_type) const;
  const std::vector<GuardShopRow>& GetGuardShopShowList(int shop_type);
  int64_t GetMyRefreLeftTime() const;

  // --- From the server
  void SetWearGuardEquipResult(const SCWearGuardEquipResult& message);
  void SetAllGuardEquipInfo(const SCAllGuardEquipInfo& message);
  void SetGuardShopData(const SCGuardShopData& message);

  // --- Red dots
  int GetRemindIndex();
  static int GetShopRemindIndex() { return 0; }
  static int GetSyntheticRemindIndex();

 private:
  void InitMaxSlotQuality();
  void OnBagChange(const BagNotice& notice);
  void DropBetterList();

  std::map<int, ItemRef> all_guard_equip_;  // by place
  std::optional<ShowList> show_list_;
  std::map<int, int> guard_equip_bag_list_;  // item id to grade
  std::optional<std::map<int, std::map<int, int>>> remind_index_list_;
  std::map<int, std::vector<GuardShopItem>> guard_shop_data_;
  std::map<int, std::vector<GuardShopRow>> guard_shop_show_list_;
  int64_t guard_shop_left_time_ = 0;
  double guard_shop_now_time_ = 0;
};

}  // namespace tavo
