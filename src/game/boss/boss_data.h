// The bosses that the server has announced, when they are back, and which the player wants to be reminded of; the
// conditions of entering a boss's scene; and the small records of single kinds of boss.
#pragma once

#include <map>

#include "base/singleton.h"
#include "config/boss_cfg.h"
#include "config/monster_cfg.h"
#include "game/boss/boss_strings.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_boss.h"

namespace tavo {

namespace RemindName {
inline constexpr char WildBossKill[] = "WildBossKill";
inline constexpr char CircleBossKill[] = "CircleBossKill";
inline constexpr char VipBossKill[] = "VipBossKill";
inline constexpr char XinghunBossKill[] = "XinghunBossKill";
}  // namespace RemindName

// A personal boss dungeon, as its page lists it.
struct PersonalBossEntry {
  enum State : int { CoolingDown = 0, Unmet = 1, Enterable = 2 };
  const PersonalBossFuben* cfg = nullptr;
  int index = 0;
  double cd_time = 0;  // on the game clock: when it may be entered again; 0 without a record
  int state = CoolingDown;
  int fubenId = 0;
  double interval = 0;  // kept for callers that count from the last entry
};

struct BossInfo : BossRecord {
  // Its name, level, model and so on.
  const MonsterConfig& Monster() const;
  bool IsAlive() const;
};

class BossData : public BaseData, public Singleton<BossData> {
 public:
  // The first kinds. ModBossConfig has more.
  struct BossTypeEnum {
    enum : int { WILD_BOSS = 1, HOUSE_BOSS, SECRET_BOSS };
  };
  using Bosses = std::map<int, BossInfo>;  // By boss id.

  static constexpr Event<> UPDATE_BOSS_DATA{"update_boss_data"};
  static constexpr Event<> BOSS_RAKNING_CHANGE{"boss_rakning_change"};
  static constexpr Event<> ONLINE_COUNT_CHANGE{"ONLINE_COUNT_CHANGE"};
  static constexpr Event<> MERGE_BOSS_STATE_CHANGE{"MERGE_BOSS_STATE_CHANGE"};
  // The kind (1 the merged server's boss, 2 a merged world boss, 3 the merged cross-server boss) and the boss id.
  static constexpr Event<int, int> MERGE_BOSS_REFRESH{"MERGE_BOSS_REFRESH"};
  static constexpr Event<> JINYAN_BOSS_REFRESH{"JINYAN_BOSS_REFRESH"};
  static constexpr Event<> SCENE_LEFT_TIME{"SCENE_LEFT_TIME"};
  static constexpr Event<> MOYU_WORLD_BOSS_CHANGE{"MOYU_WORLD_BOSS_CHANGE"};
  // The player switched a reminder on or off in the reminder window; the boss hall counts its red dots again.
  static constexpr Event<> REMIND_FLAG_CHANGE{"boss_remind_flag_change"};

  // An empty row for an id that has none.
  static const MonsterConfig& GetMosterCfg(int monster_id);
  // The model's scale; nothing for a model that no monster has.
  static std::optional<float> GetMosterModelCfg(int model_id);

  // --- The lists. They only grow: a boss keeps its last record.

  // By kind.
  static const std::map<int, Bosses>& GetSceneBossList() { return Instance().by_type_; }
  static const Bosses& GetSceneBossListByType(int boss_type);
  static const Bosses& GetSceneBossListBySceneId(int scene_id);
  // The ids of those that are alive.
  static std::vector<int> GetOneSceneBossList(int scene_id);
  void SetSceneBossList(const std::vector<BossRecord>& boss_list);

  // --- Entry conditions.

  struct Check {
    bool met = true;
    std::string text;  // of the last requirement that the record sets, met or not
  };
  // Every requirement that `cond` sets, and the text of the last one: the long wording or the short one.
  static Check BossIsEnoughAndTip(const BossCondition* cond, bool long_form = false, bool want_text = true);
  static Check BossIsEnoughAndTip(const BossCondition& cond, bool long_form = false, bool want_text = true) {
    return BossIsEnoughAndTip(&cond, long_form, want_text);
  }
  // The personal boss dungeons open today: enterable first, then those whose requirements are unmet, then those
  // cooling down, each by index.
  static std::vector<PersonalBossEntry> SetPersonalBossList();
  static std::vector<PersonalBossEntry> GetPersonalBossList() { return SetPersonalBossList(); }
  static bool CanEnterPersonalBoss(const PersonalBossEntry& entry) {
    return entry.state == PersonalBossEntry::Enterable;
  }

  // --- Reminders. A row is a boss's place, from 1, among the rows of its kind in ModBossConfig, and also its bit.

  static std::optional<int> GetRemindex(int boss_type, int boss_id);
  // True when the player has switched the reminder off.
  static bool GetRemindFlag(int boss_type, int row);
  // Does nothing for a kind that has no flags. BossCtrl::SetOneTypeBossRemindFlag saves them.
  void SetOneTypeRemindFlag(int boss_type, int row, bool is_off);
  static std::optional<uint64_t> GetOneTypeRemindInt64Value(int boss_type);
  void SetAllRemindFlag(const std::vector<BossRemindFlags>& flag_list);

  // --- The records of single kinds.

