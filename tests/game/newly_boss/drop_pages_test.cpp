/*
 * Drives the boss hall's drop tab with a role in the world: the pages are opened by link, their
 * nodes are read by path, and the requests that taps cause are taken from a TestNet. The state
 * comes from @ commands, which act on the sandbox, or from pushed server messages, and a wait
 * follows where the client has to catch up. The fixture lifts the role past what the gold and
 * devil bosses ask, so a test about an unmet requirement lowers it again first. Some tests reopen
 * a page after a change, while others leave it open to see that it redraws by itself.
 */
#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/newly_boss/drop/drop_views.h"
#include "game/scene/scene.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "tests/game/newly_boss/boss_page_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::IsEmpty;

class DropPages : public BossPageTest {
 protected:
  // The base set-up goes first, since the commands act on the role that it brings into the world.
  // The wait at the end lets their results reach the client before a test opens a page.
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 60");
    Gm("@lunhui 2 1");  // 三阶·一重: past what the gold and the devil bosses ask
    Wait(0.3);
  }
  std::string TitleOf(std::string_view name) { return std::static_pointer_cast<XButton>(Find(name))->getTitleText(); }
};

TEST_F(DropPages, TheGoldBossListsItsSpawnPointsAndGoesToOne) {
  TestNet net;
  Open("NewlyBossView#Drop#GoldBoss");
  EXPECT_EQ(TextOf("lbl_boss_name"), "白骨魔君");
  EXPECT_TRUE(Shows("【3倍爆率】"));
  EXPECT_TRUE(Shows("归属奖励次数：3/3次"));
  EXPECT_TRUE(Shows("参与奖励次数：5/5次"));
  EXPECT_EQ(TextOf("ph_enter_list/item_1/lbl_map_name"), "众神秘境(高爆)");
  EXPECT_EQ(TextOf("ph_enter_list/item_1/flush_time"), "已刷新");
  // Only the chosen row has a mark node at all, so the second row is tested by the node's absence
  // and not by its visibility.
  const NodePtr mark = Find("ph_boss_list/item_1/img_select");
  ASSERT_TRUE(mark) << "the row chosen on opening shows its mark";
  EXPECT_EQ(mark->getContentSize(), Find("ph_boss_list/item_1/img_bg")->getContentSize());
  EXPECT_FALSE(Find("ph_boss_list/item_2/img_select"));
  Shot("boss_hall_gold");

  Gm("@level 80");
  // The bosses are sent away for five seconds while the page stays open, so what follows tests the
  // page's own countdown.
  Gm("@bossback 5");
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_boss_name"), "白骨魔君") << "both wait now: the lower level first";
  // Half a second of the five has already gone, so the pattern takes any single digit of seconds
  // instead of an exact one.
  EXPECT_THAT(TextOf("ph_enter_list/item_1/flush_time"), testing::MatchesRegex("00:00:0[0-9]后刷新"));
  // With the half second before it this makes 6.5 seconds, past the five that the bosses stay
  // away. The page is not opened again.
  Wait(6);
  EXPECT_EQ(TextOf("ph_enter_list/item_1/flush_time"), "已刷新") << "at 0 the page draws its points again";

  Tap("ph_enter_list/item_1");
  const CSBossTeleportReq request = net.TakeOne<CSBossTeleportReq>();
  EXPECT_EQ(request.boss_type, 17);
  EXPECT_EQ(request.scene_id, 980);
  // The sandbox answers the request for real, so arriving in 980 shows that the scene asked for is
  // one that the role may enter.
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 980; }, 5));
}

// A spawn point whose requirement the role does not meet says what it needs, in red, whether or not its boss is up.
TEST_F(DropPages, ASpawnPointOutOfReachSaysWhatItNeeds) {
  // Only the level is lowered, yet the line names a step of the reincarnation ladder: the step set
  // in SetUp does not satisfy the spawn point by itself.
  Gm("@level 30");
  Wait(0.3);
  Open("NewlyBossView#Drop#GoldBoss");
  EXPECT_EQ(TextOf("ph_enter_list/item_1/flush_time"), "需要:二阶·一重轮回");
  EXPECT_EQ(ColorOf("ph_enter_list/item_1/flush_time"), COLOR3B::RED);
}

