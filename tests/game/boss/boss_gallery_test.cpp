// Pictures of the boss windows that show nothing until they are given their bosses or awards.
#include "base/clock.h"
#include "base/lookup.h"
#include "config/rare_world_boss_cfg.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/events/object_event_type.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/newly_boss/newly_boss_ctrl.h"
#include "game/scene/fall_item.h"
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

// The panel of a scene's bosses, in a field with one up and two waiting: the role has just killed 黑风狼王 and
// 落霞狐王, as the boss hall's 挑战 takes it to each, and picked up what they dropped; their respawn times are the
// server's, counted from the kills.
GALLERY(BossTips) {
  constexpr int kField = 3;
  static constexpr int kKilled[] = {102, 112};
  const auto waiting = [] {
    const std::vector<int> alive = BossData::GetOneSceneBossList(kField);
    return std::ranges::none_of(kKilled, [&alive](int id) { return std::ranges::count(alive, id) > 0; });
  };
  if (Scene::Instance().GetSceneId() != kField || !waiting()) {
    const AttrSet before = role().attr;
    SetAttack(1'000'000);  // the hours of growth that a quick kill asks for
    for (const int id : kKilled) {
      const BossInfo* boss = FindIn(BossData::GetSceneBossListBySceneId(kField), id);
      ASSERT_TRUE(boss && boss->IsAlive()) << id << " stands in the field";
      GuajiCtrl::TakeOverForFight(id);
      BossCtrl::CSChuanSongBossScene(boss->boss_type, id, kField);
      NewlyBossCtrl::GetChange(true, id, kField);
      ASSERT_TRUE(RunUntil([id] { return !BossData::GetSceneBossListBySceneId(kField).at(id).IsAlive(); }, 120))
          << "the role kills " << id;
    }
    GuajiCtrl::ClearAllOperate();
    GuajiCtrl::SetGuajiType(GuajiType::None);
    // Then it picks up what they dropped, a drop after another as a player taps them: no name of a drop lies on the
    // ground under the panel.
    for (int picked = 0; picked < 64 && !Scene::Instance().GetFallItemList().empty(); ++picked) {
      FallItem* drop = Scene::Instance().GetFallItemList().front();
      const ObjId id = drop->GetObjId();
      GuajiCtrl::OnSelectObj(drop, SelectSource::Scene);
      if (!RunUntil([id] { return !Scene::Instance().FindObj<FallItem>(id); }, 10)) break;
    }
    EXPECT_THAT(Scene::Instance().GetFallItemList(), testing::IsEmpty()) << "the role picks up what the kills dropped";
    GuajiCtrl::ClearAllOperate();
    DismissItemOffers();
    for (const OBJ_ATTR attack : {OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MIN, OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MAX,
                                  OBJ_ATTR::CREATURE_MAGIC_ATTACK_MIN, OBJ_ATTR::CREATURE_MAGIC_ATTACK_MAX,
                                  OBJ_ATTR::CREATURE_WIZARD_ATTACK_MIN, OBJ_ATTR::CREATURE_WIZARD_ATTACK_MAX}) {
      role().Set(attack, before.Get(attack));  // the role's own attacks again
    }
    Wait(1);
    GiveBack(purse());  // nor is the experience that the kills paid the page's
  }
  ASSERT_EQ(Scene::Instance().GetSceneId(), kField);
  EXPECT_TRUE(waiting()) << "the bosses killed wait for their respawn";
  EXPECT_EQ(BossData::GetOneSceneBossList(kField).size(), 1u) << "the third stands";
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
