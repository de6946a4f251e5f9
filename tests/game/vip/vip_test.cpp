#include "config/vip_cfg.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/radial_progress.h"
#include "engine/widgets/x_button.h"
#include "game/boss/boss_data.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "game/vip/vip_ctrl.h"
#include "game/vip/vip_data.h"
#include "game/vip/vip_views.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_218_vip.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kTreasureScene = 983;  // the sandbox's VIP treasure scenes

const KnownTables kTables{VipConfig, VipPrivilegesCfg, VipChapterConfig};

class VipModel : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    net_ = std::make_unique<TestNet>();
  }
  VipData& data() { return VipData::Instance(); }
  void Deliver(const auto& message) {
    net().Deliver(message);
    Wait(0.1);
  }
  TestNet& net() { return *net_; }
  std::unique_ptr<TestNet> net_;
};

TEST_F(VipModel, FlagWordsMarkTheirGradesAndTheRedDotWaitsForTheFirstInfo) {
  // Before the first info nothing is bought, so a role with a grade has a day gift to buy.
  Gm("@vip 2");
  Wait(0.2);
  Deliver(SCIssueVIPInfo{.vip_lev = 0});
  EXPECT_FALSE(data().IsVIPDaysGiftBuy(1));
  EXPECT_EQ(data().GetChangeRewardIndex(), 1);
  EXPECT_EQ(data().GetVipWelfareRemindNum(), 1);

  Deliver(SCIssueVIPInfo{.vip_lev = 2, .daysgift_tag = 1});
  EXPECT_TRUE(data().IsVIPDaysGiftBuy(1));
  EXPECT_FALSE(data().IsVIPDaysGiftBuy(2));
  Deliver(SCIssueVIPInfo{.vip_lev = 2, .daysgift_tag = 0x8000'0000u});
  EXPECT_TRUE(data().IsVIPDaysGiftBuy(32));
  EXPECT_FALSE(data().IsVIPDaysGiftBuy(1));

  // Every day gift bought: the index falls back to the grade, and the red dot goes.
  Deliver(SCIssueVIPInfo{.vip_lev = 2, .daysgift_tag = 0xffff'ffffu});
  EXPECT_EQ(data().GetChangeRewardIndex(), 2);
  EXPECT_EQ(data().GetVipWelfareRemindNum(), 0);

  Deliver(SCGetVIPLevRewardFlag{.recv_vip_reward_flag = 0b100});
  EXPECT_TRUE(data().IsVIPLevRewardReceive(3));
  EXPECT_FALSE(data().IsVIPLevRewardReceive(1));
}

TEST_F(VipModel, TheVipLevelConditionFollowsTheInfoAndNotTheAttribute) {
  EXPECT_EQ(&VipData::GetVipCfg(), &Config(VipConfig));
  EXPECT_EQ(VipData::MaxLevel(), std::ssize(VipData::GetVipCfg().VipGrade));
  Deliver(SCIssueVIPInfo{.vip_lev = 4});
  EXPECT_TRUE(data().CondVipLevel(4));
  EXPECT_FALSE(data().CondVipLevel(5));
  GameCondMgr::Instance().CheckCondType(GameCondType::VipLevel);
  EXPECT_EQ(data().GetNextVipNeedInfo().next_level, 5);
  EXPECT_EQ(data().GetNextVipNeedInfo().need_gold, VipData::GetVipGradeCfgByLevel(5)->needYuanBao);
  // At the top the need is the top grade's.
  Deliver(SCIssueVIPInfo{.vip_lev = VipData::MaxLevel()});
  EXPECT_EQ(data().GetNextVipNeedInfo().next_level, VipData::MaxLevel());
}

// A second model or controller is reported with its own line, and the first stays the one that answers.
TEST_F(VipModel, ASecondModelLeavesTheFirstInCharge) {
  VipData& first = data();
  {
    const ExpectedError error("[VipCtrl] Attemp to create a singleton twice !");
    const ExpectedError its_model("[VipData] Attemp to create a singleton twice !");
    const ExpectedError its_windows("[ViewManager]:Attempt to create");
    const ExpectedError its_messages("协议重复注册");
    const VipCtrl second;
    EXPECT_EQ(&VipData::Instance(), &first);
  }
  EXPECT_EQ(&VipData::Instance(), &first);
  Deliver(SCIssueVIPInfo{.vip_lev = 3});
  EXPECT_EQ(data().GetVipLevel(), 3);
}

TEST_F(VipModel, TheShowListHoldsTheOpenChapterAndTheNextFewerAtTheEnd) {
  const int chapters = static_cast<int>(Config(VipChapterConfig).Chapters.size());
  Deliver(SCVipBossGuanInfo{.guan_num = 3, .count = 100});
  std::vector<VipBossEntry> list = VipData::GetVipBossGuanShowList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].guan, 4);
  EXPECT_EQ(list[1].guan, 5);
  EXPECT_EQ(list[0].boss_name, "白骨魔君");

  Deliver(SCVipBossGuanInfo{.guan_num = chapters - 1});
  net().Clear();
  data().OnEnterBossData();
  EXPECT_EQ(data().GetSelectVipBossData().guan, chapters);
  EXPECT_EQ(data().GetSelectVipBossNextData().guan, chapters) << "the last chapter is its own next";
  net().TakeOne<CSChallengeVipBossReq>();

  // A finished chain offers nothing and still challenges.
  Deliver(SCVipBossGuanInfo{.guan_num = chapters});
  EXPECT_TRUE(VipData::GetVipBossGuanShowList().empty());
  data().OnEnterBossData();
  EXPECT_EQ(data().GetSelectVipBossData().guan, 0);
  net().TakeOne<CSChallengeVipBossReq>();
}

TEST_F(VipModel, OnACrossServerOnlyTheInfoIsAskedFor) {
  IS_ON_CROSSSERVER = true;
  net().Clear();
  VipCtrl::GetAllVipInfo();
  IS_ON_CROSSSERVER = false;
  net().TakeOne<CSGetVIPInfoReq>();
  EXPECT_TRUE(net().Take<CSGetVIPLevRewardsFlagReq>().empty());
  VipCtrl::GetAllVipInfo();
  net().TakeOne<CSGetVIPLevRewardsFlagReq>();
}

// The VIP treasure scene takes a role of any VIP grade, and only such a role.
TEST_F(VipModel, TheTreasureSceneTakesARoleWithAVipGrade) {
  const int start = Scene::Instance().GetSceneId();
  VipCtrl::SentEnterVIPSceneEarnTreasuerReq(1);
  Wait(1);
  EXPECT_EQ(Scene::Instance().GetSceneId(), start) << "no VIP grade";
  Gm("@vip 1");
  Wait(0.2);
  VipCtrl::SentEnterVIPSceneEarnTreasuerReq(1);
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kTreasureScene; }, 5));
}

