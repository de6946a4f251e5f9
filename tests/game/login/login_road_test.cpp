// From the channel's login to the loading screen, against the sandbox.
#include "engine/widgets/x_edit_box.h"
#include "game/common/common_strings.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/login/login_loading.h"
#include "game/login/login_view.h"
#include "game/role/role_data.h"
#include "gamenet/game_net.h"
#include "host/crypto.h"
#include "host/user_default.h"
#include "platform/platform_adapter.h"
#include "platform/settings.h"
#include "protocolcommon/protocol/protocol_255_login.h"
#include "sandbox/accounts.h"
#include "tests/game/login/login_test.h"
#include "tests/support/silent_server.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

// The reference points into the configured list, which must not be empty. A test that changes the
// record takes a copy first.
const ServerRecord& FirstServer() { return GLOBAL_CONFIG.server_info.server_list.front(); }

// The form checks the tick before the name, so each refusal can be provoked on its own. Neither
// refusal verifies the account.
TEST_F(LoginRoadTest, TheDevelopmentFormWantsTheTickAndAName) {
  BootToChannelLogin();
  Wait(1.5);
  Shot("login_dev_form");
  Tap("layout_btn_login");
  EXPECT_THAT(Texts(), Has(Language::Login::AgreementContent4));
  Tap("img_agreement_box");
  // The tick is stored at once, before any login has succeeded.
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("agreement_state"), "1");
  Tap("layout_btn_login");
  EXPECT_THAT(Texts(), Has(Language::Login::IdErro));
  EXPECT_FALSE(user().plat_is_verify);

  Tap("edit_idinput_1");
  Type("tom");
  Tap("layout_btn_login");
  EXPECT_EQ(user().plat_name, "tom");
  EXPECT_TRUE(user().plat_is_verify);
  EXPECT_FALSE(login().AgentLoginViewIsOpen());
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("last_account"), "tom");
}

// The kept account fills the form as it was kept, even one that the form would not take.
TEST_F(LoginRoadTest, TheDevelopmentFormOffersTheKeptAccount) {
  // The limit is 1000 characters. An account of 1001 is still shown in full, but the login button
  // refuses it with the same message as an empty name.
  for (const auto& [kept, offered] :
       std::vector<std::pair<std::string, std::string>>{{"tom", "tom"},
                                                        {std::string(1000, 'a'), std::string(1000, 'a')},
                                                        {std::string(1001, 'a'), std::string(1001, 'a')}}) {
    SCOPED_TRACE(kept.size());
    Launch();
    UserDefault::getInstance().setStringForKey("last_account", kept);
    // Both keys are set before the form appears. With the tick already given, a refusal can only
    // concern the name.
    UserDefault::getInstance().setStringForKey("agreement_state", "1");
    BootToChannelLogin();
    Wait(0.5);
    const auto box = std::dynamic_pointer_cast<XEditBox>(Find("edit_idinput_1"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getText(), offered);
    if (kept.size() > 1000) {
      Tap("layout_btn_login");
      EXPECT_THAT(Texts(), Has(Language::Login::IdErro));
      EXPECT_FALSE(user().plat_is_verify);
    }
  }
}

// Creating the role fires both events once. The dropped connection then leads to a second entry
// with the same role, which must add nothing to `heard`.
TEST_F(LoginRoadTest, ACreatedRoleEntersAndIsAnnouncedAsNewOnlyOnce) {
  // The server keeps names with the prefix "s1.", while the client sends them bare. So "Taken"
  // collides with this role, and "Abc" comes back as "s1.Abc".
  server().CreateRole("s1.Taken");
  BootToChannelLogin();
  SessionKey::CROSS_BEFORE_MERGE_ID.Set(77);
  TestNet net;
  std::vector<std::string> heard;
  // The handler runs long after this call, so it holds the event's name itself, while `heard` is
  // shared by reference between both handlers.
  const auto record = [&](const Event<>& event) {
    return GlobalEventSystem().Bind(event, [&heard, name = event.name] { heard.push_back(name); });
  };
  const Handle created = record(OtherEventType::CREATE_ROLE_SUCC);
  const Handle opening = record(LoginEventType::START_OPENING_ANIMATION);

  login().LoginPlatSucc("tom");
  login().EnterServer(FirstServer());
  Wait(0.2);
  const auto request = net.TakeOne<CSLoginReq>();
  EXPECT_EQ(request.account, "tom");
  EXPECT_EQ(request.server_id, 1) << "a left-over cross-server key must not count";
  // The last server is kept per account: the key is the account name followed by
  // "last_login_server".
  EXPECT_EQ(PlatformAdapter::GetShareValueByKey("tomlast_login_server").AsInt(), 1);

  login().SendCreateRole("Taken", 1, 0);
  Wait(0.2);
  EXPECT_THAT(Texts(), Has("角色名已被使用"));
  login().SendCreateRole("Abc", 3, 1);
  // Waits in two stages, because the loading screen can only be seen after the role has arrived
  // and before play begins.
  ASSERT_TRUE(RunUntil(HasRole));
  Wait(0.6);
  EXPECT_TRUE(Find("layout_loading"));
  Shot("login_loading");
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_EQ(RoleData::Instance().GetRoleName(), "s1.Abc");
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_MODEL_ID), 31);
  EXPECT_THAT(net.Take<CSLoginRoleReq>(), SizeIs(2));

  // Set after the first entry and read after the second, so it shows whether coming back touches
  // the stored value.
  UserDefault::getInstance().setStringForKey("free_recharge_guide", "1");
  Gm("@drop");
  ASSERT_TRUE(RunUntilPlaying());
  Wait(0.2);
  EXPECT_THAT(heard, ElementsAre("create_role_succ", "start_opening_animation"));
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("free_recharge_guide"), "1");
}