// The gold bosses open at the step of the ladder that the reincarnation page names for them, 二阶·一重, and the devil
// bosses at 三阶·一重: below it their rows and spawn points say what they ask, as the role's record stands.
TEST_F(DropPages, TheGoldAndDevilBossesAskTheStepThatTheReincarnationPageNames) {
  // The command's first number runs one behind the tier's name: 1 1 is 二阶·一重 and SetUp's 2 1 is
  // 三阶·一重. So 1 0 stops one step short of the gold bosses.
  Gm("@lunhui 1 0");
  Wait(0.3);
  Open("NewlyBossView#Drop#GoldBoss");
  EXPECT_EQ(TextOf("ph_enter_list/item_1/flush_time"), "需要:二阶·一重轮回");
  EXPECT_FALSE(Find("ph_boss_list/item_1/img_unopen")) << "no row may be entered, so none is drawn as up";
  Open("Role#LunHui");
  EXPECT_TRUE(Shows("二阶·一重开放："));
  EXPECT_TRUE(Shows("黄金BOSS"));

  // Exactly the step that the gold bosses ask, which must be enough, while the devil bosses still
  // name theirs. Each page is opened anew after the change.
  Gm("@lunhui 1 1");
  Wait(0.3);
  Open("NewlyBossView#Drop#GoldBoss");
  EXPECT_EQ(TextOf("ph_enter_list/item_1/flush_time"), "已刷新");
  Open("NewlyBossView#Drop#MoyuBoss");
  EXPECT_TRUE(Shows("挑战条件：三阶·一重轮回"));
  Open("Role#LunHui");
  EXPECT_TRUE(Shows("三阶·一重开放："));
}

TEST_F(DropPages, ASpawnPointWithATeleportPointFliesThere) {
  TestNet net;
  Open("NewlyBossView#Drop#GoldBoss");
  Tap("ph_enter_list/item_2");
  EXPECT_EQ(net.TakeOne<CSQuicklyTransmitReq>().index, 6);
  // The quick transmit replaces the boss teleport; both together would ask for two journeys with
  // one tap.
  EXPECT_THAT(net.Take<CSBossTeleportReq>(), IsEmpty());
}

TEST_F(DropPages, TheDevilBossButtonBuysKillsWhenNoneAreLeft) {
  TestNet net;
  Open("NewlyBossView#Drop#MoyuBoss");
  EXPECT_EQ(TextOf("lbl_boss_name"), "噬魂蝠王");
  EXPECT_TRUE(Shows("今日击杀次数：3/3次"));
  EXPECT_TRUE(Shows("【超高爆率】"));
  EXPECT_EQ(TitleOf("btn_1"), "前往击杀");
  Shot("boss_hall_moyu");

  Gm("@charge 1000");
  // This empties only the count that the client holds. The purchase then makes the sandbox send
  // its own raised count, which the wait further down looks for.
  Push(SCMoyuBossCounts{.count_1 = 0});
  Open("NewlyBossView#Drop#MoyuBoss");
  EXPECT_TRUE(Shows("今日击杀次数：0/3次"));
  EXPECT_EQ(TitleOf("btn_1"), "购买次数");
  Tap("btn_1");
  EXPECT_EQ(net.TakeOne<CSMoyuBossBuyReq>().buy_type, 0);
  // One button serves both purposes, so with no kills left a tap must buy and must not also set
  // off.
  EXPECT_THAT(net.Take<CSBossTeleportReq>(), IsEmpty());
  ASSERT_TRUE(RunUntil([] { return BossData::GetMoyuBossData()->count_1 > 0; }, 3)) << "the sandbox's count, raised";
  Open("NewlyBossView#Drop#MoyuBoss");
  EXPECT_EQ(TitleOf("btn_1"), "前往击杀");
  Tap("btn_1");
  EXPECT_EQ(net.TakeOne<CSBossTeleportReq>().scene_id, 994);
}