// A chapter's stay: the dungeon of the selected chapter starts it, a won chapter opens the win window, and the
// next chapter's entry counts its own time, whatever the last overlay still showed.
// The grades promise what the other pages grant: the VIP home from the grade its first floor asks, and no grade the
// chapters, which every role may fight.
TEST_F(VipModel, TheGradesPrivilegesAgreeWithWhatThePagesAsk) {
  const auto floors = BossData::GetTempleBossData(7);
  ASSERT_FALSE(floors.empty());
  ASSERT_FALSE(floors.front().by_level.empty());
  const int home = floors.front().by_level.begin()->second.front().cfg->viplv;
  ASSERT_GT(home, 0);
  const auto& grades = Config(VipPrivilegesCfg);
  for (size_t g = 0; g < grades.size(); ++g) {
    const int grade = static_cast<int>(g) + 1;
    EXPECT_EQ(grades[g].desc.find("VIP关卡"), std::string::npos) << "VIP" << grade;
    EXPECT_EQ(grades[g].desc.find("开启VIP之家BOSS") != std::string::npos, grade >= home) << "VIP" << grade;
  }
}

TEST_F(VipModel, AStayStartsInTheChaptersDungeonAndEachEntryCountsAnew) {
  const auto& chapters = Config(VipChapterConfig).Chapters;
  Gm("@vipboss points 300");
  Wait(0.2);
  data().OnEnterBossData();
  Wait(1);
  ASSERT_TRUE(VipCtrl::Instance().InBossStay());
  EXPECT_EQ(data().GetSelectVipBossData().guan, 1);
  EXPECT_EQ(Scene::Instance().GetSceneName().find("跨服"), std::string::npos)
      << "a VIP chapter is fought on a map of the VIP, not on a cross-server floor: "
      << Scene::Instance().GetSceneName();
  // A dungeon like any other: the HUD's icon rows fold, clear of the overlay's seconds.
  EXPECT_FALSE(MainuiCtrl::GetView().FindPart<MainUiIconbar>()->IsArrowUp());

  // Another dungeon of the same scene starts nothing.
  Deliver(SCChangeScene{.scene_id = chapters[0].sceneid, .fb_id = chapters[0].fbId + 50});
  Wait(1);
  EXPECT_FALSE(VipCtrl::Instance().InBossStay());
  data().OnEnterBossData();
  Wait(1);
  ASSERT_TRUE(VipCtrl::Instance().InBossStay());

  Wait(*chapters[0].boss.liveTime - 20);
  Gm("@vipboss win");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("VipBossWin").IsOpen());
  EXPECT_FALSE(VipCtrl::Instance().InBossStay());
  // The count ends in the next chapter, whose stay is as long as its own time.
  Wait(6);
  EXPECT_FALSE(ViewDef("VipBossWin").IsOpen());
  ASSERT_TRUE(VipCtrl::Instance().InBossStay());
  EXPECT_EQ(data().GetSelectVipBossData().guan, 2);
  // The overlay writes its seconds in pictures: 79 after one second of 80.
  const std::string left = std::to_string(*chapters[1].boss.liveTime - 1);
  const std::vector<std::string> pictures = ShownPictures(Director::getInstance().getScene());
  for (const char digit : left) {
    EXPECT_THAT(pictures, testing::Contains(std::string("zdl_y_") + digit)) << "the overlay restarted at " << left;
  }
  EXPECT_THAT(pictures, testing::Not(testing::Contains("zdl_y_2")))
      << "nothing of the first chapter's 70 − 50 = 20 s is left";
  Wait(*chapters[1].boss.liveTime - 5);
  EXPECT_TRUE(VipCtrl::Instance().InBossStay());
  net().Clear();
  Wait(6);
  EXPECT_FALSE(VipCtrl::Instance().InBossStay());
  net().TakeOne<CSOutFubenReq>();
}

