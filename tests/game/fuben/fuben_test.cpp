/*
 * Plays server messages to the dungeon module and checks three outcomes: what FubenData then
 * holds, which windows are open and which requests went out. FubenData and the other singletons
 * carry state from one step of a test to the next, so the order of deliveries within a test is
 * part of what it checks. Requests gather in net() until Take or TakeOne removes them, which is
 * why a test clears them or takes them before the step it wants to judge. Time passes through
 * Wait, and countdowns are checked just before and just after their end or within half a second.
 */
#include "config/fuben_cfg.h"
#include "core/render_unit.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_views.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_216_team.h"
#include "protocolcommon/scene_enums.h"
#include "tests/support/log_check.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

constexpr int kMaterialFuben = 32;  // a material dungeon of FubenZongGuanCfg

class DungeonService : public RecordedPlayTest {
 protected:
  FubenData& data() { return FubenData::Instance(); }
};

// Two countdowns run side by side. After 10 s the dungeon stands at 100 - 10 = 90, and the boss's
// report then starts its own 50. Five seconds later both have lost five: 85 and 45. A report that
// wrote into the dungeon's time would show 50 at the first check.
TEST_F(DungeonService, TheCalledBossKeepsItsOwnTimeAndTheDungeonsTimeRunsOn) {
  Deliver(SCEnterFubenInit{.fuben_id = kMaterialFuben, .fuben_name = "试炼", .fuben_left_time = 100});
  Wait(10);
  Deliver(SCBossCallInfo{.boss_id = 7, .time = 50});
  EXPECT_NEAR(data().GetFubenLeftTime(), 90, 0.5) << "the boss's report does not give the dungeon its time back";
  EXPECT_NEAR(data().GetCallBossTime(), 50, 0.5);
  Wait(5);
  EXPECT_NEAR(data().GetFubenLeftTime(), 85, 0.5);
  EXPECT_NEAR(data().GetCallBossTime(), 45, 0.5);
}

TEST_F(DungeonService, AFinishOfTheForbiddenAreaOnlyEndsTheKindOfTheDungeon) {
  Deliver(SCEnterFubenInit{.fuben_id = kMaterialFuben, .fuben_left_time = 100});
  // Puts a known type in place, so that the -1 below can only come from the finish report.
  data().fuben_type = FubenType::Material;
  int finished = 0;
  const Handle watch = GlobalEventSystem().Bind(OtherEventType::FINISH_FUBEN, [&](int id) { finished = id; });
  // The forbidden area's finish is told by its table id, although the role's current dungeon is
  // another one. The event passes the id on and the type falls back to -1, while the finish mark
  // and the dungeon id stay as they were.
  Deliver(SCFinishFuBen{.fuben_id = Config(GuildForbiddenAreaNpcCfg).FbId});
  EXPECT_EQ(finished, Config(GuildForbiddenAreaNpcCfg).FbId);
  EXPECT_EQ(data().GetFubenType(), -1);
  EXPECT_FALSE(data().is_finish);
  EXPECT_EQ(data().GetFubenId(), kMaterialFuben);

  // Another dungeon's finish changes nothing; the role's own is won, and a second report opens nothing more.
  data().fuben_type = FubenType::Material;
  Deliver(SCFinishFuBen{.fuben_id = 999});
  EXPECT_FALSE(data().is_finish);
  Deliver(SCFinishFuBen{.fuben_id = kMaterialFuben});
  EXPECT_TRUE(data().is_finish);
  EXPECT_FALSE(data().IsInFuben());
  EXPECT_TRUE(ViewDef("PracticeWin").IsOpen()) << "the win panel shows the awards";
  // The two waits lie on both sides of the panel's five seconds: nothing is sent at 4.5 s, and one
  // leave request has gone out at 5.5 s.
  Wait(4.5);
  EXPECT_TRUE(net().Take<CSOutFubenReq>().empty()) << "for five seconds";
  Wait(1);
  EXPECT_EQ(net().Take<CSOutFubenReq>().size(), 1u) << "the win panel's end leaves";
  EXPECT_FALSE(ViewDef("PracticeWin").IsOpen());
  // The first leave request was already removed by the Take above, so a request found here would
  // belong to this second report.
  Deliver(SCFinishFuBen{.fuben_id = kMaterialFuben});
  EXPECT_TRUE(net().Take<CSOutFubenReq>().empty());
}

