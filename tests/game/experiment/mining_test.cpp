/*
 * Tests the mining activity: the dig record and its timers, the dialogs for hiring, claiming and
 * robbing, and the duel shown for a robbery. The Mining fixture silences what the sandbox sent at
 * login and then delivers server messages itself, so a test sets times, grades and slots exactly.
 * MiningDuel builds on it inside the cave with a miner to rob, while MiningCave lets the sandbox
 * answer and checks whole rounds with their pay. Client state lives in the ExperimentData and
 * ExperimentCtrl singletons, and Sent() removes the requests it returns, so checks depend on the
 * order of the calls. Gallery entries at the end open the dialogs with prepared data.
 */
#include "base/direction.h"
#include "config/fuben_cfg.h"
#include "core/figure_types.h"
#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/bag/bag_data.h"
#include "game/common/hud_dig.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/experiment/dig_ore_dialogs.h"
#include "game/experiment/dig_ore_view.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/experiment/experiment_strings.h"
#include "game/experiment/scene_modal.h"
#include "game/role/role_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/logic/dig_ore_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "gameui/board/hp_mp_board.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_224_mining.h"
#include "protocolcommon/scene_enums.h"
#include "protocolcommon/wire_consts.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

const KnownTables kTables{MiningActConfig};

class Mining : public RecordedPlayTest {
 protected:
  void SetUp() override {
    RecordedPlayTest::SetUp();
    // What the sandbox sent at login has arrived; from here on the test speaks for the server.
    Wait(0.5);
    net().Clear();
  }
  const MiningTable& table() { return Config(MiningActConfig); }
  // Whole seconds of server time. The tests give start_dig_time on this clock, but
  // resum_dig_num_time less SERVER_TIME_OFFSET, so the two fields are not interchangeable.
  static int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }
  ExperimentCtrl& ctrl() { return ExperimentCtrl::Instance(); }
  // Takes the requests off the record: a call returns what was sent since the last one, and an
  // empty result means that nothing was sent in between.
  std::vector<CSDigOreReq> Sent() { return net().Take<CSDigOreReq>(); }
  void Base(SCDigOreBaseInfo info) { Deliver(info); }
  // Gives an empty string when no such button is found, so a missing button fails the comparison
  // and does not crash the test.
  std::string Title(std::string_view button) {
    const auto node = std::dynamic_pointer_cast<XButton>(Find(button));
    return node ? node->getTitleText() : std::string();
  }
};

// Compares type and index of the requests, in order. As the tests tap them, type 1 goes digging, 2
// hires for a slot, 3 raises the grade, 5 claims (index 1 plain, 2 multiple), 6 robs a slot, 7
// ends the duel and 8 closes a robbery's award. The size check comes first and keeps the index
// within both lists.
bool Same(const std::vector<CSDigOreReq>& sent, const std::vector<std::pair<int, int>>& expected) {
  if (sent.size() != expected.size()) return false;
  for (size_t i = 0; i < sent.size(); ++i) {
    if (sent[i].opt_type != expected[i].first || sent[i].opt_idx != expected[i].second) return false;
  }
  return true;
}

TEST_F(Mining, ASecondModelIsReportedAndTheFirstKeepsTheDig) {
  ExperimentData& first = ExperimentData::Instance();
  Deliver(SCDigOreBaseInfo{.dig_num = 1});
  {
    const ExpectedError error("[ExperimentData] attempt to create singleton twice!");
    const ExperimentData second;
    EXPECT_EQ(&ExperimentData::Instance(), &first);
  }
  EXPECT_EQ(ExperimentData::Instance().GetBaseInfo().dig_num, 1);
  // dig_num counts the digs already used, so after one dig another is possible just when the table
  // grants more than one.
  EXPECT_TRUE(ExperimentData::CanDig() == (Config(MiningActConfig).initTimes > 1));
}

TEST_F(Mining, AStartOfNothingIsNoDigAndTheRecoveryCountsFromTheOffset) {
  // A start of 0 is read as the offset itself, and the end lies finTimes after that. Such a record
  // must count neither as a running dig nor as an award to claim.
  Base({.dig_num = 1, .start_dig_time = 0, .resum_dig_num_time = Now() - COMMON_CONSTS::SERVER_TIME_OFFSET + 90});
  const DigBaseInfo info = ExperimentData::Instance().GetBaseInfo();
  EXPECT_EQ(info.start_dig_time, COMMON_CONSTS::SERVER_TIME_OFFSET);
  EXPECT_EQ(info.end_dig_time, COMMON_CONSTS::SERVER_TIME_OFFSET + table().finTimes);
  EXPECT_FALSE(ExperimentData::IsDiging());
  EXPECT_FALSE(ExperimentData::CheckCanLingquDigAward());
  EXPECT_TRUE(ExperimentData::CanDig());
  // Two seconds of tolerance cover the time that passes and the fraction that Now() cuts off. The
  // fallback of -1 makes a missing value fail.
  EXPECT_NEAR(ExperimentData::IsResuming().value_or(-1), 90, 2);

  Base({.dig_num = table().initTimes, .start_dig_time = 0, .resum_dig_num_time = 0});
  EXPECT_FALSE(ExperimentData::CanDig());
  // A recovery time long past gives a negative number, not an empty value; the fallback of 1 would
  // fail the check if it were empty.
  EXPECT_LT(ExperimentData::IsResuming().value_or(1), 0);
}

