// The role's wardrobe: owned fashions, illusion weapons and zhenqi with their levels and the shown one of each kind,
// their upgrade costs and attributes, the kinds' red dots, the free-fashion packs' state and the resolve rows.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/client_global_cfg.h"
#include "config/compose_cfg.h"
#include "config/fashion_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"
#include "protocolcommon/item_type.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"

namespace tavo {

class BagNotice;

namespace RemindName {
inline constexpr char FashionHuanWu[] = "FashionHuanWu";
inline constexpr char FashionShiZhuang[] = "FashionShiZhuang";
inline constexpr char FashionZhenQi[] = "FashionZhenQi";
inline constexpr char FreeFashion_1[] = "FreeFashion_1";
inline constexpr char FreeFashion_2[] = "FreeFashion_2";
inline constexpr char FreeFashion_3[] = "FreeFashion_3";
inline constexpr char FreeFashion_4[] = "FreeFashion_4";
}  // namespace RemindName

namespace GameCondType {
// With a pack 1 to 4: its task award is unclaimed. Without: some pack has something to claim.
inline constexpr char FreeFashion[] = "FreeFashion";
}  // namespace GameCondType

namespace NewFashionEvent {
inline constexpr Event<> FaShionAdd{"fashion_add"};
inline constexpr Event<> FaShionDelete{"fashion_delete"};
inline constexpr Event<> FaShionUpdate{"fashion_update"};
}  // namespace NewFashionEvent

// The kinds of appearance.
namespace FashionKind {
inline constexpr int HuanWu = 1;
inline constexpr int Fashion = 2;
inline constexpr int ZhenQi = 3;
}  // namespace FashionKind

struct FreeFashionState {
  std::array<bool, 32> buy_sign{};  // entry t - 1 is pack t
  std::array<bool, 32> award_sign{};
  std::map<int, FreeFashionRecord> list;  // by pack
  bool Bought(int pack) const { return pack >= 1 && pack <= 32 && buy_sign[pack - 1]; }
  bool Claimed(int pack) const { return pack >= 1 && pack <= 32 && award_sign[pack - 1]; }
};

// A resolve recipe and its place in the group, from 1.
struct ResolveRow {
  int index = 0;
  const ComposeRecipe* recipe = nullptr;
};

using OwnedFashions = std::map<int, ItemDataWrapper>;  // by item id

class FashionData : public BaseData, public Singleton<FashionData> {
 public:
  static constexpr Event<> FREE_FASHION_CHANGE{"FREE_FASHION_CHANGE"};
  static constexpr int kFreePacks = 4;

  FashionData();
  ~FashionData();

  // 0 for a type that is no appearance.
  static int KindOf(ItemType type);
  static ItemType TypeOf(int kind);
  static const char* RemindOf(int kind);

  const OwnedFashions& GetFsahionData() const { return fashion_list_; }
  const OwnedFashions& GetHuanwuData() const { return huanwu_list_; }
  const OwnedFashions& GetZhenqiData() const { return zhenqi_list_; }
  const OwnedFashions& GetByKind(int kind) const;
  // Empty for any other type.
  static std::vector<ItemDataWrapper> GetFashionDataByItemType(ItemType type);
  static const ItemDataWrapper* GetHadHuanhuaFashonData(const OwnedFashions& table);
  const ItemDataWrapper* GetHadHuanhuaFashionData() const { return GetHadHuanhuaFashonData(fashion_list_); }
  const ItemDataWrapper* GetHadHuanhuaHuanWuData() const { return GetHadHuanhuaFashonData(huanwu_list_); }
  const ItemDataWrapper* GetHadHuanhuaZhenQiData() const { return GetHadHuanhuaFashonData(zhenqi_list_); }
  // The owned record of an item id of a kind; null when not owned.
  const ItemDataWrapper* Owned(int kind, int item_id) const;

  static bool GetFashionIsOverTime(const ItemDataWrapper& item);
  // The level rows of an item's suit; empty for an item of no kind.
  static const std::vector<ImageUpgradeRow>& UpgradeRows(int item_id);
  // What rising one level costs: one piece of the item itself when not owned, else the next row's first consume for
  // the role's sex; none at the top.
  std::optional<Consume> NextNeed(int kind, int item_id) const;
  // Every consume of the next row, for the role's sex; empty at the top or when not owned.
  std::vector<Consume> NextConsumes(int kind, int item_id) const;
  // The item's attributes, and the increase of its current level.
  std::pair<AttrList, AttrList> GetAvdAttr(int item_id) const;
  AttrList GetAllAvdAttr(ItemType type) const;
  int64_t GetPower(ItemType type) const;
  // The preview rows of a kind that count for the role today.
  static std::vector<FashionPreviewRow> PreviewRows(int kind);

  const std::map<int, ResolveRow>& GetResolveCfg() const { return resolve_cfg_; }
  const FreeFashionState& GetFreeFashionData() const { return free_fashion_data_; }
  int GetRemindIndex(int kind) const;
  int GetFreeFashionRemind(int pack) const;
  bool CheckFreeFashion(const Value& param) const;
  // Whether a free-fashion task of a pack is done, and the progress it shows (none for tasks 1 to 4).
  bool FreeTaskDone(int pack, int task_id, const FreeFashionTaskRow& row) const;
  std::optional<std::pair<int64_t, int64_t>> FreeTaskProgress(int pack, int task_id,
                                                              const FreeFashionTaskRow& row) const;
  static const FreeFashionPack* FreePack(int pack);

  void SetAllFashionData(const std::vector<ItemDataWrapper>& list);
  void SetAddData(const ItemDataWrapper& item);
  void SetUpdataData(const ItemDataWrapper& item);
  void SetRecycleData(ItemSeries series);
  void SetFreeFashionData(const SCFreeFashionData& message);

 private:
  OwnedFashions* TableOf(ItemType type);
  bool Store(const ItemDataWrapper& item);

  OwnedFashions fashion_list_;
  OwnedFashions huanwu_list_;
  OwnedFashions zhenqi_list_;
  FreeFashionState free_fashion_data_;
  std::map<int, ResolveRow> resolve_cfg_;
  std::set<int> new_actor_welfare_list_;
};

}  // namespace tavo
