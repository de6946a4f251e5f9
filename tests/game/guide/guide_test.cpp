/*
 * Plays guides, their overlay and the self-running main task in a logged-in game and reads the
 * result back from GuideCtrl and its GuideView. A guide test puts guides parsed from JSON into
 * GuideData, starts one by id or by its trigger, and then alternates waits with taps. The guide's
 * id and index change within the call that starts it, whereas the overlay is looked at only after
 * frames have run, so the waits are part of what is tested. Singletons and globals such as
 * NOW_TIME and IS_ON_CROSSSERVER are shared with the game, so guides must be set before they are
 * started.
 */
#include "game/guide/guide_ctrl.h"

#include "base/table_reader.h"
#include "base/value.h"
#include "core/render_unit.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/auto_play.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_data.h"
#include "game/guide/guide_data.h"
#include "game/guide/guide_view.h"
#include "game/guide/welcome_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/story/story_ctrl.h"
#include "game/task/task_data.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_214_guide.h"
#include "protocolcommon/task_record.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

// Text that does not parse becomes an empty Value, which ReadTable still gets to judge under the
// name "test guide". The closing value() takes for granted that a record came out, so only
// well-formed guides belong here.
GuideCfg ReadGuide(const std::string& json) {
  return ReadTable<GuideCfg>(Value::ParseJson(json).value_or(Value()), "test guide").value();
}

// Two steps on the skill window, the first modal with an arrow and an effect.
const char kSkillGuide[] = R"({"id": 7, "trigger_type": 1, "trigger_param": 10, "step_list": [
    {"view_name": "Skill#SkillShow", "node_name": "btn_rexue_skill_upgrade", "is_modal": true, "arrow": "left",
     "arrow_text": "点这里升级", "effect": {"id": 2164, "x": 0, "y": 0}},
    {"view_name": "Skill#SkillShow", "node_name": "btn_rexue_skill_upgrade", "effect": {"id": 2165, "x": 0, "y": 0}}]})";

// Tests in which the main task runs by itself.
class AutoTasks : public LoginTest {
 protected:
  // Starts play itself with auto_task on. The assertion is fatal, and a fatal failure in SetUp
  // keeps GoogleTest from running the test body, so no test goes on without a game.
  void SetUp() override { ASSERT_TRUE(Play({.auto_task = true})); }
};

// Fixture whose only guide is the two-step one with id 7. It is set after the base set-up, because
// a played game already carries the shipped guide, which SetGuides replaces.
class FunctionGuide : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    GuideData::Instance().SetGuides({ReadGuide(kSkillGuide)});
  }
  GuideCtrl& guide() { return GuideCtrl::Instance(); }
  GuideView& overlay() { return guide().view(); }
  // Starts the guide before its window exists and opens the window straight after, so the target
  // turns up well before the guide gives up on it. After 1.5 s the first step is on the screen,
  // ready for taps.
  void StartWithSkillWindow() {
    guide().StartGuide(7);
    ViewDef("Skill").Open();
    Wait(1.5);
  }
};

