/*
 * Drives the client from launch to end against the sandbox's servers and a played device, and
 * checks what a start, a restart, an app event, an uncaught error or a settings file leaves
 * behind. Tests that watch the start call Launch and step the frames themselves, so they can
 * change files or device answers before the first frame; tests that need a running game call Boot.
 * Modules are looked up with Find where a test asks whether they exist. The settings tests call
 * LoadSettings directly on files they have just written, and the last test needs no client, only
 * the address check and the command line.
 */
#include "app/application.h"

#include "app/launch_options.h"
#include "base/clock.h"
#include "base/event_system.h"
#include "base/timer_quest.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "game/common/events/app_event_type.h"
#include "game/common/events/login_event_type.h"
#include "game/common/game_vo_manager.h"
#include "host/device_bridge.h"
#include "host/host_adapter.h"
#include "host/url.h"
#include "host/util_ex.h"
#include "platform/agent_adapter.h"
#include "platform/global_config.h"
#include "platform/main_loader.h"
#include "platform/main_prober.h"
#include "platform/settings.h"
#include "sandbox/sandbox.h"
#include "tests/support/game_test.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AppTest : public ClientTest {
 protected:
  static std::string Cached(const char* key) { return HostAdapter::getInstance().getDataCache(key); }

  // The number is part of the file name, and the tests use it to leave gaps in the sequence. The
  // picture's content does not matter, so 4 by 4 pixels will do.
  static void InstallLogo(int number) {
    UtilEx::writeText(fmt::format("{}main/data/agentres/landscape_{}.png", UtilEx::getDataPath(), number),
                      Bitmap(4, 4, {200, 30, 30, 255}).encodePng());
  }

  // Throws from a timer, so the error passes through the app's own frame and not through the
  // test's body. Detach gives up the handle, which nobody here keeps.
  void ThrowInNextFrame(const std::string& message) {
    GlobalTimerQuest().AddDelayTimer([message] { throw std::runtime_error(message); }, 0).Detach();
    Wait(0.1);
  }
};

TEST_F(AppTest, StartsFromTheLoaderAgainstTheSandbox) {
  Launch();
  Frame();
  EXPECT_THAT(Texts(), ElementsAre("获取配置 ... "));
  // Binding needs the event system, so the test runs just until it exists. The start is not yet
  // complete then, and the event below can still be caught.
  ASSERT_TRUE(RunUntil([&] { return EventSystem::Find() != nullptr; }));
  EXPECT_THAT(Texts(), ElementsAre("游戏启动中 ... "));
  Shot("loader_starting");

  std::vector<bool> flag_at_event;
  // Stores the global flag as it is inside the handler: listeners may rely on it being set
  // already. The single element expected below also shows that the event comes once.
  const Handle started = GlobalEventSystem().Bind(AppEventType::GAME_START_COMPLETE,
                                                  [&] { flag_at_event.push_back(GAME_START_COMPLETE); });
  Wait(1);
  EXPECT_THAT(flag_at_event, ElementsAre(true));
  EXPECT_FALSE(Find("lo_scene"));
  EXPECT_TRUE(IsDevChannel());
  EXPECT_EQ(GLOBAL_CONFIG.server_info.server_list.at(0).port, sandbox().game().Port());
  EXPECT_EQ("http://" + DOMAIN_NAME, sandbox().web().Url(""));
}