TEST_F(Mining, InTheCaveTheEndOfADigOpensTheAwardOnce) {
  Gm("@teleport 86");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == DigOreSceneId; }));
  // A dig ends finTimes after its start, so this one has 2 seconds left.
  Base({.dig_num = 1, .start_dig_time = Now() - table().finTimes + 2, .quality = 2});
  EXPECT_TRUE(ExperimentData::IsDiging());
  EXPECT_FALSE(ViewDef("DigOreAward").IsOpen());
  // A second record while the timer runs leaves it running; its check reads the newer record.
  Base({.dig_num = 1, .start_dig_time = Now() - table().finTimes + 3, .quality = 3});
  // After 2 seconds the first record would be over, but the newer one has a second left and
  // nothing may open. Two seconds later that has passed too, and the award shows grade 3 of the
  // newer record.
  Wait(2);
  EXPECT_FALSE(ViewDef("DigOreAward").IsOpen());
  Wait(2);
  ASSERT_TRUE(ViewDef("DigOreAward").IsOpen());
  EXPECT_THAT(ShownPictures(*ViewDef("DigOreAward").view_obj->GetRootNode()), Has("img_lbl_lv_3"));
  EXPECT_THAT(Texts(), AllOf(Has("精铁矿"), Has("x6"), Has("金矿石")));
  Shot("mining_award");
  ViewDef("DigOreAward").Close();
  // The award is still unclaimed, as closing the window sent no claim. A timer that kept running
  // would open it again within these seconds.
  Wait(3);
  EXPECT_FALSE(ViewDef("DigOreAward").IsOpen()) << "the timer stopped";

  // A record that finds the award waiting opens it from the handler.
  Base({.dig_num = 1, .start_dig_time = Now() - table().finTimes - 5, .quality = 1});
  EXPECT_TRUE(ViewDef("DigOreAward").IsOpen());
}

TEST_F(Mining, ElsewhereTheAwardWaitsForTheButtonOfThePage) {
  // There is no teleport here: outside the cave the end of the dig makes the award claimable but
  // opens no window.
  Base({.dig_num = 1, .start_dig_time = Now() - table().finTimes + 1, .quality = 1});
  Wait(2);
  EXPECT_TRUE(ExperimentData::CheckCanLingquDigAward());
  EXPECT_FALSE(ViewDef("DigOreAward").IsOpen());

  ViewDef("Experiment#DigOre").Open();
  Wait(0.5);
  EXPECT_EQ(Title("btn_dig"), "领取奖励");
  Tap("btn_dig");
  EXPECT_TRUE(ViewDef("DigOreAward").IsOpen());
  EXPECT_TRUE(Sent().empty()) << "claiming is not going digging";
}

TEST_F(Mining, ThePageCountsDownTheDigAndTheRecovery) {
  // The dig has 65 seconds left and the recovery 3, so the wait below outlasts the recovery while
  // the dig still runs.
  Base({.dig_num = 1,
        .plunder_num = 2,
        .start_dig_time = Now() - table().finTimes + 65,
        .resum_dig_num_time = Now() - COMMON_CONSTS::SERVER_TIME_OFFSET + 3,
        .quality = 1});
  ViewDef("Experiment#DigOre").Open();
  Wait(0.5);
  const int sex = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX));
  DigOreView& page = *dynamic_cast<DigOreView*>(ViewDef("Experiment#DigOre").view_obj);
  EXPECT_EQ(page.MinerBody(), 210 + sex);
  // The page shows what is left, not what is used: 1 of 3 digs used gives 2/3, and 2 of 5
  // robberies used gives 3/5.
  EXPECT_THAT(Texts(), AllOf(Has("2/3"), Has("3/5"), Has("挖矿中（"), Has("恢复倒计时：")));
  EXPECT_FALSE(Visible("btn_dig"));
  Shot("mining_page");
  Wait(4);
  EXPECT_THAT(Texts(), Has("2小时恢复一次"));

  // A new grade: the miner of the grade, facing left.
  Base({.dig_num = 1, .plunder_num = 2, .start_dig_time = 0, .quality = 3});
  // The figure is the grade's res_id from the table plus the role's sex value, so the table needs
  // the figures of one grade side by side.
  EXPECT_EQ(page.MinerBody(), table().ClientResCfg.at(3).res_id + sex);
  EXPECT_EQ(page.MinerDir(), GameMath::DirLeft);
  EXPECT_TRUE(Visible("btn_dig"));
  EXPECT_EQ(Title("btn_dig"), "点击挖矿");

  // Going digging closes the window.
  Tap("btn_dig");
  EXPECT_TRUE(Same(Sent(), {{1, 0}}));
  EXPECT_FALSE(ViewDef("Experiment").IsOpen());
}