  struct Counts {
    int count_1 = 0, count_2 = 0;
  };
  // The gold boss's rewards left today: for owning a kill, for taking part.
  static Counts GetGoldBossData() { return Find() ? Find()->gold_counts_ : Counts{}; }
  void SetGoldBossData(const SCGoldBossCounts& message) { gold_counts_ = {message.count_1, message.count_2}; }
  // The moyu boss's kills left today; nothing before the server has said.
  static std::optional<Counts> GetMoyuBossData() { return Find() ? Find()->moyu_counts_ : std::nullopt; }
  void SetMoyuBossData(const SCMoyuBossCounts& message) { moyu_counts_ = Counts{message.count_1, message.count_2}; }

  // The merged server's boss: 1 while it is up.
  static int GetMergeBossState() { return Find() ? Find()->merge_boss_state_ : 0; }
  void SetMergeBossState(const SCMergeBossState& message);
  static const std::optional<std::vector<BossHurtRow>>& GetMergeBossRanking();
  void SetMergeBossRanking(const SCMergeBossRanking& message) { merge_boss_ranking_ = message.rakning_list; }
  struct MyRank {
    int rank = 0;
    int64_t hurt_value = 0;
  };
  void SetMergeBossMyRank(const SCMergeBossMyRank& message) {
    merge_boss_my_rank_ = MyRank{message.rank, message.hurt_value};
  }

  // The merged world bosses by id: state 1 up, 2 dead.
  struct MergeWorldBoss {
    int merge_boss_id = 0, state = 0, times = 0;
  };
  static const std::map<int, MergeWorldBoss>& GetMoyuWorldBossList();
  static MergeWorldBoss GetMoyuWorldBossList(int merge_boss_id);
  static int GetMoyuWorldBossTimes(int merge_boss_id) { return GetMoyuWorldBossList(merge_boss_id).times; }
  void SetMoyuWorldBossState(const SCMergeWorldBoss& message);
  void SetBossDie(const SCBossDied& message);

  // Players in the scene; nothing for a scene the server never counted.
  static std::optional<int> GetOnlineCount(int scene_id);
  static const std::map<int, int>& GetOnlineCount();
  void SetOnlineCount(const SCBossOnlineCounts& message);

  // The experience boss; all 0 before the first answer.
  struct JinyanBoss {
    int times = 0, cur_layer = 0, old_layer = 0, cur_index = 0;
    double next_time = 0;  // on the game clock
  };
  static JinyanBoss GetJinyanBossData() { return Find() ? Find()->jinyan_.value_or(JinyanBoss{}) : JinyanBoss{}; }
  // Whether the server has answered yet.
  static bool HasJinyanBossData() { return Find() && Find()->jinyan_.has_value(); }
  void SetJinyanBossData(const SCJinyanBossInfo& message);

  // When a timed scene closes, by the calTimeType of its field bosses.
  struct SceneLeftTime {
    int scene_id = 0;
    int64_t end_time = 0;  // server time
  };
  static std::optional<SceneLeftTime> GetSceneLeftTime(int cal_time_type);
  void SetSceneLeftTime(const std::vector<BossSceneTime>& list);

  struct RankEntry {
    int rank = 0;
    std::string name;
    int64_t value = 0;  // the damage dealt
  };
  // Of one boss of RareWorldBossCfg.
  struct WorldBossRank {
    std::vector<RankEntry> rank_list;
    std::string kill_people;  // empty while it lives
    int mine_rank = 0;        // 0 while unranked
  };
  // Indexed by the row of RareWorldBossCfg, then by the boss of its list, both from 0.
  using WorldBossRanks = std::map<int, std::map<int, WorldBossRank>>;
  static const WorldBossRanks& GetWorldBossRank();
  static const WorldBossRanks& GetMineWorldBossRank() { return GetWorldBossRank(); }
  void SetWorldBossRank(const std::vector<WorldBossRankRecord>& list);
  void SetMineWorldBossData(const std::vector<WorldBossMineRank>& list);
  static const std::vector<WorldBossStateRecord>& GetWorldBossState();
  void SetWorldBossState(const std::vector<WorldBossStateRecord>& list);

  // The temple bosses of a kind that are open today and announced: groups by scene in the order of their first
  // row, each by boss level.
  struct TempleRow {
    const FieldBossConfig* cfg = nullptr;
    int index = 0;  // the row's number, from 1
  };
  struct TempleGroup {
    int scene_id = 0;
    std::map<int, std::vector<TempleRow>> by_level;
  };
  static std::vector<TempleGroup> GetTempleBossData(int boss_type);

 private:
  std::map<int, Bosses> by_type_, by_scene_;
  std::map<int, uint64_t> remind_flags_{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  std::map<int, float> model_scales_;  // Filled at first use.

  Counts gold_counts_;
  std::optional<Counts> moyu_counts_;
  int merge_boss_state_ = 0;
  std::optional<std::vector<BossHurtRow>> merge_boss_ranking_;
  std::optional<MyRank> merge_boss_my_rank_;
  std::map<int, MergeWorldBoss> merge_world_bosses_;
  std::map<int, int> online_counts_;
  std::optional<JinyanBoss> jinyan_;
  std::map<int, SceneLeftTime> scene_left_times_;
  WorldBossRanks world_boss_ranks_;
  std::vector<WorldBossStateRecord> world_boss_states_;
};

}  // namespace tavo
