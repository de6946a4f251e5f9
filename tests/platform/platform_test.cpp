/*
 * Covers the layer between the game and the device: the binder that hands device answers to
 * handlers, the adapter that keeps local files, and the prober that reports steps. The binder is
 * tested alone on a host, the others in a launched client. What a test writes or answers between
 * Launch and RunUntilStarted is what the start finds, so that order matters. Steps go to the
 * device bridge and signed steps to the sandbox's web server, and the tests read them back from
 * there.
 */
#include "base/text.h"
#include "host/crypto.h"
#include "host/device_bridge.h"
#include "host/host_adapter.h"
#include "host/util_ex.h"
#include "platform/main_prober.h"
#include "platform/platform_adapter.h"
#include "platform/platform_binder.h"
#include "platform/settings.h"
#include "sandbox/sandbox.h"
#include "tests/support/game_test.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

using testing::ElementsAre;

class PlatformBinderTest : public testing::Test {
 protected:
  // The result tells the binder what becomes of the handler: true keeps it for further answers,
  // false ends it after the first.
  PlatformBinder::Handler Hear(bool stay) {
    return [this, stay](const std::string& result) {
      heard_.push_back(result);
      return stay;
    };
  }
  void Send(DeviceBridge::Answer answer) {
    host_.host.bridge().post(std::move(answer));
    host_.Deliver();
  }

  TestHost host_;
  PlatformBinder binder_;
  std::vector<std::string> heard_;
};

TEST_F(PlatformBinderTest, HoldsTheLatestEventUntilTheStart) {
  const Handle bound = binder_.JsonBind("event", Hear(true));
  Send({"event", "", "1"});
  Send({"event", "", "2"});
  EXPECT_TRUE(heard_.empty());
  // Before the start just the latest event is held, so "2" has replaced "1" and is heard now; "3"
  // then passes straight through.
  binder_.StartJsonCallback();
  Send({"event", "", "3"});
  EXPECT_THAT(heard_, ElementsAre("2", "3"));
}

TEST_F(PlatformBinderTest, AnAnswerGoesOnceToTheLatestCallWithItsKey) {
  const Handle first = binder_.JsonCall("call", "", "old", Hear(false));
  const Handle second = binder_.JsonCall("call", "", "new", Hear(false));
  // The later call under the same name has already ended the earlier one, whose key then matches
  // nothing.
  EXPECT_FALSE(first);
  Send({"call", "old", "late"});
  Send({"call", "new", "answer"});
  Send({"call", "new", "again"});
  binder_.JsonCall("call", "", "", Hear(true)).Cancel();
  Send({"call", "", "unwanted"});
  EXPECT_THAT(heard_, ElementsAre("answer"));
}

using PlatformAdapterTest = ClientTest;

TEST_F(PlatformAdapterTest, LocalFilesSurviveALaunchAndMayBeDamaged) {
  ASSERT_TRUE(Boot({.platform = Platform::IPhone}));
  PlatformAdapter::SaveShareValue("alast_login_server", 3);
  // The next boot finds one broken file and one new one: config.txt must give way to the sandbox's
  // report address, and the version must come from version.txt.
  UtilEx::writeText(UtilEx::getDataPath() + "config.txt", "{broken");
  UtilEx::writeText(UtilEx::getDataPath() + "main/version.txt", R"({"version": 77})");

  ASSERT_TRUE(Boot({.platform = Platform::IPhone}));
  EXPECT_EQ(PlatformAdapter::GetShareValueByKey("alast_login_server").AsInt(), 3);
  EXPECT_EQ(GLOBAL_CONFIG.local_config.report_url, sandbox().web().Url("/api/report"));
  EXPECT_EQ(GLOBAL_CONFIG.assets_info.version, 77);

  const std::string shared = UtilEx::getDataPath() + "sharedata.txt";
  // The closing brace is missing. Saving a value after the boot must not destroy this text, which
  // is kept beside the file with .bad added to the name.
  UtilEx::writeText(shared, R"({"alast_login_server": 3)");
  ASSERT_TRUE(Boot({.platform = Platform::IPhone}));
  PlatformAdapter::SaveShareValue("blast_login_server", 4);
  EXPECT_EQ(UtilEx::readText(shared + ".bad"), R"({"alast_login_server": 3)");
}