TEST_F(DungeonService, AClaimedRewardLeavesOnTheNextFrameOnlyFromThatDungeon) {
  Deliver(SCEnterFubenInit{.fuben_id = kMaterialFuben});
  // Drops whatever the entry itself sent, so that the requests taken below answer the reward
  // alone.
  net().Clear();
  Deliver(SCRecFuBenRewardRes{.result = 1, .fuben_id = kMaterialFuben});
  EXPECT_EQ(net().TakeOne<CSOutFubenReq>().fuben_id, kMaterialFuben);
  Deliver(SCRecFuBenRewardRes{.result = 0, .fuben_id = kMaterialFuben});
  EXPECT_TRUE(net().Take<CSOutFubenReq>().empty()) << "a refusal";

  // Gone before the next frame: no leave.
  net().Deliver(SCRecFuBenRewardRes{.result = 1, .fuben_id = kMaterialFuben});
  // The leave waits one frame after the reward. With the id at 0 by then, the reward's dungeon is
  // no longer the role's, and a leave sent anyway would concern a dungeon already left. The
  // message goes in through net() because the fixture's Deliver lets the leave go out before it
  // returns, as the first case shows.
  data().SetFubenId(0);
  Wait(0.1);
  EXPECT_TRUE(net().Take<CSOutFubenReq>().empty());
}

// The break at the centre of the screen counts five seconds in the scene's digits, over its band and word, and asks
// for the break-through at its end when told to.
TEST_F(DungeonService, TheStrengthBreakCountsFiveSecondsAndThenAsksToBreakThrough) {
  Node& screen = Director::getInstance().getScene();
  // Reads the countdown from picture names: the prefix zdl_y_ has six characters, so zdl_y_5 gives
  // "5". Several digits would be joined in the order in which ShownPictures lists them.
  const auto digits = [&screen] {
    std::string shown;
    for (const std::string& name : ShownPictures(screen)) {
      if (name.starts_with("zdl_y_")) shown += name.substr(6);
    }
    return shown;
  };
  net().Clear();
  // The last argument decides whether the end sends the break-through request. The -150 does not
  // move the band, which is still expected at the centre.
  FubenData::ShowStrengthFbCountdown("fb_fail_word_4", -150, 0, true);
  Wait(0.2);
  const Rect band = ShownPicturesBox(screen, {"fb_bg_101"});
  ASSERT_FALSE(band.IsEmpty());
  EXPECT_NEAR(band.Center().x, HandleRenderUnit().GetSize().width / 2, 1) << "at the centre of the screen";
  EXPECT_NEAR(band.Center().y, HandleRenderUnit().GetSize().height / 2, 1);
  EXPECT_FALSE(ShownPicturesBox(screen, {"fb_fail_word_4"}).IsEmpty());
  EXPECT_EQ(digits(), "5");
  Shot("strength_break_countdown");
  // The digits show the time left rounded up: 4.8 s at the first look reads 5, and 2.8 s after
  // this wait reads 3.
  Wait(2);
  EXPECT_EQ(digits(), "3");
  EXPECT_TRUE(net().Take<CSBraveMakingBreakthroughReq>().empty()) << "not before its end";
  // 0.2 + 2 + 3.1 = 5.3 s since the start, just past the end.
  Wait(3.1);
  EXPECT_EQ(net().TakeOne<CSBraveMakingBreakthroughReq>().step, 3);
  EXPECT_TRUE(ShownPicturesBox(screen, {"fb_bg_101"}).IsEmpty()) << "gone at its end";

  FubenData::ShowStrengthFbCountdown("fb_fail_word_4", 0, 0, false);
  Wait(5.5);
  EXPECT_TRUE(net().Take<CSBraveMakingBreakthroughReq>().empty()) << "a break that asks for nothing";
}

