// The reports to the operator and its partners, its question about role limits, and the week's local notices.
#include "agent/operator_reports.h"
#include "base/clock.h"
#include "base/text.h"
#include "game/zs_vip/zs_vip_data.h"
#include "host/crypto.h"
#include "host/device_bridge.h"
#include "platform/agent_adapter.h"
#include "platform/agent_ms.h"
#include "platform/platform_adapter.h"
#include "platform/settings.h"
#include "sandbox/accounts.h"
#include "tests/game/login/login_test.h"
#include "tests/support/silent_server.h"

namespace tavo {
namespace {

using testing::SizeIs;

// Boots nothing by itself. Each test picks its channel, and some stop after the boot because a
// signed-in player would already have caused reports.
class OperatorReportsTest : public LoginRoadTest {
 protected:
  // Looks the object up at each call and casts it to the operator's class; a different
  // implementation would throw `std::bad_cast`.
  static OperatorReports& reports() { return dynamic_cast<OperatorReports&>(AgentMs::Instance()); }

  // Unlike the sign-in of the channel tests it creates the role after the login, under the account
  // name that the adapter then has. It taps nothing, so it serves channels that log in as soon as
  // their screen is shown.
  void SignInAndPlay(const std::string& spid) {
    ASSERT_TRUE(Boot({.channel = spid, .platform = Platform::Android}));
    ViewManager::Instance().CloseAllView();
    // Carries the id under two names because q01 reads `uid` and q12 reads `userId`.
    device().setCallbackAnswer("call_agent_login", R"({"uid":"u1","userId":"u1","token":"t","sdk":1})");
    login().AgentLoginViewOpen2();
    ASSERT_TRUE(RunUntil([] { return user().plat_is_verify; }, 2));
    // Must stand between the verification, which settles the account name, and entering the
    // server, from which the role list is awaited.
    sandbox::CreateAccountRole(server(), AgentAdapter::Instance().GetPlatName(), "s1.Tom", 1, 0);
    login().EnterServer(GLOBAL_CONFIG.server_info.server_list.front());
    ASSERT_TRUE(RunUntil([] { return !user().GetRoleList().empty(); }, 1));
    login().TryEnterGameServer(user().GetRoleList()[0]);
    ASSERT_TRUE(RunUntilPlaying());
  }

  // The notices planned by the last InitLocalPush, by id: their delays.
  static std::map<int, int64_t> Notices() {
    std::map<int, int64_t> notices;
    for (const auto& call : device().calls("call_agent_create_local_notification")) {
      const Value notice = Value::ParseJson(call.param).value_or(Value());
      EXPECT_EQ(notice["type"], Value("week"));
      // `emplace` does not overwrite, so a second notice with the same id is reported as a failure
      // instead of hiding the first.
      EXPECT_TRUE(notices.emplace(notice["id"].AsInt(), notice["delay"].AsInt64()).second) << call.param;
    }
    return notices;
  }
};

// The ids are 586000 plus a hundred for each weekday plus the notice's number. Tuesday is 2, so
// its notices are 586201 to 586203.
TEST_F(OperatorReportsTest, TheWeeksNoticesAreTimedFromTheLocalClock) {
  ASSERT_TRUE(Boot({.channel = "q01", .platform = Platform::Android}));
  // Tuesday 2026-12-29, 19:10 local time.
  const Handle clock =
      Clock::OverrideWall([] { return ToTime({.year = 2026, .month = 12, .day = 29, .hour = 19, .min = 10}); });
  reports().InitLocalPush();
  const auto notices = Notices();
  EXPECT_THAT(device().calls("call_agent_clear_all_notification"), testing::Not(SizeIs(0)));
  // 1200 seconds from 19:10 is 19:30, still ahead today.
  EXPECT_EQ(notices.at(586203), 1200);
  EXPECT_EQ(notices.at(586201), 7 * 86400 - 7 * 3600 - 600) << "today's noon has passed: next Tuesday";
  // 604800 less 600: this notice was due at 19:00, ten minutes ago, and moves on by a week.
  EXPECT_EQ(notices.at(586202), 7 * 86400 - 600);
  // Exactly two days ahead, whatever the time of day.
  EXPECT_EQ(notices.at(586804), 172800);
  for (int day = 0; day < 7; ++day) {
    EXPECT_TRUE(notices.contains(586001 + day * 100) && notices.contains(586002 + day * 100)) << day;
    // The third notice exists on Tuesday, Thursday and Saturday and must be absent on the other
    // days.
    EXPECT_EQ(notices.contains(586003 + day * 100), day == 2 || day == 4 || day == 6) << day;
  }
  // 14 for the first two of each day, 3 for the third and 1 for the two-day notice make 18; any
  // extra notice breaks the sum.
  EXPECT_THAT(notices, SizeIs(7 * 2 + 3 + 1));
}

// The limit case: a notice due this very second is put off by the full 604800 seconds and not
// planned with a delay of 0.
TEST_F(OperatorReportsTest, AtNoonTodaysNoonNoticeIsAWeekAhead) {
  ASSERT_TRUE(Boot({.channel = "q01", .platform = Platform::Android}));
  const Handle clock = Clock::OverrideWall([] { return ToTime({.year = 2026, .month = 12, .day = 29, .hour = 12}); });
  reports().InitLocalPush();
  EXPECT_EQ(Notices().at(586201), 7 * 86400);
}

// The digests are rebuilt from values joined without separators, followed by the key of that
// report. Values that the test cannot know beforehand, such as the time, are read back from the
// request.
TEST_F(OperatorReportsTest, SignedReportsCarryTheSignaturesOfTheirKeys) {
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("q12"));
  const auto events = sandbox().web().Requests("/api/event.php");
  ASSERT_THAT(events, SizeIs(1));
  const auto& event = events[0];
  EXPECT_EQ(event.Param("type"), "1");
  EXPECT_EQ(event.Param("user_id"), "q12_u1");
  // The text starts with the type `1`, the channel `q12` and the account `q12_u1`, which together
  // read `1q12q12_u1`.
  EXPECT_EQ(event.Param("sign"),
            Md5Hex("1q12q12_u1" + event.Param("role_id") + "1" + event.Param("time") + SETTINGS.event_report_key));

