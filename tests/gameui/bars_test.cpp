/*
 * Exercises the kit's bars, door, joystick and two-level tabs on the stage that KitTest supplies.
 * Each test drives a widget through its setters, taps or raw touches, waits for the animation, and
 * then compares callback records with the state of the nodes. Many waits fall just before or after
 * the end of a movement, so a change to a widget's speed shows up here as a failure.
 */
#include "engine/input.h"
#include "gameui/widgets/any_joystick.h"
#include "gameui/widgets/door_modal.h"
#include "gameui/widgets/mask_progress_bar.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/widgets/tabbar_two.h"
#include "tests/gameui/kit_test.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(KitTest, ProgressBarsRunRoundTheEndOnADecrease) {
  ProgressBar bar;
  bar.SetView(stage_->addChild(XUI::CreateLoadingBar({300, 300}, ResPath::GetCommon("prog_red"))));
  int arrivals = 0;
  double highest = 0;
  bar.SetCompleteCallback([&] { ++arrivals; });
  bar.SetUpdateCallback([&](double percent) { highest = std::max(highest, percent); });

  struct Case {
    double to;
    bool no_wrap;
    double seconds;
    bool passes_full;
    int arrivals;
  };
  // Every case starts at 80. A decrease to 30 runs 20 up to full and then 30 from empty, 50
  // percent in 0.5 s; to 0 it is the first 20 alone, and no arrival is reported. With no_wrap the
  // bar goes straight down in 0.1 s, and the single step to 81 is immediate.
  for (const Case& each : {Case{30, false, 0.5, true, 1}, Case{0, false, 0.2, true, 0}, Case{30, true, 0.1, false, 1},
                           Case{81, false, 0, false, 1}}) {
    SCOPED_TRACE(each.to);
    bar.SetPercent(80, false);
    // Cleared after the jump to 80, so that whatever the jump itself reports is not counted for
    // the case.
    highest = arrivals = 0;
    bar.SetPercent(each.to, true, each.no_wrap);
    if (each.seconds > 0) {
      Wait(each.seconds - 0.05);
      EXPECT_NE(bar.GetCurPercent(), each.to);
      Wait(0.12);
    }
    EXPECT_EQ(bar.GetView()->getPercent(), each.to);
    EXPECT_EQ(highest > 95, each.passes_full);
    EXPECT_EQ(arrivals, each.arrivals);
  }

  bar.SetTailEffect(388, {.hide_when_idle = true});
  const NodePtr tail = bar.GetView()->getChildByTag(999);
  // At full the tail stands 10 short of the bar's right end. It is still shown at 0.4 s and gone
  // by 0.6 s, once the bar has come to rest.
  bar.SetPercent(100);
  Wait(0.4);
  EXPECT_TRUE(tail->isVisible());
  EXPECT_EQ(tail->getPositionX(), bar.GetView()->getContentSize().width - 10);
  Wait(0.2);
  EXPECT_FALSE(tail->isVisible());

  auto covered = std::make_unique<ProgressEffBar>();
  covered->CreateView(Spot({100, 100, 300, 24}), {.cover = ResPath::GetCommon("prog_102_progress2")});
  covered->SetPercent(60);
  Wait(0.7);
  // With a cover the current percent reads as the remainder: 100 - 60 = 40.
  EXPECT_EQ(covered->GetCurPercent(), 40);
  // The callback destroys the bar from within its own completion, so the bar may not touch its
  // members after making that call.
  covered->SetCompleteCallback([&] { covered.reset(); });
  covered->SetPercent(20);
  Wait(0.7);
  EXPECT_EQ(covered, nullptr);
}

