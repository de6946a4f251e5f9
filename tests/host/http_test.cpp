/*
 * Tests the HTTP client against small servers run by the test itself. Requests work in the
 * background; settle() waits for the outstanding ones without running their callbacks, and
 * Update() then runs these in the order of asking. Deliver() is used where a test need not look at
 * the moment between the two. The returned Handle is true while an answer is still due, and a
 * negative size marks a failed transfer.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "host/http_client.h"
#include "host/http_requester.h"
#include "tests/support/silent_server.h"
#include "tests/support/test_host.h"
#include "tests/support/test_web_server.h"

namespace tavo {
namespace {
using Reply = TestWebServer::Reply;

struct HostHttp : testing::Test {
  HttpCallback Collect() {
    return [this](const HttpResult& result) { results.push_back(result); };
  }
  void Answer(const std::string& path, Reply reply) {
    web.Route(path, [reply](auto&) { return reply; });
  }

  TestWebServer web;
  TestHost env;
  HttpClient& http = HttpClient::Instance();
  std::vector<HttpResult> results;
};

TEST_F(HostHttp, RepliesComeFromUpdateInTheOrderOfAsking) {
  web.Serve("/a", "first");
  // The redirect costs the first request a second trip, yet its result must still come first.
  Answer("/b", {.status = 302, .location = "/a"});
  const std::string text = "a&b #c+角色";
  const Handle first = http.Request(web.Url("/b"), Collect());
  // The raw part holds a space and non-ASCII characters that the client must escape itself; the
  // text part is already escaped and must not be escaped twice.
  const Handle second = http.Request(web.Url("/none?raw=甲 乙&text=" + HttpClient::UrlEncode(text)), Collect());
  ASSERT_TRUE(env.host.settle());
  EXPECT_TRUE(first && results.empty());

  http.Update();
  EXPECT_FALSE(first);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].body, "first");
  EXPECT_EQ(results[0].size, 5);
  EXPECT_FALSE(results[1].ok());
  EXPECT_EQ(results[1].status, 404);
  const std::map<std::string, std::string> params = {{"raw", "甲 乙"}, {"text", text}};
  EXPECT_THAT(web.Requests(), testing::Contains(testing::Field(&TestWebServer::Request::params, params)));
}

TEST_F(HostHttp, SpeaksOnlyHttp) {
  const std::string local = "file://" + env.data_dir.Write("secret", "secret");
  // Refused at once: the handle is false and no callback follows, which is why only one result is
  // expected below.
  EXPECT_FALSE(http.Request(local, Collect()));
  EXPECT_FALSE(http.Request("", Collect()));

  // A redirect is held to the same rule, so the file's text must not appear as a body.
  Answer("/away", {.status = 302, .location = local});
  const Handle request = http.Request(web.Url("/away"), Collect());
  env.Deliver();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok());
  EXPECT_EQ(results[0].body, "");
}

TEST_F(HostHttp, OnlyAWholeDownloadReachesItsTarget) {
  const std::string big(300000, 'x');
  Answer("/cut", {.body = big, .cut_off = true});
  web.Serve("/empty", "");
  web.Serve("/whole", big);
  const std::string path = env.data_dir.Write("files/target", "old");
  // A body cut off, an empty one and a 404 all count as failures, and each leaves the old target
  // in place.
  for (const char* source : {"/cut", "/empty", "/none"}) {
    const Handle download = http.Download(web.Url(source), path, Collect());
    env.Deliver();
    EXPECT_LT(results.back().size, 0) << source;
    EXPECT_EQ(env.data_dir.Read("files/target"), "old");
  }
  const Handle download = http.Download(web.Url("/whole"), path, Collect());
  env.Deliver();
  EXPECT_EQ(results.back().path, path);
  EXPECT_TRUE(env.data_dir.Read("files/target") == big);
  // One entry means that no temporary file was left beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(env.data_dir.path() + "files"), {}), 1);
}

TEST_F(HostHttp, UploadsTheFile) {
  web.Serve("/up", "");
  const std::string content("\0clip", 5);
  const std::string path = env.data_dir.Write("clip", content);
  EXPECT_FALSE(http.Upload(web.Url("/up"), path + "x", Collect()));
  const Handle good = http.Upload(web.Url("/up"), path, Collect());
  const Handle bad = http.Upload(web.Url("/none"), path, Collect());
  env.Deliver();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].size, 5);
  EXPECT_EQ(results[0].path, path);
  EXPECT_LT(results[1].size, 0);
  EXPECT_EQ(web.Requests().at(0).body, content);
}

TEST_F(HostHttp, NoCallbackRunsAfterItsOwnerIsGone) {
  web.Serve("/a", "a");
  Handle victim;
  // Both answers can be ready in the same delivery, so a cancelled request must be passed over
  // even then.
  const Handle first = http.Request(web.Url("/a"), [&](auto&) { victim.Cancel(); });
  victim = http.Request(web.Url("/a"), Collect());
  auto requester = std::make_unique<HttpRequester>();
  // Deletes its own requester and then still uses its captures and the result, so both must stay
  // alive until it returns. The requester's second request is dropped with it.
  requester->setCallback([&](const HttpResult& result) {
    requester.reset();
    results.push_back(result);
  });
  ASSERT_TRUE(requester->addRequest(web.Url("/a"), "", 5) && requester->addRequest(web.Url("/a"), "", 5));
  env.Deliver();
  EXPECT_EQ(results.size(), 1u);

  const Handle late = http.Request(web.Url("/a"), Collect());
  env.host.stop();
  env.Deliver();
  EXPECT_FALSE(late);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(HostHttp, StalledServerHoldsUpNoFrameAndTimesOut) {
  Answer("/stall", {.stall = true});
  web.Serve("/file", "12345");
  const Handle stalled = http.Request(web.Url("/stall"), Collect());
  // Twenty milliseconds pass without an answer from the stalling server, so settle() gives up with
  // the request still pending.
  EXPECT_FALSE(env.host.settle(0.02));
  http.Update();
  EXPECT_TRUE(stalled);
  http.Stop();

  HttpDownloader downloader;
  downloader.setCallback(Collect());
  ASSERT_TRUE(downloader.addRequest(web.Url("/stall"), env.data_dir.path() + "a", 0.05));
  ASSERT_TRUE(downloader.addRequest(web.Url("/file"), env.data_dir.path() + "b", 5));
  ASSERT_TRUE(env.host.settle());
  // The 5 bytes of /file count until the callbacks have run, after which the size is 0 again.
  EXPECT_EQ(downloader.getDownloadSize(), 5);
  env.Deliver();
  EXPECT_EQ(downloader.getDownloadSize(), 0);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_FALSE(results[0].ok());
  EXPECT_TRUE(results[1].ok());
}

// A payment goes out once: after a price list left its connection in the pool, the server drops that connection on
// the payment unanswered, and the payment is not sent again on a fresh one behind the payer's back. Where every later
// connection is dropped too, the payment fails, once.
TEST_F(HostHttp, ARequestThatMovesMoneyIsSentOnceWhenTheServerDropsItsConnection) {
  for (const bool answer_once : {false, true}) {
    SilentServer server(answer_once);
    const Handle prices = http.Request(server.Url("/prices"), Collect());
    ASSERT_TRUE(env.host.settle());
    http.Update();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok());
    results.clear();

    const Handle pay = http.RequestOnce(server.Url("/pay?order_id=7&sign=x"), Collect());
    ASSERT_TRUE(env.host.settle());
    http.Update();
    ASSERT_EQ(results.size(), 1u) << answer_once;
    EXPECT_EQ(server.Count("GET /pay"), 1) << answer_once;
    // With answer_once false the payment succeeds, with true it fails; the callback runs once
    // either way.
    EXPECT_EQ(results[0].ok(), !answer_once);
    results.clear();
  }
}

}  // namespace
}  // namespace tavo
