/*
 * Opens the task award and the welcome in a played game and checks what they show and when they
 * close. The award view takes its rewards from the global TaskAwardShow, which must be set before
 * Open and is read again on Flush.
 */
#include "game/common/view_manager.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/task_award_view.h"
#include "game/guide/welcome_view.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class GuideViews : public PlayingTest {
 protected:
  // The rewards live in a global and would otherwise still be there for the next test.
  void TearDown() override { TaskAwardShow = Value(); }
};

TEST_F(GuideViews, TheTaskAwardShowsItsRewardsAndKeepsThemOnBadInput) {
  TaskAwardShow = *Value::ParseJson(R"([{"item_id": 5937, "num": 1}, {"item_id": 5938, "num": 5, "is_bind": 1}])");
  TaskAwardView view;
  view.Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("任务奖励"));
  // Counts up to 3 although two are expected, so that a surplus third cell would be noticed.
  const auto cells = [&] {
    return Find("ph_award_list/item_1") ? (Find("ph_award_list/item_3") ? 3 : Find("ph_award_list/item_2") ? 2 : 1) : 0;
  };
  EXPECT_EQ(cells(), 2);
  Shot("task_award");
  const size_t open_views = ViewManager::Instance().GetViewOpenList().size();
  Tap("ph_award_list/item_1");
  Wait(0.3);
  EXPECT_TRUE(view.IsOpen()) << "a tap on a reward does nothing";
  EXPECT_EQ(ViewManager::Instance().GetViewOpenList().size(), open_views) << "it opens no tip";

  // In turn an object instead of a list, an empty list, an id given as text and an entry without
  // an id. After each of them the two cells from the good input must remain.
  for (const char* bad : {R"({"item_id": 1})", "[]", R"([{"item_id": "1"}])", R"([{"num": 3}])"}) {
    TaskAwardShow = *Value::ParseJson(bad);
    view.Flush();
    Wait(0.1);
    EXPECT_EQ(cells(), 2) << bad;
  }
  Tap("btn_1");
  Wait(0.2);
  EXPECT_FALSE(view.IsOpen());
}

TEST_F(GuideViews, TheWelcomeCallsBackOnceAndFadesAway) {
  WelcomeView& welcome = GuideCtrl::Instance().welcome_view();
  EXPECT_FALSE(welcome.GetGuideUI()) << "nothing before it is built";
  int called = 0;
  welcome.SetClickCallBack([&] { ++called; });
  welcome.Open();
  Wait(1);
  ASSERT_TRUE(welcome.GetGuideUI());
  EXPECT_THAT(Texts(), Has("开始游戏"));
  Shot("welcome");
  Tap("btn_startgame");
  welcome.ClickHandler();
  welcome.ClickHandler();
  EXPECT_EQ(called, 1) << "taps during the fade";
  Wait(0.5);
  EXPECT_FALSE(welcome.IsOpen());
  welcome.Open();
  Wait(0.5);
  welcome.ClickHandler();
  EXPECT_EQ(called, 2) << "a later opening takes taps again";
}

}  // namespace
}  // namespace tavo