// Follows the forbidden area through its stages: the first starts the full time and asks for the
// entry count, the second lets that time run on, and state 0 clears both the finish and the
// monster.
TEST_F(DungeonService, TheForbiddenAreasStagesSetItsTime) {
  Deliver(SCHhjdFbInfo{.area_state = 1});
  EXPECT_EQ(data().GetFubenType(), FubenType::Hhjd);
  EXPECT_EQ(net().TakeOne<CSGetFubenEnterTimes>().fuben_type, static_cast<int>(FubenMutilType::Hhjd));
  EXPECT_NEAR(data().GetFubenLeftTime(), Config(ZuDuiFuBenCfg).hhjd.fuben_time, 0.5);
  Wait(20);
  Deliver(SCHhjdFbInfo{.area_state = 2});
  // The second stage must not start the time again: 20 s have passed, so the table's time less 20
  // is left.
  EXPECT_NEAR(data().GetFubenLeftTime(), Config(ZuDuiFuBenCfg).hhjd.fuben_time - 20, 0.5);
  EXPECT_EQ(data().GetHhjdFbAreaState(), HHJD_AREA_STATE::MONSTER2);
  // The area's monster is the one the table keys by the state; the waiting state has none.
  const HhjdTarget* target = data().GetHhjdCurMonsterInfo();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->x, Config(ZuDuiFuBenCfg).hhjd.MonsterId.at(2).x);
  // Without a team only rows for no members would show, and the table has none; outside the tower defence its task
  // is never done.
  EXPECT_TRUE(FubenData::GetHhjdShowAwards().empty());
  EXPECT_FALSE(data().TaFangTaskIsFinish());
  // A team of one shows the rows for one member of the role's sex and profession, each for a cell without text.
  const RoleData& role = RoleData::Instance();
  size_t expected = 0;
  for (const HhjdPreview& row : Config(ZuDuiFuBenCfg).hhjd.preview_rewards) {
    // The condition adds 1 for a matching row and 0 otherwise, so the expected number follows the
    // table when its rewards change.
    expected += row.award.sex == role.GetSex() && row.prof == role.GetProf() && row.member_count == 1;
  }
  // Without one matching row the size check below would also pass on an empty list.
  ASSERT_GT(expected, 0u);
  Deliver(SCTeamInfo{.leader_id = this->role().id,
                     .teammate_list = {{.role_id = this->role().id, .name = role.GetRoleName(), .prof = 1}}});
  Wait(0.2);
  const std::vector<FubenData::HhjdShowAward> shown = FubenData::GetHhjdShowAwards();
  EXPECT_EQ(shown.size(), expected);
  EXPECT_TRUE(std::ranges::all_of(shown, &FubenData::HhjdShowAward::no_text));
  // More runs used than a day allows: none left, and no reminder.
  Deliver(SCHhjdFbLeftTimes{.times = FubenData::GetEnterHhjdMaxTimes() + 2});
  EXPECT_EQ(data().GetLeftHhjdTimes(), -2);
  EXPECT_EQ(FubenData::GetHhjdRemindIndex(), 0);
  Deliver(SCHhjdFbFinished{});
  EXPECT_TRUE(data().HhjdIsFinished());
  Deliver(SCHhjdFbInfo{.area_state = 0});
  EXPECT_FALSE(data().HhjdIsFinished());
  EXPECT_EQ(data().GetHhjdCurMonsterInfo(), nullptr);
}

// Building a second panel logs two errors, and neither its construction nor its destruction may
// take Instance() away from the first.
TEST_F(DungeonService, ASecondExperiencePanelLeavesTheFirstInCharge) {
  FbJySceneTip& first = FbJySceneTip::Instance();
  {
    // Both expectations are declared before the panel and so outlive it, which also covers what
    // its destructor logs.
    const ExpectedError error("not regisn twice");
    const ExpectedError its_window("[ViewManager]:Attempt to create");
    const FbJySceneTip second;
    EXPECT_EQ(&FbJySceneTip::Instance(), &first);
  }
  // Sent after the second panel is gone: the update still has to reach the first one and open its
  // window.
  FbJySceneTip::ShowEXPFubenTip("update", JyProgress{.monster = 7});
  Wait(0.3);
  EXPECT_TRUE(ViewDef("FubenCLSceneTip").IsOpen());
}

