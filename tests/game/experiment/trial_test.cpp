/*
 * Checks the trial ladder from two sides: the numbering helpers of ExperimentData are compared
 * with small tables, and the windows are driven by GM commands, hand-made server records and taps.
 * Many window tests first call Ready, which puts the role on a floor with the earnings dialog
 * closed and an empty request log, and then open a page or call Enter to go into the trial scene.
 * Results are read from ExperimentData, the controller's attempt and panel flags, the texts on
 * screen and the requests that net() caught. Two gallery entries open the floor dialogs.
 */
#include "base/event_system.h"
#include "config/trial_cfg.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_text.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/view_def.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/experiment/trial_dialogs.h"
#include "game/experiment/trial_views.h"
#include "game/experiment/yongzhe_vip_view.h"
#include "game/fuben/fuben_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_218_vip.h"
#include "protocolcommon/protocol/protocol_224_trial.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

// Enter waits to arrive in this scene, and the time-out test waits to be out of it.
constexpr int kTrialScene = 907;

const KnownTables kTables{TrialConfig};

// Keeps the list's order, so a comparison with its result checks the order of the floors as well
// as which are listed.
std::vector<int> Indexes(const std::vector<TrialFloorEntry>& list) {
  std::vector<int> indexes;
  for (const TrialFloorEntry& entry : list) indexes.push_back(entry.guan_index);
  return indexes;
}

class Trial : public RecordedPlayTest {
 protected:
  void SetUp() override {
    RecordedPlayTest::SetUp();
    Wait(0.5);
    // Drops the requests sent while the game starts, so that a test counts those it causes itself.
    net().Clear();
  }
  const TrialTable& table() { return Config(TrialConfig); }
  static int Progress() { return ExperimentData::GetProgress(); }
  ExperimentCtrl& ctrl() { return ExperimentCtrl::Instance(); }
  // Floors cleared and then the trial watched, with the earnings dialog out of the way.
  void Ready(int floors) {
    Gm("@trial " + std::to_string(floors));
    Wait(0.2);
    Gm("@level 80");
    // A time-out here ends Ready alone: gtest records the failure, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return Progress() == floors && ctrl().WatchingTrial(); }, 5));
    ViewDef("TrialTip").Close();
    Wait(0.3);
    // Comes last because closing the tip can send a claim, which would otherwise turn up in the
    // test's counts.
    net().Clear();
  }
  // Sends the challenge request directly, without a page or its button. The floor entered is the
  // one after those cleared, so Ready(2) followed by Enter stands on floor 3.
  void Enter() {
    ExperimentCtrl::SendChallengeTrialReq();
    ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kTrialScene; }, 5));
    Wait(0.3);
  }
  // Gives an empty title when the node is missing or is no XButton, so the comparison fails
  // instead of reading through a null pointer.
  std::string Title(std::string_view button) {
    const auto node = std::dynamic_pointer_cast<XButton>(Find(button));
    return node ? node->getTitleText() : std::string();
  }
};

