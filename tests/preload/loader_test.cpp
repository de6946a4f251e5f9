/*
 * Runs the loading tasks and the loading screen by hand, beside a client that is held in its init
 * query by a server answering 503. Each Step is one frame for a task; the time its work takes
 * comes from a clock that only the tests' own steps and modules advance, so the cuts between
 * frames do not depend on the machine. A view reads the task given to StartTask whenever its
 * Update is called, and the tests compare what it then shows.
 */
#include "app/application.h"
#include "base/clock.h"
#include "base/event_system.h"
#include "engine/action.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/common/events/login_event_type.h"
#include "host/device_bridge.h"
#include "host/host_adapter.h"
#include "platform/main_loader.h"
#include "preload/load_script.h"
#include "preload/loader_view.h"
#include "preload/player_task.h"
#include "preload/update_task.h"
#include "sandbox/sandbox.h"
#include "tests/support/game_test.h"
#include "tests/support/log_check.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

using testing::ElementsAre;

double work_clock = 0;
std::string history;

// A module that takes some milliseconds to build, and notes its coming and going.
template <char Name, int Milliseconds>
std::shared_ptr<void> Module() {
  // The cost is charged to the fake clock before the module exists. The pointer to history merely
  // has to be non-null: its deleter frees nothing and adds the lower-case letter, so history tells
  // both orders.
  work_clock += Milliseconds / 1000.0;
  history += Name;
  return std::shared_ptr<void>(&history, [](void*) { history += static_cast<char>(std::tolower(Name)); });
}

std::shared_ptr<void> BrokenModule() { throw std::runtime_error("broken"); }

// The empty methods leave progress_ as the test sets it; the using declaration opens it for
// writing.
struct FakeUpdate : UpdateTask {
  using UpdateTask::progress_;
  void Start() override {}
  void Update(double) override {}
  void Stop() override {}
};

// The client waits in its init query, while a test runs tasks and views of its own beside it.
class LoaderTest : public ClientTest {
 protected:
  void SetUp() override {
    sandbox().web().Route("/init-query.php", [](const auto&) { return sandbox::WebReply(503, ""); });
    Launch();
    Frame();
    // The client's own loading screen has to go, or Find and Texts would see it beside the test's
    // view.
    MainLoader::Instance().CloseView();
    history.clear();
  }

  static void Step(LoaderTask& task) {
    Clock::BeginFrame(kFrameSeconds);
    task.Update(kFrameSeconds);
  }

  // Held as a member so that the fake clock stays in force for the whole test.
  Handle clock_ = Clock::OverrideHighPrecision([] { return work_clock; });
};

// The zoom of the loading screen's picture replaces whatever the picture played, and ends at 1.1 after 7 seconds.
TEST(LoaderZoom, TheSceneGrowsToATenthMoreOverSevenSecondsInPlaceOfWhatItPlayed) {
  TestEngine engine;
  const NodePtr picture = engine.Add(Node::create());
  picture->runAction(RepeatForever(RotateBy(1, 90)));
  LoaderView::ZoomScene(*picture);
  // Half of the seven seconds gives half of the growth, 1.05.
  engine.Wait(3.5);
  EXPECT_NEAR(picture->getScale(), 1.05, 1e-3);
  engine.Wait(3.5);
  EXPECT_NEAR(picture->getScale(), 1.1, 1e-4);
  EXPECT_EQ(picture->getRotation(), 0) << "the turn was stopped";
  EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
}

TEST_F(LoaderTest, StartUpStepsAreCutIntoSlices) {
  LoadScript::Steps steps(20, [] { work_clock += 0.001; });
  steps[12] = [] { work_clock += 0.03; };
  steps[15] = [] { throw std::runtime_error("bad step"); };
  LoadScript task([&] { return steps; });
  task.Start();

  // Twelve steps of a millisecond fill the first slice. The thirteenth takes 30 milliseconds and
  // fills the second by itself.
  Step(task);
  EXPECT_EQ(task.load_done(), 12);
  Step(task);
  EXPECT_EQ(task.load_done(), 13);
  // The exception leaves Update, but the failed step counts as done: the next slice goes on with
  // the four steps behind it instead of throwing again.
  EXPECT_THROW(Step(task), std::runtime_error);
  Step(task);
  EXPECT_EQ(task.load_done(), 20);
  EXPECT_EQ(task.Status(), LoaderTask::TASK_STATUS_FINE);
  // Reaching the last step is not yet the end; the status turns to done one Update later.
  Step(task);
  EXPECT_EQ(task.Status(), LoaderTask::TASK_STATUS_DONE);
  task.Stop();
  EXPECT_EQ(device().calls("call_countly_log_step").back().param, "200\t1\t20\t20");
}

TEST_F(LoaderTest, ModulesAreBuiltOverFramesAndDeletedInReverse) {
  const ModuleFactory core[] = {Module<'A', 20>, Module<'B', 5>};
  const ModuleFactory game[] = {Module<'C', 8>, Module<'D', 1>};
  PlayerTask task(core, game);
  task.Start();
  for (int frame = 0; frame < 6; ++frame) {
    Step(task);
    history += '|';
  }
  // The first frame builds nothing. A takes 20 milliseconds and ends its frame; B and C together
  // take 13, which leaves D for the next one.
  EXPECT_EQ(history, "|A|BC|D|||");
  EXPECT_EQ(task.state(), PlayerTask::STATE_INIT) << "the atlases have not answered";
  Frame();
  EXPECT_EQ(task.load_done(), 8);
  EXPECT_EQ(task.load_total(), 8);

  history.clear();
  task.Stop();
  EXPECT_EQ(history, "dcba");
}