TEST_F(LoginRoadTest, OnlyARoleOutsideAGuildIsDeleted) {
  const uint32_t loner = sandbox::CreateAccountRole(server(), "tom", "s1.A", 1, 0).id;
  sandbox::Role& member = sandbox::CreateAccountRole(server(), "tom", "s1.B", 2, 1);
  member.State<sandbox::RoleFacts>().guild_name = "青云";
  BootToChannelLogin();
  login().LoginPlatSucc("tom");
  login().EnterServer(FirstServer());
  Wait(0.2);
  // Deletion is requested for both roles, yet the list only shrinks from two to one.
  for (const uint32_t id : {loner, member.id}) login().SendDelRoleReq(id);
  Wait(0.2);
  ASSERT_THAT(user().GetRoleList(), SizeIs(1));

  login().TryEnterGameServer(user().GetRoleList()[0]);
  ASSERT_TRUE(RunUntil(HasRole));
  // The guild's name shows that the role left over is the member and not the loner.
  EXPECT_EQ(RoleData::Instance().GetRoleVo().guild_name, "青云");
}

TEST_F(LoginRoadTest, AnOldServerTakesNoFirstRoleAndAReviewBuildMakesItsOwn) {
  BootToChannelLogin();
  login().LoginPlatSucc("tom");
  user().create_role_limit_day = 5;
  // A copy, so that moving the opening time and the id does not change the configured server.
  ServerRecord old = FirstServer();
  // Six days of 86400 seconds put the opening beyond the limit of five days. An account without a
  // role is then refused before any connection is made.
  old.open_time -= 6 * 86400;
  login().EnterServer(old);
  Wait(0.5);
  EXPECT_THAT(Texts(), Has(Language::Login::Disconnect11));
  EXPECT_THAT(Texts(), Not(Has(Language::Login::Disconnect)));
  EXPECT_FALSE(GameNet::Instance().IsGameServerConnected());

  // With this flag the same old server lets the account in, and a role appears although the test
  // never calls SendCreateRole.
  IS_AUDIT_VERSION = true;
  old.id = 1501;
  login().EnterServer(old);
  ASSERT_TRUE(RunUntil(HasRole));
  EXPECT_THAT(RoleData::Instance().GetRoleName(), testing::MatchesRegex(R"(s1\.607[0-9]{3})"));
}