TEST_F(Trial, FloorsSplitIntoSectionsAndSectionsIntoDifficultiesAndExtraAwardsAreFoundInOrder) {
  // Three floors a section, fifteen sections a difficulty.
  const std::pair<int, std::pair<int, int>> floors[] = {
      {0, {1, 3}}, {1, {1, 1}}, {3, {1, 3}}, {4, {2, 1}}, {46, {16, 1}}};
  // Floor 46 has 45 floors before it, which is 15 whole sections, so it is the first floor of
  // section 16. Floor 0 stands apart: it counts as the third floor of section 1.
  for (const auto& [floor, split] : floors) EXPECT_EQ(ExperimentData::GetSectionAndFloor(floor), split) << floor;
  // Section 26 lies 11 past the first fifteen, hence place 11 in difficulty 2.
  const std::pair<int, std::pair<int, int>> sections[] = {{1, {1, 1}}, {15, {15, 1}}, {16, {1, 2}}, {26, {11, 2}}};
  for (const auto& [section, split] : sections) {
    EXPECT_EQ(ExperimentData::GetSectionAndDifficult(section), split) << section;
  }

  EXPECT_FALSE(ExperimentData::FindAddAwardIndex(TrialRecord{.guan_num = 20})) << "nothing before the first record";
  // The award found is the next one above the tag, provided its floor is cleared: with 12 cleared,
  // tag 0 finds 5, tag 5 finds 10, and tag 10 finds nothing.
  const std::tuple<int, int, std::optional<int>> cases[] = {
      {12, 0, 5}, {12, 5, 10}, {12, 10, std::nullopt}, {4, 0, std::nullopt}, {5, 5, std::nullopt}, {500, 85, 90}};
  for (const auto& [cleared, tag, found] : cases) {
    EXPECT_EQ(ExperimentData::FindAddAwardIndex(TrialRecord{.guan_num = cleared, .add_awards_tag = tag}), found)
        << cleared << " " << tag;
  }
}

// The win names each hourly line of the floor before beside the floor just cleared: every floor raises all four, the
// practice money and the three practice items, so that no line of a win stands still.
TEST_F(Trial, EveryFloorRaisesEachOfItsHourlyAmounts) {
  // A floor that lacks money or an item gives a shorter list, which the size checks below report
  // before a line is read by index.
  const auto amounts = [](const TrialTable::Floor& floor) {
    std::vector<int64_t> counts;
    if (!floor.moneys.empty()) counts.push_back(floor.moneys.front().count);
    for (size_t i = 0; i < 3 && i < floor.gjawards.size(); ++i) counts.push_back(floor.gjawards[i].count);
    return counts;
  };
  const std::vector<TrialTable::Floor>& floors = table().chapters;
  ASSERT_FALSE(floors.empty());
  // Starts at the second floor, since the first has none before it. The index counts from 0, so i
  // = 1 is reported as floor 2.
  for (size_t i = 1; i < floors.size(); ++i) {
    const std::vector<int64_t> before = amounts(floors[i - 1]);
    const std::vector<int64_t> now = amounts(floors[i]);
    ASSERT_EQ(now.size(), 4u) << "floor " << i + 1;
    ASSERT_EQ(before.size(), 4u) << "floor " << i;
    for (size_t line = 0; line < 4; ++line)
      EXPECT_GT(now[line], before[line]) << "floor " << i + 1 << " line " << line + 1;
  }
}

TEST(TrialNumbering, TheFloorListShowsTheSectionOfTheNextFloorAndAPartialLastOne) {
  TrialTable table;
  table.floor_count = 3;
  table.chapters.resize(7);
  const std::pair<int, std::vector<int>> cases[] = {{0, {1, 2, 3}}, {2, {1, 2, 3}}, {3, {4, 5, 6}},
                                                    {6, {7}},       {7, {7}},       {40, {7}}};
  // The list follows the next floor: with 3 cleared that is 4, so floors 4 to 6 show. Of seven
  // floors the last section holds 7 alone, and progress at or past the end stays there.
  for (const auto& [progress, floors] : cases) {
    EXPECT_EQ(Indexes(ExperimentData::FloorListOf(progress, table)), floors) << progress;
  }
  // With six floors all cleared there is no next floor, and the list keeps the last full section.
  table.chapters.resize(6);
  EXPECT_EQ(Indexes(ExperimentData::FloorListOf(6, table)), (std::vector<int>{4, 5, 6}));
  EXPECT_TRUE(ExperimentData::FloorListOf(0, TrialTable{}).empty());
}

