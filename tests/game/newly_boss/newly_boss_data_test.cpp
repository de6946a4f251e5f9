/*
 * Tests the data and control behind the boss hall, mostly without opening a page: how field bosses
 * are filtered, sorted and grouped, when the kill reminder counts, and what the role does on
 * arriving at a boss's scene. Commands and pushed messages change the state, and the models are
 * then asked directly. The models are singletons, so a flag or list set early in a test still
 * holds in its later steps, and the order of the steps matters.
 */
#include "base/clock.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/new_boss/new_boss_ctrl.h"
#include "game/common/remind_manager.h"
#include "game/guaji/guaji_ctrl.h"
#include "config/scene_config.h"
#include "game/newly_boss/cross_rows.h"
#include "game/newly_boss/newly_boss_ctrl.h"
#include "game/scene/scene.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_223_boss.h"
#include "sandbox/world.h"
#include "tests/support/item_models.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using BossHallData = PlayingTest;
using testing::ElementsAre;

// Keeps the order of the list, since the tests compare the sorting as well as the choice.
std::vector<int> BossIds(const std::vector<FieldBossState>& list) {
  std::vector<int> ids;
  for (const FieldBossState& boss : list) ids.push_back(boss.boss_data.boss_id);
  return ids;
}

TEST_F(BossHallData, FieldBossStatesKeepTheHighestThreeOfTheKindsThatAskIt) {
  // Circle 2 meets rows 1 to 4, of which 105 to 107 stay. 108 is the fifth row, unmet but listed
  // all the same.
  Gm("@level 70");
  Gm("@circle 2");
  Wait(0.3);
  // Kind 2 meets rows 1 to 4 and keeps the last three; row 5 needs a third circle.
  EXPECT_THAT(BossIds(NewBossData::SetRareBossInfo(2)), ElementsAre(105, 106, 107, 108));
  // Kind 1 keeps every boss: up, then unmet (黑风狼王 asks level 40, 落霞狐王 30).
  Gm("@level 25");
  Wait(0.3);
  EXPECT_THAT(BossIds(NewBossData::SetRareBossInfo(1)), ElementsAre(101, 111, 102, 112));
  // With true as the second argument the unmet bosses are left out, not just moved to the end.
  EXPECT_THAT(BossIds(NewBossData::SetRareBossInfo(1, true)), ElementsAre(101, 111)) << "only the met, in row order";

  // This mutes the first row of kind 1, boss 101. It moves behind 111, which is still up, but
  // stays ahead of the two unmet ones.
  BossData::Instance().SetOneTypeRemindFlag(1, 1, true);
  const auto muted = NewBossData::SetRareBossInfo(1);
  EXPECT_THAT(BossIds(muted), ElementsAre(111, 101, 102, 112)) << "muted after up, before unmet";
  EXPECT_EQ(muted[1].boss_state, kBossMuted);
  EXPECT_TRUE(NewBossData::SetRareBossInfo(23).empty()) << "a row the server never announced";

  Gm("@level 70");
  // Thirty seconds is far longer than the checks take, so no boss returns between the command and
  // the sort.
  Gm("@bossback 30");
  Wait(0.3);
  const auto waiting = NewBossData::SetRareBossInfo(2);
  EXPECT_THAT(BossIds(waiting), ElementsAre(108, 105, 106, 107)) << "waiting sorts after unmet";
  EXPECT_EQ(waiting.back().boss_state, kBossWaiting);
}

TEST_F(BossHallData, KillRemindersCountFromTheirLevel) {
  RemindManager& reminds = RemindManager::Instance();
  Gm("@level 20");
  // The list is set again after each change of level, and the second that follows leaves time for
  // the reminder to be counted at the new level.
  BossData::Instance().SetSceneBossList({});
  Wait(1);
  EXPECT_EQ(reminds.GetRemind(RemindName::WildBossKill), 0) << "below the level of CondId78";
  Gm("@level 40");
  BossData::Instance().SetSceneBossList({});
  Wait(1);
  EXPECT_EQ(reminds.GetRemind(RemindName::WildBossKill), 1);
  // Switching the reminders off in the window recounts the dot.
  for (int row = 1; row <= 4; ++row) BossData::Instance().SetOneTypeRemindFlag(1, row, true);
  // The test sends the event itself, in the window's place, once all four flags are set.
  BossData::Instance().DispatchEvent(BossData::REMIND_FLAG_CHANGE);
  Wait(1);
  EXPECT_EQ(reminds.GetRemind(RemindName::WildBossKill), 0);
  EXPECT_EQ(NewlyBossData::GetReXueBossState(), 2) << "before the server has said";
}

// A second model is reported with its own line, and the first keeps the hall's records.
// A cross row that names no scene shows the name of the scene it stands in, as the pages' spawn points and captions do.
TEST(CrossBossRows, ARowWithoutASceneNameTakesItsScenesName) {
  const ItemModels models;
  // This test needs no role in the world. The rows are built by hand, and the name expected for
  // scene 158 is read from the scene config, so renaming the map does not break it.
  CrossRows rows;
  CrossBossRow named, unnamed, nowhere;
  named.ScencId = unnamed.ScencId = 158;
  named.SceneName = "秘境";
  nowhere.ScencId = 99999;
  EXPECT_EQ(rows.Of(&named)->SceneName, "秘境");
  EXPECT_EQ(rows.Of(&unnamed)->SceneName, ConfigManager::Instance().GetSceneConfig(158)->name);
  // Without this check the comparison above would also pass if both names were empty.
  EXPECT_FALSE(rows.Of(&unnamed)->SceneName.empty());
  EXPECT_EQ(rows.Of(&nowhere)->SceneName, "") << "an unknown scene leaves it empty";
}

