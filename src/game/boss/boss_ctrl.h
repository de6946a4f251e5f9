// The bosses' messages and requests.
#pragma once

#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"

namespace tavo {

// TODO(game/boss): the windows BossRefreshRemind, AwardPreview, HurtRank and LuckyBoss, and the messages, requests and
// login hook of single kinds of boss.
class BossCtrl : public BaseController, public Singleton<BossCtrl> {
 public:
  BossCtrl();

  // Asks to be moved to the boss. The caller has checked the entry conditions and the price.
  static void CSChuanSongBossScene(int boss_type, int boss_id, int scene_id = 0);
  static void SetOneTypeBossRemindFlag(int type, uint64_t value);

 private:
  BossData data_;
};

}  // namespace tavo