TEST_F(PlatformAdapterTest, APhotoArrivesAFrameLateUnlessItsOwnerHasGone) {
  ASSERT_TRUE(Boot());
  device().setCallbackAnswer("call_create_avatar", "folder");
  std::vector<std::string> heard;
  Handle photo = PlatformAdapter::OpenCamera([&](const std::string& result) { heard.push_back(result); });
  EXPECT_EQ(device().calls("call_create_avatar").at(0).param, R"({"open_camera":true})");
  Wait(0.1);
  photo = PlatformAdapter::OpenPhoto([&](const std::string& result) { heard.push_back(result); });
  // The answer to the second call is still to come here, so cancelling keeps it from the handler
  // and heard holds one entry.
  photo.Cancel();
  Wait(0.1);
  EXPECT_THAT(heard, ElementsAre("folder"));
}

// The session id goes into every report and its signature: a kept one that is not a number of the drawn range
// (1000 to 10000000) is drawn anew, and a good one is kept.
TEST_F(ClientTest, AKeptSessionIdThatIsNoneIsDrawnAnew) {
  // Each breaks the rule in its own way: a tab, which separates the fields of a report, 5000
  // digits, one below and one above the range, and letters.
  for (const std::string& kept : {std::string("12\tforged"), std::string(5000, '7'), std::string("999"),
                                  std::string("10000001"), std::string("abc")}) {
    SCOPED_TRACE(kept.substr(0, 20));
    Launch({.platform = Platform::Android});
    HostAdapter::getInstance().setDataCache("LOG_SESSION_ID", kept);
    const LogCapture log;
    ASSERT_TRUE(RunUntilStarted());
    const auto drawn = ToInt(HostAdapter::getInstance().getDataCache("LOG_SESSION_ID"));
    ASSERT_TRUE(drawn);
    EXPECT_GE(*drawn, 1000);
    EXPECT_LE(*drawn, 10000000);
    EXPECT_TRUE(log.Contains("the kept session id is not one"));
  }
  Launch({.platform = Platform::Android});
  HostAdapter::getInstance().setDataCache("LOG_SESSION_ID", "10000000");
  ASSERT_TRUE(RunUntilStarted());
  EXPECT_EQ(HostAdapter::getInstance().getDataCache("LOG_SESSION_ID"), "10000000");
}