TEST_F(Trial, OnlyTheFirstRecordOpensTheEarningsAndEveryCloseClaims) {
  Gm("@trial 4");
  ASSERT_TRUE(RunUntil([] { return ViewDef("TrialTip").IsOpen(); }, 5));
  Wait(0.3);
  EXPECT_TRUE(Shows("练功时间：0秒"));
  Shot("trial_tip");
  net().Clear();
  Tap("btn_ok");
  EXPECT_EQ(net().Take<CSReceiveTrialAwardsReq>().size(), 1u) << "claimed though nothing had accumulated";
  EXPECT_EQ(ExperimentData::Instance().GetTrialData().GuanNum(), 4);
  // A later record raises the floors from 4 to 9 and still opens nothing: being the first record
  // counts, not the growth.
  Deliver(SCTrialData{.guan_num = 9});
  Wait(0.3);
  EXPECT_FALSE(ViewDef("TrialTip").IsOpen());
}

// The record with no floors uses up the one opening, so the next, with 3 floors, is no longer the
// first.
TEST_F(Trial, AFirstRecordWithNoFloorClearedNeverOpensTheEarnings) {
  Deliver(SCTrialData{.guan_num = 0});
  Deliver(SCTrialData{.guan_num = 3});
  EXPECT_FALSE(ViewDef("TrialTip").IsOpen());
}

// With 6 floors cleared the award of floor 5 is open under tag 0. Tag 5 settles it, and the next
// award, at floor 10, is out of reach.
TEST_F(Trial, TheReminderFollowsTheRecord) {
  Deliver(SCTrialData{.guan_num = 6, .add_awards_tag = 0});
  ViewDef("TrialTip").Close();
  EXPECT_EQ(ExperimentData::GetRemindNum(), 1);
  Deliver(SCTrialData{.guan_num = 6, .add_awards_tag = 5});
  EXPECT_EQ(ExperimentData::GetRemindNum(), 0);
}

TEST_F(Trial, OnlyTheDungeonOfTheNextFloorStartsAnAttempt) {
  Ready(2);
  const TrialTable::Floor& next = *table().Row(3);
  // The scene is right and the dungeon id is off by one, which shows that the scene alone starts
  // no attempt.
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, next.sceneid, 0, next.fbId + 1);
  EXPECT_FALSE(ctrl().InTrialAttempt());
  EXPECT_FALSE(ctrl().TrialPanelShown());
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, next.sceneid, 0, next.fbId);
  EXPECT_TRUE(ctrl().InTrialAttempt());
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 2, 0, 0);
  EXPECT_FALSE(ctrl().InTrialAttempt());
  EXPECT_FALSE(ctrl().TrialPanelShown()) << "another scene drops the panel";
}

// A floor folds the HUD's icon rows, and leaving the trial brings them back.
TEST_F(Trial, TheHudsIconRowsFoldOnAFloorAndComeBackWhenTheRoleLeaves) {
  const auto rows_up = [] { return MainuiCtrl::GetView().FindPart<MainUiIconbar>()->IsArrowUp(); };
  ASSERT_TRUE(rows_up());
  Ready(2);
  Enter();
  Wait(0.5);
  EXPECT_FALSE(rows_up()) << "the floor folds them";
  Gm("@teleport 2");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 2; }, 5));
  Wait(0.5);
  EXPECT_TRUE(rows_up()) << "out of the trial the rows show again";
}

TEST_F(Trial, AWinCountsDownAndGoesOnToTheNextFloor) {
  Ready(2);
  Enter();
  EXPECT_TRUE(ctrl().InTrialAttempt());
  EXPECT_TRUE(ctrl().TrialPanelShown());
  // Two floors are cleared, so the attempt is at the third floor of section 1.
  EXPECT_TRUE(Shows("1-3"));
  Shot("trial_panel");

  Gm("@trial win");
  ASSERT_TRUE(RunUntil([] { return ViewDef("TrialWin").IsOpen(); }, 5));
  Wait(0.3);
  EXPECT_FALSE(ctrl().InTrialAttempt()) << "the win ends the floor's time";
  EXPECT_EQ(Progress(), 3);
  EXPECT_TRUE(Shows("(3)"));
  EXPECT_TRUE(Shows("获得绑定金币×15000")) << "the server tells what the floor paid";
  Shot("trial_win");
  net().Clear();
  // The dialog has been open for at least 0.3 s, so a wait of the whole countdown runs past its
  // end and lets it send the next challenge.
  Wait(TrialWinView::kSeconds);
  EXPECT_FALSE(ViewDef("TrialWin").IsOpen());
  EXPECT_EQ(net().Take<CSChallengeTrialReq>().size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return FubenData::Instance().GetFubenId() == table().Row(4)->fbId; }, 5));
  Wait(0.3);
  EXPECT_TRUE(ctrl().InTrialAttempt()) << "a fresh timer for the next floor";
}