TEST_F(VipModel, AProgressThatSkipsAChapterOrComesOutsideAStayOpensNoWin) {
  Gm("@vipboss win");
  Gm("@vipboss win");
  Wait(0.5);
  EXPECT_EQ(data().GetVipBossGuanInfo().guan_num, 2);
  EXPECT_FALSE(ViewDef("VipBossWin").IsOpen());
  data().OnEnterBossData();
  Wait(1);
  ASSERT_TRUE(VipCtrl::Instance().InBossStay());
  Deliver(SCVipBossGuanInfo{.guan_num = 4});
  EXPECT_FALSE(ViewDef("VipBossWin").IsOpen());
  EXPECT_TRUE(VipCtrl::EndVipBossTimer()) << "the stay runs on";
  Wait(0.5);
  EXPECT_FALSE(VipCtrl::Instance().InBossStay());
}

TEST_F(VipModel, TheWinLeavesWithTooFewPointsAndButtonTwoDecidesAtOnce) {
  Gm("@vipboss points 0");
  Wait(0.2);
  data().OnEnterBossData();
  Wait(1);
  Gm("@vipboss points 0");
  Gm("@vipboss win");
  Gm("@vipboss points 50");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("VipBossWin").IsOpen());
  Shot("vip_boss_win");
  net().Clear();
  Tap("btn_2");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("VipBossWin").IsOpen());
  net().TakeOne<CSOutFubenReq>();
  EXPECT_TRUE(net().Take<CSChallengeVipBossReq>().empty());
}

