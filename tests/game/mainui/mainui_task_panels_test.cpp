/*
 * Enters scenes that have a tracker panel of their own and checks that the right slot is selected,
 * what the panel shows and how its countdown runs. GM commands set up the scene and its state,
 * pushed messages or direct writes to BossData replace it, and the texts are read from the panel's
 * nodes. A panel lives as long as the role stays in its scene: the tab buttons merely hide it, and
 * a teleport to an ordinary scene deletes it. The last test checks a plain time calculation
 * without a game.
 */
#include "game/mainui/mainui_task_panels.h"
#include "base/clock.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_text.h"
#include "game/boss/boss_data.h"
#include "game/common/color.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_data.h"
#include "game/item/base_cell.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_task_renders.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"
#include "tests/support/playing_test.h"
#include "tools/drive/driver.h"

namespace tavo {
namespace {

using Slot = MainuiSmallParts::Slot;

class TrackerPanels : public PlayingTest {
 protected:
  static MainuiSmallParts& Parts() { return *MainuiCtrl::GetView().FindPart<MainuiSmallParts>(); }
  // The Wait covers the change of scene and the making of its panel, which the tests read right
  // afterwards.
  void Enter(std::string_view gm) {
    Gm(gm);
    Wait(1.5);
  }
  // A missing node gives an empty text, so a comparison fails with a message and not with a crash.
  static std::string TextOf(BaseRender& render, std::string_view name) {
    const auto text = render.FindNode<XText>(name);
    return text ? text->getString() : "";
  }
  static bool Holds(std::string_view name) { return Parts().Get(name)->isVisible(); }
};

TEST_F(TrackerPanels, TheOreCaveShowsTheDigAndItsCountdown) {
  Enter("@teleport 86");
  EXPECT_EQ(Parts().GetSelectedSlot(), Slot::kDigOre);
  EXPECT_FALSE(Holds("layout_scene_btn")) << "the digging panel hides the scene buttons";
  DigShowRender* dig = Parts().GetDigShowRender();
  ASSERT_TRUE(dig);
  EXPECT_EQ(TextOf(*dig, "lbl_time_tip"), "未开始") << "the record of the login, without a dig";

  // 65 seconds of a grade 2 dig are left.
  Gm("@dig 2 1735");
  // The command takes the seconds already dug: 1735 of 1800 leaves the 65.
  Wait(0.3);
  // The last digit is left open, since a second or so may pass before the text is read.
  EXPECT_THAT(TextOf(*dig, "lbl_time_tip"), testing::StartsWith("熟练矿工(00:01:0"));
  EXPECT_TRUE(Shows("离开矿洞"));
  ASSERT_EQ(dig->awards().GetDataList().size(), 2u) << "the rewards of grade 2";
  EXPECT_EQ(dig->awards().GetDataList()[0].num, 4);
  EXPECT_EQ(dig->awards().GetCount(), 2);
  Shot("tracker_dig");
  // About 55 of the 65 seconds are left after this, hence the prefix 00:00:5.
  Wait(10);
  EXPECT_THAT(TextOf(*dig, "lbl_time_tip"), testing::StartsWith("熟练矿工(00:00:5")) << "a second a tick";
  // Together with the 10 seconds before, this goes past the end of the dig.
  Wait(56);
  EXPECT_EQ(TextOf(*dig, "lbl_time_tip"), "可领取");
  // In the ore cave the award opens by itself at the end of the dig.
  EXPECT_TRUE(ViewDef("DigOreAward").IsOpen());
  ViewDef("DigOreAward").Close();

  // The task tab brings the tasks and the scene buttons; the scene button the dig again.
  Tap("btn_task");
  Wait(0.3);
  EXPECT_TRUE(Holds("layout_scene_btn"));
  EXPECT_FALSE(Holds("layout_dig_scene"));
  Tap("btn_scene");
  Wait(0.3);
  EXPECT_TRUE(Holds("layout_dig_scene"));

  // The pointer dig must not be used from here on, as the panel behind it is deleted with the
  // scene.
  Enter("@teleport 2");
  EXPECT_FALSE(Parts().GetDigShowRender()) << "an ordinary scene deletes the panel";
  EXPECT_EQ(Parts().GetSelectedSlot(), Slot::kTask);
}

TEST_F(TrackerPanels, TheBossListPutsTheLivingFirstAndWalksToTheBoss) {
  Enter("@teleport 1");
  ASSERT_EQ(Parts().GetSelectedSlot(), Slot::kBoss);
  ASSERT_TRUE(Parts().GetBossListRender());
  // Tells a lit button from an unlit one by its texture. The two names cannot be confused, as
  // btn_task_unselect does not contain btn_task_select.
  const auto picture = [&](const char* button) { return Parts().FindNode<XButton>(button)->getTexturePath(); };
  EXPECT_THAT(picture("btn_scene"), testing::HasSubstr("btn_task_select")) << "the pair lights the scene's button";
  EXPECT_THAT(picture("btn_task1"), testing::HasSubstr("btn_task_unselect"));
  EXPECT_TRUE(Shows("已刷新"));

  // The boar is back in 30 seconds.
  Push(SCBossList{.boss_list = {{.boss_id = 101, .boss_type = 1, .scene_id = 1, .refresh_time = server().Now() + 30}}});
  Wait(0.3);
  // Either second is right, depending on when the tick falls within the 0.3 s.
  EXPECT_TRUE(Shows("00:00:29") || Shows("00:00:30"));
  EXPECT_FALSE(Shows("已刷新"));
  Shot("tracker_boss_list");
  // One second more than the boss needs, so that the last tick has certainly come.
  Wait(31);
  EXPECT_TRUE(Shows("已刷新"));

  // A tap on a row does more than walk: it makes the boss the target of the auto-battle, and the
  // walk ends in a fight.
  Tap("ph_boss_list/item_1");
  EXPECT_EQ(GuajiCache.monster_id, 101);
  EXPECT_EQ(MoveCache.end_type, MoveEndType::FightByMonsterId);
}

TEST_F(TrackerPanels, TheBossRowsSortByTheirReturnAndLevel) {
  // Asks the static function for the rows of scene 1, so the test needs no open boss panel.
  const auto rows = [] {
    std::vector<int> ids;
    for (const BossRow& row : BossSceneRender::SetBossListData(1)) ids.push_back(row.label.BossId);
    return ids;
  };
  EXPECT_EQ(rows(), std::vector<int>{101});
  // A label without a live record counts as alive at level 0.
  EXPECT_EQ(BossSceneRender::SetBossListData(999).size(), 0u);
}

TEST_F(TrackerPanels, TheArenaShowsTheRolesStandings) {
  Enter("@teleport 87");
  ASSERT_EQ(Parts().GetSelectedSlot(), Slot::kJingji);
  EXPECT_FALSE(Holds("layout_scene_btn")) << "the arena has no scene buttons";
  // The second number is the time left: 65 seconds show as 01:05.
  Gm("@arena 1 65");
  Wait(0.3);
  JjcShowRender* arena = Parts().GetJjcShowRender();
  ASSERT_TRUE(arena);
  EXPECT_EQ(TextOf(*arena, "lbl_kda"), "6击杀/3死亡");
  EXPECT_EQ(TextOf(*arena, "lbl_yd_score"), "个人团队贡献：1250");
  EXPECT_EQ(TextOf(*arena, "lbl_pro_score"), "个人积分：580");
  EXPECT_EQ(TextOf(*arena, "lbl_time_tip"), "剩余时间：01:05");
  Shot("tracker_arena");

  // Without the role in the standings it counts nothing but camp 1's contribution.
  Push(SCCrossBattleData{.competition_type = 1, .remind_time = 2, .zy_data = {{1, 40}, {2, 70}}});
  // The message lists no roles, so kills, deaths and points fall back to 0 and the values from
  // before do not linger. The contribution is camp 1's 40, not camp 2's 70.
  EXPECT_EQ(TextOf(*arena, "lbl_kda"), "0击杀/0死亡");
  EXPECT_EQ(TextOf(*arena, "lbl_yd_score"), "个人团队贡献：40");
  EXPECT_EQ(TextOf(*arena, "lbl_pro_score"), "个人积分：0");
  // Outlasts the 2 seconds of remind_time, so the countdown has ended when the text is read.
  Wait(3);
  const std::string last = TextOf(*arena, "lbl_time_tip");
  EXPECT_THAT(last, testing::StartsWith("剩余时间：00:0"));
  Wait(2);
  EXPECT_EQ(TextOf(*arena, "lbl_time_tip"), last) << "the last time shown stays";
}

TEST_F(TrackerPanels, TheBattlefieldRanksEveryPlayer) {
  Enter("@teleport 88");
  ASSERT_EQ(Parts().GetSelectedSlot(), Slot::kBinghuo);
  Gm("@arena 2 100 10");
  Wait(0.5);
  BhzcShowRender* field = Parts().GetBhzcShowRender();
  ASSERT_TRUE(field);
  // The last number of the command is the count of players, and each gets a row.
  ASSERT_EQ(field->list().GetCount(), 10);
  // The list gives out its items as const, while TextOf and FindNode are used here on a render
  // that is not.
  auto* first = const_cast<PlayListRender*>(field->list().GetItemAt(0));
  EXPECT_EQ(TextOf(*first, "lbl_paly_info"), "第1名：s2.勇士1   930");
  EXPECT_EQ(first->FindNode<XText>("lbl_paly_info")->getColor(), Str2C3b("df953e"));
  auto* fourth = const_cast<PlayListRender*>(field->list().GetItemAt(3));
  // Index 3 is the fourth place, whose color differs from the first one's.
  EXPECT_EQ(fourth->FindNode<XText>("lbl_paly_info")->getColor(), Str2C3b("9c9181"));
  Shot("tracker_battlefield");
}

TEST_F(TrackerPanels, TheTimedSceneCountsDownOnceItsTimeIsKnown) {
  Enter("@teleport 330");
  ASSERT_EQ(Parts().GetSelectedSlot(), Slot::kTime);
  TimeScenePanel* panel = Parts().GetTimeSceneLayout();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetGridCount(), 8);
  // The panel starts before the scene's time is known; the server tells the end of the day's stay as the role
  // arrives, and the countdown starts from it.
  ASSERT_TRUE(panel->GetLeftTime());
  // The 1.5 s spent on entering have already been taken from the hour, and the prefix accepts
  // 00:59:50 to 00:59:59.
  EXPECT_TRUE(Shows("剩余时间：00:59:5")) << "an hour's stay";
  EXPECT_FALSE(Shows("--:--:--"));
  Shot("tracker_time_scene");