  // Called by hand because the role was put straight into the sandbox and nobody went through
  // creating one; the count of 1 below shows that signing in did not send this report.
  reports().ReportCreateRoleMsg("s1.Tom");
  Wait(0.2);
  const auto created = sandbox().web().Requests("/api/create_role.php");
  ASSERT_THAT(created, SizeIs(1));
  EXPECT_EQ(created[0].Param("role_name"), "s1.Tom");
  EXPECT_EQ(created[0].Param("sign"),
            Md5Hex("q12_u1" + std::to_string(user().GetNowRole()) + "1" + SETTINGS.create_role_key));

  // The character service hears of this channel's logins, in capitals.
  const auto marlo = sandbox().web().Requests("/UserCharacter/SaveUserCharacter");
  ASSERT_THAT(marlo, SizeIs(1));
  // `q12_u11` is the account `q12_u1` with a 1 behind it, not another user.
  std::string sign = Md5Hex("q12_u11" + std::to_string(user().GetNowRole()) + "1login1" + SETTINGS.marlo_key);
  // `std::toupper` is undefined for negative values, hence the cast to `unsigned char` first.
  for (char& c : sign) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(marlo[0].Param("Sign"), sign);
  EXPECT_EQ(marlo[0].Param("CPSeriesId") + marlo[0].Param("role_name"), "prul" + std::string("s1.Tom"));