TEST_F(DungeonService, TheBagChecksAskForRoomByTheKindOfEntry) {
  // The answer has three forms: without a kind of entry it is empty, otherwise it holds true or
  // false. Comparing with true below therefore fails on an empty answer as well as on a refusal.
  EXPECT_FALSE(FubenCtrl::CanEnterFuben(std::nullopt, true).has_value());
  const int empty = BagData::Instance().GetEmptyNum();
  ASSERT_GE(empty, 30) << "a new role's bag";
  EXPECT_EQ(FubenCtrl::CanEnterFuben(2, false), true);
  FubenCtrl::EnterFubenReq(5);
  EXPECT_EQ(net().TakeOne<CSEnterFubenReq>().fuben_id, 5);
}

// cd_time is a point in time, not a duration, and comes back unchanged. Dungeon 12 has a record
// without a cooldown and gives 0, while 13 has no record and gives an empty result; callers must
// keep the two apart.
TEST_F(DungeonService, TheEntryRecordsTellTheCooldownOfADungeon) {
  Deliver(SCFuBenEnterInfo{.fuben_list = {{.fuben_id = 11, .cd_time = NOW_TIME + 60}, {.fuben_id = 12}}});
  ASSERT_TRUE(FubenData::GetFubenCdTime(11));
  EXPECT_NEAR(*FubenData::GetFubenCdTime(11), NOW_TIME + 60, 0.5);
  EXPECT_EQ(FubenData::GetFubenCdTime(12), 0);
  EXPECT_FALSE(FubenData::GetFubenCdTime(13)) << "no record";
}

TEST_F(DungeonService, TheSandboxTakesTheRoleIntoADungeonAndBackToWhereItCameFrom) {
  // Remembered before the entry, because leaving is expected to lead back to this scene and not to
  // a fixed one.
  const int home = Scene::Instance().GetSceneId();
  Gm("@fuben 33 904");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 904; }, 5));
  Wait(0.3);
  EXPECT_EQ(data().GetFubenId(), 33);
  // One sign of being in a dungeon is enough here: the state, a type or time left.
  EXPECT_TRUE(data().IsInFuben() || data().GetFubenType() != -1 || data().GetFubenLeftTime() > 0);
  FubenCtrl::OutFubenReq(33);
  EXPECT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() == home; }, 5));
}

TEST_F(DungeonService, TheWaveDungeonsCountersAndTheirKillResets) {
  // In spite of their prefix, the is_had fields carry numbers: the highest level is 3 and the
  // highest wave 15.
  Deliver(SCJinYanFubenInfo{.is_had_max_Level = 3, .is_had_max_bo_num = 15, .last_level = 2, .buy_time = 1});
  EXPECT_EQ(data().GetCurMaxLevel(), 3);
  EXPECT_EQ(data().GetHadMaxBo(), 15);
  EXPECT_EQ(data().GetCurFightLevel(), 2);
  EXPECT_EQ(data().JyFubenBuyTime(), 1);
  // A count other than zero, so that the reset by the wave report can be seen.
  data().SetSkillNUM(4);
  Deliver(SCJinYanFubenInfoOnFuben{.cur_had_bo_num = 6, .remain_moster_num = 9, .remain_time = 42});
  // The message brings the seconds left, but the data keeps the moment of the end: server time +
  // 42.
  EXPECT_NEAR(data().GetRemainTime(), TimeCtrl::GetServerTime() + 42, 0.5);
  EXPECT_EQ(data().GetCurBoNum(), 6);
  EXPECT_EQ(data().GetHadSkillNum(), 0) << "a wave report starts the count anew";

  data().SetSkillNumLianyu(3);
  Deliver(SCLianyuFubenInFuben{.had_bo_num = 4, .max_bo_num = 7, .cur_bo_num = 5, .remain_num = 30});
  EXPECT_EQ(data().GetLianyuCurBoNum(), 4) << "the waves of the run, not the wave under way";
  EXPECT_EQ(data().GetLiyuMaxBo(), 7);
  EXPECT_EQ(data().GetLianYuNum(), 0);
  EXPECT_NEAR(data().GetRemainTimeLianYu(), TimeCtrl::GetServerTime() + 30, 0.5);
}