// Floor 12 is won here, and floor 13 asks for wings of the second order, as the floor info test
// shows. Continuing therefore sends the request to leave and no new challenge.
TEST_F(Trial, ContinuingToAFloorThatTheRoleMissesLeavesWithTheReason) {
  Ready(11);
  Enter();
  Gm("@trial win");
  ASSERT_TRUE(RunUntil([] { return ViewDef("TrialWin").IsOpen(); }, 5));
  Wait(0.3);
  net().Clear();
  Tap("layout_continue");
  EXPECT_EQ(net().Take<CSOutFubenReq>().size(), 1u);
  EXPECT_TRUE(net().Take<CSChallengeTrialReq>().empty());
  EXPECT_TRUE(Shows("翅膀等级不足"));
  EXPECT_FALSE(ViewDef("TrialWin").IsOpen());
}

TEST_F(Trial, TheTimeRunningOutLeavesAndOpensTheLoss) {
  Ready(0);
  Enter();
  net().Clear();
  // The boss's life time is the floor's time limit; half a second more lets the time-out be
  // handled.
  Wait(table().Row(1)->boss->liveTime + 0.5);
  EXPECT_EQ(net().Take<CSOutFubenReq>().size(), 1u);
  ASSERT_TRUE(ViewDef("TrialLose").IsOpen());
  EXPECT_THAT(Texts(), AllOf(Has("首充"), Has("热血神装")));
  EXPECT_THAT(Texts(), Not(Has("BOSS切割"))) << "the game has no boss cutting window to go to";
  for (const TrialLoseView::Way& way : TrialLoseView::Ways()) EXPECT_TRUE(IsViewWritten(way.link)) << way.link;
  Shot("trial_lose");
  Wait(TrialLoseView::kSeconds + 0.2);
  EXPECT_FALSE(ViewDef("TrialLose").IsOpen()) << "it closes itself";
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() != kTrialScene; }, 5));
}

// The hourly figures come from two units: 2 money a second times 3600 is 7200, and the items,
// counted per ten minutes, are taken six times, so 6, 2 and 1 become 36, 12 and 6.
TEST_F(Trial, TheChapterPageTitlesNoProgressTheFirstSectionsLastFloorAndShowsHourlyAmounts) {
  Ready(0);
  ViewDef("Experiment#Trial").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Trial#TrialChild").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_EQ(net().Take<CSTrialDataReq>().size(), 1u) << "each showing asks for the record";
  EXPECT_EQ(Find("text_title") ? std::dynamic_pointer_cast<XText>(Find("text_title"))->getString() : "",
            Format("第1章 第%d关", table().FloorsPerSection()))
      << "no progress is titled as floor 0 numbers: section 1, its last floor";
  // Floor 1: 2 money a second and 6, 2 and 1 items per ten minutes.
  EXPECT_THAT(Texts(), AllOf(Has("7200/小时"), Has("36/小时"), Has("12/小时"), Has("6/小时")));
  EXPECT_THAT(Texts(), Has("绑定金币：")) << "the money line is named as what it pays, bound coins";
  EXPECT_THAT(Texts(), AllOf(Has("第1章 第1关"), Has("第1章 第2关"), Has("挑战BOSS")));
  EXPECT_TRUE(Shows("贵族0收益"));
  Shot("trial_child");
  net().Clear();
  Tap("btn_challenge");
  EXPECT_EQ(net().Take<CSChallengeTrialReq>().size(), 1u);
}