TEST_F(FunctionGuide, TheHoleFollowsTheTargetAndATapLeadsOn) {
  StartWithSkillWindow();
  ASSERT_TRUE(overlay().IsOpen());
  // The target's box is taken from the node itself and the hole's from the overlay, both in world
  // coordinates. That makes them comparable to within one unit although the two nodes have
  // different parents.
  const Rect target = Find("btn_rexue_skill_upgrade")->getWorldBoundingBox();
  const Rect hole = overlay().hole()->getWorldBoundingBox();
  EXPECT_NEAR(hole.x, target.x, 1);
  EXPECT_NEAR(hole.width, target.width, 1);
  EXPECT_TRUE(overlay().MasksShown());
  EXPECT_EQ(overlay().arrow(), "left");
  EXPECT_TRUE(overlay().ArrowFrameShown());
  EXPECT_FLOAT_EQ(overlay().arrow_frame()->getTitleLabel()->getOutlineWidth(), 1.5f) << "its text's outline";
  EXPECT_EQ(overlay().EffectId(), 2164);
  Shot("guide_step");

  // The first tap moves the index from 1 to 2. The next comes about 0.1 s later, inside the half
  // second in which the overlay takes no further tap, so the index must stay at 2.
  Tap("btn_rexue_skill_upgrade");
  Wait(0.1);
  Tap("btn_rexue_skill_upgrade");
  Wait(0.1);
  EXPECT_EQ(guide().guide_index(), 2) << "a second tap within 0.5 s is not taken";
  EXPECT_FALSE(overlay().MasksShown());
  EXPECT_FALSE(overlay().ArrowShown()) << "a step without an arrow shows none";
  EXPECT_EQ(overlay().EffectId(), 2165) << "the one effect switches";
  // With the two short waits before it, this makes 0.1 + 0.1 + 0.5 = 0.7 s since the tap that
  // counted, so the next one is taken. Step 2 is the last, and therefore that tap ends the guide
  // and closes the overlay.
  Wait(0.5);
  Tap("btn_rexue_skill_upgrade");
  Wait(0.1);
  EXPECT_FALSE(guide().IsFuncGuideing());
  EXPECT_FALSE(overlay().IsOpen());

  guide().StartGuide(7);
  EXPECT_EQ(guide().guide_index(), 1) << "an ended guide starts again";
}

TEST_F(FunctionGuide, AMissingOrClosedTargetLetsThePlayerGo) {
  guide().StartGuide(7);
  Wait(1);
  EXPECT_TRUE(guide().IsFuncGuideing()) << "the target's window is not open";
  EXPECT_FALSE(overlay().IsOpen());
  // In all 1 + 1.1 = 2.1 s have now passed without a target. The guide was still waiting at 1 s
  // and is over by 2.1 s, so its patience lies between the two; the other waits for a missing
  // target in these tests are chosen around that span.
  Wait(1.1);
  EXPECT_FALSE(guide().IsFuncGuideing());

  StartWithSkillWindow();
  ASSERT_TRUE(overlay().IsOpen());
  ViewDef("Skill").Close();
  Wait(2.2);
  EXPECT_FALSE(guide().IsFuncGuideing());
  EXPECT_FALSE(overlay().IsOpen()) << "the overlay never stays over a target that went away";
  // The window comes back after the guide has ended. The tap on the former target must neither
  // revive the guide nor meet the overlay.
  ViewDef("Skill").Open();
  Wait(1);
  Tap("btn_rexue_skill_upgrade");
  EXPECT_FALSE(guide().IsFuncGuideing());
}

// The overlay takes a second tap only once the half second after the first is over, not at its very end.
TEST_F(FunctionGuide, ATapAtTheEndOfTheHalfSecondIsNotTaken) {
  StartWithSkillWindow();
  const Vec2 point = Find("btn_rexue_skill_upgrade")->getWorldBoundingBox().Center();
  // Sends both touches straight to Input, and the index is read with no Wait in between. The clock
  // thus stays exactly where the test has put it, which the half-second limit needs.
  const auto tap = [&] {
    Input::getInstance().touchBegan(0, point);
    Input::getInstance().touchEnded(0, point);
  };
  tap();
  const double taken = NOW_TIME;
  ASSERT_EQ(guide().guide_index(), 2);
  // Lets frames run so that the second step's overlay is up. The clock is then set by hand, since
  // waiting in whole frames could not be relied on to land on exactly 0.5 s.
  Wait(0.2);
  ASSERT_TRUE(overlay().IsOpen());
  NOW_TIME = taken + 0.5;
  tap();
  EXPECT_EQ(guide().guide_index(), 2) << "a tap at exactly 0.5 s is not taken";
  // One frame at 60 frames a second past the limit. The pair of taps pins the comparison down: 0.5
  // s is still refused, 0.5 s plus 1/60 s is accepted.
  NOW_TIME = taken + 0.5 + 1.0 / 60;
  tap();
  EXPECT_FALSE(guide().IsFuncGuideing()) << "one a frame later ends the last step";
}

