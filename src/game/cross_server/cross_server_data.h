// What the client knows of cross-server play: the six-world record, the cross bosses of the cross copies and the merged
// cross bosses, the devil-token refill, the statues of the famous roles, and the flop cards.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/singleton.h"
#include "config/cross_server_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"

namespace tavo {

struct MonsterConfig;

namespace RemindName {
inline constexpr char CrossBossInfo[] = "CrossBossInfo";
inline constexpr char CrossEquipCanUp[] = "CrossEquipCanUp";
}  // namespace RemindName

// The kinds of cross-server entry.
enum class CROSS_SERVER_TYPE : int { BOSS_FIGHT = 1, PERSONAL_COMPETITION = 2, GUILD_WAR = 3, FUBEN = 4 };
// From this open-server day on, cross-server play is open.
inline constexpr int CROSS_SERVER_OPEN_DAY = 4;
// Seconds after the server's opening at which the cross bosses open.
inline constexpr int64_t CROSS_SERVER_OPEN_TIME = 259200;

// A copy as the server reported it: scene_num as first received, the scenes and bosses merged entry by entry.
struct CrossCopyRecord {
  int copy_id = 0;
  int scene_num = 0;
  std::map<int, CrossCopyScene> scene_list;  // by scene id
  std::map<int, CrossBossRecord> boss_list;  // by boss id
};

// A row of a boss list: 0 up, 2 entry conditions unmet, 3 waiting for its refresh.
enum CrossBossState : int { kCrossBossUp = 0, kCrossBossUnmet = 2, kCrossBossWaiting = 3 };

// A field boss merged by name: the row taken, and every row of that name with its refresh.
struct CrossFieldBoss {
  struct Instance {
    const CrossBossRow* cfg = nullptr;
    double refresh_time = 0;
    int state = 0;  // 1 up
  };
  const CrossBossRow* cfg = nullptr;
  int index = 0;  // from 1, in the tab's list
  const MonsterConfig* boss_data = nullptr;
  std::vector<Instance> item;
  int boss_state = kCrossBossUp;
};

struct CrossRareBoss {
  const CrossBossRow* cfg = nullptr;
  int index = 0;
  const MonsterConfig* boss_data = nullptr;
  int boss_state = kCrossBossUp;
  double refresh_time = 0;
};

// One card of the deal, at its position from 1.
struct CrossBrandCard {
  int index = 0;
  bool is_open = false;
  int item_index = 1;  // of the drawn item within the card's pool; 0 face down
  ItemDataWrapper item_data;
};

struct CrossBrandData {
  bool can_turn = false;
  int turn_gold = 0;
  int free_times = 0;
  std::optional<int> flop_num;
  std::optional<std::string> flop_record;
  std::vector<CrossBrandCard> brand_list;
};

// One flip of the record text.
struct FlopRecord {
  std::string name;
  int flop_opt = 0;  // flip number within its deal, from 1
  int pool_idx = 0;
  int award_idx = 0;
};

// The six-world battle's record; all 0 until the server reports it.
struct SixWorldRecord {
  int tumo_val = 0;
  int can_buy_times = 0;
  int consume = 0;
  int get_val = 0;
};

// What the six-world battle's opening times say of now: whether today is an opening day, and for each time range
// whether now lies in it.
struct OpenTimeInfo {
  struct Range {
    bool is_in_time = false;
  };
  bool is_in_day = false;
  std::vector<Range> times;
};

// A statue as the server sends it: whether it stands, its index (1 to 3), its role's attributes and its names
// joined by backslashes (name, -, guild, -, -, partner).
struct StatueEntry {
  int exsit = 0;
  int statue_idx = 0;
  std::map<int, int64_t> attr;
  std::string all_name;
};

// A cross accessory slot: its grade (0 until activated) and the stars forged over all grades, ten to a grade.
struct CrossEquipRecord {
  int cross_grade = 0;
  int cross_stars = 0;
  int equip_index = 0;           // EquipIndex::CrossEquipElbowPads to CrossEquipEndIndex
  std::optional<int> cfg_index;  // the accessory position; none for a slot without one
};

// What the next step of a slot costs, and the lines of what else it needs.
struct CrossEquipConsume {
  struct Line {
    std::string content;  // markup
    bool is_ok = false;
  };
  std::vector<ItemDataWrapper> items;
  std::vector<Line> fujiao_rich_contents;
};

class CrossServerData : public BaseData, public Singleton<CrossServerData> {
 public:
  static constexpr Event<> COPY_DATA_CHANGE{"COPY_DATA_CHANGE"};
  static constexpr Event<> MERGE_CROSS_BOSS_CHANGE{"merge_cross_boss_change"};
  static constexpr Event<> CROSS_TUMO_ADD_TIME{"cross_tumo_add_time"};
  // With the position of the card the report turned, 0 for none.
  static constexpr Event<int> FLOP_DATA_CHANGE{"flop_data_change"};