TEST_F(AppTest, RestartKeepsOnlyTheHost) {
  ASSERT_TRUE(Boot());
  const std::string session = Cached("LOG_SESSION_ID");
  EXPECT_EQ(Cached("LOGIN_TIMES"), "1");
  Wait(5);
  // Leaves a trace in three places that a restart has to clear: a global, a field of a module and
  // a node in the scene.
  IS_ON_CROSSSERVER = true;
  GameVoManager::Instance().GetUserVo().plat_name = "someone";
  const WeakNode<> leftover = Director::getInstance().getScene().addChildToRenderGroup(Node::create(), GRQ_UI);
  bool finished_the_frame = false;
  // The restart is asked for in the middle of a frame. The second timer, due in the same frame,
  // must still run, so the modules may not be torn down under the code that called ReStart.
  const Handle ask = GlobalTimerQuest().AddDelayTimer(ReStart, 0);
  const Handle after = GlobalTimerQuest().AddDelayTimer([&] { finished_the_frame = true; }, 0);

  ASSERT_TRUE(RunUntil([] { return !GAME_START_COMPLETE; }));
  EXPECT_TRUE(finished_the_frame);
  EXPECT_FALSE(GameVoManager::Find() || MainLoader::Find() || AgentAdapter::Find() || leftover);
  ASSERT_TRUE(RunUntilStarted());
  // The clock had passed 5 seconds before the restart, so a value below 2 shows that it began
  // again.
  EXPECT_LT(NOW_TIME, 2);
  EXPECT_FALSE(IS_ON_CROSSSERVER);
  EXPECT_EQ(GameVoManager::Instance().GetUserVo().plat_name, "");
  // The host's cache outlives the restart: the login count goes on from 1 to 2 and the session id
  // stays the same.
  EXPECT_EQ(Cached("LOGIN_TIMES"), "2");
  EXPECT_EQ(Cached("LOG_SESSION_ID"), session);
}

// On Windows the limit lies at 4:3: 1024x768 gets the height 896, and one pixel row less gets 768.
// The iPad row gets 896 although its frame is wide. Where the whole design area is kept the width
// is 1380; elsewhere it follows the frame, as in 896 * 1024 / 768, about 1195.
TEST_F(AppTest, DesignSizeFollowsTheFrame) {
  const struct {
    Size frame;
    Platform platform;
    float height;
    bool whole_design_area;
  } cases[] = {
      {{1024, 768}, Platform::Windows, 896, false}, {{1024, 767}, Platform::Windows, 768, false},
      {{1600, 768}, Platform::IPad, 896, false},    {{768, 1024}, Platform::Android, 896, true},
      {{500, 500}, Platform::Android, 768, true},
  };
  for (const auto& c : cases) {
    Launch({.platform = c.platform, .frame_size = c.frame});
    Frame();
    const Size screen = Director::getInstance().getWinSize();
    EXPECT_EQ(screen.height, c.height);
    EXPECT_NEAR(screen.width, c.whole_design_area ? 1380 : c.height * c.frame.width / c.frame.height, 1);
  }
}

TEST_F(AppTest, LogosDelayTheLoader) {
  const auto seconds_to_loader = [&](std::initializer_list<int> logos) {
    Launch();
    // Clears the folder after the launch and before the first frame, so that the logos of this
    // call are the ones found.
    UtilEx::removeFile(UtilEx::getDataPath() + "main");
    for (const int logo : logos) InstallLogo(logo);
    RunUntil([] { return MainLoader::Find() != nullptr; });
    EXPECT_FALSE(Find("logo"));
    // Without a logo the loader comes after about 1 second; taking that off leaves the time the
    // logos cost.
    return NOW_TIME - 1;
  };
  // Logo 2 without logo 1 costs nothing, so the sequence has to begin at 1. Logo 1 alone takes 1.8
  // seconds, and a second one brings the total to 5.4, not to twice 1.8.
  EXPECT_NEAR(seconds_to_loader({2}), 0, 0.05);
  EXPECT_NEAR(seconds_to_loader({1}), 1.8, 0.05);
  EXPECT_NEAR(seconds_to_loader({1, 2}), 5.4, 0.05);
}

TEST_F(AppTest, AppEventsReachTheGame) {
  ASSERT_TRUE(Boot());
  std::vector<std::string> heard;
  // The set holds the three bindings until the test ends.
  HandleSet handles;
  handles.Add(GlobalEventSystem().Bind(AppEventType::ENTER_BACKGROUND, [&] { heard.push_back("back"); }));
  handles.Add(GlobalEventSystem().Bind(AppEventType::ENTER_FOREGROUND, [&] { heard.push_back("fore"); }));
  handles.Add(GlobalEventSystem().Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [&](DisconnectReason reason) {
    heard.push_back(reason == DisconnectReason::Normal ? "lost" : "other");
  }));

  app().OnWindowEvent(WindowEvent::EnterBackground);
  EXPECT_TRUE(Director::getInstance().isAnimationStopped());
  app().OnWindowEvent(WindowEvent::EnterForeground);
  EXPECT_FALSE(Director::getInstance().isAnimationStopped());
  // Three states are posted but a single "lost" is expected, so a change of the network does not
  // in itself mean a disconnect.
  for (const char* state : {"1", "0", "2"}) device().post({"event_net_state_change", "", state});
  Frame();
  EXPECT_THAT(heard, ElementsAre("back", "fore", "lost"));

  app().OnWindowEvent(WindowEvent::MemoryWarning);
  EXPECT_EQ(device().calls("call_countly_log_warn").back().param, "10009");
  app().OnWindowEvent(WindowEvent::CloseRequested);
  // No frame runs between the request and this check, so closing has to take effect at once.
  EXPECT_TRUE(app().HasEnded());
}