TEST_F(Mining, HiringBelowTheTopGradeAsksFirst) {
  DigOreShowVo slot;
  slot.slot = 2;
  Base({.quality = 1});
  ctrl().OpenAccount(slot);
  Wait(0.5);
  EXPECT_THAT(Texts(), AllOf(Has("剩余挖矿次数：3/3"), Has("0/1")));
  Shot("mining_account");
  Tap("btn_hire");
  // The question belongs to the account view and is reused: the same pointer serves the second tap
  // on btn_hire below.
  Alert* alert = ctrl().AccountView().GetAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  alert->OnClickCancel();
  Wait(0.1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(ViewDef("DigOreAccount").IsOpen());
  Tap("btn_hire");
  alert->OnClickOK();
  Wait(0.1);
  // The index of a hire is the slot the dialog was opened for, here 2. Confirming also closes the
  // dialog, while cancelling left it open.
  EXPECT_TRUE(Same(Sent(), {{2, 2}}));
  EXPECT_FALSE(ViewDef("DigOreAccount").IsOpen());

  // At the top grade the hire goes at once; the cost follows the bag without reopening.
  Base({.quality = table().TopGrade()});
  ctrl().OpenAccount(slot);
  Wait(0.5);
  // The dialog is open while the item arrives, and its count has to go from 0/1 to 1/1 by itself.
  Give(table().flushConsum.item.id);
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("1/1"));
  Tap("btn_up");
  Tap("btn_hire");
  EXPECT_TRUE(Same(Sent(), {{3, 0}, {2, 2}}));
  EXPECT_FALSE(ViewDef("DigOreAccount").IsOpen());
}

// The hiring opens in the window frame. Its current grade is framed 20 larger than its row, behind it, and shows what
// it digs up; a new grade moves both.
TEST_F(Mining, TheHiringFramesTheCurrentGradeAndShowsItsAwards) {
  // Finds the frame of a row by its drawing order: it is the visible child with a negative
  // z-order, which puts it behind the row's content. The result is null when the row is absent or
  // has no such child.
  const auto frame_of = [this](int row) -> NodePtr {
    const NodePtr item = Find("ph_list/item_" + std::to_string(row));
    if (!item) return nullptr;
    for (const NodePtr& child : item->getChildren()) {
      if (child->getLocalZOrder() < 0 && child->isVisible()) return child;
    }
    return nullptr;
  };
  // Counts the award cells by their names, item_1 upward, and stops at the first number that is
  // missing.
  const auto awards_shown = [this] {
    int cells = 0;
    while (Find("ph_award_list/item_" + std::to_string(cells + 1))) ++cells;
    return cells;
  };
  DigOreShowVo slot;
  slot.slot = 2;
  Base({.quality = 1});
  ctrl().OpenAccount(slot);
  Wait(0.5);
  const WindowFrame* window = ViewManager::Instance().frame();
  EXPECT_TRUE(window && window->GetTopView() == &ctrl().AccountView()) << "it opens in the common window frame";
  const NodePtr frame = frame_of(1);
  ASSERT_TRUE(frame) << "the first grade is framed";
  const Size row = Find("ph_list/item_1")->getContentSize();
  // With 20 more in width and height and the same centre, the frame stands out by 10 on each side
  // of the row.
  EXPECT_EQ(frame->getContentSize(), Size(row.width + 20, row.height + 20));
  EXPECT_EQ(frame->getPosition(), row.Center());
  EXPECT_FALSE(frame_of(2));
  EXPECT_EQ(awards_shown(), std::ssize(table().Miner.at(1).Awards));

  // The dialog stays open while the grade changes, so frame and awards must follow the record
  // without being opened again.
  Base({.quality = 2});
  EXPECT_FALSE(frame_of(1));
  EXPECT_TRUE(frame_of(2));
  EXPECT_EQ(awards_shown(), std::ssize(table().Miner.at(2).Awards));
}

TEST_F(Mining, TheHelpOfThePageAndOfTheHiringShowTheirOwnTexts) {
  // The tip is given the title too, and shows the text alone.
  const auto help_shows = [this](const char* title, const char* content) {
    Tap("btn_help");
    Wait(0.5);
    EXPECT_TRUE(DescTip::Instance().IsOpen());
    // substr counts bytes, and these texts are UTF-8, so this compares a short beginning of the
    // content and not eleven characters.
    EXPECT_THAT(Texts(), AllOf(Has(std::string(content).substr(0, 11)), testing::Not(Has(title))));
    ViewDef("DescTip").Close();
    Wait(0.2);
  };
  Base({.quality = 1});
  ViewDef("Experiment#DigOre").Open();
  Wait(0.5);
  help_shows(Language::Experiment::DigTitle, Language::Experiment::DigContent);
  // The page and the hiring both have a btn_help, and the tap goes by name, so the page is closed
  // before the other opens.
  ViewDef("Experiment").Close();
  Wait(0.2);

  DigOreShowVo slot;
  slot.slot = 2;
  ctrl().OpenAccount(slot);
  Wait(0.5);
  help_shows(Language::Experiment::DigAccountTitle, Language::Experiment::DigAccountContent);
}