TEST_F(LoaderTest, AModuleThatFailsEndsTheStartWithANote) {
  const ModuleFactory core[] = {Module<'A', 0>, BrokenModule, Module<'B', 0>};
  PlayerTask task(core, {});
  LoaderView view;
  task.Start();
  view.StartTask(task);
  const ExpectedError logged("[player] init faild:broken");
  // Here the exception stays inside the task, unlike that of a start-up step. The module behind
  // the broken one is not built, and Stop still deletes A.
  for (int frame = 0; frame < 5; ++frame) Step(task);
  view.Update();
  EXPECT_THAT(Texts(), ElementsAre("游戏启动失败，请重新启动游戏 "));
  task.Stop();
  EXPECT_EQ(history, "Aa");
}

TEST_F(LoaderTest, TheBarAddsItsSegmentsAndNeverMovesBack) {
  LoaderView view;
  const auto cover = std::dynamic_pointer_cast<XLoadingBar>(Find("pg_loading"));
  view.SetProgWeight("a", 8);
  view.SetProgWeight("b", 50);
  view.SetProgPosition("a", 1);
  view.SetProgPosition("b", 0.5);
  view.SetProgPosition("missing", 1);
  view.Update();
  // The segments add up to 8 * 1 + 50 * 0.5 = 33, and the unknown name adds nothing. The cover
  // shrinks from 100 as the progress grows.
  EXPECT_EQ(cover->getPercent(), 100 - 33);
  EXPECT_EQ(view.GetProgressLeftW(), 42);

  view.SetProgWeight("b", 0);
  view.Update();
  // The sum has dropped to 8, but the bar keeps the 33 it reached. Only the free weight follows,
  // from 100 - 58 to 100 - 8.
  EXPECT_EQ(cover->getPercent(), 100 - 33);
  EXPECT_EQ(view.GetProgressLeftW(), 92);
}

TEST_F(LoaderTest, AnUpdateShowsItsFiguresAndAsksBeforeUsingMobileData) {
  FakeUpdate task;
  task.progress_ = {.state = UpdateTask::STATE_FETCH_FILE,
                    .size_total = 20'000'000,
                    .size_done = 12'000'000,
                    .size_pend = 500'000,
                    .file_total = 4,
                    .speed = 2'000'000,
                    .net_state = 1};
  device().setCallbackAnswer("call_open_alert_dialog", "negative");
  LoaderView view;
  view.StartTask(task);
  view.Update();
  view.Update();
  EXPECT_THAT(Texts(), Has("准备下载更新 ... "));
  // Two updates ask only once while the answer is outstanding.
  EXPECT_EQ(device().calls("call_open_alert_dialog").size(), 1);

  Frame();
  view.Update();
  EXPECT_EQ(task.progress().wifi_flag, UpdateTask::WifiFlag::Declined);
  EXPECT_THAT(Texts(), Has("WIFI未开启，请开启WIFI "));

  task.NetStateChanged(2);
  view.Update();
  // Finished and pending bytes are shown together, 12.5 of 20 million. The speed is divided by
  // 1024 * 1024, so 2,000,000 reads as 1.9.
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"正在下载资源 ... ", "1.9MB/s", "12.5MB / 20.0MB", "62.5%"}));
  Wait(0.5);
  Shot("loader_update");

  task.progress_.state = UpdateTask::STATE_FATAL;
  view.Update();
  EXPECT_THAT(Texts(), ElementsAre("文件错误，请重新安装游戏 "));
}

TEST_F(LoaderTest, TheBackKeyAsksToQuit) {
  const LoaderView view;
  device().setCallbackAnswer("call_open_alert_dialog", "negative");
  Key(KeyCode::Back);
  EXPECT_FALSE(app().HasEnded());
  device().setCallbackAnswer("call_open_alert_dialog", "positive");
  Key(KeyCode::Back);
  EXPECT_TRUE(app().HasEnded());
}

using ReconnectViewTest = ClientTest;

TEST_F(ReconnectViewTest, CoversAQuietReloadAndGivesUpAfterHalfAMinute) {
  Launch();
  // Set before the first frame, so that the loading scene does not appear.
  HostAdapter::getInstance().setDataCache("QUICK_RECONNECT", "true");
  Frame();
  EXPECT_FALSE(Find("lo_scene"));
  ASSERT_TRUE(RunUntilStarted());
  std::vector<bool> no_quick_reconnect;
  const Handle lost =
      GlobalEventSystem().Bind(LoginEventType::GAME_SERVER_DISCONNECTED,
                               [&](DisconnectReason, bool no_quick) { no_quick_reconnect.push_back(no_quick); });

  Wait(3.5);
  Shot("reconnect_view");
  // The view still stands 30.5 seconds after the start and is gone by 33.5. Giving up reports one
  // disconnection that rules out a quick reconnect, and resets the flag.
  Wait(27);
  EXPECT_TRUE(Find("reconnect_view"));
  Wait(3);
  EXPECT_FALSE(Find("reconnect_view"));
  EXPECT_THAT(no_quick_reconnect, ElementsAre(true));
  EXPECT_EQ(HostAdapter::getInstance().getDataCache("QUICK_RECONNECT"), "false");
}

}  // namespace
}  // namespace tavo