TEST_F(FunctionGuide, ATargetThatCannotBeTappedLetsThePlayerGo) {
  // A fixed spot off the screen: the node is there, but its hole could never be tapped.
  GuideData::Instance().SetGuides({ReadGuide(R"({"id": 9, "trigger_type": 0, "trigger_param": 0, "step_list": [
      {"view_name": "Skill#SkillShow", "node_name": "btn_rexue_skill_upgrade", "is_modal": true,
       "pos": {"x": -400, "y": 300}}]})")});
  guide().StartGuide(9);
  ViewDef("Skill").Open();
  Wait(1);
  EXPECT_TRUE(guide().IsFuncGuideing());
  EXPECT_FALSE(overlay().IsOpen()) << "no overlay over a hole nobody can reach";
  // Together with the second above this makes 2.2 s, enough for the guide to give up just as it
  // does when the node is missing altogether.
  Wait(1.2);
  EXPECT_FALSE(guide().IsFuncGuideing());
}

TEST_F(FunctionGuide, ADragStepScrollsItsListAndOneWhoseListIsGoneHoldsNoTaps) {
  ViewDef("Skill").Open();
  Wait(1);
  const Rect list = Find("ph_skill_list")->getWorldBoundingBox();
  const Vec2 centre = list.Center();
  const Size screen = HandleRenderUnit().GetSize();
  // A step's rect is given relative to the middle of the screen, so half the screen size is taken
  // off the list's centre. On a screen of 1380 x 768, a centre at (890, 384) would become x = 200,
  // y = 0. Both steps share this rect, and only their node names and the move_xy differ.
  const std::string rect = "{\"x\": " + std::to_string(centre.x - screen.width / 2) +
                           ", \"y\": " + std::to_string(centre.y - screen.height / 2) + ", \"w\": 200, \"h\": 200}";
  GuideData::Instance().SetGuides({ReadGuide(R"({"id": 8, "trigger_type": 0, "trigger_param": 0, "step_list": [
      {"view_name": "Skill#SkillShow", "node_name": "ph_skill_list", "guide_type": 2, "is_modal": true,
       "rect": )" + rect + R"(, "move_xy": {"y": 150}},
      {"view_name": "Skill#SkillShow", "node_name": "no_such_list", "guide_type": 2, "is_modal": true,
       "rect": )" + rect + "}]}")});
  guide().StartGuide(8);
  ViewDef("Skill").Open();
  Wait(1);
  ASSERT_TRUE(overlay().IsOpen());
  const Rect hole = overlay().hole()->getWorldBoundingBox();
  EXPECT_NEAR(hole.Center().x, centre.x, 1);
  EXPECT_NEAR(hole.Center().y, centre.y, 1);
  EXPECT_NEAR(hole.width, 200, 1);
  EXPECT_TRUE(overlay().MasksCatchTaps());

  // Across the list, which scrolls only up and down: the guide scrolls it.
  Drag(centre, centre + Vec2(60, 0));
  Wait(1);
  EXPECT_EQ(guide().guide_index(), 2);
  const auto* scroll = dynamic_cast<const XScrollView*>(Find("ph_skill_list").get());
  ASSERT_TRUE(scroll);
  // The step's move_xy of 150 arrives as an inner position of -150, while the list's own box keeps
  // its y. Checking both tells a scrolled content from a list that was itself pushed along.
  EXPECT_NEAR(scroll->getInnerPosition().y, -150, 1) << "scrolled, not moved";
  EXPECT_NEAR(Find("ph_skill_list")->getWorldBoundingBox().y, list.y, 1);

  // The second step's list is not there: it waits out its minute, but the player plays on.
  ASSERT_TRUE(overlay().IsOpen());
  EXPECT_TRUE(overlay().MasksShown());
  EXPECT_FALSE(overlay().MasksCatchTaps());
  Tap(*Find("btn_close_window"));
  Wait(0.5);
  EXPECT_FALSE(ViewDef("Skill").IsOpen()) << "a tap beside the hole reached the window";
  // Since the drag, 1 + 0.5 + 59 = 60.5 s have gone by, just over the minute that a drag step
  // waits for its list. This is far longer than the two seconds or so granted to a missing tap
  // target.
  Wait(59);
  EXPECT_FALSE(guide().IsFuncGuideing());
  EXPECT_FALSE(overlay().IsOpen());
}