TEST_F(Mining, AClaimOpensTheHiringOfTheSlotRememberedMeanwhile) {
  Gm("@teleport 86");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == DigOreSceneId; }));
  Base({.dig_num = 1, .start_dig_time = Now() - table().finTimes - 1, .quality = 3});
  ASSERT_TRUE(ViewDef("DigOreAward").IsOpen());
  EXPECT_EQ(Title("btn_double_lingqu"), "三倍领取");
  Tap("btn_lingqu");
  EXPECT_TRUE(Same(Sent(), {{5, 1}}));
  EXPECT_FALSE(ViewDef("DigOreAccount").IsOpen()) << "no slot was remembered";

  DigOreShowVo slot;
  slot.slot = 3;
  // The slot is remembered while the award still waits. The claim that follows then opens the
  // hiring for it and forgets it.
  ctrl().SetCurrDigInfo(slot);
  // The first claim closed the window's round and no new record has come, so the test opens the
  // award by hand.
  ViewDef("DigOreAward").Open();
  Wait(0.3);
  Tap("btn_double_lingqu");
  EXPECT_TRUE(Same(Sent(), {{5, 2}}));
  EXPECT_TRUE(ViewDef("DigOreAccount").IsOpen());
  EXPECT_FALSE(ctrl().GetCurrDigInfo());
  ViewDef("DigOreAccount").Close();
  // The slot was used up by the claim, so asking a second time must open nothing.
  ExperimentCtrl::CheckNeedOpenDigAcountView();
  EXPECT_FALSE(ViewDef("DigOreAccount").IsOpen());
}

// The title comes from a static method, so no game has to be started. Of the cases here, 3 and 10
// are named by their numerals, 0 and 2 get no title, and 11 gets 双倍领取.
TEST(MiningAward, TheMultipleClaimIsNamedByItsNumeral) {
  const std::pair<int, std::optional<std::string>> cases[] = {
      {0, std::nullopt}, {2, std::nullopt}, {3, "三倍领取"}, {10, "十倍领取"}, {11, "双倍领取"}};
  for (const auto& [times, title] : cases) EXPECT_EQ(DigOreAwardView::MultipleTitle(times), title) << times;
}

// The rate is in ten-thousandths of the full awards of grade 3, which are 6, 3 and 1. At 3000 they
// give 1.8, 0.9 and 0.3, rounded up to 2, 1 and 1. At a rate of 0 the rows stay, with a count of
// 0.
TEST_F(Mining, AShareOfEachAwardIsRoundedUp) {
  const std::pair<int, std::vector<int64_t>> cases[] = {
      {5000, {3, 2, 1}}, {10000, {6, 3, 1}}, {3000, {2, 1, 1}}, {0, {0, 0, 0}}};
  for (const auto& [rate, counts] : cases) {
    std::vector<int64_t> got;
    for (const ItemDataWrapper& item : DigOreRobAwardView::ShareOf(3, rate)) got.push_back(item.num);
    EXPECT_EQ(got, counts) << rate;
  }
  EXPECT_TRUE(DigOreRobAwardView::ShareOf(9, 5000).empty()) << "a grade without a row";
}

TEST_F(Mining, ARobberyResultOpensAnywhereAndAnyClickSeesIt) {
  ViewDef("Experiment#DigOre").Open();
  Wait(0.3);
  Deliver(SCDigOreFireSuccesInfo{.quality_idx = 3, .rate = 5000});
  ASSERT_TRUE(ViewDef("DigOreRobAward").IsOpen());
  EXPECT_THAT(Texts(), Has("恭喜您抢夺成功"));
  Shot("mining_rob_award");
  // The point lies on no named button: a click anywhere closes the award and reports it as seen.
  Tap(Vec2{20, 20});
  Wait(0.2);
  EXPECT_FALSE(ViewDef("DigOreRobAward").IsOpen());
  EXPECT_TRUE(Same(Sent(), {{8, 0}}));
}

TEST_F(Mining, TheRobDialogShowsWhomAndWhat) {
  Base({.plunder_num = 1});
  // The slot has to be delivered before OpenRob, because the lookup on the next line is
  // dereferenced unchecked. No guild is given, and the dialog shows 无 for it.
  Deliver(SCDigOreAddSlotInfo{.slot_info = {.slot = 2, .role_name = "s1.青锋", .quality = 2, .start_dig_time = Now()}});
  ctrl().OpenRob(*ExperimentData::Instance().GetDigSlotInfoByIndex(2));
  Wait(0.5);
  EXPECT_THAT(Texts(), AllOf(Has("熟练矿工的矿"), Has("剩余抢夺次数：4/5"), Has("s1.青锋"), Has("无")));
  Shot("mining_rob");
  Tap("btn_get");
  EXPECT_TRUE(Same(Sent(), {{6, 2}}));
  // The miner leaves: the dialog closes.
  Deliver(SCDigOreDelSlotInfo{.slot = 2});
  EXPECT_FALSE(ViewDef("DigOreRob").IsOpen());
  EXPECT_FALSE(ExperimentData::Instance().GetDigSlotInfoByIndex(2));
}

// --- The duel