TEST_F(LoginRoadTest, AServerThatIsDownGetsFiveAttempts) {
  BootToChannelLogin();
  login().LoginPlatSucc("tom");
  int attempts = 0;
  // Despite its name the event also reports failures: nothing listens on the port, and still one
  // arrives for each attempt.
  const Handle results = GlobalEventSystem().Bind(LoginEventType::GAME_SERVER_CONNECTED, [&] { ++attempts; });
  login().EnterServer({.ip = "127.0.0.1", .port = ClosedPort()});
  Wait(1.5);
  EXPECT_THAT(Texts(), Has(Language::Login::ReconnectGameServer + std::string("4")));
  EXPECT_THAT(Texts(), Has(Language::Login::ConnectGameServerFailTip));
  Shot("login_connect_failed");
  Wait(10);
  EXPECT_EQ(attempts, 5);
  Tap(Language::Common::EndGame);
  EXPECT_TRUE(HostAdapter::getInstance().isEndRequested());
}

TEST_F(LoginRoadTest, ASessionIdIsVerifiedByThePlatform) {
  ASSERT_TRUE(Boot({.channel = "q01"}));
  // Waits up to a second for the callback. If none comes, `result` stays empty, which equals
  // neither true nor false, so the comparison with plat_is_verify fails too.
  const auto verify = [this](const std::string& name, const std::string& sid) {
    std::optional<bool> result;
    login().LoginVerifyByPhp(name, sid, [&](bool ok) { result = ok; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 1));
    EXPECT_EQ(user().plat_is_verify, result);
    return result == true;
  };
  // The order of these calls matters. An empty session id is refused at first, passes once the
  // same name has been verified with "s=1 2", and is still refused for another name.
  EXPECT_FALSE(verify("q01_a&b", "")) << "nobody has vouched for the name";
  EXPECT_FALSE(verify("q01_", "sid"));
  EXPECT_TRUE(verify("q01_a&b", "s=1 2"));
  EXPECT_TRUE(verify("q01_a&b", ""));
  EXPECT_FALSE(verify("q01_other", ""));

  // The first request on record is the one for "s=1 2", so the two refusals before it never
  // reached the platform.
  const auto query = sandbox().web().Requests("/api/verify.php").at(0);
  // The channel's prefix is cut from the name. The ampersand arrives intact, so it was escaped in
  // the query and did not split it.
  EXPECT_EQ(query.Param("uid"), "a&b");
  // The signature covers the plain values, not their escaped forms, in the order channel, uid,
  // session id, time, key.
  EXPECT_EQ(query.Param("sign"), Md5Hex("q01a&bs=1 2" + query.Param("time") + SETTINGS.login_verify_key));

  // Refused in turn: a body that is not JSON, a success without a user, a success for another
  // account, and a failure that names the right account.
  for (const char* body : {"<html>", R"({"ret":0})", R"({"ret":0,"user":{"account":"q01_x"}})",
                           R"({"ret":1,"user":{"account":"q01_tom"}})"}) {
    Answer("/api/verify.php", 200, body);
    EXPECT_FALSE(verify("q01_tom", "sid")) << body;
  }
  // One request for the good session id and four for the bodies above; the calls with an empty
  // session id or an empty name sent none.
  EXPECT_THAT(sandbox().web().Requests("/api/verify.php"), SizeIs(5));

  Answer("/first", 200, "");
  Answer("/second", 500, "");
  GLOBAL_CONFIG.param_list.verify_url = sandbox().web().Url("/first");
  GLOBAL_CONFIG.param_list.verify_url2 = sandbox().web().Url("/second");
  // One call asks both addresses twice before it reports failure, whether the reply is an empty
  // 200 or a 500.
  EXPECT_FALSE(verify("q01_tom", "sid"));
  EXPECT_THAT(sandbox().web().Requests("/first"), SizeIs(2));
  EXPECT_THAT(sandbox().web().Requests("/second"), SizeIs(2));
}

