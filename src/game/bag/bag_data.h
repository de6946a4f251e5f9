// The role's bag: every stack by series, item id and type, the cells of the six tabs, and the queue through which the
// server's changes are applied and announced once a frame.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "config/client_global_cfg.h"
#include "game/bag/bag_compose.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_grid.h"
#include "game/bag/bag_notice.h"
#include "game/common/base_data.h"
#include "game/common/hub_list.h"
#include "protocolcommon/bag_enums.h"

namespace tavo {

struct ItemConfig;
struct SCEquipDurabilityChange;
struct SCEquipFrozenTimeChange;
struct SCRoleBagItemList;
struct SCStorageAddItem;
struct SCStorageList;
struct SCUSeSpecialItemNum;

// The server has counted the uses of the experience beads anew.
namespace USE_NUM_EVENT {
inline constexpr Event<> NUM_CHANGE{"use_num_change"};
}  // namespace USE_NUM_EVENT

namespace RemindName {
inline constexpr char BagCompose[] = "BagCompose";
inline constexpr char BagUseRemind[] = "BagUseRemind";
}  // namespace RemindName

class BagData : public BaseData, public BagConsumes, public BagComposeTree, public Singleton<BagData> {
 public:
  BagData();

  // Every stack is in `all`, and in at most one more.
  enum class BagType { all = 1, equip = 2, prop = 3, stone = 4, fuwen = 5, horoscope = 6 };

  static constexpr int STORAGE_PAGE = 10;

  static constexpr Event<BagNotice> BAG_ITEM_CHANGE{"bag_item_change"};
  static constexpr Event<ItemRef> BAG_ADD_CHANGE{"bag_add_change"};
  // Only mysterious boxes announce their changes this way.
  static constexpr Event<ItemRef> BAG_ITEM_INFO_CHANGE{"bag_item_info_change"};
  static constexpr Event<ItemRef> DURABILITY_CHANGE{"durability_change"};
  // The id of an item that was gained, for its icon to fly into the bag.
  static constexpr Event<int> GOT_ITEM{"got_item"};
  // A stack used from its tip has shrunk or gone: the HUD node that its sparkles fly to.
  static constexpr Event<std::string> USE_ITEM_EFF{"use_item_eff"};
  static constexpr Event<> RECYCLE_SUCCESS{"recycle_success"};
  // The stacks were packed into new cells: a grid that shows them draws them all again.
  static constexpr Event<> BAG_SORTED{"bag_sorted"};

  // Counts. Teleport stones count by their uses left, which may be a fraction.
  double GetItemNumInBagById(int item_id, std::optional<int> is_bind = {}) const;
  int64_t GetItemNumInBagBySeries(ItemSeries series) const;
  int64_t GetItemDurabilityInBagById(int item_id, std::optional<int> is_bind = {}) const;
  // In stacks: how many the role may hold, how many it holds, and the difference.
  static int GetBagGridNum();
  int GetBagItemCount() const { return GetBagInfoList(BagType::all).sum(); }
  int GetEmptyNum() const { return GetBagGridNum() - GetBagItemCount(); }

  // By series. These two follow an add or a delete at once; the other queries, when the queue is applied.
  ItemRef GetOneItemBySeries(ItemSeries series) const;
  const ItemMap& GetDataListSeries() const { return grid_data_series_list_; }

  // By item id.
  bool HasItem(int item_id) const { return !GetSeriesByItemId(item_id).empty(); }
  ItemRef GetOneItem(int item_id) const;
  std::optional<ItemSeries> GetItemSeriesInBagById(int item_id) const;
  const ItemMap& GetSeriesByItemId(int item_id) const;
  std::vector<ItemRef> GetDataByItemId(int item_id) const;

  // By kind.
  const ItemMap& GetBagItemDataListByType(ItemType type) const;
  const ItemMap& GetBagBattleLineList() const { return GetBagItemDataListByType(ItemType::itBattlePattern); }
  ItemMap GetBagConstellationList(int stype) const;
  // The pieces of that type, and of that sub-type where one is given.
  std::vector<ItemDataWrapper> GetBagPiecesOfType(ItemType type, std::optional<int> stype = {}) const;
  // The star souls and their stones, the poorest first.
  std::vector<ItemRef> GetBagConstellationAndStoneList() const;
  std::vector<ItemRef> GetBagEquipList() const;
  std::vector<ItemRef> GetBagHandList() const;
  std::vector<ItemRef> GetBagEquipAndFuwenList() const;
  // The stack of that type whose record scores highest, if it beats that of `worn`.
  ItemRef GetBestEqByType(ItemType type, const ItemRef& worn = nullptr) const;