// No step runs and no time-out counts while a large story plays or the role is on a cross server; a target missing
// for longer ends the guide at the first frame after.
TEST_F(FunctionGuide, WaitsOutALargeStoryAndACrossServerStay) {
  guide().StartGuide(7);
  Wait(0.5);
  IS_ON_CROSSSERVER = true;
  // Altogether 3 s without the target's window, which would have ended the guide in normal play.
  // Once the flag is cleared, 0.1 s is enough to end it, so the guide does not begin a fresh wait.
  Wait(2.5);
  EXPECT_TRUE(guide().IsFuncGuideing()) << "not stepped on a cross server";
  IS_ON_CROSSSERVER = false;
  Wait(0.1);
  EXPECT_FALSE(guide().IsFuncGuideing());

  StoryCtrl::Instance().LoadTestStories({ReadTable<StoryCfg>(Value::ParseJson(R"({"id": 1, "story_type": 1,
      "trigger_type": 1, "trigger_param": 5, "show_list": [{"show_id": 1, "actor": "1##curtain||2##camera",
      "action": "born||create_scene##1", "next_time": -1}]})")
                                                                 .value_or(Value()),
                                                             "test story")
                                             .value()});
  // The guide starts first and the story right after it, before a frame can step the guide. The 5
  // passed on matches the story's trigger_param. Three seconds later the story is still playing,
  // and it ends only with the tap on its skip button.
  guide().StartGuide(7);
  StoryCtrl::Instance().OnOneTaskDataChange("add", 5);
  Wait(3);
  ASSERT_TRUE(StoryCtrl::GetIsStoring());
  EXPECT_TRUE(guide().IsFuncGuideing()) << "not stepped during a large story";
  Tap("skip_btn");
  Wait(0.3);
  EXPECT_FALSE(StoryCtrl::GetIsStoring());
  EXPECT_FALSE(guide().IsFuncGuideing());
}

// Each block holds one expected log message and one surplus object. The object is declared second
// and so is destroyed first, while its ExpectedError is still alive. Afterwards Instance() must
// still answer with the object that was there before.
TEST_F(FunctionGuide, ASecondGuideModelOrWelcomeIsReportedAndTheFirstStays) {
  {
    const ExpectedError twice("[GuideData] attempt to create singleton twice!");
    GuideData again;
    EXPECT_NE(&GuideData::Instance(), &again);
  }
  {
    const ExpectedError twice("[WelcomeView] Attemp to create a singleton twice !");
    WelcomeView again;
    EXPECT_EQ(&WelcomeView::Instance(), &guide().welcome_view());
  }
}

TEST_F(FunctionGuide, AStepThatOnlyShowsTheWayClosesTheWindowsAndStays) {
  // The icon's row is folded away: the HUD answers with the button that unfolds it, and no advance.
  GuideData::Instance().SetGuides({ReadGuide(R"({"id": 6, "trigger_type": 0, "trigger_param": 0, "step_list": [
      {"view_name": "MainUi", "node_name": "iconbar#Activity#Activity", "is_modal": true}]})")});
  guide().StartGuide(6);
  Wait(0.5);
  ASSERT_TRUE(overlay().IsOpen());
  ViewDef("Skill").Open();
  Wait(1);
  // The hole lies over whatever node the HUD answered with, which is not the one the step names.
  // The tap therefore goes by the hole's box, at a moment when the skill window is open as well.
  const Rect hole = overlay().hole()->getWorldBoundingBox();
  Tap(hole.Center());
  Wait(0.5);
  EXPECT_FALSE(ViewDef("Skill").IsOpen()) << "every closable window closes";
  EXPECT_EQ(guide().guide_index(), 1);
  EXPECT_TRUE(guide().IsFuncGuideing());
  Shot("guide_way");
}

