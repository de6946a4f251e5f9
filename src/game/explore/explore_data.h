// The treasure hunt's state: points and draw counts, the own and world draw records, the treasure warehouse, the
// full-server progress with its five prize stages, the personal draw-count rewards, the rare treasure wheel and the
// rare-place counts; the hunt's reminders and the queries of its pages.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/event.h"
#include "base/singleton.h"
#include "config/explore_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_36_explore.h"

namespace tavo {

struct SCEquipRecycleResult;

namespace RemindName {
inline constexpr char CanExploreXunbao[] = "CanExploreXunbao";
inline constexpr char CanExploreXunbao2[] = "CanExploreXunbao2";
inline constexpr char ExploreRareTreasure[] = "ExploreRareTreasure";
inline constexpr char ExploreStorage[] = "ExploreStorage";
}  // namespace RemindName

// A drawn item and who drew it: the own records and the server's.
struct HuntRecord {
  std::string role_name;
  ItemDataWrapper item_data;
  int need_broadcast = 0;
  bool operator==(const HuntRecord&) const = default;
};

// A personal draw-count reward row of the current pool.
struct HuntCountReward {
  int index = 0;  // the row, from 1
  int64_t num = 0;
  int own_xb_num = 0;
  int own_state = 0;  // 1: claimed
  std::vector<ItemDataWrapper> item;
  bool operator==(const HuntCountReward&) const = default;
};

// An exchange row as the points exchange lists it.
struct HuntExchange {
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
  int64_t score = 0;
  int index = 0;  // the group's type
  std::vector<Consume> consume;
  int id = 0;
};

// A swap row of the equipment swap, keyed by the item it takes.
struct HuntSwap {
  std::optional<ItemDataWrapper> award;
  int64_t score = 0;
  std::vector<Consume> consume;
  int id = 0;
};

class ExploreData : public BaseData, public Singleton<ExploreData> {
 public:
  static constexpr Event<> EXPLORE_SCORE_CHANGE{"explore_score_change"};
  static constexpr Event<> EXPLORE_RECORD_CHANGE{"explore_record_change"};
  static constexpr Event<> WEAR_HOUSE_DATA_CHANGE{"wear_house_data_change"};
  static constexpr Event<> RARE_REASURE{"rare_reasure"};
  static constexpr Event<> NEW_XUNBAO_TIMES{"new_xunbao_times"};

  static constexpr size_t kMostRecords = 50;
  static constexpr int kStages = 5;
  static constexpr int kWheelSlots = 8;

  struct Hunt {
    int64_t bz_score = 0;
    int own_all_num = 0;
  };
  struct CountRewards {
    uint32_t own_rew_num = 0;
    int own_xb_num = 0;
  };
  struct Records {
    std::deque<HuntRecord> own_reward_list;
    std::deque<HuntRecord> world_record_list;
  };
  struct WorldProgress {
    int index = 0;
    std::vector<WorldStageEntry> xb_list;
    std::vector<WorldPrizeEntry> get_rew_info;
  };
  // A stage record row: a participant or a drawn prize.
  struct StageRow {
    std::string role_name;
    int level = 0;
    std::string guild_name;
    int xb_num = 0;
    int rew_type = 0;
    bool operator==(const StageRow&) const = default;
  };
  struct RareTreasure {
    int64_t end_time = 0;  // the open-server day on which the period is over; 0 before any data
    std::optional<int> award_pools_index;
    std::vector<RareTreasureRecord> record_list;
    int explore_times = 0;
    int award_times = 0;
    // Position 32 - k holds bit k of the server's word; slot i is won at position 33 - i. Empty before any data.
    std::optional<std::array<bool, 33>> award_tag;
    int award_index = 0;
    int Pool() const { return award_pools_index.value_or(1); }
    bool SlotWon(int slot) const { return award_tag && slot >= 1 && slot <= 32 && (*award_tag)[33 - slot]; }
  };

  ExploreData();