TEST_F(LoginRoadTest, TheServerMayOnlySendTheClientToConfiguredHosts) {
  ASSERT_TRUE(Play());
  const std::string port = std::to_string(sandbox().web().Port());
  for (const std::string& url : {"http://localhost:" + port + "/no", "http://127.0.0.1@localhost:" + port + "/no",
                                 std::string("file:///no"), sandbox().web().Url("/yes")}) {
    Push(SCServerReqSentHttpReq{.url = url});
  }
  // The entry matches localhost whatever its case, so the next address goes out.
  SETTINGS.fetch_hosts = {"LocalHost"};
  Push(SCServerReqSentHttpReq{.url = "http://localhost:" + port + "/yes"});
  // Both localhost addresses use the sandbox's own port, so a request sent by mistake would be
  // counted here. The two for "/yes" are one from the loop and one after the host was added.
  EXPECT_THAT(sandbox().web().Requests("/no"), SizeIs(0));
  EXPECT_THAT(sandbox().web().Requests("/yes"), SizeIs(2));
}

// What the server asks the client to send may count or claim something on the operator's side: it goes out once,
// even when the operator drops the kept-alive connection that it would have gone on.
TEST_F(LoginRoadTest, AnAddressTheServerNamesIsAskedOnceWhenTheOperatorDropsTheConnection) {
  ASSERT_TRUE(Play());
  SilentServer operator_host(false);
  // The first request opens the connection that the second would reuse.
  Push(SCServerReqSentHttpReq{.url = operator_host.Url("/first")});
  ASSERT_TRUE(RunUntil([&] { return operator_host.Count("/first") == 1; }, 2));
  Wait(0.3);
  Push(SCServerReqSentHttpReq{.url = operator_host.Url("/second?role=1")});
  ASSERT_TRUE(RunUntil([&] { return operator_host.Count("/second") >= 1; }, 2));
  // Leaves time for a repeated request to arrive; checking right after the first one would miss
  // it.
  Wait(0.5);
  EXPECT_EQ(operator_host.Count("/second"), 1);
}

TEST_F(LoginRoadTest, ANoticePageKeepsItsTextUntilAGoodReplyComes) {
  BootToChannelLogin();
  ViewNode& page = ViewDef("AgeNotice");
  // Sets the reply, opens the page and copies its texts before closing it, so each call is a fresh
  // opening of the same page.
  const auto shows = [&](const std::string& body) {
    Answer("/api/c2s/fetch_text.php", 200, body);
    page.Open();
    Wait(0.3);
    std::vector<std::string> texts = Texts();
    page.Close();
    Wait(0.3);
    return texts;
  };
  // Each body breaks one condition: empty, not JSON, a failing ret, no msg, no entries, or data
  // that is an object and not an array. The default text stays each time.
  for (const char* body :
       {"", "<html>", R"({"ret":1,"msg":"","data":[{"content":"x"}]})", R"({"ret":0,"data":[{"content":"x"}]})",
        R"({"ret":0,"msg":"","data":[]})", R"({"ret":0,"msg":"","data":{"content":"x"}})"}) {
    EXPECT_THAT(shows(body), Has(Language::Login::AgreementContent5)) << body;
  }
  // Inside the raw string the JSON holds an escaped backslash, so the content carries a backslash
  // and an n, which the page turns into a line break. Each entry also ends with a break, which
  // gives "甲\n乙\n丙\n".
  const auto lines = shows(R"({"ret":0,"msg":"","data":[{"content":"甲\\n乙"},{"content":"丙"}]})");
  EXPECT_THAT(lines, Has("甲\n乙\n丙\n"));
  EXPECT_THAT(lines, Not(Has(Language::Login::AgreementContent5)));
  EXPECT_THAT(shows("<html>"), Has("丙"));
  const auto asked = sandbox().web().Requests("/api/c2s/fetch_text.php");
  // Six bad replies and the good one make seven requests; the eighth opening sent none.
  EXPECT_EQ(std::ranges::count(asked, "3", [](const auto& request) { return request.Param("type"); }), 7)
      << "a page that has its text asks no more";
}