TEST_F(AppTest, OnlyTheFirstUncaughtErrorOfAPhoneIsReported) {
  ASSERT_TRUE(Boot({.platform = Platform::Android}));
  GameVoManager::Instance().GetUserVo().plat_name = "张三";
  const ExpectedError logged("uncaught error");
  // The text holds characters that would split a form field or end a JSON string if they were not
  // escaped, and a line break that must not reach the report.
  ThrowInNextFrame("a&b=c #1 + \"x\"\nmore");
  ThrowInNextFrame("second");

  // Both errors are logged; the limit of one applies to what is sent.
  EXPECT_EQ(logged.count(), 2);
  EXPECT_EQ(device().calls("call_countly_script_error").size(), 1);
  EXPECT_FALSE(Shows("a&b"));
  const auto reports = sandbox().web().Requests("/api/error_report");
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0].Param("project"), "tavo");
  // The field is itself a JSON string, so it is parsed once more after the form has been decoded.
  const std::string text = Value::ParseJson(reports[0].Param("error_info")).value().AsString();
  EXPECT_THAT(text, testing::StartsWith("spid=dev time=2025-06-11 10:00:00 plat_user_name=张三 sid="));
  EXPECT_THAT(text, testing::EndsWith("[SCRIPT ERROR] a&b=c #1 + \"x\" more"));
  EXPECT_THAT(text, Not(HasSubstr("\n")));
}

TEST_F(AppTest, WindowsShowsAnUncaughtErrorAndDoesNotReportIt) {
  ASSERT_TRUE(Boot());
  int alerts = 0;
  const Handle alert = MainProber::Instance().SetErrorAlert([&] { ++alerts; });
  const ExpectedError logged("uncaught error");
  ThrowInNextFrame("first");
  ThrowInNextFrame("second");
  // While the first error is on the screen a later one does not replace it, and it raises no alert
  // either. Closing the view makes room for the next, which gives 2 alerts for 3 errors.
  EXPECT_TRUE(Shows("first") && !Shows("second"));
  Shot("uncaught_error");

  MainProber::Instance().CloseView();
  ThrowInNextFrame("third");
  EXPECT_TRUE(Shows("third") && !Shows("first"));
  EXPECT_EQ(alerts, 2);
  EXPECT_TRUE(sandbox().web().Requests("/api/error_report").empty());
}

TEST_F(AppTest, AnErrorBeforeAnyModuleExistsIsShown) {
  Launch();
  Frame();
  const ExpectedError logged("uncaught error");
  // The test calls Protected itself, since after one frame there is no timer module to throw from.
  // The frame that follows brings the text to the screen.
  app().Protected("a test", [] { throw std::runtime_error("early"); });
  Frame();
  EXPECT_THAT(Texts(), Has("early"));
}

TEST_F(AppTest, APackageWithoutAChannelStopsTheStart) {
  Launch();
  // The answer is replaced before the first frame, ahead of the start that reads it.
  device().setAnswer("call_get_package_info", "not json");
  const ExpectedError logged("names no channel");
  Wait(1);
  EXPECT_FALSE(MainLoader::Find());
}

TEST_F(AppTest, AnUnknownChannelEndsWithANote) {
  Launch({.channel = "nowhere"});
  const ExpectedError logged("no channel \"nowhere\"");
  Wait(1);
  // Unlike a package that names no channel, an unknown name gets far enough to tell the player.
  EXPECT_THAT(Texts(), ElementsAre("加载资源失败，请重新启动游戏 "));
}