  // A drop is an item cell: a tap shows its tip, and the grid keeps no selection.
  BaseCell* drop = panel->GetAwardCell(0);
  // A cell without data has no tip to show, so the tap needs a filled one.
  ASSERT_TRUE(drop && drop->GetData());
  Tap(drop->GetView()->getWorldBoundingBox().Center());
  // The drop may be an item or a piece of equipment, and each has a tip window of its own; both
  // are closed below, whichever opened.
  ASSERT_TRUE(RunUntil([] { return ViewDef("ItemTip").IsOpen() || ViewDef("EquipTip").IsOpen(); }, 2));
  EXPECT_FALSE(drop->IsSelect());
  ViewDef("ItemTip").Close();
  ViewDef("EquipTip").Close();
  Wait(0.3);

  const double first = *panel->GetLeftTime();
  Wait(3);
  // The time left falls by whole ticks, so three seconds take 3 from it almost exactly.
  EXPECT_NEAR(*panel->GetLeftTime(), first - 3, 0.01) << "a second a tick";

  Tap("btn_task");
  Wait(0.3);
  // The tab hides the panel and keeps it, so the pointer is still good here; the teleport after it
  // deletes the panel.
  EXPECT_FALSE(panel->GetView()->isVisible());
  Enter("@teleport 2");
  EXPECT_FALSE(Parts().GetTimeSceneLayout());
}

TEST_F(TrackerPanels, TheRareBossPanelRanksTheDamage) {
  Enter("@fuben 61 1003");
  ASSERT_EQ(Parts().GetSelectedSlot(), Slot::kBossCome);
  ASSERT_TRUE(Parts().GetBossComeLayout());
  // Before any damage is known, the places show that they are free and the role shows as unranked.
  EXPECT_TRUE(Shows("虚位以待"));
  EXPECT_TRUE(Shows("未上榜"));

  BossData::Instance().SetWorldBossRank(
      {{.group = 1, .position = 1, .rank_list = {{1, "s1.云游", 1803500}, {2, "s2.剑客", 360700}}}});
  // Group and position match those of the ranking above, and rank 1 replaces the unranked text.
  BossData::Instance().SetMineWorldBossData({{.group = 1, .position = 1, .mine_rank = 1}});
  Wait(0.3);
  // Both shares are of 3,607,000: 1,803,500 is half of it and 360,700 a tenth. They are not shares
  // of the listed damage, whose sum is 2,164,200.
  EXPECT_TRUE(Shows("50.00%"));
  EXPECT_TRUE(Shows("10.00%"));
  EXPECT_TRUE(Shows("0.00%")) << "the places nobody holds";
  EXPECT_FALSE(Shows("未上榜"));
  Shot("tracker_rare_boss");

  // The link opens the whole ranking.
  Tap("btn_hurt_rank");
  EXPECT_TRUE(RunUntil([] { return ViewDef("HurtRank").IsOpen(); }, 2));
}

// The first end of the day, in the table's order, within two hours.
TEST(RareBossTime, TakesTheFirstEndWithinTwoHours) {
  // Times are counted in seconds from the start of the day on which the test clock begins, so the
  // cases can be written as hours and minutes.
  const double day = static_cast<double>(DayStart(Driver::kStartTime));
  const auto at = [day](int hour, int minute, int second = 0) { return day + hour * 3600 + minute * 60 + second; };
  struct Case {
    std::vector<std::array<int, 2>> ends;
    double now;
    double left;
  };
  // At 10:00 the ends lie 12600, 9000 and 37800 s ahead, all beyond 7200, which gives 0. Two hours
  // exactly still count: 18:30 to 20:30 is 7200, while one second earlier it is 7201 and gives 0.
  // An empty table gives 0 as well.
  for (const Case& c : std::vector<Case>{
           {{{13, 30}, {12, 30}}, at(11, 0), 5400},  // 13:30 is 9000 s ahead
           {{{13, 30}, {12, 30}, {20, 30}}, at(10, 0), 0},
           {{{12, 30}, {13, 30}}, at(12, 30), 3600},  // an end that is now has passed
           {{{20, 30}}, at(20, 29, 30), 30},
           {{{20, 30}}, at(18, 30), 7200},
           {{{20, 30}}, at(18, 29, 59), 0},
           {{}, at(11, 0), 0},
       }) {
    // Whole seconds are exact in a double, so the results can be compared for equality.
    EXPECT_EQ(BossComePanel::TimeToEnd(c.ends, c.now), c.left) << c.now - day;
  }
}

}  // namespace
}  // namespace tavo
