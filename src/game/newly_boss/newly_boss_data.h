// What the boss hall lists: field bosses by scene and merged by name with their states, the mystical scrolls, the
// hall's kill reminders, the due time of the next devil token and the hot-blood boss.
#pragma once

#include "game/boss/boss_data.h"
#include "game/boss/new_boss/new_boss_data.h"
#include "protocolcommon/protocol/protocol_223_boss.h"

namespace tavo {

namespace RemindName {
inline constexpr char ReXueBossKill[] = "ReXueBossKill";
inline constexpr char MoyuBossKill[] = "MoyuBossKill";
inline constexpr char ShenWeiKill[] = "ShenWeiKill";
}  // namespace RemindName

// The rows of one kind that live in one scene, in the table's order.
struct BossSceneGroup {
  int scene_id = 0;
  std::vector<const FieldBossConfig*> rows;
};

// One boss of the merged field boss list: the first row of a run of rows with its name.
struct FieldBossEntry {
  struct Item {
    const FieldBossConfig* cfg = nullptr;
    int state = 0;  // 1 alive
    double refresh_time = 0;
  };
  const FieldBossConfig* cfg = nullptr;
  int order_index = 0;  // the row's number among the kind's rows, from 1: its reminder flag
  int index = 0;        // its place in the merged list, from 1
  BossInfo boss_data;
  std::vector<Item> item;  // every row of its name
  int boss_state = kBossUp;
};

// A kind of mystical scroll and its rows by scene.
struct MysticalScroll {
  std::string smjzName;
  std::vector<BossSceneGroup> cfg;
};

class NewlyBossData : public BaseData, public Singleton<NewlyBossData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[NewlyBossData] attempt to create singleton twice!";

  static constexpr Event<> NEWLY_BOSS_REMIND{"newboss_boss_remind"};
  static constexpr Event<> TUMO_ADD_TIME{"tumo_add_time"};
  static constexpr Event<bool> RX_BOSS_STATE_CHANGE{"rx_boss_state_change"};  // is_flush: the boss is up
  static constexpr Event<> RX_BOSS_RANK_LIST_CHANGE{"rx_boss_rank_list_change"};
  static constexpr Event<int, int64_t> RX_BOSS_SELF_RANK_CHANGE{"rx_boss_self_rank_change"};  // rank, score

  NewlyBossData();

  // The open rows of the kind that are shown, by scene.
  static std::vector<BossSceneGroup> GetBossData(int boss_type);
  // How many of the bosses are alive in the scene. A boss without a record is not.
  static int GetBossNum(const std::vector<int>& boss_ids, int scene_id);
  // The seconds until the first of the bosses that wait in the scene comes back; nothing while none waits.
  static std::optional<double> NextBossBack(const std::vector<int>& boss_ids, int scene_id);
  // One entry a boss name, sorted by state, boss level, circle and place.
  static std::vector<FieldBossEntry> GetFieldBossData(int boss_type);
  // By scroll kind, from 0.
  static std::vector<MysticalScroll> GetMysticalCfgData();

  // The server time when the next devil token is due; 0 while unknown.
  static int64_t GetAddTime() { return Find() ? Find()->add_time_ : 0; }
  // A start time of 0 leaves the due time as it is.
  void SetTumoAddTime(int64_t start_time);

  // The player switched a reminder in the reminder window.
  void ChangeState();
  // 1 when a boss of the kind that the role may fight is up and reminded.
  static int GetBossRemid(int boss_type);

  void SetReXueBossRankList(const std::vector<ReXueBossRank>& list);
  static const std::vector<ReXueBossRank>& GetReXueBossRankList();
  void SetReXueBossInfo(int rank, int64_t score);
  struct ReXueInfo {
    int rank = 0;
    int64_t score = 0;
  };
  static std::optional<ReXueInfo> GetReXueBossInfo() { return Find() ? Find()->rank_info_ : std::nullopt; }
  void OnReXueBossStateChange(int state);
  static bool ReXueBossIsFlush() { return GetReXueBossState() == 1; }
  // 2 before the server has said.
  static int GetReXueBossState() { return Find() && Find()->rexue_boss_state_ ? *Find()->rexue_boss_state_ : 2; }

 private:
  static int CheckKillRemind(std::string_view name);

  int64_t add_time_ = 0;
  std::optional<std::vector<ReXueBossRank>> rank_list_;
  std::optional<ReXueInfo> rank_info_;
  std::optional<int> rexue_boss_state_;
};

}  // namespace tavo
