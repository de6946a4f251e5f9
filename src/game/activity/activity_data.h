// The daily activities: which one the role is in, the boss activities' death flags, and the escort of a cart.
#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

// The keys of StdActivityCfg.
namespace DAILY_ACTIVITY_TYPE {
enum : int {
  BI_GUAN = 1,
  DUO_BAO_QI_BING = 2,
  HANG_HUI = 3,
  GONG_CHENG = 4,
  MO_BAI = 5,
  WULIN_ZHENG_BA = 6,
  YUAN_BAO = 7,
  YA_SONG = 8,
  HANG_HUI_BOSS = 9,
  ZHEN_YING = 10,
  SHI_JIE_BOSS = 11,
};
}  // namespace DAILY_ACTIVITY_TYPE

// TODO(game/activity): the ranking rows, scores and inspiring of the boss and camp activities.
struct ActivityRankingData {
  int world_boss_die = 0;  // 1 while the players wait to be sent out after the world boss's death
  int guild_boss_die = 0;
};

class ActivityData : public BaseData, public Singleton<ActivityData> {
 public:
  // The activity that the role is in, or none.
  static std::optional<int> GetActivityID() { return Find() ? Find()->act_id_ : std::nullopt; }
  void SetActivityID(std::optional<int> act_id) { act_id_ = act_id; }
  // Empty outside the boss activities.
  static ActivityRankingData GetRankingData() { return Find() ? Find()->ranking_ : ActivityRankingData{}; }
  ActivityRankingData& RankingData() { return ranking_; }

  // The scene of an activity that has a scene of its own, or of a camp activity.
  static bool IsInActivityScene(int scene_id);
  static bool IsInZhenyingActivityScene(int scene_id);
  // TODO(game/activity): some range of the activity lies around now; the schedule answers it.
  static bool IsSomeActOpenNow(int /*type*/) { return false; }
  // The reward items of an activity, in the order of its `rewardicon` marks; none for an unknown type.
  static std::vector<ItemDataWrapper> GetOneTypeActivityAwardCfg(int type);
  // One of the escort's DartsSceneId.
  static bool IsInEscortActivityScene(int scene_id);

  // Fires ENTER_ESCORT_VALID when the state becomes 1.
  void SetEscortState(int state);
  static int GetEscortState() { return Find() ? Find()->escort_state_ : 0; }
  static bool IsEscorting() { return GetEscortState() != 0; }
  static bool IsAutoYabiao() { return Find() && Find()->is_auto_yabiao_; }
  void SetAutoYabiao(bool on) { is_auto_yabiao_ = on; }

 private:
  std::optional<int> act_id_;
  ActivityRankingData ranking_;
  int escort_state_ = 0;
  bool is_auto_yabiao_ = false;
};

}  // namespace tavo