  const auto limits = sandbox().web().Requests("/api/ban_register.php");
  // At least one and not exactly one: how often the limits are asked on the way into the game is
  // left open.
  ASSERT_FALSE(limits.empty());
  EXPECT_EQ(limits[0].Param("sign"), Md5Hex("q12" + limits[0].Param("time") + SETTINGS.operator_sign_key));
}

TEST_F(OperatorReportsTest, TheRoleLimitsAreReadAsNumbersOrTextAndMissingIsZero) {
  ASSERT_TRUE(Boot({.channel = "q01", .platform = Platform::Android}));
  // In turn: a number sent as text, a text that is no number together with a missing day, a
  // refusal that still carries a day, and a page that is not JSON.
  for (const auto& [reply, day, level] : std::vector<std::tuple<std::string, int, int>>{
           {R"({"ret":0,"data":{"open_day":"7","level":60}})", 7, 60},
           {R"({"ret":0,"data":{"level":"x"}})", 0, 0},
           {R"({"ret":1,"data":{"open_day":3}})", 0, 0},
           {"<html>", 0, 0},
       }) {
    // Set back for each reply, since the first one leaves 7 and 60 behind. The zeros expected
    // after a refusal may thus be these very ones.
    user().create_role_limit_day = 0;
    user().create_role_limit_level = 0;
    Answer("/api/ban_register.php", 200, reply);
    reports().InitLimitInfo();
    Wait(0.3);
    EXPECT_EQ(user().create_role_limit_day, day) << reply;
    EXPECT_EQ(user().create_role_limit_level, level) << reply;
  }
}

// The noble VIP's opening information: a signed question whose good answer the noble VIP's model keeps, and whose
// refusals or pages that are not JSON leave it as it was.
TEST_F(OperatorReportsTest, TheNobleVipsOpeningIsAskedSignedAndOnlyAGoodAnswerIsKept) {
  SignInAndPlay("q12");
  reports().SVIPInfoRequest();
  Wait(0.3);
  const auto asked = sandbox().web().Requests("/api/vip_open.php");
  ASSERT_THAT(asked, SizeIs(1));
  EXPECT_EQ(asked[0].Param("spid"), "q12");
  EXPECT_EQ(asked[0].Param("sign"), Md5Hex("q12" + asked[0].Param("time") + SETTINGS.operator_sign_key));
  // The sandbox's own answer has `open` at 1, and this is the value that the bad replies below
  // must not disturb.
  EXPECT_EQ(ZsVipData::Instance().GetSVipInfo()["open"], Value(1));

  // The refusal carries `open` at 0, so wrongly keeping it would show. The second reply is a
  // success whose `data` is a number and not an object.
  for (const char* reply : {R"({"ret":1,"data":{"open":0}})", R"({"ret":0,"data":3})", "<html>"}) {
    Answer("/api/vip_open.php", 200, reply);
    reports().SVIPInfoRequest();
    Wait(0.3);
    EXPECT_EQ(ZsVipData::Instance().GetSVipInfo()["open"], Value(1)) << reply;
  }
  reports().SVIPRequest(Value(1), Value(2), Value(3), Value(4), Value(5), Value(6));
  Wait(0.3);
  // One request from the start and three from the loop.
  EXPECT_THAT(sandbox().web().Requests("/api/vip_open.php"), SizeIs(4)) << "the report sends nothing";
}

TEST_F(OperatorReportsTest, AChatLineGoesOutWhole) {
  ASSERT_TRUE(Boot({.channel = "q01", .platform = Platform::Android}));
  ChatReport line{
      .server_id = 1, .role_id = 42, .role_name = "s1.Tom", .level = 9, .gold = 5, .vip_grade = 2, .channel_type = 1};
  // A text whose record has a "+" in its Base64, and separators of its own.
  for (const char* text : {"~~~\t前\n方", "a~~~\t前\n方", "ab~~~\t前\n方"}) {
    // `~~~` encodes to `fn5+` when it starts on a three-byte boundary of the record. The texts
    // shift it by 0, 1 and 2 bytes, so one of them lands there whatever the length of the fields
    // before it.
    line.text = text;
    if (Contains(Base64Encode(OperatorReports::ChatPushRecord(line)), "+")) break;
  }
  const std::string record = OperatorReports::ChatPushRecord(line);
  // Keeps the test from passing emptily if no text gave a plus.
  ASSERT_TRUE(Contains(Base64Encode(record), "+"));
  const std::vector<std::string> fields = Split(record, "\t");
  // The record is split at tabs, so a tab left in the chat text would raise the count above 14.
  ASSERT_THAT(fields, SizeIs(14));
  // The text comes through with blanks for its tab and line break: `~~~ 前 方`.
  EXPECT_EQ(fields[9], ReplaceAll(ReplaceAll(line.text, "\t", " "), "\n", " "));
  EXPECT_EQ(fields[10] + "|" + fields[11] + "|" + fields[12] + "|" + fields[13], "|2||") << "no target";

  reports().PushChatMsg(line);
  Wait(0.2);
  const auto pushed = sandbox().web().Requests("/api/chat_report.php");
  ASSERT_THAT(pushed, SizeIs(1));
  // The decoded parameter still has its plus, while the raw address below has none; together they
  // show that it travelled percent-encoded.
  EXPECT_EQ(pushed[0].Param("data"), Base64Encode(record));
  EXPECT_FALSE(Contains(pushed[0].target, "+")) << "a plus in the query would arrive as a blank";
}

TEST_F(OperatorReportsTest, TheChatAuditHearsOnlyTheChannelsItKnows) {
  ASSERT_TRUE(Boot({.channel = "q01", .platform = Platform::Android}));
  const ChatReport line{.role_name = "s1.Tom", .channel_type = 5, .text = "你好", .target_role_name = "s1.Ann"};
  reports().ReportChatMsgToTovan(line);
  // A repeated call must stay as silent as the first.
  reports().ReportChatMsgToTovan(line);
  Wait(0.2);
  EXPECT_THAT(sandbox().web().Requests("/api/chat_log"), SizeIs(0));
}

TEST_F(OperatorReportsTest, AMessageToTheServiceStaffSaysWhetherItWent) {
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("q01"));
  reports().ContactGm("充值未到账", "第二次充值没有到账");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("发送成功"));
  const auto sent = sandbox().web().Requests("/api/gm_report.php");
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_EQ(sent[0].Param("issue_subject") + sent[0].Param("zone_id") + sent[0].Param("role_gold"), "充值未到账q010");
  // A reply that arrives but has a `ret` other than 0 counts as not sent.
  Answer("/api/gm_report.php", 200, R"({"ret":2})");
  reports().ContactGm("", "再试一次");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("发送失败"));
}