TEST_F(FunctionGuide, TheArrowPointsAtTheHoleFromTheSideItNames) {
  GuideView view({});
  const Rect hole(100, 200, 60, 40);
  // The hole spans x 100 to 160 and y 200 to 240, with its centre at (130, 220). "up" sits at the
  // middle of the edge y = 200, "down" at y = 240, "left" at x = 160 and "right" at x = 100, so
  // each arrow stands on the side opposite to the way it points. An unknown name is treated like
  // "right".
  const struct {
    std::optional<std::string> arrow;
    std::optional<Vec2> at;
    float rotation;
  } kSteps[] = {{"up", Vec2(130, 200), -90},    {std::nullopt, std::nullopt, 0}, {"up", Vec2(130, 200), -90},
                {"down", Vec2(130, 240), 90},   {"left", Vec2(160, 220), 180},   {"right", Vec2(100, 220), 0},
                {"sideways", Vec2(100, 220), 0}};
  for (const auto& [arrow, at, rotation] : kSteps) {
    // A fresh step carries nothing but the arrow, hence no text and no frame. The view is opened
    // again without being closed in between, so each Open has to replace the former arrow; the row
    // without one, followed by "up" again, checks that in both directions.
    GuideStep step;
    step.arrow = arrow;
    view.Open(step);
    view.SetCenterRect(hole.x, hole.y, hole.width, hole.height);
    const auto place = view.ArrowPlace();
    ASSERT_EQ(place.has_value(), at.has_value()) << arrow.value_or("none");
    if (!at) continue;
    EXPECT_NEAR(place->first.x, at->x, 0.5) << *arrow;
    EXPECT_NEAR(place->first.y, at->y, 0.5) << *arrow;
    EXPECT_EQ(place->second, rotation) << *arrow;
    EXPECT_FALSE(view.ArrowFrameShown()) << "no text, no frame";
  }
  view.Close();
}

using ShippedGuide = PlayingTest;

// The one guide that the game ships: closing the novice welfare points at the recharge entry of the HUD.
TEST_F(ShippedGuide, ClosingTheNoviceWelfareDimsTheScreenAroundTheRechargeEntry) {
  GuideCtrl& guide = GuideCtrl::Instance();
  TaskInfo task{.task_id = 1};
  guide.CheckFuncGuide(FuncGuideTriggerType::AddTask, &task);
  EXPECT_FALSE(guide.IsFuncGuideing()) << "its trigger is none";
  ViewDef("NoviceWelfare").Open();
  Wait(0.5);
  ASSERT_TRUE(ViewDef("NoviceWelfare").IsOpen());
  ViewDef("NoviceWelfare").Close();
  // Read with no wait after Close: closing the window starts the guide within that very call. The
  // overlay is looked at only after the second that follows.
  EXPECT_EQ(guide.guide_id(), 1);
  Wait(1);
  ASSERT_TRUE(guide.IsFuncGuideing());
  EXPECT_EQ(guide.guide_id(), 1);
  // Asks the HUD for the recharge entry by the same kind of view name and node path that a step
  // uses. An answer without a node would leave nothing to compare the hole with, hence the fatal
  // check.
  const UiNodeAnswer entry = ViewManager::Instance().GetUiNode("MainUi", "ZsVip#Recharge");
  ASSERT_TRUE(entry.node);
  const Rect target = entry.node->getWorldBoundingBox();
  const Rect hole = guide.view().hole()->getWorldBoundingBox();
  EXPECT_NEAR(hole.x, target.x, 1);
  EXPECT_NEAR(hole.y, target.y, 1);
  EXPECT_TRUE(guide.view().MasksShown());
  EXPECT_EQ(guide.view().EffectId(), 2164);
  Shot("guide_recharge");
}

