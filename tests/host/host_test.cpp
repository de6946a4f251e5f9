#include "host/host.h"

#include <gmock/gmock.h>

#include "base/value.h"
#include "host/device_bridge.h"
#include "host/host_adapter.h"
#include "host/user_default.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {
using testing::ElementsAre;

TEST(Host, StoresOutlastALaunchAndSecretsOnlyARestart) {
  const TempDir dir;
  std::string device_id;
  {
    Host host({.data_dir = dir.path()});
    EXPECT_EQ(host.adapter().getDataCache("name"), "");
    host.adapter().setDataCache("name", "角色\"\n");
    host.adapter().setDataCache("1", 7);
    host.adapter().setDataCache("cut", "\xe8\xa7");
    host.adapter().setSecret("token", "hush");
    host.userDefault().setIntegerForKey("volume", 31);
    device_id = host.adapter().jsonCall("call_get_phone_unique_id");
    host.stop();
    EXPECT_EQ(host.adapter().getSecret("token"), "hush");
  }
  Host host({.data_dir = dir.path()});
  EXPECT_EQ(host.adapter().getDataCache("name"), "角色\"\n");
  EXPECT_EQ(host.adapter().getDataCache("1"), "7");
  EXPECT_EQ(host.adapter().getDataCache("cut"), "\xe8\xa7");
  EXPECT_EQ(host.adapter().getSecret("token"), "");
  EXPECT_EQ(host.userDefault().getIntegerForKey("volume"), 31);
  EXPECT_EQ(device_id.size(), 32u);
  EXPECT_EQ(host.adapter().jsonCall("call_get_phone_unique_id"), device_id);
}

TEST(Host, UnreadableCacheIsSetAside) {
  const TempDir dir;
  for (const char* broken : {"{\"first\":", "[2]"}) {
    dir.Write("data_cache.json", broken);
    const LogCapture log;
    Host({.data_dir = dir.path()}).adapter().setDataCache("key", "value");
    EXPECT_TRUE(log.Contains("data_cache.json"));
  }
  EXPECT_EQ(dir.Read("data_cache.json.bad"), "{\"first\":");
  EXPECT_EQ(dir.Read("data_cache.json.bad2"), "[2]");
}

TEST(Host, RestartWaitsForTheEndOfTheFrameAndForgetsTheHandlers) {
  TestHost env;
  HostAdapter& adapter = HostAdapter::getInstance();
  std::vector<std::string> seen;
  adapter.setStopHandler([&] { seen.push_back("stop"); });
  adapter.setUpdateHandler([&](double) {
    adapter.restart();
    seen.push_back("update");
  });
  env.host.frame(0.1);
  ASSERT_TRUE(adapter.isRestartRequested());

  env.host.stop();
  env.host.frame(0.1);
  env.host.stop();
  EXPECT_FALSE(adapter.isRestartRequested());
  EXPECT_THAT(seen, ElementsAre("update", "stop"));
}

TEST(Host, BridgeAnswersAsADesktopUntilItIsScripted) {
  TestHost env;
  HostAdapter& adapter = HostAdapter::getInstance();
  EXPECT_TRUE(adapter.isWifiOpen());
  EXPECT_GT(Value::ParseJson(adapter.jsonCall("call_get_mem_status")).value()["rss"].AsInt64(), 0);
  EXPECT_EQ(adapter.jsonCall("call_test", "call_open_browser"), "true");
  EXPECT_EQ(adapter.jsonCall("call_test", "select_server"), "false");

  const LogCapture log;
  adapter.jsonCall("call_open_browser", "file:///bin/sh");
  EXPECT_TRUE(log.Contains("not a web address"));

  std::vector<std::string> answers;
  adapter.setJsonCallback([&](auto& name, auto& key, auto& result) { answers = {name, key, result}; });
  env.host.bridge().setCallbackAnswer("select_server", "ok");
  adapter.jsonCall("select_server", "{}", "k");
  EXPECT_TRUE(answers.empty());
  env.host.frame(0);
  EXPECT_THAT(answers, ElementsAre("select_server", "k", "ok"));
  EXPECT_EQ(env.host.bridge().calls("select_server").at(0).param, "{}");
}

}  // namespace
}  // namespace tavo
