/*
 * Runs a whole client against the sandbox's web server and checks how a start gets its
 * configuration from the init query. A test routes a reply with Serve, launches a client and lets
 * frames run, then reads the outcome from GLOBAL_CONFIG, the texts on the screen, the saved
 * config.txt and the number of requests. Request counts and the saved file carry over from one
 * launch to the next within a test, so later expectations build on earlier starts.
 */
#include "base/clock.h"
#include "host/crypto.h"
#include "host/device_bridge.h"
#include "host/util_ex.h"
#include "platform/global_config.h"
#include "platform/platform_adapter.h"
#include "platform/settings.h"
#include "sandbox/sandbox.h"
#include "sandbox/web_routes.h"
#include "tests/support/game_test.h"
#include "tests/support/test_host.h"
#include "tests/support/test_web_server.h"

namespace tavo {
namespace {

using testing::ElementsAre;

constexpr const char* kInitPath = "/init-query.php";
constexpr const char* kGoOn = R"({"task": "load_script"})";
const std::string kOperatorKey = Base64Encode(std::string(32, 'a'));
const std::string kOtherKey = Base64Encode(std::string(32, 'b'));

class InitQueryTest : public ClientTest {
 protected:
  // The key is set again after each launch. With it a descriptor signed with kOperatorKey verifies
  // and one signed with kOtherKey does not.
  void LaunchPhone() {
    Launch({.platform = Platform::Android});
    SETTINGS.update_public_key = Ed25519::PublicKeyOf(kOperatorKey);
  }

  // The route keeps its own copy of the reply, so a temporary may be passed. Serving a path again
  // replaces its earlier reply.
  void Serve(const sandbox::WebReply& reply, const char* path = kInitPath) {
    sandbox().web().Route(path, [reply](const auto&) { return reply; });
  }

  // The sandbox's reply with one member of a section replaced.
  static Value With(Value reply, const char* section, const char* key, Value value) {
    Value changed = reply[section];
    changed.Set(key, std::move(value));
    reply.Set(section, changed);
    return reply;
  }

  // The signature covers the raw descriptor, while update_data carries it in Base64. The two
  // switches are marks: audit_version shows in the running client and open_gm in the saved file
  // once the configuration has been applied.
  Value SignedReply(const std::string& descriptor, const std::string& key) {
    Value reply = With(InitReply(sandbox()), "version_info", "update_data", Base64Encode(descriptor));
    reply = With(reply, "version_info", "update_sign", Ed25519::Sign(key, descriptor));
    reply = With(reply, "param_list", "config_url", sandbox().web().Url("/config"));
    return With(reply, "param_list", "switch_list", Value::Object({{"audit_version", true}, {"open_gm", true}}));
  }