// Needs no running game, as only the parsing of a record is checked. Fields left out get defaults:
// the effect's id becomes 1, the step's type OnClick and is_modal false.
TEST(GuideRecord, AnEffectWithoutAnIdIsTheStandardOne) {
  const GuideCfg guide = ReadGuide(R"({"id": 3, "trigger_type": 0, "trigger_param": 0, "step_list": [
      {"view_name": "MainUi", "node_name": "MainuiRoleBar", "effect": {"x": 10, "y": 0}}]})");
  ASSERT_EQ(guide.step_list.size(), 1u);
  ASSERT_TRUE(guide.step_list[0].effect);
  EXPECT_EQ(guide.step_list[0].effect->id, 1);
  EXPECT_EQ(guide.step_list[0].guide_type, FuncGuideType::OnClick);
  EXPECT_FALSE(guide.step_list[0].is_modal);
}

// The expected x is 100 - 50 plus half of what the frame, scaled to a height of 768, has in width
// beyond 1380. For 2340 x 1080 the scaled width is 1664, so x = 50 + 284 / 2 = 192; for 1024 x 768
// it is 50 - 356 / 2 = -128. The y of 200 - 50 = 150 and the size of 80 are the same for all three
// frames.
TEST(GuideFixedSpot, FollowsTheWidthOfTheDevice) {
  const struct {
    Size frame;
    float x;
  } kFrames[] = {{{1380, 768}, 50}, {{2340, 1080}, 192}, {{1024, 768}, -128}};
  for (const auto& [frame, x] : kFrames) {
    const Rect box = GuideCtrl::FixedBox(Vec2(100, 200), frame);
    EXPECT_NEAR(box.x, x, 0.5) << frame.width << " x " << frame.height;
    EXPECT_EQ(box.y, 150);
    EXPECT_EQ(box.width, 80);
    EXPECT_EQ(box.height, 80);
  }
}

TEST_F(FunctionGuide, TheServerCanSwitchAutoPlayOn) {
  // The type that changes nothing goes first. After type 2 the cache already holds Auto, and a
  // wrong reaction to type 1 could no longer be seen.
  role().Send(SCOpenOnHookGuide{.on_hook_type = 1});
  Wait(0.3);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::None) << "1 asks for nothing";
  role().Send(SCOpenOnHookGuide{.on_hook_type = 2});
  Wait(0.3);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto);
}

TEST_F(FunctionGuide, StartsWhenItsTaskArrivesAndOnlyOnce) {
  // Task 10 matches the trigger_param of the skill guide, whose trigger_type of 1 stands for
  // AddTask.
  TaskInfo task{.task_id = 10};
  guide().CheckFuncGuide(FuncGuideTriggerType::AddTask, &task);
  EXPECT_EQ(guide().guide_id(), 7);
  guide().StartGuide(7);
  EXPECT_EQ(guide().guide_index(), 1) << "the running guide is not restarted";
  GuideCtrl::EndGuide();
  // The guide has been ended, so its id is 0 again and a wrong start would show. The task is the
  // same as before; only the kind of trigger differs.
  guide().CheckFuncGuide(FuncGuideTriggerType::UpLevel, &task);
  EXPECT_EQ(guide().guide_id(), 0) << "only AddTask is a guide's trigger";
  // No guide has this id, and asking for it must leave the controller idle.
  guide().StartGuide(99);
  EXPECT_FALSE(guide().IsFuncGuideing());
}

TEST_F(AutoTasks, RunBelowTheirLevelUnlessStopped) {
  EXPECT_TRUE(GuideCtrl::IsAutoTask());
  GuideCtrl::Instance().SetForceStopTask(true);
  EXPECT_FALSE(GuideCtrl::IsAutoTask());
  GuideCtrl::Instance().SetForceStopTask(false);
  // Tests both sides of the limit: one level below it tasks still run, and at AutoDoTaskLv itself
  // they no longer do. A change of the comparison by one would fail here.
  Gm("@level " + std::to_string(AutoDoTaskLv - 1));
  Wait(0.5);
  EXPECT_TRUE(GuideCtrl::IsAutoTask());
  Gm("@level " + std::to_string(AutoDoTaskLv));
  Wait(0.5);
  EXPECT_FALSE(GuideCtrl::IsAutoTask());
}