// A devil boss that comes back while its row counts down is drawn again as up, and the list sorted anew.
TEST_F(DropPages, ADevilBossThatComesBackIsDrawnAsUp) {
  // The short wait and the opening take 1.8 of the five seconds, which leaves about three for the
  // checks on the countdown before the bosses return.
  Gm("@bossback 5");
  Wait(0.3);
  Open("NewlyBossView#Drop#MoyuBoss");
  EXPECT_TRUE(Shows("后刷新"));
  EXPECT_FALSE(Find("ph_boss_list/item_1/img_unopen")) << "the unmet boss first, then the one that waits";
  EXPECT_FALSE(Find("ph_boss_list/item_2/img_unopen"));
  Wait(6);
  EXPECT_FALSE(Shows("后刷新"));
  EXPECT_TRUE(Find("ph_boss_list/item_1/img_unopen")) << "up, and first";
  EXPECT_EQ(TextOf("lbl_boss_name"), "噬魂蝠王");
}

TEST_F(DropPages, TheWorldBossForTheRolesCircleIsPicked) {
  // Circles 1 and 2 try both ends of the second range, and 4 lies inside the third. 12 is past the
  // last range and still picks the last row, so a high circle does not lose its boss.
  struct Case {
    int circle, pick;
  };
  // Circles 0-0, 1-2 and 3-5 in the sample table.
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{4, 3}, Case{12, 3}}) {
    EXPECT_EQ(WorldBossView::PickBoss(1, c.circle), c.pick) << "circle " << c.circle;
  }
  // Picks count from 1, so 0 cannot be mistaken for a row.
  EXPECT_EQ(WorldBossView::PickBoss(3, 0), 0) << "a kind that the table lacks";
}

TEST_F(DropPages, TheWorldBossShowsItsRankingAndAsksBeforeGoing) {
  TestNet net;
  // The second record is of a boss that no row lists.
  Push(SCWorldBossRanks{.list = {{.group = 1, .position = 1, .rank_list = {{2, "bob", 500}, {1, "amy", 900}}},
                                 {.group = 5, .position = 9, .rank_list = {{1, "eve", 100}}, .kill_people = "eve"}}});
  // The ranks were pushed with bob, second, ahead of amy, first, so the list has to sort them and
  // may not keep the order of arrival.
  Open("NewlyBossView#Drop#WorldBoss");
  EXPECT_EQ(TextOf("ph_rank_list/item_1/lbl_2"), "amy") << "by rank";
  EXPECT_EQ(TextOf("ph_rank_list/item_2/lbl_2"), "bob");
  EXPECT_EQ(TextOf("ph_rank_list/item_3/lbl_2"), "虚位以待");
  EXPECT_TRUE(Find("ph_rank_list/item_10")) << "always ten rows";
  // The other record names eve as its killer. The empty place here shows that it does not leak
  // into the chosen boss's page.
  EXPECT_TRUE(Shows("击杀者：虚位以待"));
  EXPECT_TRUE(Shows("0-0转"));
  Shot("boss_hall_world");

  Tap("btn_2");
  Wait(0.5);
  for (const char* label : {"第1名", "第2-5名", "第6名以后", "击杀者"}) EXPECT_TRUE(Shows(label)) << label;
  // The preview is closed before the page's other button is tapped, so that the question that
  // follows is the page's own.
  ViewDef("AwardPreview").Close();
  Wait(0.3);

  Tap("btn_1");
  Wait(0.3);
  EXPECT_TRUE(Shows("BOSS尚未刷新，是否前往")) << "the merged server's boss is not up";
  Tap("btn_OK");
  const CSWorldBossTeleportReq request = net.TakeOne<CSWorldBossTeleportReq>();
  // The pair is what the page picked for the role: kind 1, and row 1 for circle 0, as PickBoss
  // gives it.
  EXPECT_EQ(request.boss_type, 1);
  EXPECT_EQ(request.boss_index, 1);
}