  // Tabs.
  static std::optional<BagType> GetItemBagType(ItemType type);
  const BagGrid& GetBagInfoList(BagType tab) const { return bag_info_list_.at(static_cast<size_t>(tab) - 1); }
  const BagGrid::Cells& GetBagItemDataListByBagType(BagType tab) const { return GetBagInfoList(tab).item_list(); }
  // The cells that changed since this was last asked.
  BagGrid::Marks GetBagChangeList(BagType tab) { return Grid(tab).TakeChanges(); }
  // The cells that the bag page shows: the most a role can hold without bought grids, or more when it holds more.
  static int GetBagCellCount();
  // The red dot of items that wait to be used: a function or choice item that has not run out, and that no setting
  // keeps quiet.
  static bool IsUseRemindItem(const ItemDataWrapper& item);
  bool GetPropRemindNum() const;
  // The red dots of the tabs all and prop, both lit by the stacks of prop.
  std::vector<std::pair<int, bool>> GetRemindNum() const;
  bool GetBagRemind() const { return GetPropRemindNum(); }
  // Whether anything changed since the last sort; a sort does nothing otherwise.
  bool GetNeedClearUp() const { return need_clear_up_; }
  void SortAllBagList();

  // The grid order file of the role, in the data path: which cell each stack takes in each of its tabs.
  using BagIndexList = std::map<ItemSeries, std::map<int, int>>;  // series -> (tab -> cell)
  static std::string GetBagIndexFilePath();
  static void SaveBagIndexList();
  const BagIndexList& GetBagIndexList() const { return bag_index_list_; }
  // Moves the stacks that the file did not know into the gaps, and unloads the order.
  void ResetBagItemIndex();
  // The text of the file, and the reverse; a damaged text gives what could be read before the damage.
  static std::string WriteBagIndexText(const BagIndexList& list);
  static BagIndexList ReadBagIndexText(std::string_view text);

  // Holds the queue while a draw plays, so that the prizes follow the animation; false applies and announces it.
  // A hold that nobody ends runs out after `seconds`.
  void SetDaley(bool hold, double seconds = kHoldSeconds);
  bool IsDaley() const { return is_daley_; }

  // From the controller. These three are queued.
  void OnItemAdded(const ItemDataWrapper& item, ItemGetType reason = ItemGetType::OtherGetItem);
  bool OnItemDeleted(ItemSeries series);  // False for a stack that is not in the bag.
  void OnItemNumChanged(ItemSeries series, int64_t num);
  // These act at once. A list only adds the stacks that are not known yet.
  void SetDataList(const SCRoleBagItemList& message);
  void BagItemInfoChange(const ItemDataWrapper& item);
  void SetDurabilityChange(const SCEquipDurabilityChange& message);
  void SetFrozenTimeChange(const SCEquipFrozenTimeChange& message);
  // Forgets every stack and queued change, silently: the list that is asked for next announces the new state.
  void Clear();

  // --- The storage, which the server keeps. Positions count from 1, in the order the items came.

  struct StorageItem {
    ItemDataWrapper item;
    int storage_id = 1;  // The page the server keeps it on.
  };
  static constexpr int STORAGE_PAGE_COUNT = 30;
  // The cells every role has; bought ones come on top.
  static constexpr int STORAGE_FREE_CELLS = 30;
  static constexpr Event<> STORAGE_ITEM_CHANGE{"storage_item_change"};
  static constexpr Event<> STORAGE_LOCK_TYPE_CHANGE{"storage_lock_type_change"};

  // A page is taken in once, until the storage is cleared for a new login. Answers whether it was taken.
  bool AddStorageList(const SCStorageList& message);
  void AddOneStorageItem(const SCStorageAddItem& message);
  void DelOneStorageItem(int position);
  void ChangeOneStorageItemNum(int position, int64_t num);
  const std::vector<StorageItem>& GetStorageList() const { return storage_list_; }
  const StorageItem* GetStorageItem(int position) const;
  int GetStorageItemIndexBySeries(ItemSeries series) const;  // -1 for none
  void SetStorageLockType(LOCKSTATEID lock_type);
  LOCKSTATEID GetStorageLockType() const { return storage_lock_type_; }
  // The cells the role may use now, and the most it can reach with noble VIP.
  static int GetStorageNum();
  static int GetMaxStorageNum();
  // The storage cells the role owns, free and bought: the high half of ACTOR_STALL_GRID_COUNT.
  static int GetOwnedStorageCells();
  static int GetOneEmptyStorage() { return 1; }
  // The page that a position of the list names.
  static int StoragePageOf(int position) { return (position - 1) / STORAGE_PAGE_COUNT + 1; }
  // Forgets the list and the pages taken, for the lists of a new login.
  void ClearStorage();
  // --- Experience beads: a full one may be used a few times a day.

