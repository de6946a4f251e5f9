#include "base/clock.h"
#include "config/level_cfg.h"
#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/newly_boss/newly_boss_ctrl.h"
#include "game/newly_boss/wild_boss/circle_boss_view.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "sandbox/world.h"
#include "tests/game/newly_boss/boss_page_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::IsEmpty;
using testing::Not;

class BossHall : public BossPageTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 40");
    Wait(0.3);
  }
  Color3B ColorOf(std::string_view name) { return Find(name)->getColor(); }
};

// The road: the hall lists the bosses by state, the challenge goes there, the scene change closes the hall and the
// role goes for the boss, whose kill comes back as a new refresh time.
TEST_F(BossHall, AChallengeGoesToTheBossAndItsKillComesBackAsARefreshTime) {
  Gm("@level 25");  // 赤尾蝎王's, below 落霞狐王's and 黑风狼王's
  Wait(0.3);
  TestNet net;
  Open("NewlyBossView#Wild#WildBoss");
  EXPECT_TRUE(ViewDef("NewlyBossView").IsOpen());
  EXPECT_THAT(net.Take<CSBossSceneLeftTimeReq>(), Not(IsEmpty())) << "asked on opening";
  EXPECT_TRUE(Shows("野猪王"));
  EXPECT_TRUE(Shows("40级可挑战")) << "the row whose level is unmet";
  Shot("boss_hall_wild");

  Tap("ph_boss_list/item_2");
  EXPECT_EQ(TextOf("lbl_boss_name"), "赤尾蝎王");
  Tap("btn_enter");
  EXPECT_EQ(net.TakeOne<CSBossTeleportReq>().boss_id, 111);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 3; }));
  Wait(0.5);
  EXPECT_FALSE(ViewDef("NewlyBossView").IsOpen()) << "the scene change closes every window";
  EXPECT_FALSE(NewlyBossCtrl::IsAuto()) << "the attack on arrival was used";

  auto& world = sandbox::World::Of(server());
  for (sandbox::Entity* entity : world.Near(sandbox::World::PlaceOf(role()), 999)) {
    if (auto* creature = entity->AsCreature(); creature && creature->monster_id == 111)
      world.Hurt(*entity, entity->Hp());
  }
  Wait(0.5);
  EXPECT_GT(BossData::GetSceneBossListBySceneId(3).at(111).refresh_time, NOW_TIME);
  Open("NewlyBossView#Wild#WildBoss");
  EXPECT_THAT(TextOf("ph_boss_list/item_4/lbl_boss_open"), testing::StartsWith("00:")) << "it waits, last";
}

// A boss that comes back while its row counts down is drawn again as up, and the list sorted anew.
TEST_F(BossHall, ACountdownThatEndsRedrawsTheRowAsUp) {
  Gm("@level 35");  // all but 黑风狼王's
  Gm("@bossback 30");
  Wait(0.3);
  Open("NewlyBossView#Wild#WildBoss");
  EXPECT_TRUE(Shows("40级可挑战")) << "the unmet row sorts before those that wait";
  Tap("ph_boss_list/item_2");
  EXPECT_EQ(TextOf("lbl_boss_name"), "野猪王");
  EXPECT_EQ(ColorOf("lbl_flush_time"), COLOR3B::RED);
  EXPECT_THAT(TextOf("lbl_flush_time"), testing::MatchesRegex("00:00:2[0-9]后刷新"));
  EXPECT_THAT(TextOf("ph_boss_list/item_2/lbl_boss_open"), testing::StartsWith("00:00:"));
  Wait(31);
  EXPECT_EQ(TextOf("lbl_flush_time"), "已刷新");
  EXPECT_EQ(ColorOf("lbl_flush_time"), COLOR3B::GREEN) << "the new order fills the pane again";
  // Up now: the first rows, green.
  EXPECT_EQ(TextOf("ph_boss_list/item_1/lbl_boss_open"), "已刷新");
  EXPECT_EQ(ColorOf("ph_boss_list/item_1/lbl_boss_open"), COLOR3B::GREEN);
  EXPECT_TRUE(Shows("40级可挑战"));
}

TEST_F(BossHall, TheKillCostCountsTheDevilTokensAndARefusalLeavesThePage) {
  TestNet net;
  Gm("@level 70");
  Gm("@circle 2");  // 混沌泥魔's
  Gm("@devil 2");
  Wait(0.3);
  Open("NewlyBossView#Wild#CircleBoss");
  Tap("ph_boss_list/item_3");
  EXPECT_EQ(TextOf("lbl_boss_name"), "混沌泥魔");
  EXPECT_EQ(TextOf("lbl_need_num"), "2/3");
  EXPECT_EQ(ColorOf("lbl_need_num"), COLOR3B::RED);
  Tap("btn_enter");
  EXPECT_THAT(net.Take<CSBossTeleportReq>(), IsEmpty()) << "a kill that cannot be paid sends nothing";
  EXPECT_FALSE(NewlyBossCtrl::IsAuto());

  Gm("@devil 3");
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_need_num"), "3/3") << "the position stays selected";
  EXPECT_EQ(ColorOf("lbl_need_num"), COLOR3B::GREEN);
  Shot("boss_hall_circle");
}

