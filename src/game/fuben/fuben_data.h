// The state of dungeons, as far as the scene's logics read it.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/scene/logic/fuben_type.h"

namespace tavo {

enum class FubenMutilType { Team = 2, Hhjd = 4 };

// The stages of the guild's forbidden area. Each opens the area of its number.
enum class HHJD_AREA_STATE { WAIT, MONSTER1, MONSTER2, MONSTER3, NEXT_SCENE };

namespace RemindName {
inline constexpr char DailyActivity[] = "DailyActivity";
}

// TODO(game/fuben): the server's messages set these; so far they stay as for a player who is in no dungeon.
class FubenData : public BaseData, public Singleton<FubenData> {
 public:
  static constexpr Event<> HhjdFinishedEvent{"hhjd_finished"};
  // The entry info of the dungeons came: their cooldowns and counts.
  static constexpr Event<> BOSS_ENTER_TIMES{"boss_enter_times"};

  int fuben_id = 0;
  int cur_fight_level = 0;  // of the experience dungeon
  int reward_can_get = 0;   // waves of the purgatory
  int cur_killed_num = 0;   // on the team dungeon's floor
  HHJD_AREA_STATE hhjd_area_state = HHJD_AREA_STATE::WAIT;
  bool hhjd_is_second = false;
  bool hhjd_is_finished = false;
  bool leads_hhjd_team = false;
  bool is_finish = false;  // the dungeon the role is in is won

  // TODO(game/fuben): the last entry time of the dungeon at that index of the entry info; 0 when none is known.
  static double GetFubenEnterTime(int /*index*/) { return 0; }
  // TODO(game/fuben): from the entry info: the moment on the game clock when that dungeon may be entered again;
  // nothing while the server has sent no record of it.
  static std::optional<double> GetFubenCdTime(int /*fuben_id*/) { return std::nullopt; }

  // TODO(game/fuben): also take the second scene's time limit, from now.
  void SetHhjd2FbInfo() { hhjd_is_second = true; }
};

}  // namespace tavo
