// Pictures of the boss windows that show nothing until they are given their bosses or awards.
#include "base/clock.h"
#include "base/lookup.h"
#include "config/rare_world_boss_cfg.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/scene.h"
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

// The panel of a scene's bosses, in a field with some up and some waiting.
GALLERY(BossTips) {
  Gm("@teleport 3");
  ASSERT_TRUE(RunUntil([] { return Scene::Find() && Scene::Instance().GetSceneId() == 3; }));
  BossData::Instance().SetSceneBossList({{102, 1, 3, NOW_TIME + 95}, {112, 1, 3, NOW_TIME + 3600}});
  ViewDef("BossTips").Open();
}

// The field bosses' reminder boxes.
// From the 查看排行 link of the damage panel beside the HUD, in a boss's scene where two have struck it, at noon, an
// hour and a half before the scene's 13:30 end, so that its panel counts the time down. The boss is this server's
// own, not a merged one: the other who struck it is s1.青锋, a player of this server who is online.
GALLERY(HurtRank) {
  if (Scene::Instance().GetSceneLogic().GetFubenType() == 0) {
    Gm("@time 12:00");
    Gm("@fuben 61 1003");
    Wait(3);
  }
  BossData::Instance().SetWorldBossRank(
      {{.group = 1, .position = 1, .rank_list = {{1, "s1.云游", 1803500}, {2, "s1.青锋", 360700}}}});
  BossData::Instance().SetMineWorldBossData({{.group = 1, .position = 1, .mine_rank = 1}});
  Wait(0.3);
  Tap("btn_hurt_rank");
}
GALLERY(BossRefreshRemind) { BossCtrl::OpenRefreshRemind(2); }

}  // namespace tavo