  void SetXunBaoBlessing(const SCXunBaoBlessingInfo& message);
  void SetXunBaoBlessing(const SCXunBaoResult& message);
  void SetOwnRewardData(const SCXunBaoBlessingInfo& message);
  void SetExchangeResult(const SCExchangeResult& message);
  void SetXunBaoInfo(const SCXunBaoInfo& message);
  void SetXunBaoRecord(const SCXunBaoRecord& message);
  void SetOwnRewardList(HuntRecord entry);
  void SetWearHouseData(const SCWearHouseData& message);
  void ExploreStorageAddItem(const ItemDataWrapper& item);
  void SetExploreStorageItemNum(const SCExploreStorageItemNumChange& message);
  void SetXunBaoBag(const SCMoveToBag& message);
  // The warehouse's stacks that the bag's recycling took.
  static void SetXunBaoBag(const SCEquipRecycleResult& message);
  void SetWorldData(const SCWorldRewardData& message);
  void SetRareTreasureData(const SCRareTreasureData& message);
  void SetNewXunBaoResult(const SCNewXunBaoResult& message);
  void GetIsCheckBox(bool flag) { is_vis_ = flag; }

  const Hunt& GetXunBaoData() const { return exploredata_; }
  const Records& GetXunBaoRecord() const { return record_list_; }
  const std::deque<HuntRecord>& GetOwnRewardList() const { return record_list_.own_reward_list; }
  bool IsOpenItemShow() const;
  const RareplaceCounts& GetRareplaceData() const { return rareplace_data_; }
  // The rare place's settings and its layers; empty when the table has none.
  static std::pair<DmkjTable::LoongTrove, std::vector<DmkjTable::LoongScene>> GetRareplaceCfg();
  const std::map<ItemSeries, ItemDataWrapper>& GetXBStorageList() const { return storage_list_; }
  // Sorted (SortItemListFunc); the first at 0.
  std::vector<ItemDataWrapper> GetWearHouseAllData() const;
  static std::vector<ItemDataWrapper> SortWearHouseList(const std::map<ItemSeries, ItemDataWrapper>& storage);
  static bool SortItemListFunc(const ItemDataWrapper& a, const ItemDataWrapper& b);
  static int GetItemIntervalNum(ItemType type);

  // The full-server progress.
  int64_t GetWorldTime() const;
  int64_t GetNowTime() const;
  int64_t GetIndexSubtract() const;
  std::vector<int64_t> GetExploreTime() const;
  // The main role's draws in the current stage, 0 when it has none; none once every stage is drawn.
  std::optional<int> GetNowIndexState() const;
  std::vector<StageRow> GetTimeList(int stage) const;
  std::vector<StageRow> GetPrizeInfo(int stage) const;
  const WorldProgress& GetWoeldList() const { return rew_list_; }
  // The chance of the main role in the current stage, in whole percent; 0 while the stage's draws are unknown.
  static int ChancePercent(int own, int64_t stage_draws);

  int GetOwnRewardState() const;
  std::vector<HuntCountReward> GetWorldRewItem() const;

  const RareTreasure& GetRareTreasureData() const { return rare_treasure_data_; }
  static const std::map<int, RareTreasurePool>& GetRareTreasureCfg();
  int GetRareTreasureRemind() const;
  std::optional<int> GetNewXunBaoTimes() const { return new_xunbao_times_; }

  static std::vector<HuntExchange> GetExchangeList(int group);
  static std::map<int, HuntSwap> GetEquipExchangeList();
  bool GetTabbarremind(int group) const;

  // The extreme page's showcase: the rows of `group` and the number of groups.
  static std::pair<std::vector<DreamRow>, int> GetDreamList(std::optional<int> group);
  // The draw page's showcase of the current period, by group.
  static std::map<int, std::vector<Award>> InitNewXunbao();

  // The shown-off items of the server's age and the role's circle: at most 13.
  static std::vector<ItemStack> GetDreamData();

  bool GetIsVisTip() const { return is_vis_; }

  static int GetRemindIndex(const std::string& name);
  // The highest tier whose maps the bag holds.
  static int GetXunbaoRemindIndex();
  static int GetNewXunbaoRemindIndex();
  static int TierRemind(const DmkjTable* table);

  // Seconds left of the rare treasure's period at `now`, when it ends as open-server day `end_day` begins.
  static int64_t RarePeriodLeft(int64_t now, int64_t end_day, int open_day);

  // The hunt's opening: level, open-server day and circle of `openlimit`.
  static bool IsOpen();

 private:
  void OnBagDataChange();
  void AddXunbaoBroadcast(const WorldRecordEntry& record);

  Hunt exploredata_;
  CountRewards pro_list_;
  std::optional<int> new_xunbao_times_;
  Records record_list_;
  std::map<ItemSeries, ItemDataWrapper> storage_list_;
  WorldProgress rew_list_;
  int xb_time_ = 0;
  RareTreasure rare_treasure_data_;
  RareplaceCounts rareplace_data_;
  bool is_vis_ = false;
};

}  // namespace tavo