TEST_F(DungeonService, ASweepReportOpensItsRewardWindowUnlessItAnswersABuy) {
  int changes = 0, days = 0;
  const Handle change = GlobalEventSystem().Bind(JI_YAN_FUBEN_EVENT::DATA_CHANGE, [&] { ++changes; });
  const Handle day = data().AddEventListener(FubenData::JY_FUBEN_DATA, [&] { ++days; });
  Deliver(SCJinYanFubenInfo{.is_had_max_Level = 2, .last_level = 2, .last_bo_num = 9, .is_saodang = 0});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(days, 1);
  // Gives a window time to open, so that finding it closed means something.
  Wait(0.3);
  EXPECT_FALSE(ViewDef("ShowRewardExp").IsOpen());
  Deliver(SCJinYanFubenInfo{.is_had_max_Level = 2, .last_level = 2, .last_bo_num = 9, .is_saodang = 1});
  Wait(0.3);
  EXPECT_TRUE(ViewDef("ShowRewardExp").IsOpen()) << "the answer to a sweep";
  ViewDef("ShowRewardExp").Close();

  // The purgatory: a report that raises the buys answers the buy, even with the sweep flag; the same again is a sweep.
  const SCLianyuFubenData bought{.enter_times = 1, .had_buy_num = 1, .had_bo_num = 3, .max_bo_num = 5, .is_saodang = 1};
  // One buy is more than the data has seen so far, so this report counts as the answer to a buy
  // and only raises the mark to 1.
  Deliver(bought);
  Wait(0.3);
  EXPECT_FALSE(ViewDef("LianyuReward").IsOpen());
  EXPECT_EQ(data().GetHadBuyNum(), 1);
  Deliver(SCLianyuFubenData{.had_buy_num = 1, .had_bo_num = 3, .is_saodang = 0});
  Wait(0.3);
  EXPECT_FALSE(ViewDef("LianyuReward").IsOpen()) << "no sweep";
  // The same report again: 1 is no longer above the mark of 1, so now the sweep flag decides and
  // the window opens.
  Deliver(bought);
  Wait(0.3);
  EXPECT_TRUE(ViewDef("LianyuReward").IsOpen());
  ViewDef("LianyuReward").Close();
  // Fewer buys than the mark, 0 against 1, is no new buy either, so the sweep flag decides again.
  Deliver(SCLianyuFubenData{.had_buy_num = 0, .had_bo_num = 3, .is_saodang = 1});
  Wait(0.3);
  EXPECT_TRUE(ViewDef("LianyuReward").IsOpen()) << "the mark of buys is never lowered";
}

TEST_F(DungeonService, AnOrdinarySceneStartsBothKillCountsAnew) {
  int exp_counts = 0, purgatory_counts = 0;
  const Handle a = GlobalEventSystem().Bind(JI_YAN_FUBEN_EVENT::SKILL_NUM_CHANGE, [&] { ++exp_counts; });
  const Handle b = GlobalEventSystem().Bind(LIAN_FUBEN_EVENT::SKILL_NUM_CHANGE, [&] { ++purgatory_counts; });
  data().SetSkillNUM(5);
  data().SetSkillNumLianyu(6);
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 904, SceneType::Fuben, 33);
  EXPECT_EQ(data().GetHadSkillNum(), 5) << "a dungeon's scene keeps them";
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 2, SceneType::Common, 0);
  EXPECT_EQ(data().GetHadSkillNum(), 0);
  EXPECT_EQ(data().GetLianYuNum(), 0);
  // Two changes for each count: one when it was set, one when the ordinary scene put it back to 0.
  // The dungeon's scene in between fires neither event.
  EXPECT_EQ(exp_counts, 2);
  EXPECT_EQ(purgatory_counts, 2);
}

}  // namespace
}  // namespace tavo