  size_t Tries(const char* path = kInitPath) { return sandbox().web().Requests(path).size(); }
  void ChangeNetwork(const char* state) {
    // The tests send "0" for a lost network and "2" for one that is back; the frame lets the
    // client handle the event.
    device().post({"event_net_state_change", "", state});
    Frame();
  }
  static std::optional<std::string> SavedConfig() { return UtilEx::readText(UtilEx::getDataPath() + "config.txt"); }
};

TEST_F(InitQueryTest, AsksWithThePackagesFactsAndStoresTheReply) {
  Serve(*Value::ParseJson(R"({
    "param_list": {"verify_url": "v", "is_enforce_cfg": "2", "switch_list": {"open_CharacterCreation": false}},
    "server_info": {"server_time": 5000, "server_list": [{"id": "7", "port": "9000"}, {"id": 8, "merge_id": 7}]},
    "version_info": {"package_info": {"version": 3}, "assets_info": {}, "update_data": ""}})"));
  Launch();
  // What a device calls itself goes into the address escaped.
  device().setAnswer("call_get_phone_unique_id", "device 1&asset=9");
  EXPECT_TRUE(RunUntilStarted());

  using Query = std::map<std::string, std::string>;
  // The device name arrives whole. Unescaped, its "&asset=9" would have reached the server as a
  // parameter of its own.
  EXPECT_EQ(sandbox().web().Requests(kInitPath).at(0).query,
            (Query{{"plat", "dev"}, {"pkg", "1"}, {"asset", "58"}, {"device", "device 1&asset=9"}}));
  EXPECT_EQ(GLOBAL_CONFIG.param_list.is_enforce_cfg, 2);
  EXPECT_FALSE(GLOBAL_CONFIG.param_list.switch_list.open_CharacterCreation);
  EXPECT_FALSE(GLOBAL_CONFIG.param_list.switch_list.open_chongzhi);
  EXPECT_EQ(PlatformAdapter::GetIpAddress(), "0.0.0.0");
  const ServerInfo& servers = GLOBAL_CONFIG.server_info;
  EXPECT_EQ(servers.last_server, 1);
  EXPECT_EQ(servers.server_list.at(0).port, 9000);
  // A server without a merge_id takes its own id, here 7, while server 8 keeps the 7 it was sent.
  EXPECT_EQ(servers.server_list.at(0).merge_id, 7);
  EXPECT_EQ(servers.server_list.at(1).merge_id, 7);
  Wait(3);
  EXPECT_NEAR(GLOBAL_CONFIG.ServerTimeNow(), 5003, 0.5);
  EXPECT_FALSE(SavedConfig());
}

TEST_F(InitQueryTest, EveryBadReplyIsTriedAgain) {
  const Value good = InitReply(sandbox());
  Value no_servers = good;
  no_servers.Erase("server_info");
  const sandbox::WebReply bad_replies[] = {
      {500, good.ToJson()},
      {200, "<html>"},
      no_servers,
      With(good, "version_info", "assets_info", Value()),
      With(good, "version_info", "update_data", "*not base64*"),
      SignedReply(R"({"task": "player"})", kOperatorKey),
  };
  LaunchPhone();
  size_t tries = 0;
  for (const auto& reply : bad_replies) {
    Serve(reply);
    ++tries;
    // Each bad reply must cost one try, with the next request at most 3.1 seconds later. Six
    // failures leave the seventh and last try for the good reply.
    ASSERT_TRUE(RunUntil([&] { return Tries() == tries; }, 3.1)) << reply.body;
  }
  EXPECT_THAT(Texts(), ElementsAre("获取配置[6/8] ... "));
  Serve(good);
  EXPECT_TRUE(RunUntilStarted());
}

TEST_F(InitQueryTest, GivesUpAfterSevenTriesUntilTheNetworkChanges) {
  Serve({503, ""});
  Launch();
  Wait(30);
  EXPECT_EQ(Tries(), 7);
  EXPECT_THAT(Texts(), ElementsAre("连接失败，请检查网络是否正常 "));
  Shot("loader_failed");

  ChangeNetwork("0");
  EXPECT_THAT(Texts(), ElementsAre("网络未连接，请开启网络 "));
  Serve(InitReply(sandbox()));
  ChangeNetwork("2");
  EXPECT_THAT(Texts(), ElementsAre("获取配置 ... "));
  // The returning network starts the query afresh, but not at once: after 1.9 seconds the count is
  // still 7.
  Wait(1.9);
  EXPECT_EQ(Tries(), 7);
  EXPECT_TRUE(RunUntilStarted());
}

TEST_F(InitQueryTest, EndsForGoodAfterTwentyMinutes) {
  Serve({503, ""});
  Launch();
  Wait(1);
  // The 1200 seconds pass in a single frame, so no retry gets in between and the count stays at 1.
  Frame(1200);
  Serve(InitReply(sandbox()));
  ChangeNetwork("2");
  Wait(10);
  EXPECT_EQ(Tries(), 1);
  EXPECT_FALSE(GAME_START_COMPLETE);
}

TEST_F(InitQueryTest, ADescriptorSignedByAnotherKeyChangesNothing) {
  // A wrong signature is not treated like broken Base64: the start completes, and the
  // audit_version sent along stays without effect.
  Serve(SignedReply(R"({"task": "asset_update"})", kOtherKey));
  LaunchPhone();
  EXPECT_TRUE(RunUntilStarted());
  EXPECT_FALSE(IS_AUDIT_VERSION);
  EXPECT_FALSE(SavedConfig());
}

TEST_F(InitQueryTest, ASignedDescriptorRunsTheAssetUpdateWhichAsksBeforeUsingMobileData) {
  TestWebServer updates;
  updates.Serve("/version.txt", R"({"version": 1000, "file_list": {"path": "list.zip"}})");
  updates.Serve("/list.zip", ZipOf(R"({["data/news.txt"] = {t = 1, v = 1000, s = 4}})"));
  updates.Serve("/data/news.txt", "news");
  const Value reply = SignedReply(R"({"task": "asset_update"})", kOperatorKey);
  // The empty switch list takes out SignedReply's audit_version, with which the progress bar is
  // hidden.
  Serve(With(With(reply, "param_list", "update_url", updates.Url()), "param_list", "switch_list", Value::Object()));
  LaunchPhone();
  device().setAnswer("call_get_net_state", "1");

  ASSERT_TRUE(RunUntil([&] { return Shows("WIFI未开启，确定更新?"); }));
  Shot("update_consent");
  EXPECT_FALSE(UtilEx::readText("news.txt"));
  Tap("dialog_positive");
  EXPECT_FALSE(Find("dialog_positive"));
  EXPECT_TRUE(RunUntilStarted());
  EXPECT_EQ(UtilEx::readText("news.txt"), "news");

  // The second start already has version 1000, so the list is not fetched again and its count
  // stays at 1.
  LaunchPhone();
  EXPECT_TRUE(RunUntilStarted());
  EXPECT_EQ(GLOBAL_CONFIG.assets_info.version, 1000);
  EXPECT_EQ(updates.Targets("/list.zip").size(), 1u);
}

TEST_F(InitQueryTest, ASignedDescriptorAppliesTheConfigurationForLaterStarts) {
  Serve(SignedReply(kGoOn, kOperatorKey));
  LaunchPhone();
  ASSERT_TRUE(RunUntil([] { return IS_AUDIT_VERSION; }));
  EXPECT_THAT(Texts(), ElementsAre("登陆中, 请稍后。。"));
  EXPECT_FALSE(Find("pg_loading"));
  EXPECT_TRUE(RunUntilStarted());
  EXPECT_TRUE(Value::ParseJson(SavedConfig().value()).value()["switch_list"]["open_gm"].AsBool());

  // An address from the command line wins over the saved ones.
  LaunchPhone();
  EXPECT_TRUE(RunUntilStarted());
  EXPECT_EQ(Tries("/config"), 0);

  Serve({503, ""});
  Serve({503, ""}, "/config");
  LaunchPhone();
  // Without the forced address the config_url saved by the first start comes into use.
  SETTINGS.init_url_forced = false;
  Wait(30);
  // Both addresses share the seven tries: four go to the saved one and three to kInitPath, whose
  // count already holds one request from each of the two earlier starts.
  EXPECT_EQ(Tries("/config"), 4);
  EXPECT_EQ(Tries(), 2 + 3);
}

TEST_F(InitQueryTest, ALocalServerListReplacesTheQueryOnWindows) {
  Launch();
  UtilEx::writeText(UtilEx::getDataPath() + "win_local_server_list.json",
                    R"({"use_local_server_list": true, "server_list": [{"id": 4, "name": "mine"}]})");
  EXPECT_TRUE(RunUntilStarted());
  EXPECT_EQ(GLOBAL_CONFIG.server_info.server_list.at(0).name, "mine");
  // The server list came from the file, so no query went out at all.
  EXPECT_EQ(Tries(), 0);

  EXPECT_TRUE(Boot({.platform = Platform::Mac}));
  EXPECT_EQ(Tries(), 1);
}

}  // namespace
}  // namespace tavo
