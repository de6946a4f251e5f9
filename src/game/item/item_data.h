// The item model that every feature reads: records, names, attributes, scores, awards and use conditions.
// What depends on the records alone is static: ItemData::GetItemConfig(id).name.
#pragma once

#include <span>
#include <unordered_map>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "config/award.h"
#include "config/equip_slots.h"
#include "config/item_config.h"
#include "game/common/hub_list.h"
#include "game/item/item_kinds.h"
#include "game/item/item_ref.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {

// What a role must have reached to use an item; 0 where nothing is asked.
struct ItemLevel {
  int level = 0;
  int circle = 0;
};

struct RunePlace {
  int suit = 0;
  int position = 0;
};

// True when an offered piece scores higher than the worn one that it would replace, with the hand that takes it (the
// first) and that worn piece, or for a star soul the slot of its type; else false alone.
struct WornComparison {
  bool better = false;
  int hand_pos = EQUIP_HAND_POS::LEFT;
  ItemRef worn;
  int slot = EquipSlot::None;

  explicit operator bool() const { return better; }
};

// The worn pieces that the comparisons ask of the features that dress them.
enum class WornKind {
  StarSoul,     // the star soul worn on the seat given as sub type
  WingEquip,    // the wing equipment of the type and sub type
  WarPetEquip,  // the war pet's piece of the type
};
using WornPiece = ItemRef(ItemType type, int stype);

// A summoning item that runs out.
struct TimedItem {
  ItemSeries series;
  int64_t use_time = 0;
};

// The nine kinds of worn equipment that GetEquipTypeName names. The numbers are the client's own.
namespace GameEnum {
enum : int {
  EQUIP_TYPE_TOUKUI = 1,
  EQUIP_TYPE_YIFU,
  EQUIP_TYPE_YAODAI,
  EQUIP_TYPE_HUTUI,
  EQUIP_TYPE_XIEZI,
  EQUIP_TYPE_HUSHOU,
  EQUIP_TYPE_XIANGLIAN,
  EQUIP_TYPE_WUQI,
  EQUIP_TYPE_JIEZHI,
};
}  // namespace GameEnum

class ItemData : public ItemKinds, public Singleton<ItemData> {
 public:
  // As the sex or the profession of InitItemDataByCfg: rows are not filtered by it.
  static constexpr int kAnySex = -1;
  static constexpr int kAnyProf = 0;
  static constexpr const char* kSecondSingletonLog = "[ItemData] Attemp to create a singleton twice !";

  // A second object is reported and becomes the instance.
  ItemData();

  // What the bag answers for the item model while it exists.
  struct BagHold {
    std::function<void(bool hold)> set_daley;
  };
  static Supplied<BagHold>& BagHolds();
  // Holds (true) or releases (false) the bag's change notices for the bag's default time. Kept for older callers,
  // and says so on every call: the bag's own SetDaley is the one to call.
  static void SetDaley(bool hold);

  // Records. An id that has none gives the default record. A reference stays valid as long as the item model.
  static const ItemConfig& GetItemConfig(int item_id);
  // Registers a record that the client made, under a new id or in place of the one with `item_id`. Returns the id.
  int AddVirtualItemConfig(ItemConfig config, std::optional<int> item_id = {});

  // Names. The Rich ones are markup in the item's colour.
  static const std::string& GetItemName(int item_id) { return GetItemConfig(item_id).name; }
  static Color3B GetItemColor(int item_id);
  static std::string GetItemColorStr(int item_id);
  static std::string GetItemIconPath(int item_id);
  static std::string GetItemNameRich(int item_id, std::optional<int> size = {});
  static std::string GetItemNameAddTextRich(int item_id, std::string_view text, std::optional<int> size = {},
                                            std::optional<Color3B> color = {});
  static std::string GetItemTitleRich(int item_id, std::optional<int> size = {}, std::string_view color = {});
  // A row of `lit` stars, filled up to `total` with dark ones when asked. An empty path is the default picture.
  static std::string GetRichNumPatterm(int lit, int total, std::string_view lit_image = {}, bool show_rest = false,
                                       std::string_view rest_image = {});
  static std::string_view GetItemTypeName(ItemType type);
  // The name of one of the nine kinds of GameEnum's EQUIP_TYPE_*; empty for any other value.
  static std::string_view GetEquipTypeName(int equip_type);
  // The market's category that lists the type; goods are all "stuff". Empty where no category holds it.
  static std::string GetConsignmentTypeName(ItemType type);
  // The attribute percent of a quality; its rise in percent over the lowest quality, while that one's is above 0;
  // what a strength level adds. None for a quality or level without a row.
  static std::optional<int> GetEquipQualityPercent(int quality);
  static std::optional<int> GetEquipQualityAddPercent(int quality);
  static std::optional<int> GetEquipStrengthPercent(int level);