TEST_F(AutoTasks, WaitForAPageTheGuideAStrikeOrADropAndNeverRunALevelTask) {
  GuideCtrl& guide = GuideCtrl::Instance();
  // Asked directly: the role must not walk off meanwhile.
  guide.SetForceStopTask(true);
  const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
  ASSERT_TRUE(task);
  // True although the stop is set, so the stop does not enter into CanAutoTask. It is IsAutoTask
  // that turns false with it.
  EXPECT_TRUE(guide.CanAutoTask(task));
  EXPECT_FALSE(guide.CanAutoTask(nullptr));
  // A copy of the task just accepted, with nothing but its target replaced. The refusal can then
  // only come from the target's type, and the game's own record stays as it was.
  TaskInfo level_task = *task;
  level_task.target = TaskTarget{.target_type = TaskTargetType::UpLevel};
  EXPECT_FALSE(guide.CanAutoTask(&level_task));

  for (const char* dialog : {"NpcDialog", "SpecialNpcDialog", "MainMap#Delivery"}) {
    ViewDef(dialog).Open();
    Wait(0.5);
    EXPECT_FALSE(guide.CanAutoTask(task)) << dialog;
    // Back to a screen without dialogs before the next round. The positive check after it proves
    // that the next refusal is caused by the next dialog and not by one left over.
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
    EXPECT_TRUE(guide.CanAutoTask(task)) << "after " << dialog;
  }

  GuideData::Instance().SetGuides({ReadGuide(kSkillGuide)});
  guide.StartGuide(7);
  ViewDef("Skill").Open();
  Wait(1.5);
  ASSERT_TRUE(guide.view().IsOpen());
  EXPECT_FALSE(guide.CanAutoTask(task));
  GuideCtrl::EndGuide();
  EXPECT_TRUE(guide.CanAutoTask(task)) << "a window that is none of the three dialogs holds nothing";
  ViewDef("Skill").Close();
  Wait(0.5);
  EXPECT_TRUE(guide.CanAutoTask(task));

  MainRole& me = Scene::Instance().GetMainRole();
  me.SetAttr(OBJ_ATTR::CREATURE_ATTACK_SPEED, 1000);
  ASSERT_TRUE(me.PerformSkill(0, 0, {}, GameMath::DirRight));
  EXPECT_FALSE(guide.CanAutoTask(task)) << "while the role strikes";
  // Polls for up to 3 s instead of waiting a fixed time, as the test does not need to know how
  // long a strike lasts.
  EXPECT_TRUE(RunUntil([&] { return guide.CanAutoTask(task); }, 3)) << "once the strike is over";

  Gm("@dropitem 7001");
  Wait(0.5);
  ASSERT_FALSE(Scene::Instance().GetFallItemList().empty());
  EXPECT_FALSE(guide.CanAutoTask(task)) << "a drop to pick up comes first";
  // No auto-battle runs, and the town gathers no drops by itself: the task waits while the drop lies there.
  Wait(AutoDoTaskTimeSpace * 2);
  ASSERT_FALSE(Scene::Instance().GetFallItemList().empty());
  EXPECT_FALSE(guide.CanAutoTask(task));
}