// 继续挑战 goes on to the next chapter; after the last one the window says all are passed and offers only 离开.
// After the last chapter the window shows that all is done, and going on at once decides as the count would: leaving.
TEST_F(VipModel, TheWinShowsTheNextChapterOrThatAllAreDone) {
  const int last = static_cast<int>(Config(VipChapterConfig).Chapters.size());
  ASSERT_GE(last, 2);
  Gm("@vipboss points 300");
  for (const int passed : {0, last - 1}) {
    SCOPED_TRACE(passed);
    while (data().GetVipBossGuanInfo().guan_num < passed) {
      Gm("@vipboss win");
      Wait(0.2);
    }
    data().OnEnterBossData();
    Wait(1);
    ASSERT_TRUE(VipCtrl::Instance().InBossStay());
    Gm("@vipboss win");
    Wait(0.5);
    ASSERT_TRUE(ViewDef("VipBossWin").IsOpen());
    const bool follows = passed + 1 < last;
    EXPECT_EQ(testing::Value(ShownPictures(Director::getInstance().getScene()), testing::Contains("vip_all_complete")),
              !follows);
    EXPECT_TRUE(Enabled("btn_2"));
    if (follows) {
      Tap("btn_1");
      Wait(1);
      continue;
    }
    net().Clear();
    Tap("btn_2");
    Wait(0.5);
    net().TakeOne<CSOutFubenReq>();
    EXPECT_TRUE(net().Take<CSChallengeVipBossReq>().empty()) << "nothing follows the last chapter";
    EXPECT_FALSE(ViewDef("VipBossWin").IsOpen());
    EXPECT_TRUE(ViewDef("Experiment#YongZhe").IsOpen());
  }
}

TEST_F(VipModel, TheBossWindowRefusesALockedChapterAsTheCardsButtonDoes) {
  Deliver(SCVipBossGuanInfo{.guan_num = 3});
  std::vector<VipBossEntry> list = VipData::GetVipBossGuanShowList();
  ASSERT_EQ(list.size(), 2u);
  data().SetSelectVipBossData(list[1]);
  ViewDef("VipBoss").Open();
  Wait(1);
  EXPECT_TRUE(Shows(list[1].boss_name));
  net().Clear();
  Tap("btn_challenge");
  Wait(0.3);
  EXPECT_TRUE(Shows("请先通关第4关"));
  EXPECT_TRUE(net().Take<CSChallengeVipBossReq>().empty());

  data().SetSelectVipBossData(list[0]);
  Tap("btn_challenge");
  net().TakeOne<CSChallengeVipBossReq>();
}

TEST_F(VipModel, TheVipWindowShowsTheProgressAndTheChapterCards) {
  Gm("@vip 3");
  Wait(0.5);
  Deliver(SCVipBossGuanInfo{.guan_num = 3});
  ViewDef("Vip").Open();
  Wait(1.5);
  const int64_t need = VipData::GetVipGradeCfgByLevel(4)->needYuanBao;
  const int64_t have = VipData::GetVipGradeCfgByLevel(3)->needYuanBao;
  EXPECT_THAT(Texts(), Has("VIP经验：" + std::to_string(have) + "/" + std::to_string(need)));
  const auto gauge = Find("ph_vip_progress");
  ASSERT_TRUE(gauge);
  const std::vector<NodePtr> parts = gauge->getChildren();
  const auto sweep = std::ranges::find_if(
      parts, [](const NodePtr& child) { return std::dynamic_pointer_cast<RadialProgress>(child) != nullptr; });
  ASSERT_NE(sweep, parts.end()) << "the progress is a round gauge";
  EXPECT_FLOAT_EQ(std::static_pointer_cast<RadialProgress>(*sweep)->getPercent(),
                  static_cast<float>(have * 100.0 / need));
  EXPECT_TRUE(Shows("白骨魔君"));
  EXPECT_THAT(ShownPictures(*Find("rich_page_level")), testing::ElementsAre("vip_level_num_3"))
      << "the page names the level of its privileges in the set's digits alone";
  Shot("vip_window");

  // A tap on the card itself shows its boss; the last card is its own next.
  Tap("item_2/img_bg");
  Wait(1);
  EXPECT_TRUE(ViewDef("VipBoss").IsOpen());
  EXPECT_EQ(data().GetSelectVipBossData().guan, 5);
  EXPECT_EQ(data().GetSelectVipBossNextData().guan, 5);
  ViewDef("VipBoss").Close();
  Wait(0.5);

  // The card beyond the open chapter names the one to pass first.
  net().Clear();
  Tap("item_2/btn_challenge");
  Wait(0.3);
  EXPECT_TRUE(Shows("请先通关第4关"));
  EXPECT_TRUE(net().Take<CSChallengeVipBossReq>().empty());
  Tap("item_1/btn_challenge");
  net().TakeOne<CSChallengeVipBossReq>();
  EXPECT_EQ(data().GetSelectVipBossNextData().guan, 5);
}