  void SetSpecialItemNUm(const SCUSeSpecialItemNum& message);
  int GetSpecialUseNum(int item_id) const;
  const std::map<int, int>& GetSpecialUseNum() const { return special_use_num_; }
  bool GetCanUseJiYanZhu(int item_id) const;
  // The uses of a day, with those the role's noble VIP level adds; nothing for a bead without a limit.
  static std::optional<int> GetExpBeadUseLimit(int item_id);
  // The first full bead that may be used, the big ones first.
  ItemRef GetNextFullExpBall() const;
  // A bead whose durability is its capacity.
  ItemRef GetFullBead(int item_id) const;
  // Whether the bag may use items by itself; the skill list allows it once it has come.
  void SetAutoUse(bool on) { auto_use_ = on; }
  bool IsAutoUse() const { return auto_use_; }
  void RebuildComposeTree() { InitComposeData(); }

  // --- Recycling: the candidates of the chosen families, each marked when it is not better than what is worn.

  static constexpr Event<> RECYCLE_LIST_CHANGE{"recycle_list_change"};
  static constexpr Event<> NEW_RECYCLE_CHANGE{"NEW_RECYCLE_CHANGE"};
  static constexpr Event<> BAG_MELTING_CHESS_CHANGE{"bag_melting_change"};
  // The setting flag of automatic recycling: the last flag of the eight recycle slots.
  static constexpr int AUTO_RECYCLE_FLAG = 248;
  // A request carries at most this many, when the table says nothing.
  static constexpr int DEFAULT_RECYCLE_LIMIT = 50;

  struct RecycleName {
    std::string name;
    int index = 0;
  };

  // The item ids of every family whose setting is on.
  void SetChioceItemid();
  const std::set<int>& GetReyItemList() const { return item_list_; }
  void TypeChange();
  static std::vector<RecycleName> GetRecycleNameList();
  // The open families of a group, for the role's circle and the server's day.
  static std::vector<RecycleGroup::Row> GetRecycleList(int group_index);
  // The least rebirth circle that opens a family of the group; none for a group without families.
  static std::optional<int> GetRecycleOpenCircle(int group_index);
  // With `reset`, every mark is counted again; else only the candidates that have none yet.
  void InitRecycleData(bool reset);
  bool CheckRecommendRecycle(const ItemDataWrapper& item);
  // What a piece is measured against; null when nothing is.
  ItemRef GetEquipLevel(const ItemConfig& config);
  // The worn piece that a bag piece of a feature's kind is measured against before it is recommended for recycling,
  // by place (wings 10, star souls 20, special rings 30); the first answer wins. The base equipment and the hero's are
  // the worn pieces of the item tip's replace window.
  using RecycleBase = std::optional<ItemRef>(const ItemConfig& config);
  static HubList<int, RecycleBase>& RecycleBases();
  // A feature that holds items outside the bag takes the server's change of one of them and answers true (the worn
  // equipment 10); the bag takes the rest.
  static HubList<int, bool(const ItemDataWrapper& item)>& HeldElsewhere();
  static bool TakeElsewhere(const ItemDataWrapper& item);
  // Whether a product of the synthesis page beats what the role wears in its place, by place (runes 10); with
  // `beyond_bag`, only where the bag holds nothing that already does. No answer is no.
  using SynthesisBetter = std::optional<bool>(const ItemDataWrapper& product, bool beyond_bag);
  static HubList<int, SynthesisBetter>& SynthesisBetters();
  static bool IsBetterProduct(const ItemDataWrapper& product, bool beyond_bag);
  void InitRecycelEquipList();
  void ResetRecycelEquipList() { recycle_bases_.reset(); }
  // The candidates, marked first, then by kind and id.
  std::vector<ItemRef> GetRecycleGrid() const;
  bool IsMarkedForRecycle(ItemSeries series) const;
  void CancelRecycleGridData(ItemSeries series, bool marked = false);
  // The rewards of the marked ones among the first `limitCount`.
  std::map<int, int64_t> GetRecycle(const std::vector<ItemRef>& list) const;
  // What the first `limitCount` give, currencies and items apart; the items are queued to be shown.
  std::pair<std::map<int, int64_t>, std::map<int, int64_t>> GetRecycleEffData(const std::vector<ItemRef>& list);
  void SetRecycleShowData(const std::map<int, int64_t>& items);
  std::optional<ItemDataWrapper> GetMyWordXunBaoRecord();
  const std::vector<ItemDataWrapper>& GetAllMyWordXunBaoRecord() const { return rey_item_data_; }
  static int GetRecycleLimit();
  // The marked stacks of a list, in its order and at most `limitCount`: their series and how many they are.
  std::pair<std::vector<ItemSeries>, int> GetEquipIndexAndSeriesTable(const std::vector<ItemRef>& list) const;
  // What recycling the marked candidates gives, for the detail dialog; nothing while none is marked.
  struct RecycleDetail {
    int64_t exp = 0;
    int64_t jade_debris = 0;
    int64_t bind_gold = 0;
    int64_t fuwen = 0;
    int64_t doublepay_bindgold = 0;  // what the doubled recycle costs
  };
  std::optional<RecycleDetail> GetEquipRecycleDetail() const;
  // The detail dialog recycles from the bag.
  static RecycleFrom GetRecycleSelectBtn() { return RecycleFrom::Bag; }
  void RecycleSuccess() { DispatchEvent(RECYCLE_SUCCESS); }
  void AutomaticRecycle();
  static bool GetAutomaticState();