  CrossServerData();

  // Open from CROSS_SERVER_OPEN_DAY on, and always on a cross server; the text says when it opens.
  static std::pair<bool, std::string> CrossServerIsOpen();

  // --- The six-world battle

  // The record at zeros and no entrance state, as before the server has said anything.
  void InitCrossBattle() {
    cross_battle_data_ = {};
    entrance_state_ = 0;
  }
  void SetSceneValInfo(const SCNeedValSceneInfo& message);
  const SixWorldRecord& GetCrossBattle() const { return cross_battle_data_; }
  const SixWorldRecord& BuyTomoValueInfo() const { return cross_battle_data_; }
  int TumoVal() const { return cross_battle_data_.tumo_val; }
  void SetEntranceState(int state) { entrance_state_ = state; }
  int GetEntranceState() const { return entrance_state_; }
  static std::string CrossBattleRule();
  static const SixWorldTable::Entrance* GetEntrancesCfg(int index);
  // The first entrance, from 1, whose band of rebirth circles holds the role's.
  static std::optional<int> GetCanEnterEntranceIndex();
  static bool EntranceAdmits(int index);
  // The drops shown to this role: those of its sex and profession, or of none.
  static std::vector<ItemDataWrapper> GetEntrancesDrops(int index);
  // Against the server's time: the opening days are weekdays, 1 Monday to 7 Sunday, the ranges "HH:MM" pairs.
  static OpenTimeInfo BattleEntranceOpenInfo();
  // 1 on an opening day within one of its ranges, else 0.
  static int GetBattleIsOpenRemind();

  // --- The cross copies

  void SetCopyData(const SCCrossCopyBosses& message);
  const CrossCopyRecord* GetCopyData(int copy_id) const;
  const std::map<int, CrossBossRecord>* GetBossDataList(int copy_id) const;
  const std::map<int, CrossCopyScene>* GetBossSceneList(int copy_id) const;
  const CrossBossRecord* GetCrossBossInfoById(int boss_id) const;
  // Seconds until its refresh, never below 0.
  static double GetBossRefreshTime(const CrossBossRecord& boss);
  // The refresh of the boss of that id on the game clock; 0 without a record.
  double RefreshTimeOf(int boss_id) const;

  // The rows of tab `tab` (from 1) open by today: up first, then unmet, then waiting, each by boss id.
  std::vector<const CrossBossRow*> GetSceneDataByIdx(int tab) const;
  int RowState(const CrossBossRow& row) const;
  // Those rows grouped by scene, in the order the scenes first appear; rows with `show` false left out.
  std::vector<std::vector<const CrossBossRow*>> GetBossData(int tab) const;
  // The field bosses, one entry a name.
  std::vector<CrossFieldBoss> GetFieldBossData(int tab) const;
  std::vector<CrossRareBoss> SetRareBossInfo(int tab, bool only_eligible) const;

  void SetMergeCrossBossTimes(const SCMergeCrossBossTimes& message);
  int GetMergeCrossBossTimes(int boss_id) const;
  const std::map<int, int>& GetMergeCrossBossTimes() const { return merge_cross_boss_list_; }
  void SetMergeCrossBossState(const SCMergeCrossBossStates& message);
  int GetMergeCrossBossState(int boss_id) const;
  const std::map<int, int>& GetMergeCrossBossState() const { return merge_cross_boss_state_list_; }

  // How many more bosses the role may fight in that cross boss scene: 3 where nothing limits it.
  static int GetCrossBossRestCntBySceneId(int scene_id);

  // The server time of the next kill-devil token's refill; 0 when none is due.
  static int64_t GetCrossTumoAddTime();
  // A start time other than 0 makes the next refill that time plus nIntervalDevilTokenTimes; the change is told
  // either way.
  static void SetCrossTumoAddTime(int64_t cross_start_time);
  // Seconds until the cross bosses open; 0 on a cross server.
  static int64_t GetCrossBossTime();

  void SetStatuesInfo(const std::vector<StatueEntry>& statue_info);
  // The role that a statue shows; null until the server has said.
  static const RoleVo* GetStatueInfoByNpcId(int npc_id);

  // True while the boss's kill reminder is on.
  static bool GetCrossBossIsRemind(int boss_type, int boss_id);
  static int GetCrossBossInfoRemind() { return 0; }
  static int GetCrossBossInfoRemindByIdx(int /*idx*/) { return 0; }

  // --- The cross accessories ("index" is a slot's EquipIndex, "position" the accessory's number in the files)