// A chapter's number stands 7 closer than its pictures' width, so that chapter 10 reads as one number, not "1 0";
// the VIP level and the privilege page's level likewise.
TEST_F(VipModel, AChaptersNumberAndTheLevelsReadAsOne) {
  ASSERT_EQ(Config(VipChapterConfig).Chapters.size(), 10u);
  Deliver(SCVipBossGuanInfo{.guan_num = 8});
  ViewDef("Vip").Open();
  Wait(1.5);
  const auto pictures = ShownPictureBoxes(*Find("item_2/rich_guan"));
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].first + pictures[1].first, "num_2_1num_2_0");
  EXPECT_NEAR(pictures[0].second.Right() - pictures[1].second.x, 7, 0.5);

  // So do the VIP level (9 closer) and the level the privilege page names (8 closer).
  Deliver(SCIssueVIPInfo{.vip_lev = 12});
  ViewDef("Vip").Close();
  Wait(0.5);
  ViewDef("Vip").Open();
  Wait(1.5);
  const auto level = ShownPictureBoxes(*Find("rich_vip_level"));
  ASSERT_EQ(level.size(), 2u);
  EXPECT_EQ(level[0].first + level[1].first, "vip_num_1vip_num_2");
  EXPECT_NEAR(level[0].second.Right() - level[1].second.x, 9, 0.5);
  const auto page = ShownPictureBoxes(*Find("rich_page_level"));
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0].first + page[1].first, "vip_level_num_1vip_level_num_2");
  EXPECT_NEAR(page[0].second.Right() - page[1].second.x, 8, 0.5);
}

TEST_F(VipModel, TheProgressCountsASecondSeriesGradeFromOneAndIsFullAtTheTop) {
  Gm("@vip 16");
  Wait(0.2);
  VipProgress vip = VipData::GetVipProgress();
  EXPECT_EQ(vip.grade, 16);
  EXPECT_TRUE(vip.second_series);
  EXPECT_EQ(vip.shown_grade, 1);
  ASSERT_NE(VipData::GetVipGradeCfgByLevel(17), nullptr);
  EXPECT_EQ(vip.need, VipData::GetVipGradeCfgByLevel(17)->needYuanBao);
  EXPECT_FALSE(vip.at_top);
  EXPECT_LT(vip.Percent(), 100);

  Gm("@vip " + std::to_string(VipData::MaxLevel()));
  Wait(0.2);
  vip = VipData::GetVipProgress();
  EXPECT_TRUE(vip.at_top);
  EXPECT_EQ(vip.need, VipData::GetVipGradeCfgByLevel(VipData::MaxLevel())->needYuanBao);
  EXPECT_EQ(vip.Percent(), 100);
}

TEST(VipShortcut, AnUnmetConditionNamesTheRoleLevelFirst) {
  Value both = Value::Object();
  both.Set("VipLevel", 5);
  both.Set("RoleLevel", 60);
  EXPECT_EQ(VipView::ShortcutTip(both, 2, 50), "等级60级VIP5开放");
  EXPECT_EQ(VipView::ShortcutTip(both, 6, 50), "等级60级开放");
  EXPECT_EQ(VipView::ShortcutTip(Value::Object(), 0, 1), "开放");
}

// The privileges of the role's level: the common role is a VIP of the third grade.
GALLERY(VipTip) { ViewDef("VipTip").Open(); }

}  // namespace
}  // namespace tavo