TEST_F(BossHall, ARowWithATeleportPointTakesTheQuickTeleport) {
  Gm("@level 60");  // short of the row's 5转: the button leaves the condition to the server
  Wait(0.3);
  TestNet net;
  Open("NewlyBossView#Merge#MidianBoss");
  EXPECT_TRUE(Shows("九幽魔尊"));
  Tap("btn_enter");
  EXPECT_EQ(net.TakeOne<CSQuicklyTransmitReq>().index, 6);
  EXPECT_THAT(net.Take<CSBossTeleportReq>(), IsEmpty());
}

// A boss of a scene that no row knows, and a ranking of a boss that is not listed, change nothing that the hall shows.
TEST_F(BossHall, RecordsThatNoRowKnowsLeaveTheListAsItWas) {
  Open("NewlyBossView#Wild#WildBoss");
  Push(SCBossList{.boss_list = {{.boss_id = 555, .boss_type = 1, .scene_id = 9999}}});
  Push(SCWorldBossRanks{.list = {{.group = 99, .position = 9, .rank_list = {{1, "{color;ff0000;x}", 5}}}}});
  Wait(0.5);
  EXPECT_EQ(BossData::GetSceneBossListBySceneId(9999).size(), 1u) << "kept as the server sent it";
  EXPECT_EQ(NewBossData::SetRareBossInfo(1).size(), 4u);
  EXPECT_TRUE(Find("ph_boss_list/item_4"));
  EXPECT_FALSE(Find("ph_boss_list/item_5"));
  EXPECT_EQ(TextOf("lbl_boss_name"), "野猪王");
}

TEST_F(BossHall, ThePageOfTheRareTabListsItsOwnKind) {
  Open("NewlyBossView#Rare#Office");
  const auto* page = dynamic_cast<CircleBossView*>(ViewDef("NewlyBossView#Rare#Office").view_obj);
  ASSERT_TRUE(page);
  EXPECT_EQ(CircleBossView::KindOf(page->GetViewDef()).boss_type, 11);
  EXPECT_TRUE(Shows("噬魂蝠王"));
  const std::vector<std::string> texts = Texts();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) {
    return text.starts_with("进入条件：官职达到");
  })) << "the condition line of the rare bosses, in its long wording";
  Tap("layout_tip");
  Wait(0.5);
  EXPECT_TRUE(Shows("官职达到要求后可挑战。"));
}

TEST_F(BossHall, TheDevilTokenStripShowsOnTheWildAndRareTabs) {
  Open("NewlyBossView#Wild#WildBoss");
  EXPECT_EQ(TextOf("lbl_num"), "5/5");
  EXPECT_EQ(TextOf("lbl_addtime"), "") << "at the cap nothing is counted";
  Gm("@devil 3");
  Wait(1.2);
  EXPECT_EQ(TextOf("lbl_num"), "3/5");
  EXPECT_THAT(TextOf("lbl_addtime"), testing::MatchesRegex(R"(\(00:(29|30):[0-9][0-9]\+1\))"));
  const int64_t due = NewlyBossData::GetAddTime();
  Open("NewlyBossView#Merge#MidianBoss");
  EXPECT_FALSE(Find("layout_add_time"));
  Wait(2);
  EXPECT_EQ(NewlyBossData::GetAddTime(), due) << "hidden, the due time ahead stays";
  Open("NewlyBossView#Rare#Wing");
  EXPECT_TRUE(Find("layout_add_time"));
}

// A token that comes due while the strip counts moves the count on to the next one, without a word from the server.
TEST_F(BossHall, TheDevilTokenCountdownMovesOnWhenItEnds) {
  Gm("@devil 3");
  const int64_t interval = Config(GlobalConfig).nIntervalDevilTokenTimes;
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  Push(SCTumoAddTime{.start_time = now + 3 - interval});
  Open("NewlyBossView#Wild#WildBoss");
  EXPECT_THAT(TextOf("lbl_addtime"), testing::MatchesRegex(R"(\(00:00:0[12]\+1\))"));
  Wait(3);
  EXPECT_EQ(NewlyBossData::GetAddTime(), now + 3 + interval) << "the following token";
  EXPECT_THAT(TextOf("lbl_addtime"), testing::MatchesRegex(R"(\(00:(29|30):[0-9][0-9]\+1\))"));
}

}  // namespace
}  // namespace tavo