TEST_F(DropPages, AWorldBossWithoutAnOpenDayStaysLocked) {
  // Circle 4 falls in the range 3-5, so the page picks the third row, the one without an open day.
  Gm("@circle 4");
  Wait(0.3);
  Open("NewlyBossView#Drop#WorldBoss");
  EXPECT_FALSE(Find("btn_1"));
  EXPECT_EQ(TextOf("lbl_world_boss_lock"), "暂未开放");
  // The third row is the role's: its mark is drawn over the row's frame, behind the icon.
  const NodePtr mark = Find("ph_boss_list/item_3/img_select");
  ASSERT_TRUE(mark);
  EXPECT_FALSE(Find("ph_boss_list/item_1/img_select"));
  // Children are drawn in order, the first one lowest. A mark at the front of the list would be
  // hidden by the frame drawn after it.
  const std::vector<NodePtr> drawn = mark->getParent()->getChildren();
  EXPECT_NE(std::ranges::find(drawn, mark), drawn.begin()) << "not under the frame";
  Tap("ph_boss_list/item_1");
  EXPECT_FALSE(Find("ph_boss_list/item_1/img_select")) << "a tap chooses no other boss";
  EXPECT_TRUE(Find("ph_boss_list/item_3/img_select"));
  // The same role at circle 4 falls in this kind's range 0-5, so the lock belongs to the row and
  // not to the role.
  Open("NewlyBossView#Merge#WorldBoss");
  EXPECT_TRUE(Shows("0-5转")) << "the merge tab shows kind 2";
  EXPECT_TRUE(Find("btn_1")) << "which is open";
}

TEST_F(DropPages, TheMysticalScrollsListTheirScenesAndTheWayBack) {
  std::string backdrops;
  // Only the last character of each name is collected. The backdrops repeat in threes: row 3 gives
  // 3, row 4 starts again at 1, and row 7 gives 1.
  for (int row = 1; row <= 7; ++row) backdrops += MysticalScrollView::Backdrop(row).back();
  EXPECT_EQ(backdrops, "1231231");

  Open("NewlyBossView#Drop#Mystical");
  EXPECT_TRUE(Shows("青铜卷轴"));
  EXPECT_TRUE(Shows("白银卷轴"));
  EXPECT_TRUE(Find("ph_kind_list/item_1/img_select")) << "the first kind is marked once its row is built";
  EXPECT_FALSE(Find("ph_kind_list/item_2/img_select"));
  EXPECT_TRUE(Shows("刷新时间：10分钟"));
  EXPECT_TRUE(Shows("刷新时间：60分钟")) << "a row without a time";
  EXPECT_FALSE(Find("ph_scene_list/item_1/btn_1")) << "no time left there";
  const NodePtr first_drop = Find("ph_scene_list/item_1/ph_award_list/item_1");
  const NodePtr second_drop = Find("ph_scene_list/item_1/ph_award_list/item_2");
  // Both cells must exist before their positions are read.
  ASSERT_TRUE(first_drop && second_drop);
  EXPECT_FLOAT_EQ(second_drop->getPosition().x - first_drop->getPosition().x, BaseCell::SIZE)
      << "the drops stand a cell apart";
  Shot("boss_hall_mystical");

  // Entering the scene once and going back to town leaves a stay with time still on it, and that
  // is what brings the button to the row. The half second lets the stay begin before the role
  // leaves.
  Gm("@teleport 976");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 976; }, 5));
  Wait(0.5);
  Gm("@teleport 2");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 2; }, 5));
  TestNet net;
  Open("NewlyBossView#Drop#Mystical");
  EXPECT_TRUE(Shows("剩余时间："));
  Tap("ph_scene_list/item_1/btn_1");
  EXPECT_EQ(net.TakeOne<CSBossTeleportReq>().scene_id, 976) << "the time left lets the role back without the cost";

  // Choosing a kind has to move the mark and replace the scene rows as well: the 10 minutes of the
  // first kind go and the 20 of the second come.
  Open("NewlyBossView#Drop#Mystical");
  Tap("ph_kind_list/item_2");
  EXPECT_TRUE(Find("ph_kind_list/item_2/img_select"));
  EXPECT_FALSE(Find("ph_kind_list/item_1/img_select"));
  EXPECT_FALSE(Shows("刷新时间：10分钟"));
  EXPECT_TRUE(Shows("刷新时间：20分钟"));
}

}  // namespace
}  // namespace tavo
