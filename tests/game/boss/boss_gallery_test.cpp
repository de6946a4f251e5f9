// Pictures of the boss windows that show nothing until they are given their bosses or awards.
#include "base/lookup.h"
#include "config/rare_world_boss_cfg.h"
#include "game/boss/boss_ctrl.h"
#include "manager/config_manager.h"
#include "tests/gallery/gallery.h"

namespace tavo {

// The ranking awards of the first world boss that has some, as its page's button shows them.
GALLERY(AwardPreview) {
  const auto table = FindConfig(RareWorldBossCfg);
  ASSERT_TRUE(table);
  for (const RareWorldBossRow& kind : *table) {
    for (const RareWorldBossRow::Entry& entry : kind.bosslist) {
      if (!entry.rankAwards.empty()) return BossCtrl::OpenAwardPreview(entry.rankAwards);
    }
  }
  FAIL() << "no world boss has ranking awards";
}

// The field bosses' reminder boxes.
GALLERY(BossRefreshRemind) { BossCtrl::OpenRefreshRemind(2); }

}  // namespace tavo
