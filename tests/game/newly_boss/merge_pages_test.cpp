/*
 * Checks the merge tab of the boss hall: the page it opens on, the progress bars and order of the
 * merged world bosses, and the question asked before going to one that is not up. Kills are fed to
 * the sandbox by command, or a boss's state is pushed, while the page stays open; the texts and
 * the view's records must then agree.
 */
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_text.h"
#include "game/common/view_def.h"
#include "game/newly_boss/merge/merge_world_boss_view.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "tests/game/newly_boss/boss_page_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using MergePages = BossPageTest;

// Gives the keys in the order that the view lists its records, so a test can compare the sorting
// alone.
std::vector<int> Keys() {
  std::vector<int> keys;
  for (const auto& record : MergeWorldBossView::Records()) keys.push_back(record.index);
  return keys;
}

// The merged-server tab opens on its first sub-tab, as the hall's other tabs do.
TEST_F(MergePages, TheTabOpensOnItsFirstPage) {
  Open("NewlyBossView#Merge");
  EXPECT_TRUE(ViewDef("NewlyBossView#Merge#Specially").IsOpen());
  EXPECT_FALSE(ViewDef("NewlyBossView#Merge#MidianBoss").IsOpen());
  Shot("boss_hall_merge");
}

// The sample bosses need 10, 20 and 30 kills of field bosses, counted from the merge: the kills of a server never
// merged bring none of them.
TEST_F(MergePages, TheMergedWorldBossesFillTheirBarsAndThoseUpComeFirst) {
  Gm("@mergekill 3");
  Open("NewlyBossView#Merge#UltimateBoss");
  EXPECT_THAT(Keys(), testing::ElementsAre(1, 2, 3));
  EXPECT_TRUE(Shows("(0/10)"));
  EXPECT_TRUE(Shows("(0/20)"));
  EXPECT_TRUE(Shows("0/10"));
  // The three kills made before the merge are lost, so the three after it give 3/10 and a bar at
  // 30 percent.
  Gm("@combinedday 1");
  Gm("@mergekill 3");
  Wait(0.5);
  EXPECT_TRUE(Shows("(3/10)"));
  EXPECT_TRUE(Shows("3/10"));
  EXPECT_NEAR(std::static_pointer_cast<XLoadingBar>(Find("prog9_1"))->getPercent(), 30, 0.01);

  // 3 and 17 make 20 kills: the first boss stops at its 10, the second is just full, and the third
  // stands at 20 of 30.
  Gm("@mergekill 17");
  Wait(0.5);
  EXPECT_THAT(Keys(), testing::ElementsAre(1, 2, 3)) << "both up: by key";
  EXPECT_TRUE(Shows("(10/10)")) << "an up boss shows full progress";
  EXPECT_TRUE(Shows("(20/20)"));
  EXPECT_TRUE(Shows("(20/30)"));
  Shot("boss_hall_merge_world");

  // This takes the first boss back to 4 of 10, which leaves only the second one up.
  Push(SCMergeWorldBoss{.merge_boss_id = 108, .state = 2, .times = 4});
  Wait(0.3);
  EXPECT_THAT(Keys(), testing::ElementsAre(2, 1, 3)) << "the one up first, then the others by key";
  EXPECT_TRUE(Shows("(4/10)"));
}

TEST_F(MergePages, GoingToABossThatIsNotUpAsksFirst) {
  TestNet net;
  Open("NewlyBossView#Merge#UltimateBoss");
  Tap("btn_1");
  Wait(0.3);
  EXPECT_TRUE(Shows("BOSS尚未刷新，是否前往"));
  Tap("btn_OK");
  const CSSceneTransmitReq request = net.TakeOne<CSSceneTransmitReq>();
  EXPECT_EQ(request.scene_id, 484);
  EXPECT_EQ(request.pos_x, 30);
}

}  // namespace
}  // namespace tavo