// The button claims while an award is open and challenges otherwise. The claim carries 5, the
// award's floor, not the 6 floors cleared; after it the next award lies at 10, so the challenge
// returns.
TEST_F(Trial, AClaimableExtraAwardTakesTheChallengeButtonUntilItIsSettled) {
  Ready(6);
  ViewDef("Experiment#Trial").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Trial#TrialChild").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_EQ(Title("btn_challenge"), "领取奖励");
  EXPECT_TRUE(Shows("天命石×1"));
  net().Clear();
  Tap("btn_challenge");
  EXPECT_EQ(net().TakeOne<CSReceiveTrialAddAwardsReq>().guan_num, 5);
  Wait(0.5);
  EXPECT_EQ(Title("btn_challenge"), "挑战BOSS") << "the sandbox settled floor 5";
}

TEST_F(Trial, TheRunningMoneyTotalGrowsOnlyUnderANoblesCap) {
  Ready(3);
  ViewDef("Experiment#Trial").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Trial#TrialChild").IsOpen(); }, 3));
  Wait(0.5);
  // This reference is used again after the world page has replaced this page and it was reopened,
  // so the view object has to outlive a closing.
  const auto& page = dynamic_cast<const TrialChildView&>(*ViewDef("Experiment#Trial#TrialChild").view_obj);
  EXPECT_FALSE(page.Flying()) << "no noble level, no cap";
  const int64_t money = ExperimentData::Instance().GetTrialData().Earning(1);
  EXPECT_DOUBLE_EQ(page.RunningTotal(), static_cast<double>(money));

  Gm("@noble 2");
  // Going to the other page and back reopens this one, which then takes up the new noble level.
  ViewDef("Experiment#Trial#TrialWorld").Open();
  Wait(0.3);
  ViewDef("Experiment#Trial#TrialChild").Open();
  Wait(0.3);
  ASSERT_TRUE(page.Flying());
  // The difference is measured because the total already holds earlier earnings: 4 a second times
  // 1.2 gives 4.8 in one second.
  const double start = page.RunningTotal();
  Wait(1);
  // Floor 3 pays 4 a second, and noble level 2 adds a fifth.
  EXPECT_NEAR(page.RunningTotal() - start, 4.8, 1e-9);
}

// The earnings are those of the whole seconds of practice that the record tells: three hours and a part of a second
// pay three hours' money, as the item lines pay whole ten minutes.
TEST_F(Trial, TheEarningsPayTheSecondsOfPracticeThatTheRecordTells) {
  Gm("@noble 2");
  Ready(5);
  Wait(0.4);
  Gm("@trial hours 3");
  Wait(0.3);
  const auto& data = ExperimentData::Instance().GetTrialData();
  // The role has noble level 2, yet the expected sum is the plain rate of floor 5 times 10800
  // seconds, without the noble's addition.
  ASSERT_EQ(data.all_hang_up_times, 3 * 3600);
  EXPECT_EQ(data.Earning(1), table().Row(5)->moneys.front().count * data.all_hang_up_times);
}

TEST_F(Trial, ACompleteLadderShowsClearedInPlaceOfTheChallenge) {
  Ready(table().Rows());
  ViewDef("Experiment#Trial").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Trial#TrialChild").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("已通关"));
  EXPECT_FALSE(Visible("btn_challenge"));
  EXPECT_THAT(Texts(), AllOf(Has("第30章 第1关"), Has("第30章 第3关"))) << "the last section's floors stay";
}