// The addresses that an applied init reply left in the local configuration are asked at every start: one that is no
// web address gives way to the package's, and a good one is kept.
TEST_F(ClientTest, AKeptAddressOfTheLocalConfigurationThatIsNoWebAddressIsNotUsed) {
  Launch({.platform = Platform::Android});
  ASSERT_TRUE(RunUntilStarted());
  // In turn: no scheme, a scheme other than http or https, a space in the host, and one good
  // address.
  UtilEx::writeText(UtilEx::getDataPath() + "config.txt",
                    R"({"init_url": "127.0.0.1:9/init-query.php", "config_url": "ftp://127.0.0.1:9/c",)"
                    R"( "report_url": "http://a b/r", "report_url2": "https://127.0.0.1:9/r2"})");
  SETTINGS.init_url_forced = false;
  const LogCapture log;
  const LocalConfig config = PlatformAdapter::GetLocalConfig();
  EXPECT_EQ(config.init_url, PlatformAdapter::GetPackageInfo().config.init_url);
  EXPECT_THAT(config.init_url, testing::StartsWith("http://127.0.0.1:"));
  // Unlike the other two refused addresses, which take the package's, this one ends up empty.
  EXPECT_EQ(config.config_url, "");
  EXPECT_EQ(config.report_url, PlatformAdapter::GetPackageInfo().config.countly_report_url);
  EXPECT_EQ(config.report_url2, "https://127.0.0.1:9/r2");
  for (const char* key : {"init_url", "config_url", "report_url"}) {
    EXPECT_TRUE(log.Contains(fmt::format("config.txt: the kept {} ", key))) << key;
  }
  EXPECT_FALSE(log.Contains("the kept report_url2"));
}

class MainProberTest : public ClientTest {
 protected:
  // The answers and files must be in place before the start, since the reports asserted below
  // carry them: phone, 1, 4242 and 9, with the salt in the signature.
  void SetUp() override {
    Launch({.platform = Platform::Android});
    SETTINGS.report_salt = "salt";
    device().setAnswer("call_get_phone_unique_id", "phone");
    device().setAnswer("call_get_net_state", "1");
    HostAdapter::getInstance().setDataCache("LOG_SESSION_ID", "4242");
    UtilEx::writeText(UtilEx::getDataPath() + "main/version.txt", R"({"version": 9})");
    ASSERT_TRUE(RunUntilStarted());
  }

  // The signed reports with that id, as the report server reads them: the data, then the signature.
  std::vector<std::pair<std::string, std::string>> Signed(const std::string& id) {
    Wait(0.1);
    std::vector<std::pair<std::string, std::string>> reports;
    for (const auto& request : sandbox().web().Requests("/api/report")) {
      // Decoding a query turns + into a space, and + is a Base64 digit, so it is put back first.
      const std::string data = Base64Decode(ReplaceAll(request.Param("data"), " ", "+")).value();
      // The tab keeps a shorter id from matching the start of a longer one.
      if (data.starts_with(id + "\t")) reports.emplace_back(data, request.Param("sign"));
    }
    return reports;
  }

  static std::vector<std::string> Steps() {
    std::vector<std::string> records;
    for (const auto& call : device().calls("call_countly_log_step")) records.push_back(call.param);
    return records;
  }
};

TEST_F(MainProberTest, StepsAreReportedOnceAndSignedStepsEveryTime) {
  EXPECT_THAT(Steps(), testing::IsSupersetOf({"30\t1\t9", "80\t1\t1\t127.0.0.1"}));
  for (int i = 0; i < 2; ++i) {
    MainProber::Instance().Step(MainProber::STEP_CLICK_CONFIRM_LOGIN, "name", 1.5);
    MainProber::Instance().Step2(MainProber::STEP2_CHAT, "user", 12);
  }
  EXPECT_THAT(Steps(), testing::Contains("230\t1\tname\t1.5").Times(1));
  // The signature is the MD5 of four fields and the salt without separators: 20100, dev, 4242,
  // 1749607200, salt. The arguments user and 12 are not part of it. Two calls of Step left one
  // record, two of Step2 give two reports.
  const std::pair<std::string, std::string> report = {"20100\tdev\tphone\t1\t9\t4242\t1\t1\t1749607200\tuser\t12",
                                                      Md5Hex("20100dev42421749607200salt")};
  EXPECT_THAT(Signed("20100"), ElementsAre(report, report));
}

// The device's network events go to the loader's tasks; the reports carry the state that the prober was last told,
// the one it read at its start until then.
TEST_F(MainProberTest, SignedStepsCarryTheNetworkStateThatTheProberWasLastTold) {
  const auto net_state = [this]() -> std::string {
    MainProber::Instance().Step2(MainProber::STEP2_CHAT);
    const auto reports = Signed("20100");
    // Counted from 0, field 7 is the network state, read from the newest report, the one just
    // caused above.
    return reports.empty() ? "" : Split(reports.back().first, "\t").at(7);
  };
  device().post({"event_net_state_change", "", "2"});
  Frame();
  // The device event alone leaves the prober at 1; NetStateChanged is what moves it to 2.
  EXPECT_EQ(net_state(), "1");
  MainProber::Instance().NetStateChanged(2);
  EXPECT_EQ(net_state(), "2");
}

TEST_F(MainProberTest, TheKeepAliveBeginsOnceTheGameIsEntered) {
  Frame(601);
  EXPECT_TRUE(Signed("20000").empty());
  MainProber::Instance().Step2(MainProber::STEP2_GAME_ENTER);
  // The 601 s before the entry count for nothing. Afterwards 590 s are too few and 601 s bring one
  // report, so the wait runs from the entry.
  Frame(590);
  EXPECT_TRUE(Signed("20000").empty());
  Frame(11);
  EXPECT_EQ(Signed("20000").size(), 1);
}

TEST_F(MainProberTest, TheSwitchTurnsAllReportsOff) {
  GLOBAL_CONFIG.local_config.switch_list.countly_report = false;
  MainProber& prober = MainProber::Instance();
  prober.GlobalConfigChanged();
  // Taken after the switch, since the start has already recorded steps; the list must not grow
  // from here.
  const auto steps = Steps();
  prober.Step(MainProber::STEP_SERVER_SHOW_LIST);
  prober.Step2(MainProber::STEP2_CHAT);
  prober.Info(MainProber::EVENT_MEMORY_WARN);
  prober.Error("text");

  EXPECT_EQ(device().calls("call_countly_enable_log").at(0).param, "false");
  EXPECT_EQ(Steps(), steps);
  EXPECT_TRUE(Signed("20100").empty());
  EXPECT_TRUE(device().calls("call_countly_log_info").empty());
  EXPECT_TRUE(device().calls("call_countly_script_error").empty());
}

TEST_F(MainProberTest, TheEndOfASessionReachesTheServer) {
  ReStart();
  Frame();
  ASSERT_TRUE(RunUntilStarted());
  EXPECT_EQ(Signed("10000").size(), 1);
}

}  // namespace
}  // namespace tavo