  // Attributes. basePlus raises only the base attributes of the list that is scored, but all of the one that is shown.
  static std::vector<TypedAttr> GetStaitcAttrs(const ItemConfig& config);
  static std::vector<TypedAttr> GetRealAttrs(const ItemConfig& config);
  static std::vector<TypedAttr> GetBasePlusAttrs(const ItemConfig& config);
  // The special attributes that this instance dropped with.
  static std::vector<TypedAttr> GetJipingAttrs(const ItemDataWrapper& item);

  // Scores. An instance keeps its first score until one is forced; no item scores 0.
  static int64_t GetItemScore(const ItemConfig& config, const ItemDataWrapper* item = nullptr, bool force = false);
  static int64_t GetItemScoreByData(const ItemDataWrapper& item, bool force = false);
  static int64_t GetItemScoreByData(const ItemRef& item, bool force = false);
  // Whether the offered piece scores above the worn one, which may be none.
  static WornComparison CompareWithWorn(const ItemDataWrapper& offered, const ItemRef& worn);
  // The same against what is worn where the offered piece would go. A feature that is absent wears nothing there.
  static WornComparison GetXinghunTip(int stype, const ItemDataWrapper& item, ItemType type);
  static WornComparison GetWingEquipTip(int stype, const ItemDataWrapper& item, ItemType type);
  static WornComparison GetZhanjiangTip(const ItemDataWrapper& item, ItemType type);
  // Filled by the features that dress those pieces, one entry a kind.
  static HubList<WornKind, WornPiece>& WornPieces();

  // Award rows as items that a cell can show; a currency becomes its virtual item.
  // Nothing for a row of another sex or profession than the main role's, or of a type without a virtual item.
  static std::optional<ItemDataWrapper> InitItemDataByCfg(const Award& row, std::optional<int64_t> count = {},
                                                          std::optional<int> sex = {}, std::optional<int> prof = {});
  static std::optional<ItemDataWrapper> InitItemDataByCfg(const Consume& cost, std::optional<int64_t> count = {});
  // The rows that InitItemDataByCfg lets through.
  static std::vector<ItemDataWrapper> InitItemListByCfg(std::span<const Award> rows);
  // Without the filter.
  static ItemDataWrapper FormatItemData(const Award& row);
  static std::optional<int> GetVirtualItemId(tagAwardType type);
  static std::optional<OBJ_ATTR> GetRoleAttrEnumByType(tagAwardType type);

  // Use conditions.
  static std::optional<int> GetItemLimit(int item_id, UseCondition cond);
  static ItemLevel GetItemLevel(int item_id);
  static RunePlace GetItemFuwenIndex(int item_id);
  // True, after telling the player why, when the main role's level or circle is too low.
  static bool CheckItemIsLimitUseByIdAndPlayTip(int item_id);
  // Whether the guide may offer to use a newly gained item.
  static bool CanCleanUpAutoUse(const ItemDataWrapper& item);
  static bool GetExpBallIsFull(const ItemDataWrapper& item);
  // The HUD node that the sparkles of a used item fly to.
  static std::optional<std::string_view> GetViewNameByFlyType(int fly_type);

  // The uses left, as the server reports them. An id without a report is never used up.
  void SetItemUseLimit(int item_id, int rest) { item_use_limit_t_[item_id] = rest; }
  void ClearItemUseLimit() { item_use_limit_t_.clear(); }
  bool GetItemUseLimit(int item_id) const;

  // Only the ids in IsShowTimeItem are ever overdue.
  bool CheckItemIsOverdue(const ItemDataWrapper& item) const;

  // The HUD invites the player to summon while the first of these is in its last half hour.
  void UpdateTimeItemList(TimedItem entry);
  const std::vector<TimedItem>& GetTimeItemList() const { return time_list_; }
  bool CheckBossItemIsHave(ItemSeries series) const;
  void DestoryBossItemBySeries(ItemSeries series);
  // The one-second watch over the list, which adding an entry starts and an empty list stops.
  void CreateCallBossSpareTimer();
  void DeleteSpareTimer();

  // The ids whose `use_time` is an expiry that cells and tips show.
  std::set<int> IsShowTimeItem;
  // The stack last used from a tip, whose sparkles start when the server takes a piece from it.
  struct UsedItem {
    ItemSeries series;
    const ItemConfig* item_cfg = nullptr;
  };
  std::optional<UsedItem> USE_ITEM_EFF_CACHE;
  // The last tap on any item cell, on this client's clock, and whether the last tap in the bag was the second of two.
  // One for all cells, because a grid may hand an item to another cell between two taps.
  struct BagTap {
    double time = 0;
    bool was_double = false;
  };
  BagTap last_bag_tap;

 private:
  const ItemConfig& Load(int item_id);
  void WatchTimedItems();

  std::unordered_map<int, ItemConfig> item_config_list_;
  int virtual_item_id_inc_ = 1000000;
  std::vector<std::shared_ptr<const SpecialAttrTable>> special_attr_cfg_;
  std::unordered_map<int, int> item_use_limit_t_;
  std::vector<TimedItem> time_list_;  // The soonest first.
  Handle item_spare_timer_;
};

// The virtual item that stands for a currency of the shops; 0 for none.
int MoneyTypeDef(MoneyType type);

}  // namespace tavo