class MiningDuel : public Mining {
 protected:
  // Goes to the cave and opens the rob dialog on a miner in slot 1, so that Rob() below can stand
  // for the server's answer to the robbery.
  void SetUp() override {
    Mining::SetUp();
    Gm("@teleport 86");
    ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == DigOreSceneId; }));
    Deliver(
        SCDigOreAddSlotInfo{.slot_info = {.slot = 1, .role_name = "s1.紫烟", .quality = 1, .start_dig_time = Now()}});
    ctrl().OpenRob(*ExperimentData::Instance().GetDigSlotInfoByIndex(1));
    Wait(0.5);
  }
  double MyPower() { return static_cast<double>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER)); }
  SceneModal& duel() { return ctrl().GetSceneModal(); }
  // The message carries the opponent's power and looks. Delivering it starts the show at once, and
  // the tests vary just the power.
  void Rob(double power) { Deliver(SCDigOreFireInfo{.power = power, .cloth = 21, .weapon = 0, .sex = 1, .HP = 5000}); }
};

// Unlike a second model, which leaves the first in place, the newer show becomes the instance.
TEST_F(MiningDuel, ASecondShowIsReportedAndTakesOver) {
  SceneModal& first = duel();
  const ExpectedError error("[SceneModal] Attemp to create a singleton twice !");
  const SceneModal second;
  EXPECT_NE(&first, &second);
  EXPECT_EQ(&SceneModal::Instance(), &second);
}

TEST_F(MiningDuel, EqualPowersFightThirteenTicksAndTheRobberWins) {
  // Without power of its own the role would fall under the case of two powers of nothing, which
  // has a test of its own below.
  ASSERT_GT(MyPower(), 0);
  Rob(MyPower());
  ASSERT_TRUE(duel().IsInPk());
  EXPECT_TRUE(ExperimentCtrl::IsInPk());
  EXPECT_FALSE(ViewDef("DigOreRob").IsOpen()) << "every window closes for the show";
  EXPECT_EQ(duel().GetStage(), SceneModal::Stage::Countdown);
  EXPECT_THAT(Texts(), AllOf(Has("s1.紫烟"), Has(RoleData::Instance().GetRoleName())));
  Shot("mining_duel");
  // The countdown lasts 3 seconds, and the extra tenth lets the fight begin.
  Wait(3.1);
  EXPECT_EQ(duel().GetStage(), SceneModal::Stage::Fight);
  ASSERT_TRUE(RunUntil([&] { return duel().GetStage() == SceneModal::Stage::EndPause; }, 12));
  // Equal powers take 8 percent a tick from both bars. Twelve ticks take 96 and leave 4, so the
  // thirteenth decides, and the tie goes to the robber.
  EXPECT_EQ(duel().Ticks(), 13);
  EXPECT_TRUE(duel().MainRoleWins());
  EXPECT_THAT(Texts(), Has("抢夺成功"));
  // The end is reported after the closing pause, not when the result appears.
  EXPECT_TRUE(Sent().empty());
  Wait(1.3);
  EXPECT_FALSE(duel().IsInPk());
  EXPECT_TRUE(Same(Sent(), {{7, 0}}));
  EXPECT_TRUE(ViewDef("MainUi").IsOpen());
}

// The bars on the screen follow the ticks: each tick shows what the one before left.
TEST_F(MiningDuel, TheScreensBarsFallEightATickForEqualPowers) {
  // Powers of 500 each; the wire carries the role's in steps of 222, so the robbed side takes what arrived.
  const double before = MyPower();
  role().Set(OBJ_ATTR::ACTOR_BATTLE_POWER, 500);
  // Waits for a change and not for 500, because the value that arrives may differ from the one
  // that was set.
  ASSERT_TRUE(RunUntil([&] { return MyPower() != before; }));
  Rob(MyPower());
  // Gives -1 for a bar that is not there, a value that no check below accepts.
  const auto bar = [&](std::string_view name) {
    const auto node = duel().FindNode<XLoadingBar>(name);
    return node ? node->getPercent() : -1.0;
  };
  Wait(3.1);
  EXPECT_DOUBLE_EQ(bar("prog_hp1"), 100) << "the opening tween has filled both";
  EXPECT_DOUBLE_EQ(bar("prog_hp2"), 100);
  // Tick n shows 100 - 8 * (n - 1): the second shows 92 and the third 84. The first tick still
  // shows the full bars.
  for (const auto& [tick, shown] : std::vector<std::pair<int, double>>{{2, 92}, {3, 84}}) {
    ASSERT_TRUE(RunUntil([&] { return duel().Ticks() == tick; }, 3));
    EXPECT_DOUBLE_EQ(bar("prog_hp1"), shown) << "tick " << tick;
    EXPECT_DOUBLE_EQ(bar("prog_hp2"), shown) << "tick " << tick;
  }
  Shot("mining_duel_fight");
  ASSERT_TRUE(RunUntil([&] { return duel().GetStage() == SceneModal::Stage::EndPause; }, 12));
  EXPECT_DOUBLE_EQ(bar("prog_hp2"), 0) << "the loser's bar empties";
  // The thirteenth tick shows 100 - 8 * 12 = 4, and the winner's bar stays there.
  EXPECT_DOUBLE_EQ(bar("prog_hp1"), 4) << "the winner's keeps the last tick's value";
  // The Part's places: the first bar at (164, 42) and the second at (140, 42) turned round, both 143 x 20.
  const auto one = duel().FindNode<XLoadingBar>("prog_hp1");
  const auto two = duel().FindNode<XLoadingBar>("prog_hp2");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->getPosition(), Vec2(164, 42));
  EXPECT_EQ(two->getPosition(), Vec2(140, 42));
  EXPECT_EQ(one->getContentSize(), Size(143, 20));
  EXPECT_FLOAT_EQ(two->getScaleX(), -1);
  EXPECT_EQ(one->getLocalZOrder(), 999);
  EXPECT_EQ(two->getLocalZOrder(), 999);
}