// A complaint goes to the staff once: where the operator reads it and drops the connection unanswered, it is not filed
// again on a fresh one, and the player reads that it failed.
TEST_F(OperatorReportsTest, AMessageToTheServiceStaffIsFiledOnceWhenTheOperatorDropsTheConnection) {
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("q01"));
  SilentServer operator_host(true, R"({"ret":0})");
  // Redirected after the sign-in, so that the server sees the messages to the staff and none of
  // the login's requests.
  GLOBAL_CONFIG.param_list.gm_report_url = operator_host.Url("/gm");
  reports().ContactGm("充值未到账", "第一次");
  // The first message has to be answered before the second goes out, so that there is a used
  // connection for the second to travel on. That is the case in which an HTTP client is tempted to
  // repeat a request.
  ASSERT_TRUE(RunUntil([this] { return Shows("发送成功"); }, 2));
  reports().ContactGm("充值未到账", "第二次");
  // The percent-encoded UTF-8 of 第二次, as it stands in the raw request; the first message, 第一次,
  // does not match it.
  constexpr char kSecond[] = "%E7%AC%AC%E4%BA%8C%E6%AC%A1";
  ASSERT_TRUE(RunUntil([&] { return operator_host.Count(kSecond) >= 1; }, 2));
  // The wait above ends at the first arrival. This one leaves time for a repeated request to turn
  // up before the count is taken.
  Wait(0.5);
  EXPECT_EQ(operator_host.Count(kSecond), 1);
  EXPECT_TRUE(Shows("发送失败"));
}

// Does not sign in: entering the game sends a login event of its own, which would blur the count
// of 0.
TEST_F(OperatorReportsTest, AnUnsetEventAddressSendsNothing) {
  ASSERT_TRUE(Boot({.channel = "q01", .platform = Platform::Android}));
  const LogCapture log;
  GLOBAL_CONFIG.param_list.event_url.clear();
  reports().ReportEvent(AgentMs::REPORT_EVENT_LOGIN_GAME);
  Wait(0.2);
  EXPECT_TRUE(log.Contains("请设置上报事件地址"));
  EXPECT_THAT(sandbox().web().Requests("/api/event.php"), SizeIs(0));
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

// The counterpart of the silent q01 case: the same line, sent from the channel that the plain game
// fixture runs with, does reach the audit.
TEST_F(GameTest, TheChatAuditHearsTheDevelopmentChannel) {
  const ChatReport line{.role_name = "s1.Tom", .channel_type = 5, .text = "你好", .target_role_name = "s1.Ann"};
  auto& reports = dynamic_cast<OperatorReports&>(AgentMs::Instance());
  reports.ReportChatMsgToTovan(line);
  Wait(0.2);
  const auto sent = sandbox().web().Requests("/api/chat_log");
  ASSERT_THAT(sent, testing::SizeIs(1));
  // `chat_role` is the player spoken to, `s1.Ann`, and not the speaker `s1.Tom`.
  EXPECT_EQ(sent[0].Param("chat_msg") + sent[0].Param("chat_role") + sent[0].Param("app_id"),
            "你好s1.Ann" + SETTINGS.tovan_app_id);
}

}  // namespace
}  // namespace tavo