 private:
  static constexpr double kHoldSeconds = 5;

  struct QueuedChange {
    BagChange change;
    ItemRef stack;  // A series can leave and come back within one batch, so a change names its very record.
  };

  BagGrid& Grid(BagType tab) { return bag_info_list_.at(static_cast<size_t>(tab) - 1); }
  bool IsFiled(const ItemRef& stack) const;
  void Index(const ItemRef& stack);
  void Unindex(const ItemRef& stack);
  void Place(const ItemRef& stack, std::optional<BagType> tab);
  void MarkChanged(const ItemRef& stack);
  void Rewrite(const ItemRef& stack, const ItemDataWrapper& fields);

  void AddOneItem(const ItemRef& stack);
  void DeleteOneItem(const ItemRef& stack);
  void BagItemNumChange(const ItemRef& stack, int64_t num);

  void UpdateData(BagChange change, ItemRef stack);
  void Apply(const QueuedChange& queued);
  void ApplyQueue();
  void NoticeItemsChange(std::vector<BagChange> changes);

  // The grid order file: while it is loaded, a stack that it knows goes back to its cell.
  void ReadBagIndexList();
  void RaiseBoundsToStoredCells();
  std::optional<int> StoredCell(ItemSeries series, BagType tab) const;
  // The sparkles that follow the use of a stack, which has just shrunk or gone.
  void CheckUseItemEff(const ItemDataWrapper& stack);

  ItemMap grid_data_series_list_;
  std::unordered_map<int, ItemMap> item_id_by_series_list_;
  std::unordered_map<ItemType, ItemMap> bag_item_type_list_;
  std::unordered_map<int, int64_t> bag_item_count_list_;
  std::array<BagGrid, 6> bag_info_list_;
  BagIndexList bag_index_list_;

  struct RecycleMark {
    std::weak_ptr<const ItemDataWrapper> stack;  // A new record of the series has no mark yet.
    bool marked = false;
  };
  std::map<int, int> special_use_num_;
  std::set<int> item_list_;
  std::vector<ItemRef> rey_gaid_;
  std::map<ItemSeries, RecycleMark> recycle_marks_;
  std::optional<std::map<ItemType, ItemRef>> recycle_bases_;
  std::vector<ItemDataWrapper> rey_item_data_;

  std::vector<StorageItem> storage_list_;
  std::set<int> storage_pages_taken_;
  LOCKSTATEID storage_lock_type_ = LOCKSTATEID::NOT_LOCKED;
  bool need_clear_up_ = false;

  std::vector<QueuedChange> cache_list_;
  bool is_daley_ = false;
  bool auto_use_ = false;
  Handle item_daley_timer_;
  Handle next_frame_timer_;
};

}  // namespace tavo