// On a screen wider than the design, the show still takes every touch: a tap beside its middle does not walk the
// hidden role off. It stands at once, without the windows' opening drop, and the role's queued steps are dropped.
class MiningDuelOnAWideScreen : public MiningDuel {
 protected:
  PlayOptions Options() const override { return {.launch = {.frame_size = {1600, 768}}}; }
};

TEST_F(MiningDuelOnAWideScreen, TheShowTakesTheWholeScreenAtOnceAndTheRoleStays) {
  const Size screen = HandleRenderUnit().GetSize();
  // The show is laid out 1380 wide. The test needs a screen beyond that, or there would be no
  // margin beside the show to tap.
  ASSERT_GT(screen.width, 1380);
  MainRole& me = Scene::Instance().GetMainRole();
  const Tile start = me.GetLogicPos();
  // A step under way, and the next one queued.
  me.DoMove({start.x, start.y + 1});
  me.DoMove({start.x, start.y + 2});
  Rob(MyPower());
  ASSERT_TRUE(duel().IsInPk());
  const auto root = duel().GetRootNode();
  EXPECT_EQ(root->getOpacity(), 255) << "no opening animation";
  EXPECT_EQ(root->getWorldBoundingBox(), Rect(0, 0, screen.width, screen.height));
  EXPECT_EQ(me.GetActionCount(), 0) << "the queued steps are dropped";
  const auto skip = duel().FindNode("skip_btn");
  ASSERT_TRUE(skip);
  // The button's centre lies at 1260 in the layout and moves by half of the extra width: on a
  // screen 1600 wide that is 1260 + 110 = 1370.
  EXPECT_NEAR(skip->getWorldBoundingBox().Center().x, 1260 + (screen.width - 1380) / 2, 1) << "the show is centred";
  // Both taps land 30 from an edge of the screen, in the margins beside the centred show.
  Tap(Vec2(30, 200));
  Tap(Vec2(screen.width - 30, 600));
  Wait(1);
  // The step under way may still finish, which is one tile. The queued one would have made it two.
  EXPECT_LE(std::abs(me.GetLogicPos().y - start.y), 1) << "the scene took no tap";
  EXPECT_FALSE(me.IsMove());
  Shot("mining_duel_wide");
}

TEST_F(MiningDuel, AnOpponentOfNoPowerFallsInTenTicks) {
  Rob(0);
  Wait(3.1);
  ASSERT_TRUE(RunUntil([&] { return duel().GetStage() == SceneModal::Stage::EndPause; }, 12));
  EXPECT_EQ(duel().Ticks(), 10);
  EXPECT_TRUE(duel().MainRoleWins());
}

// With both powers at 0 no share can be formed from their sum. The fight must still run the 13
// ticks of equals and not the 10 of an opponent without power.
TEST_F(MiningDuel, TwoPowersOfNothingFightAsEquals) {
  role().Set(OBJ_ATTR::ACTOR_BATTLE_POWER, 0);
  ASSERT_TRUE(RunUntil([&] { return MyPower() == 0; }));
  Rob(0);
  Wait(3.1);
  ASSERT_TRUE(RunUntil([&] { return duel().GetStage() == SceneModal::Stage::EndPause; }, 12));
  EXPECT_EQ(duel().Ticks(), 13);
}

TEST_F(MiningDuel, SkipEndsTheShowOnceWhenPressedAgainInThePause) {
  // Twice the role's power makes the robber lose, and the result is settled as soon as the show
  // starts.
  Rob(MyPower() * 2);
  EXPECT_FALSE(duel().MainRoleWins());
  Wait(1);
  Tap("skip_btn");
  EXPECT_EQ(duel().GetStage(), SceneModal::Stage::EndPause);
  EXPECT_EQ(duel().Ticks(), 0) << "no fight";
  EXPECT_THAT(Texts(), Has("抢夺失败"));
  Wait(0.5);
  // The second press falls into the closing pause. It must neither start the end again nor send a
  // second report, which the last wait would catch.
  Tap("skip_btn");
  Wait(1.5);
  EXPECT_FALSE(duel().IsInPk());
  EXPECT_TRUE(Same(Sent(), {{7, 0}}));
  Wait(2);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MiningDuel, WhoComesDuringTheShowStaysHiddenUntilTheRestore) {
  Gm("@bots");
  Rob(MyPower());
  ASSERT_TRUE(duel().IsInPk());
  Gm("@bot s1.青锋 come");
  // Looks the role up anew at each call, so no pointer is kept across frames. The cast on the last
  // return is needed because the lambda's return type is deduced and a bare nullptr would conflict
  // with Role*.
  const auto comer = [] {
    for (Role* role : Scene::Instance().GetRoleList()) {
      if (role->GetName().find("青锋") != std::string::npos) return role;
    }
    return static_cast<Role*>(nullptr);
  };
  // The bot arrives after the show has hidden the others, so its model and bar have to be hidden
  // as it appears.
  ASSERT_TRUE(RunUntil([&] { return comer() != nullptr; }, 3));
  Wait(0.1);
  // Health bars stand apart from the models: they are hidden and shown with them.
  const auto bar_shown = [](const Character& character) {
    const HpMpBoard* board = character.GetHpBoard();
    return board && board->GetRootNode()->isVisible();
  };
  EXPECT_FALSE(comer()->GetModel().IsVisible());
  EXPECT_FALSE(bar_shown(*comer()));
  EXPECT_FALSE(Scene::Instance().GetMainRole().GetModel().IsVisible());
  EXPECT_FALSE(bar_shown(Scene::Instance().GetMainRole()));
  Tap("skip_btn");
  Wait(1.5);
  EXPECT_TRUE(Scene::Instance().GetMainRole().GetModel().IsVisible());
  EXPECT_TRUE(bar_shown(Scene::Instance().GetMainRole()));
  EXPECT_TRUE(comer()->GetModel().IsVisible());
  EXPECT_TRUE(bar_shown(*comer()));
}