TEST_F(AppTest, SettingsComeFromTheDataFolderAndNeverFromAnUpdate) {
  Launch();
  UtilEx::writeText(UtilEx::getDataPath() + "settings.json", R"({"report_salt": "mine", "init_url": "http://a:1/i"})");
  // This file lies under main/, apart from the player's own in the data folder, and its key must
  // not be taken over.
  UtilEx::writeText(UtilEx::getDataPath() + "main/data/settings.json", R"({"update_public_key": "theirs"})");

  const Settings own = LoadSettings("", "");
  EXPECT_EQ(own.report_salt, "mine");
  EXPECT_EQ(own.update_public_key, "");
  // The report address is built from init_url: scheme, host and port stay, and the path is
  // replaced.
  EXPECT_EQ(own.error_report_url, "http://a:1/api/error_report");
  // An address passed as the first argument wins over the one in the file. The domain is its host
  // without path or query.
  EXPECT_EQ(LoadSettings("https://b/init?x", "").domain_name, "b");
}

// A player's file with one value that does not fit loses only that value, and the game starts on the rest.
TEST_F(AppTest, ABadValueInTheSettingsFileTakesItsDefaultAndTheRestHolds) {
  Launch();
  const std::string path = UtilEx::getDataPath() + "settings.json";
  // Read before the test writes its own file, this is the measure for what a default is.
  const Settings packaged = LoadSettings("", "");
  struct Case {
    std::string file;
    std::string logged;  // empty: nothing is wrong
    std::string report_salt;
  };
  // In the first three rows a single value is refused and report_salt beside it still counts. In
  // the last three the file as a whole is no JSON object, so everything falls back to the
  // defaults.
  const Case cases[] = {
      {R"({"desktop_path": 5, "report_salt": "mine"})", "desktop_path (5)", "mine"},
      {R"({"report_salt": "mine", "fetch_hosts": 7, "channel": ["dev"]})", "fetch_hosts (7)", "mine"},
      {R"({"init_url": "ftp://a/i", "report_salt": "mine"})", "does not begin with http://", "mine"},
      {R"({"init_url": "http://a b/i"})", "blank", packaged.report_salt},
      {R"({"desktop_path": tru)", "is not a JSON object", packaged.report_salt},
      {R"([1, 2])", "is not a JSON object", packaged.report_salt},
      {"", "is not a JSON object", packaged.report_salt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    UtilEx::writeText(path, c.file);
    // A fresh capture for each row, so that a line logged for an earlier one cannot satisfy this
    // check.
    const LogCapture log;
    const Settings settings = LoadSettings("", "");
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(settings.report_salt, c.report_salt);
    EXPECT_EQ(settings.init_url, packaged.init_url);
    EXPECT_EQ(settings.channel, packaged.channel);
    EXPECT_EQ(settings.fetch_hosts, packaged.fetch_hosts);
    EXPECT_EQ(settings.desktop_path, packaged.desktop_path);
    EXPECT_EQ(settings.login_password, packaged.login_password) << "the packaged defaults stand";
  }

  UtilEx::writeText(path, R"({"desktop_path": 5})");
  Launch();
  ASSERT_TRUE(RunUntilStarted()) << "the login screen comes";
}

TEST(InitUrl, OnlyAWebAddressIsTakenForTheInitQuery) {
  // The scheme is accepted in capitals too.
  for (const char* url : {"http://127.0.0.1:8380/init-query.php", "https://a.example/i?x=1", "HTTP://A/"}) {
    EXPECT_EQ(WebAddressFault(url), "") << url;
  }
  for (const char* url : {"127.0.0.1:8380/init-query.php", "file:///etc/passwd", "ftp://a/i", "", " ", "http://",
                          "http://a b/", "https://a/\n", "http//a/", "javascript:alert(1)"}) {
    EXPECT_NE(WebAddressFault(url), "") << url;
  }
  // ParseCommandLine ends the process itself when it refuses an address, so exit code 0 is reached
  // only if it returns. The words own the characters that argv points to and must outlive the
  // call.
  const auto start = [](const char* url) {
    std::vector<std::string> words = {"tavo", "--init-url", url};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "tavo");
    std::exit(0);
  };
  // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test run.
  EXPECT_EXIT(start("file:///tmp/x"), testing::ExitedWithCode(105), "cannot be the init query's address");
  EXPECT_EXIT(start("127.0.0.1:8380/i"), testing::ExitedWithCode(105), "does not begin with http:// or https://");
  EXPECT_EXIT(start("http://127.0.0.1:8380/i"), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tavo