TEST_F(Trial, TheWorldPageMarksTheSectionOnItsPageOfFive) {
  // Floor 34 is the first of section 11 in difficulty 1: the third page, first slot.
  Ready(33);
  ViewDef("Experiment#Trial#TrialWorld").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Trial#TrialWorld").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_EQ(ExperimentData::GetSectionAndDifficult(), std::make_pair(11, 1));
  // A page holds five sections, so 11 to 15 make the third: picture 15 shows, while 10 belongs to
  // the page before.
  const auto pictures = ShownPictures(*ViewDef("Experiment").view_obj->GetRootNode());
  EXPECT_THAT(pictures, AllOf(Has("trial_section_lv_11"), Has("trial_section_lv_15")));
  EXPECT_THAT(pictures, testing::Not(Has("trial_section_lv_10")));
  Shot("trial_world");
  Tap("btn_return");
  EXPECT_TRUE(RunUntil([] { return ViewDef("Experiment#Trial#TrialChild").IsOpen(); }, 3));
}

TEST_F(Trial, TheFloorInfoScalesItemsToTheHourAndListsItsRequirements) {
  Gm("@level 80");
  const TrialTable::Floor& row = *table().Row(13);
  // The dialog works from the row it is handed, so no progress has to be set up. Its item lines
  // are the ten-minute counts times six: 18 becomes 108.
  ctrl().OpenTrialInfoView({.guan_index = 13, .cfg = row});
  Wait(0.5);
  // Items of 18, 14 and 13 per ten minutes.
  EXPECT_THAT(Texts(), AllOf(Has("108/小时"), Has("84/小时"), Has("78/小时")));
  EXPECT_THAT(Texts(), AllOf(Has("通关上一关"), Has("等级达到44级"), Has("翅膀达到2阶")));
  Shot("trial_info");
  ViewDef("TrialInfo").Close();
  ctrl().OpenTrialInfoView({.guan_index = 1, .cfg = *table().Row(1)});
  Wait(0.5);
  // Floor 1 has no floor before it, so that requirement is absent.
  EXPECT_FALSE(Shows("通关上一关"));
}

TEST_F(Trial, TheVipBravePageFollowsTheChapterProgress) {
  // Chapters have five floors: 7 cleared is one whole chapter and 2 of the next, and 10 completes
  // the second.
  Deliver(SCVipBossGuanInfo{.guan_num = 7});
  ViewDef("Experiment#YongZhe").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#YongZhe").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("2 / 5"));
  EXPECT_TRUE(Shows("VIP1奖励"));
  EXPECT_TRUE(Visible("btn_challenge"));
  EXPECT_FALSE(Visible("btn_left"));
  Shot("trial_yongzhe");
  Deliver(SCVipBossGuanInfo{.guan_num = 10});
  ViewDef("Experiment#YongZhe").Flush();
  Wait(0.3);
  EXPECT_FALSE(Visible("btn_challenge"));
  EXPECT_TRUE(Shows("已通关全部章节"));
}

TEST(TrialVipBrave, ChapterNumbersAreDrawnDigitByDigit) {
  // Number 12 is expected as the picture of 1 followed by the picture of 2, so the order of the
  // two is compared.
  const std::string marks = YongZheVipView::ChapterMarks(12);
  EXPECT_NE(marks.find("vip_level_num_1"), std::string::npos);
  EXPECT_LT(marks.find("vip_level_num_1"), marks.find("vip_level_num_2"));
  EXPECT_TRUE(YongZheVipView::VipTitle(0).empty());
  EXPECT_NE(YongZheVipView::VipTitle(3).find("vip_tequan_text"), std::string::npos);
}

}  // namespace
}  // namespace tavo

namespace tavo {

// The floor dialogs show the floor they are handed.
GALLERY(TrialInfo) {
  // Floor 13 fills the dialog well, as it has requirements on the floor before, the level and the
  // wings.
  ExperimentCtrl::Instance().OpenTrialInfoView({.guan_index = 13, .cfg = *Config(TrialConfig).Row(13)});
}

GALLERY(TrialAddAwards) {
  // Floor 5 is the first floor with an extra award.
  ExperimentCtrl::Instance().OpenTrialAddAwardsView({.guan_index = 5, .cfg = *Config(TrialConfig).Row(5)});
}

}  // namespace tavo