// After a channel login the backend is asked whether the account has accepted the agreement; without an acceptance
// in this run the player is asked, and the answer is reported and kept.
TEST_F(LoginRoadTest, AnAgreementTheBackendDoesNotKnowIsAskedForAndReported) {
  BootToChannelLogin();
  // Lists the state of each request in order of arrival: "2" for a question, "1" for a reported
  // acceptance.
  const auto states = [this] {
    std::vector<std::string> sent;
    for (const auto& request : sandbox().web().Requests("/api/user/check_state.php"))
      sent.push_back(request.Param("state"));
    return sent;
  };
  login().RequestAgreementState(2, "tom");
  Wait(0.5);
  EXPECT_FALSE(Shows(Language::Login::AgreementContent1)) << "the backend knows it";

  Answer("/api/user/check_state.php", 200, R"({"ret":0})");
  login().RequestAgreementState(2, "tom");
  ASSERT_TRUE(RunUntil([this] { return Shows(Language::Login::AgreementContent1); }, 2));
  EXPECT_THAT(Texts(), Has(Language::Login::YHXZ));
  Shot("agreement_alert");
  Tap("btn_OK");
  // The two questions so far and the acceptance make three requests.
  ASSERT_TRUE(RunUntil([&] { return states().size() == 3; }, 2));
  EXPECT_EQ(states().back(), "1");
  EXPECT_EQ(login().GetAgreementState(), 1);
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("agreement_state"), "1");

  // Accepted in this run: the acceptance is reported again rather than asked for, once for each question.
  login().RequestAgreementState(2, "tom");
  Wait(1);
  // The first question stands alone because the backend knew the answer. The second and the third
  // are each followed by a report.
  EXPECT_THAT(states(), ElementsAre("2", "2", "1", "2", "1"));
  EXPECT_FALSE(Shows(Language::Login::AgreementContent1));
}

// Runs both orders: the scene first and then a full bar, or the bar first and then the scene. One
// of them alone must not close the screen.
TEST_F(LoginRoadTest, TheLoadingScreenWaitsForBothTheBarAndTheScene) {
  ASSERT_TRUE(Boot());
  for (const bool scene_first : {true, false}) {
    // Declared before `loading`, whose callback refers to it, so it is destroyed after the screen.
    int closed = 0;
    LoginLoading loading(*login().GetLoginView().GetRootNode(), [&] { ++closed; });
    const auto enter_scene = [] { GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 1, 0, 0); };
    loading.Open();
    scene_first ? enter_scene() : Wait(3);
    EXPECT_EQ(closed, 0);
    scene_first ? Wait(3) : enter_scene();
    // Once both conditions are met, a further scene event must not call the callback again.
    enter_scene();
    EXPECT_EQ(closed, 1);
  }
}

// Without downloads the bar's own value counts. With a full bar and nothing fetched, 100 KiB hold
// back 10 points and 10240 KiB hold back 80; with half of 1024 KiB fetched, 10 are still open.
TEST(LoginLoadingTest, DownloadsTakeAShareOfTheBarByTheirSize) {
  constexpr int64_t kKiB = 1024;
  EXPECT_EQ(LoginLoading::CalcPercent(40, 0, 0), 40);
  EXPECT_NEAR(LoginLoading::CalcPercent(100, 0, 100 * kKiB), 90, 1e-9);
  EXPECT_NEAR(LoginLoading::CalcPercent(100, 512 * kKiB, 1024 * kKiB), 90, 1e-9);
  EXPECT_NEAR(LoginLoading::CalcPercent(100, 0, 10240 * kKiB), 20, 1e-9);
  // Once everything is fetched, a full bar must reach exactly 100, whatever the size was.
  EXPECT_EQ(LoginLoading::CalcPercent(100, 700 * kKiB, 700 * kKiB), 100);
}

}  // namespace
}  // namespace tavo
