// The bosses that the server has announced, when they are back, and which the player wants to be reminded of.
#pragma once

#include <map>

#include "base/singleton.h"
#include "config/monster_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_boss.h"

namespace tavo {

namespace RemindName {
inline constexpr char WildBossKill[] = "WildBossKill";
inline constexpr char CircleBossKill[] = "CircleBossKill";
inline constexpr char VipBossKill[] = "VipBossKill";
inline constexpr char XinghunBossKill[] = "XinghunBossKill";
}  // namespace RemindName

// A personal-boss dungeon: its place in the dungeon entry info, the seconds between entries, and the dungeon.
struct PersonalBossEntry {
  int index = 0;
  double interval = 0;
  int fubenId = 0;
};

struct BossInfo : BossRecord {
  // Its name, level, model and so on.
  const MonsterConfig& Monster() const;
  bool IsAlive() const;
};

// TODO(game/boss): the entry conditions, and the records and events of single kinds of boss.
class BossData : public BaseData, public Singleton<BossData> {
 public:
  // The first kinds. ModBossConfig has more.
  struct BossTypeEnum {
    enum : int { WILD_BOSS = 1, HOUSE_BOSS, SECRET_BOSS };
  };
  using Bosses = std::map<int, BossInfo>;  // By boss id.

  static constexpr Event<> UPDATE_BOSS_DATA{"update_boss_data"};
  static constexpr Event<> BOSS_RAKNING_CHANGE{"boss_rakning_change"};
  static constexpr Event<> SCENE_LEFT_TIME{"scene_left_time"};
  // The kind (1 the merged server's boss, 2 a merged world boss, 3 the merged cross-server boss) and the boss id.
  static constexpr Event<int, int> MERGE_BOSS_REFRESH{"merge_boss_refresh"};

  // When a timed scene closes, by the calTimeType of its field bosses.
  struct SceneLeftTime {
    int scene_id = 0;
    int64_t end_time = 0;  // server time
  };
  struct RankEntry {
    std::string name;
    int64_t value = 0;  // the damage dealt
  };
  // Of one boss of RareWorldBossCfg.
  struct WorldBossRank {
    std::vector<RankEntry> rank_list;
    int mine_rank = 0;  // 0 while unranked
  };
  // Indexed by the row of RareWorldBossCfg, then by the boss of its list, both from 0.
  using WorldBossRanks = std::map<int, std::map<int, WorldBossRank>>;

  // TODO(game/boss): the server's scene-time message fills these.
  static std::optional<SceneLeftTime> GetSceneLeftTime(int cal_time_type);
  void SetSceneLeftTime(int cal_time_type, SceneLeftTime time);
  // TODO(game/boss): the rare world bosses' ranking messages fill this.
  static const WorldBossRanks& GetWorldBossRank();
  void SetWorldBossRank(WorldBossRanks ranks);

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

  // TODO(game/boss): the personal-boss dungeons and their entry check.
  static std::vector<PersonalBossEntry> GetPersonalBossList() { return {}; }
  static bool CanEnterPersonalBoss(const PersonalBossEntry& /*entry*/) { return false; }

  // --- Reminders. A row is a boss's place, from 1, among the rows of its kind in ModBossConfig, and also its bit.

  static std::optional<int> GetRemindex(int boss_type, int boss_id);
  // True when the player has switched the reminder off.
  static bool GetRemindFlag(int boss_type, int row);
  // Does nothing for a kind that has no flags. BossCtrl::SetOneTypeBossRemindFlag saves them.
  void SetOneTypeRemindFlag(int boss_type, int row, bool is_off);
  static std::optional<uint64_t> GetOneTypeRemindInt64Value(int boss_type);
  void SetAllRemindFlag(const std::vector<BossRemindFlags>& flag_list);

 private:
  std::map<int, Bosses> by_type_, by_scene_;
  std::map<int, SceneLeftTime> scene_left_times_;
  WorldBossRanks world_boss_ranks_;
  std::map<int, uint64_t> remind_flags_{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  std::map<int, float> model_scales_;  // Filled at first use.
};

}  // namespace tavo