  static constexpr int kCrossEquipStarsPerGrade = 10;
  void InitCrossEquip();
  static CrossEquipRecord CreateCrossEquipData(int index, std::optional<int> position);
  // Entries whose position has no slot are left out.
  void SetCrossEquipData(const std::vector<CrossEquipEntry>& list);
  CrossEquipRecord GetCrossEquipData(int index) const;
  bool IsCrossEquipAct(int index) const { return GetCrossEquipData(index).cross_grade > 0; }
  static std::optional<int> ConverToCrossEqCfgIndex(int index);
  static std::optional<int> ConverToCrossEqIndex(int position);
  static const std::vector<AccessoryUpgradeRow>* GetCrossEqUpgradeCfg(std::optional<int> position);
  static const std::vector<AccessoryMohuaRow>* GetCrossEqMohuaCfg(std::optional<int> position);
  static const std::vector<std::vector<TypedAttr>>* GetCrossEqMohuaAttrsCfg(std::optional<int> position);
  // The slots that the page lists, 36 to 40.
  static std::vector<int> GetCrossEquipList();
  // The cost of the next grade (or activation), and whether the slot is at its highest grade.
  std::pair<CrossEquipConsume, bool> GetCrossEquipUpgradeConsume(int index) const;
  // The cost of the next star, and whether the slot has its last star.
  std::pair<CrossEquipConsume, bool> GetCrossEquipMohuaConsume(int index) const;
  bool CrossEqCanUpgrade(int index) const;
  bool CrossEqCanMohua(int index) const;
  // 1 for a possible forge plus 1 for a possible upgrade.
  int GetCrossEquipRemindByIndex(int index) const;
  int GetCrossEquipUpRemind() const;
  // The items whose count in the bag matters to the red dots: the first materials and every grade's item.
  const std::set<int>& GetCrossEquipListenItems() const;
  // Recounts CrossEquipCanUp for an item of that set.
  bool TryRemindCrossEqByItemId(int item_id) const;
  bool IsCrossEqMaxGrade(int index) const;
  bool IsCurGradeMaxMohuaStar(int index) const { return GetCrossEquipMohuaStarNum(index) == kCrossEquipStarsPerGrade; }
  // The stars of the present grade.
  int GetCrossEquipMohuaStarNum(int index) const;
  // Of the present grade's row: 50 and "" without one.
  int GetCrossEquipEffid(int index) const;
  std::string GetCrossEquipName(int index) const;
  std::optional<ItemDataWrapper> GetNextUpgradeEquipData(int index) const;
  // The item of the slot's present grade; none before activation.
  std::optional<ItemDataWrapper> GetCrossEquipItem(int index) const;
  static AttrList GetUpgradeEquipAttrs(int index, int grade);
  static std::optional<AttrList> GetMohuaEquipAttrs(int index, int stars);
  AttrList GetCurUpgradeEquipAttrs(int index) const;
  AttrList GetNextUpgradeEquipAttrs(int index) const;
  AttrList GetEquipAllAttrs(std::optional<int> index) const;

  // --- The flop cards

  void SetBrandInfo(const SCCrossBrandInfo& message);
  const CrossBrandData& GetBrand() const { return cross_brand_data_; }
  bool BrandCanTurn() const { return cross_brand_data_.can_turn; }
  bool IsCanBrandConsumeNow() const { return BrandCanTurn(); }
  int GetTurnCurBrandConsume() const { return cross_brand_data_.turn_gold; }
  int GetFlopConsume() const { return GetTurnCurBrandConsume(); }
  int GetFreeCrossBrandTimes() const { return cross_brand_data_.free_times; }
  int GetBrandRemind() const { return cross_brand_data_.flop_num.value_or(0); }
  int GetFreeCrossBrandRemind() const { return GetBrandRemind(); }
  const std::vector<CrossBrandCard>& GetBrandDataList() const { return cross_brand_data_.brand_list; }
  const CrossBrandCard* GetBrandData(int position) const;
  static std::optional<ItemDataWrapper> GetBrandItemData(int pool_idx, int item_index);
  static std::vector<ItemDataWrapper> GetBrandPreviewItems();
  static std::string GetBrandTipContent();
  // The flips, newest first; an entry that does not parse or names no configured award is left out.
  std::vector<FlopRecord> GetBrandRecord() const;
  // The price of flip `flop_opt` of a deal; 0 beyond the list.
  static int FlipPrice(int flop_opt);

 private:
  void InitCrossBrand();

  SixWorldRecord cross_battle_data_;
  int entrance_state_ = 0;
  std::map<int, CrossCopyRecord> copy_list_;
  std::map<int, int> merge_cross_boss_list_;
  std::map<int, int> merge_cross_boss_state_list_;
  std::map<int, RoleVo> statue_info_;
  int64_t add_time_ = 0;
  CrossBrandData cross_brand_data_;
  std::map<int, CrossEquipRecord> cross_eq_list_;  // by slot index
  mutable std::optional<std::set<int>> cross_eq_items_;
};

}  // namespace tavo