TEST_F(BossHallData, ASecondModelLeavesTheFirstInCharge) {
  NewlyBossData& first = NewlyBossData::Instance();
  {
    // The expectation is made before the second model, so that it is in force when the constructor
    // reports. The block ends the second model before the instance is checked, so its destruction
    // must not take the first one away either.
    const ExpectedError error("[NewlyBossData] attempt to create singleton twice!");
    const NewlyBossData second;
  }
  EXPECT_EQ(&NewlyBossData::Instance(), &first);
  // A message that comes afterwards must still reach the first model.
  Push(SCReXueBossState{.boss_state = 1});
  EXPECT_TRUE(NewlyBossData::ReXueBossIsFlush());
}

TEST_F(BossHallData, TheDevilTokenIsDueAnIntervalAfterItsStart) {
  int fired = 0;
  // The handle is kept to the end of the test, and the listener counts into a local variable.
  const Handle watch = NewlyBossData::Instance().AddEventListener(NewlyBossData::TUMO_ADD_TIME, [&] { ++fired; });
  Push(SCTumoAddTime{.start_time = 1'750'000'000});
  EXPECT_EQ(NewlyBossData::GetAddTime(), 1'750'000'000 + 1800);
  // The event goes out for this message too, hence the two calls, although the due time of
  // 1750001800 does not change.
  Push(SCTumoAddTime{.start_time = 0});
  EXPECT_EQ(NewlyBossData::GetAddTime(), 1'750'000'000 + 1800) << "a start of 0 keeps the due time";
  EXPECT_EQ(fired, 2);
}

TEST_F(BossHallData, FieldBossesMergeRunsOfOneName) {
  // The gold bosses: 白骨魔君 in two scenes, then 赤月巨魔.
  const auto list = NewlyBossData::GetFieldBossData(17);
  // Three rows become two entries: rows 1 and 2 share a name and merge, and row 3 follows. So the
  // second entry has place 2 in the list but keeps 3 as its row.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].cfg->BossName, "白骨魔君");
  EXPECT_EQ(list[0].item.size(), 2u) << "both lines of the name";
  EXPECT_EQ(list[1].index, 2);
  EXPECT_EQ(list[1].order_index, 3) << "the flag is the row's, past the merged one";
  EXPECT_EQ(NewlyBossData::GetFieldBossData(3).size(), 3u) << "the secret realm's bosses bear three names";

  const auto scrolls = NewlyBossData::GetMysticalCfgData();
  ASSERT_EQ(scrolls.size(), 2u);
  ASSERT_EQ(scrolls[0].cfg.size(), 2u);
  EXPECT_EQ(scrolls[0].cfg[0].rows.size(), 2u);
  ASSERT_EQ(scrolls[1].cfg.size(), 1u) << "a kind in the scene where the last one ended has a group of its own";
  EXPECT_EQ(scrolls[1].cfg[0].scene_id, 1003);

  EXPECT_EQ(NewlyBossData::GetBossNum({102, 111, 999}, 3), 2) << "the valley's two living, and none of a boss it lacks";
  EXPECT_EQ(NewlyBossData::GetBossData(1).size(), 2u);
}

// After a boss teleport the role goes for the nearest living boss; a scene whose bosses are all dead keeps it armed.
TEST_F(BossHallData, TheAttackOnArrivalWaitsForALivingBoss) {
  Gm("@level 40");
  // Ten minutes keeps all the bosses dead for the whole first half of the test.
  Gm("@bossback 600");
  Wait(0.3);
  NewlyBossCtrl::GetChange(true);
  BossCtrl::CSChuanSongBossScene(1, 102, 3);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 3; }));
  Wait(0.5);
  EXPECT_TRUE(NewlyBossCtrl::IsAuto());

  // With the bosses alive again the same teleport finds a target on arrival, which disarms the
  // attack and hands the monster to the auto-fight.
  Gm("@bossback 0");
  Wait(0.3);
  BossCtrl::CSChuanSongBossScene(1, 101, 1);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 1; }));
  Wait(0.5);
  EXPECT_FALSE(NewlyBossCtrl::IsAuto());
  EXPECT_EQ(GuajiCache.monster_id, 101);
  EXPECT_EQ(MoveCache.end_type, MoveEndType::FightByMonsterId) << "it is not in sight: the role walks there";

  auto& world = sandbox::World::Of(server());
  // The boss is out of the role's sight, hence the wide range. What is near need not be a
  // creature, so that is tested before the monster id is read.
  for (sandbox::Entity* entity : world.Near(sandbox::World::PlaceOf(role()), 999)) {
    if (auto* creature = entity->AsCreature(); creature && creature->monster_id == 101)
      world.Hurt(*entity, entity->Hp(), world.Find(role()));
  }
  // The records are not expected to come by themselves: they are asked for after the kill, and the
  // wait leaves time for the answer.
  NewBossCtrl::SendBossKillInfoReq();
  Wait(0.5);
  ASSERT_EQ(NewBossData::GetKillRecords().size(), 1u) << "the kill record that the guild window shows";
  EXPECT_EQ(NewBossData::GetKillRecords()[0].role_name, "s1.云游");
}

}  // namespace
}  // namespace tavo