// --- Against the sandbox's cave

class MiningCave : public Mining {
 protected:
  // Here the sandbox plays the server. The role enters the cave through the page's button, so the
  // way in is tested as well, and the wait lets the cave's first messages arrive.
  void SetUp() override {
    Mining::SetUp();
    Gm("@bots");
    Gm("@digday");
    ViewDef("Experiment#DigOre").Open();
    Wait(0.5);
    Tap("btn_dig");
    ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == DigOreSceneId; }));
    Wait(0.5);
  }
  // Returns null when no slot bears the name, so the tests wait with RunUntil before they
  // dereference the result.
  const DigOreShowVo* SlotOf(std::string_view name) {
    for (const auto& [number, slot] : ExperimentData::Instance().GetDigSlotInfo()) {
      if (slot.role_name == name) return &slot;
    }
    return nullptr;
  }
};

TEST_F(MiningCave, AHireDigsAndTheClaimPaysTheGrade) {
  ASSERT_FALSE(ExperimentData::Instance().GetDigSlotInfoByIndex(1));
  DigOreShowVo slot;
  slot.slot = 1;
  ctrl().OpenAccount(slot);
  Wait(0.3);
  Tap("btn_hire");
  // The record's grade is below the top one, so the hire has to be confirmed before it is sent.
  ctrl().AccountView().GetAlert()->OnClickOK();
  ASSERT_TRUE(RunUntil([] { return ExperimentData::IsDiging(); }));
  ASSERT_TRUE(SlotOf(RoleData::Instance().GetRoleName()));
  EXPECT_EQ(ExperimentData::Instance().GetBaseInfo().dig_num, 1);
  EXPECT_THAT(Texts(), Has(RoleData::Instance().GetRoleName()));
  Shot("mining_cave");

  const double held = BagData::Instance().GetItemNumInBagById(6680);
  // Ends the dig at once, so the test need not sit through finTimes.
  HudDig::FinishNow();
  ASSERT_TRUE(RunUntil([] { return ViewDef("DigOreAward").IsOpen(); }));
  Wait(0.3);
  Tap("btn_lingqu");
  // The claim is over when the sandbox's new record has arrived; the bag is read after that.
  ASSERT_TRUE(RunUntil([] { return !ExperimentData::CheckCanLingquDigAward(); }));
  Wait(0.5);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6680), held + 2);
  EXPECT_FALSE(ExperimentData::Instance().GetDigSlotInfoByIndex(1)) << "the slot is free again";
}

// The sprites that draw the slot's miner, by their place over the slot's tile.
std::vector<Vec2> MinerSprites(DigOreShow& show) {
  // Keeps the visible animated sprites and leaves out the one tagged as the selection mark, which
  // lies on the same layer but is no part of the miner.
  std::vector<Vec2> at;
  for (const NodePtr& child : show.GetModel().EnsureCoreNode(GRQ_SCENE_OBJ)->getChildren()) {
    const bool is_miner = std::dynamic_pointer_cast<AnimateSprite>(child) && child->getTag() != InnerLayerType::Select;
    if (is_miner && child->isVisible()) at.push_back(child->getPosition());
  }
  return at;
}