TEST_F(KitTest, MaskBarMovesForASecondAndKeepsWhatIsOverFull) {
  MaskProgressBar bar;
  float height = -1;
  bar.Create(stage_,
             {.content = Node::create(), .stencil = Node::create(), .size = {50, 100}, .on_change = [&](float shown) {
                height = shown;
              }});
  bar.setProgressPercent(0.5);
  Frame();
  EXPECT_EQ(height, 50);
  bar.setProgressPercent(1.2, true);
  Wait(0.5);
  // Halfway through the second the bar is halfway from 0.5 to 1.2, at 0.85 of a height of 100. At
  // the end the whole part is dropped and 0.2 shows as 20, yet an exact 2 shows as full, not as
  // empty.
  EXPECT_NEAR(height, 85, 2);
  Wait(0.6);
  EXPECT_NEAR(height, 20, 0.01);
  bar.setProgressPercent(2);
  Frame();
  EXPECT_NEAR(height, 100, 0.01);
}

TEST_F(KitTest, DoorKeepsTouchesOutUntilItHasOpened) {
  int behind = 0;
  const auto button = stage_->addChild(XUI::CreateButton({400, 300}, ResPath::GetCommon("btn_103")));
  button->addClickEventListener([&] { ++behind; });
  DoorModal door;
  door.BindClickActBtnFunc([&] { door.OpenTheDoor(); });
  // Opening a door that has no view yet does nothing, and the state stays NOT_CREATED.
  door.OpenTheDoor();
  EXPECT_EQ(door.GetState(), DoorModal::STATE::NOT_CREATED);

  door.SetVis(true, stage_);
  door.FlushArrowGuide();
  door.FlushArrowGuide();
  EXPECT_EQ(FindAll("点击激活").size(), 1);
  Tap("act_btn");
  // Closing interrupts the opening that the tap has just begun. The door ends up closed and still
  // takes the tap meant for the button behind it.
  door.CloseTheDoor();
  Wait(2);
  Tap(Vec2(400, 300));
  EXPECT_EQ(door.GetState(), DoorModal::STATE::CLOSED);
  EXPECT_EQ(behind, 0);

  Tap("act_btn");
  Wait(1.4);
  EXPECT_EQ(door.GetState(), DoorModal::STATE::OPENED);
  Tap(Vec2(400, 300));
  EXPECT_EQ(behind, 1);

  // Release drops the view and the arrow guide with it; showing the door again builds one new
  // button, and no guide until it is flushed.
  door.Release();
  door.SetVis(true, stage_);
  EXPECT_EQ(FindAll("act_btn").size(), 1);
  EXPECT_FALSE(Shows("点击激活"));
}

TEST_F(KitTest, TheDoorStandsAtItsPlaceInItsOwnSizeAndItsButtonSinksOnOpening) {
  DoorModal door;
  door.SetVis(true, stage_);
  const NodePtr view = door.GetView();
  EXPECT_EQ(view->getPosition(), Vec2(617, 343));
  EXPECT_EQ(view->getContentSize(), Size(1141, 649));
  EXPECT_EQ(view->getScaleX(), 1);
  EXPECT_EQ(view->getScaleY(), 1);
  EXPECT_EQ(door.GetActBtnNode()->getPosition(), Vec2(1141 / 2.f, 25));
  door.OpenTheDoor();
  Wait(0.6);
  EXPECT_EQ(door.GetActBtnNode()->getPosition(), Vec2(1141 / 2.f, -25));
}