TEST_F(AutoTasks, CarryTheMainTaskOnUntilTheTaskButtonStopsThem) {
  // Looks the task up anew on every call, because the main task is replaced during the test and a
  // kept pointer would go on meaning the old one. Without a main task it yields 0, which equals
  // neither 1 nor 2.
  const auto main_task = [] {
    const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
    return task ? task->task_id : 0;
  };
  ASSERT_EQ(main_task(), 1);
  Tap("btn_task_auto");
  EXPECT_FALSE(GuideCtrl::IsAutoTask());
  // Three intervals of the automatic task, so that it would have had several chances to start
  // walking if the button had not stopped it.
  Wait(AutoDoTaskTimeSpace * 3);
  EXPECT_EQ(main_task(), 1) << "stopped, it waits for a tap";
  EXPECT_TRUE(Scene::Instance().GetMainRole().IsStand());

  Tap("btn_task_auto");
  EXPECT_TRUE(GuideCtrl::IsAutoTask());
  EXPECT_TRUE(RunUntil([&] { return main_task() == 2; }, 40)) << "walked to the village chief and talked, untouched";
  EXPECT_FALSE(FindViewDef("NpcDialog") && FindViewDef("NpcDialog")->IsOpen());
}

// The village chief's page must not come up over a window of the player's, again and again, taking its taps.
TEST_F(AutoTasks, WaitWhileAWindowIsOpenAndGoOnOnceItCloses) {
  const auto main_task = [] {
    const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
    return task ? task->task_id : 0;
  };
  ASSERT_EQ(main_task(), 1);
  const auto dialog_open = [] { return ViewDef("NpcDialog").IsOpen(); };
  GuideCtrl::Instance().AutoTaskNow();
  ASSERT_TRUE(RunUntil([] { return AutoPlay::MovingTask() == 1; }, 2)) << "the walk to the chief starts";
  // Both waits are needed: the bag must open in the middle of the walk, after the task was chosen
  // and before the chief is reached. Only then does the test show that a walk under way does not
  // end in a dialog over the bag.
  ASSERT_TRUE(RunUntil([] { return !Scene::Instance().GetMainRole().IsStand(); }, 1)) << "and is under way";
  ViewDef("MainBagView").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("MainBagView").IsOpen(); }, 2));
  // Since no dialog is expected, this runs for its full four intervals. A dialog that appeared at
  // any time within them would end it early and fail the check.
  EXPECT_FALSE(RunUntil(dialog_open, AutoDoTaskTimeSpace * 4)) << "the task waits behind the bag";
  EXPECT_EQ(main_task(), 1);

  ViewDef("MainBagView").Close();
  EXPECT_TRUE(RunUntil(dialog_open, AutoDoTaskTimeSpace * 6)) << "the bag closed, the task goes on";
  EXPECT_TRUE(RunUntil([&] { return main_task() == 2; }, 20));
}

TEST_F(FunctionGuide, RedDotsAppearOnceTheLevelPassesTheirLimit) {
  const Handle check = RemindManager::Instance().RegisterCheckRemind("GuideTestRemind", [] { return 1; });
  RemindManager::Instance().AddToGroup("GuideTestRemind", "GuideTestGroup");
  RemindManager::Instance().DoRemind("GuideTestRemind");
  int announced = 0;
  // Bound after DoRemind, so the counter takes in only what the level changes below announce.
  // Other groups may announce themselves too, hence the filter on the group's name.
  const Handle bound =
      GlobalEventSystem().Bind(OtherEventType::REMINDGROUP_CAHANGE, [&](const std::string& group, int) {
        if (group == "GuideTestGroup") ++announced;
      });
  // At the limit itself nothing is announced, one level above it the group is, and a further level
  // stays silent. Falling back below the limit announces nothing either, but passing it once more
  // does, which makes 2.
  const struct {
    int level;
    int announced;
  } kSteps[] = {{RemindLimitAll, 0},
                {RemindLimitAll + 1, 1},
                {RemindLimitAll + 2, 1},
                {RemindLimitAll - 3, 1},
                {RemindLimitAll + 4, 2}};
  for (const auto& step : kSteps) {
    Gm("@level " + std::to_string(step.level));
    Wait(0.3);
    EXPECT_EQ(announced, step.announced) << "at level " << step.level;
  }
}

}  // namespace
}  // namespace tavo