TEST_F(MiningCave, TheFinderLeadsToTheNearestFreeSlotWhereTheMinerDigsOnTheGround) {
  // Slots count from 1 and miningPos from 0, so slot 2 stands at miningPos[1].
  const auto slot_tile = [this](int slot) {
    return Tile{table().miningPos[slot - 1].x, table().miningPos[slot - 1].y};
  };
  const auto stands_on = [&](int slot) { return Scene::Instance().GetMainRole().GetLogicPos() == slot_tile(slot); };
  const auto account_open = [] { return ViewDef("DigOreAccount").IsOpen(); };
  Tap("btn_find_dig");
  ASSERT_TRUE(RunUntil(account_open, 10)) << "of the slots nearest to the way in, the first";
  EXPECT_TRUE(stands_on(1));
  ViewDef("DigOreAccount").Close();
  Wait(0.3);
  Tap("btn_find_dig");
  // There is no wait here: with no way to walk, the dialog must open within the tap itself.
  EXPECT_TRUE(account_open()) << "who stands on the free slot already is offered it at once";
  ViewDef("DigOreAccount").Close();

  // From the south-east the nearest slot is another.
  Gm("@teleport 86 44 45");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetMainRole().GetLogicPos() == Tile{44, 45}; }));
  Wait(0.5);
  Tap("btn_find_dig");
  ASSERT_TRUE(RunUntil(account_open, 10));
  EXPECT_TRUE(stands_on(2));
  Tap("btn_hire");
  ctrl().AccountView().GetAlert()->OnClickOK();
  ASSERT_TRUE(RunUntil([] { return ExperimentData::IsDiging(); }));
  Wait(1);
  // The player's name stands over the miner's head on the same tile, and the slot's panel rises above it: the miner
  // stays on the ground.
  const auto* logic = dynamic_cast<const BaseDigOreLogic*>(&Scene::Instance().GetSceneLogic());
  ASSERT_TRUE(logic);
  DigOreShow* show = logic->GetDigShowByIdx(2);
  ASSERT_TRUE(show);
  // Two sprites are expected, both at (0, 0), which is the slot's own tile. An offset meant for
  // the name or the panel would show up here.
  EXPECT_THAT(MinerSprites(*show), testing::ElementsAre(Vec2(), Vec2()));
  Shot("mining_cave_own_miner");
}

TEST_F(MiningCave, RobbingAScriptedMinerPlaysTheDuelAndPaysAShare) {
  Gm("@bot s1.小白 dig 3");
  ASSERT_TRUE(RunUntil([&] { return SlotOf("s1.小白") != nullptr; }));
  // The power is set far above the miner's, so that the robbery is won and pays a share whatever
  // the bot's own power is.
  role().Set(OBJ_ATTR::ACTOR_BATTLE_POWER, 1000000 * kPowerRate);
  Wait(0.3);
  const double held = BagData::Instance().GetItemNumInBagById(6682);
  ctrl().OpenRob(*SlotOf("s1.小白"));
  Wait(0.3);
  Tap("btn_get");
  ASSERT_TRUE(RunUntil([&] { return ctrl().GetSceneModal().IsInPk(); }));
  // Skipping shortens the show but must still report its end, and the sandbox pays on that report.
  Tap("skip_btn");
  ASSERT_TRUE(RunUntil([] { return ViewDef("DigOreRobAward").IsOpen(); }, 5));
  EXPECT_EQ(ExperimentData::Instance().GetBaseInfo().plunder_num, 1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6682), held + 1);
  ViewDef("DigOreRobAward").Close();
}

TEST_F(MiningCave, RobbingTheMinerOfAPlayerWhoLeftFreesTheSlot) {
  Gm("@bot s1.紫烟 dig 2");
  ASSERT_TRUE(RunUntil([&] { return SlotOf("s1.紫烟") != nullptr; }));
  // The number is copied, because the slot itself is about to vanish from the model.
  const int slot = SlotOf("s1.紫烟")->slot;
  ctrl().OpenRob(*SlotOf("s1.紫烟"));
  Wait(0.3);
  // The player leaves while the dialog is open, so the robbery is sent for a slot whose owner is
  // gone. The answer frees the slot, closes the dialog and uses up no robbery.
  Gm("@bot s1.紫烟 offline");
  Wait(0.3);
  Tap("btn_get");
  ASSERT_TRUE(RunUntil([&] { return !ExperimentData::Instance().GetDigSlotInfoByIndex(slot); }));
  Wait(0.3);
  EXPECT_FALSE(ViewDef("DigOreRob").IsOpen());
  EXPECT_FALSE(ctrl().GetSceneModal().IsInPk());
  EXPECT_EQ(ExperimentData::Instance().GetBaseInfo().plunder_num, 0);
  EXPECT_THAT(Texts(), Has("对方已离开矿洞"));
}

}  // namespace
}  // namespace tavo

namespace tavo {

// The dialogs of mining with a slot, a grade or a share to show.
GALLERY(DigOreAccount) {
  DigOreShowVo slot;
  slot.slot = 1;
  ExperimentCtrl::Instance().OpenAccount(slot);
}

GALLERY(DigOreAward) {
  // The grade is set before the opening, so that the dialog has it when it is first drawn.
  ExperimentCtrl::Instance().AwardView().SetData(2);
  ViewDef("DigOreAward").Open();
}

// A mine of another guild's: that of s1.紫烟, who leads 紫云阁, not of the leader of the role's own 青龙会.
GALLERY(DigOreRob) {
  DigOreShowVo slot;
  slot.slot = 2;
  slot.quality = 3;
  slot.role_name = "s1.紫烟";
  slot.gilde_name = "紫云阁";
  ExperimentCtrl::Instance().OpenRob(slot);
}

GALLERY(DigOreRobAward) {
  // Grade 3 at a rate of 3000 is one of the cases checked for ShareOf above, with shares of 2, 1
  // and 1.
  ExperimentCtrl::Instance().RobAwardView().SetData({.idx = 3, .rate = 3000});
  ViewDef("DigOreRobAward").Open();
}

}  // namespace tavo