TEST_F(KitTest, JoystickFollowsOneHeldFinger) {
  AnyJoystick stick;
  stick.Create(ResPath::GetMainui("joystick_bg"), ResPath::GetMainui("joystick_ball"));
  stage_->addChild(stick.GetView());
  std::vector<JoystickEvent> events;
  Vec2 ball;
  stick.SetCallback([&](JoystickEvent event, Vec2 offset) {
    events.push_back(event);
    ball = offset;
  });
  Tap(Vec2(600, 400));
  EXPECT_THAT(events, IsEmpty());

  Input& input = Input::getInstance();
  input.touchBegan(1, {600, 400});
  // Finger 1 moves by (300, 400), a length of 500 in the direction (0.6, 0.8). The offset is cut
  // to a length of 85, which gives (51, 68). Finger 2 comes while the first is held and adds no
  // event.
  input.touchMoved(1, {900, 800});
  input.touchBegan(2, {100, 100});
  input.touchMoved(2, {90, 90});
  input.touchEnded(2, {90, 90});
  Wait(0.15);
  EXPECT_THAT(events, IsEmpty()) << "the check at 0.1 s finds the touch too young";
  Wait(0.2);
  EXPECT_EQ(stick.GetView()->getOpacity(), 190);
  // A cancelled touch ends the hold like a lifted one. Ended passes the last offset, not zero, as
  // ball is overwritten at each event.
  input.touchCanceled(1);
  Wait(0.3);
  EXPECT_THAT(events, ElementsAre(JoystickEvent::Began, JoystickEvent::Update, JoystickEvent::Ended));
  EXPECT_LT((ball - Vec2(0.6, 0.8) * 85).Length(), 0.01);
  EXPECT_EQ(stick.GetView()->getOpacity(), 180);
}

TEST_F(KitTest, TwoLevelTabsReportGroupTimesTenPlusSubTab) {
  TabbarTwo tabs;
  std::vector<int> numbers;
  tabs.Init({"角色", "装备", "技能", "设置"},
            {{1, {"属性", "称号"}}, {2, {"强化", "精炼", "镶嵌"}}, {3, {"主动", "被动"}}});
  tabs.SetGroupPosition({20, 600});
  tabs.SetSubPosition({220, 600});
  tabs.SetSelectCallback([&](int number) { numbers.push_back(number); });
  EXPECT_TRUE(tabs.ChangeToIndex(23, stage_));
  tabs.SelectIndex(23, stage_);
  for (const char* tab : {"角色", "角色", "称号", "设置", "装备"}) Tap(tab);
  // Five taps give four reports. The second tap on the open group is silent, a group without
  // sub-tabs reports 40, and the second group comes back at 23, the sub-tab chosen before, not at
  // 21. The two selections made in code report nothing.
  EXPECT_THAT(numbers, ElementsAre(11, 12, 40, 23));
  EXPECT_FALSE(Shows("称号"));

  EXPECT_EQ(tabs.GetToggleByIndex(22).toggle->getTitleLabel()->getString(), "精炼");
  // Group 1's bar is not up while group 2 is selected, so 12 yields the group's own tab, with
  // is_the_tab false to say so.
  EXPECT_EQ(tabs.GetToggleByIndex(12).toggle->getTitleLabel()->getString(), "角色");
  EXPECT_FALSE(tabs.GetToggleByIndex(12).is_the_tab);

  // A group disappears when its last visible sub-tab is hidden, and one restored sub-tab brings it
  // back.
  tabs.SetToggleVisible(31, false);
  tabs.SetToggleVisible(32, false);
  EXPECT_FALSE(Shows("技能"));
  tabs.SetToggleVisible(32, true);
  tabs.SelectIndex(32, stage_);
  EXPECT_TRUE(Shows("被动"));
  EXPECT_FALSE(Shows("主动"));

  // The modal on 11 takes the tap on its group's tab: the given function runs in place of the
  // selection, which stays at 32.
  tabs.SetBtnModalEnabled(11, true, [&] { numbers = {-1}; });
  Tap("角色");
  EXPECT_THAT(numbers, ElementsAre(-1));
  EXPECT_EQ(tabs.GetCurSelectIndex(), 32);

  // A group's own tab takes marks only while the group has no bar of sub-tabs.
  tabs.SetRemindNumByIndex(40, 5);
  EXPECT_TRUE(Shows("5"));
  tabs.SetRemindNumByIndex(20, 7);
  EXPECT_FALSE(Shows("7"));

  // Releasing takes the bars away and runs the delete handlers once.
  int released = 0;
  tabs.RegisterDeleteHandler([&] { ++released; });
  tabs.Release();
  tabs.Release();
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(Shows("设置"));
  EXPECT_EQ(tabs.GetCurSelectIndex(), 0);
}

}  // namespace
}  // namespace tavo
