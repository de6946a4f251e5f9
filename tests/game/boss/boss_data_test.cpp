#include "base/clock.h"
#include "game/boss/boss_ctrl.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"

namespace tavo {
namespace {

using BossLists = PlayingTest;
using testing::ElementsAre;

TEST_F(BossLists, MergeAndFollowTheClock) {
  EXPECT_EQ(BossData::GetSceneBossListByType(1).at(101).Monster().name, "野猪王");
  BossData::Instance().SetSceneBossList({{103, 1, 1, NOW_TIME}, {104, 1, 1, NOW_TIME + 1}, {101, 1, 7, 0}});
  EXPECT_THAT(BossData::GetOneSceneBossList(1), ElementsAre(101, 103));
  EXPECT_EQ(BossData::GetSceneBossListByType(1).at(101).scene_id, 7);
  EXPECT_TRUE(BossData::GetSceneBossListByType(99).empty());
  Wait(1.1);
  EXPECT_THAT(BossData::GetOneSceneBossList(1), ElementsAre(101, 103, 104));

  EXPECT_EQ(BossData::GetMosterModelCfg(15), 1.25f);
  EXPECT_EQ(BossData::GetMosterModelCfg(9999), std::nullopt);

  BossCtrl::CSChuanSongBossScene(1, 102);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 3; }));
  auto& world = sandbox::World::Of(server());
  for (sandbox::Entity* entity : world.Near(sandbox::World::PlaceOf(role()), 999)) {
    if (entity->AsCreature()) world.Hurt(*entity, entity->Hp());
  }
  Wait(1);
  EXPECT_TRUE(BossData::GetOneSceneBossList(3).empty());
}

TEST_F(BossLists, EachRowHasItsReminderBit) {
  BossData& data = BossData::Instance();
  EXPECT_EQ(BossData::GetRemindex(1, 102), 2);
  EXPECT_EQ(BossData::GetRemindex(99, 102), std::nullopt);
  data.SetOneTypeRemindFlag(6, 1, true);
  EXPECT_EQ(BossData::GetOneTypeRemindInt64Value(6), std::nullopt);

  BossCtrl::SetOneTypeBossRemindFlag(6, 0x8000000000000002);
  Wait(0.2);
  EXPECT_TRUE(BossData::GetRemindFlag(6, 1) && BossData::GetRemindFlag(6, 63));
  EXPECT_FALSE(BossData::GetRemindFlag(6, 2) || BossData::GetRemindFlag(6, 65) || BossData::GetRemindFlag(1, 1));
  data.SetOneTypeRemindFlag(6, 1, false);
  data.SetOneTypeRemindFlag(6, 2, true);
  EXPECT_EQ(BossData::GetOneTypeRemindInt64Value(6), 0x8000000000000004);
}

}  // namespace
}  // namespace tavo
