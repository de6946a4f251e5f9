/*
 * Drives the login from the account form to a role in the game, first testing the server list as
 * plain data and then the screens by taps and typing against the sandbox server. The list tests
 * fill a ServerInfo by hand and read what AccountServers makes of it. In the screen tests
 * ReachAccountForm, SignIn and Enter run in that order, as each taps widgets that the step before
 * has brought up. Some tests change GLOBAL_CONFIG or the user record in mid-run, and such a change
 * has to come before the tap whose result depends on it.
 */
#include "base/clock.h"
#include "base/format.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/widgets/x_edit_box.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_def.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "game/login/server_list.h"
#include "gamenet/game_net.h"
#include "host/host_adapter.h"
#include "sandbox/accounts.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::Not;

ServerInfo Servers(int first, int last) {
  ServerInfo info{.server_list = {}};
  for (int id = first; id <= last; ++id) info.server_list.push_back({.id = id, .name = Format("%d区", id), .flag = 2});
  return info;
}

std::vector<std::string> Labels(const AccountServers& servers) {
  std::vector<std::string> labels;
  for (const ServerGroup& group : servers.Groups()) labels.push_back(group.label);
  return labels;
}

TEST(ServerListTest, GroupsArePagesThenPrefixesThenTests) {
  // The numbers shown are ids less the offset, so 101 to 201 appear as 1 to 101. Pages of 50 run
  // from the highest down, and a page with one server is labelled 101服 and not as a range.
  ServerInfo info = Servers(95, 201);
  info.server_offset = 100;
  // The part before the first dash names the group. 甲-一-二 and 甲-三 share one group although 乙-一
  // stands between them, and the first keeps 一-二 as its item text. Id 2001 goes to the test group
  // instead of opening a group 内.
  info.server_list.insert(info.server_list.end(), {{.id = 300, .name = "甲-一-二"},
                                                   {.id = 400, .name = "乙-一"},
                                                   {.id = 500, .name = "甲-三"},
                                                   {.id = 600, .name = "隐藏", .flag = 4},
                                                   {.id = 2001, .name = "内-测"}});
  const AccountServers ordinary(info, false, "");
  EXPECT_THAT(Labels(ordinary), ElementsAre("已有角色", "101服", "51-100服", "1-50服", "甲", "乙", "测试服"));
  EXPECT_EQ(ordinary.Groups()[3].servers.front().id, 150);
  EXPECT_EQ(ServerItemText(*ordinary.Find(300)), "一-二");
  // Id 100 is not above the offset and id 600 has flag 4; either hides a server from an ordinary
  // account, while a tester finds both.
  EXPECT_FALSE(ordinary.Find(100) || ordinary.Find(600));

  const AccountServers tester(info, true, "");
  EXPECT_TRUE(tester.Find(100) && tester.Find(600));
  // If an offset of 1500 were applied, 95 would be hidden as 100 was above. It is found, so an
  // offset this far beyond the ordinary ids is ignored.
  info.server_offset = 1500;
  EXPECT_TRUE(AccountServers(info, false, "").Find(95));
}

TEST(ServerListTest, TheRecommendationAndTheLastServerFallBack) {
  ServerInfo info = Servers(1, 5);
  info.last_server = 5;
  info.server_list[1].flag = info.server_list[2].flag = 1;
  EXPECT_EQ(AccountServers(info, false, "").last_server(), 5);

  // Server 5 opens in an hour and can no longer stand as the last server, so the stored text
  // decides. 4 names a listed server and is taken, 77 names none and gives the recommendation 3,
  // and x is not a number and gives 1.
  info.server_list[4].open_time = Clock::Wall() + 3600;
  for (const auto& [stored, last] : {std::pair("", 3), {"4", 4}, {"77", 3}, {"x", 1}}) {
    const AccountServers servers(info, false, stored);
    EXPECT_EQ(servers.recommend_server(), 3);
    EXPECT_EQ(servers.last_server(), last) << stored;
  }
}

class LoginScreensTest : public LoginTest {
 protected:
  void ReachAccountForm(const LaunchOptions& options = {}) {
    ASSERT_TRUE(Boot(options));
    Wait(0.5);
    Tap("btn_1");
    // Off the development channel's desktop tool the game notice comes next.
    if (ViewDef("Notice").IsOpen()) Tap("btn_close_notice");
    Wait(0.3);
  }

  void SignIn(const std::string& account) {
    // The agreement first: Enter, which ends the typing, logs in as the button does.
    if (!Find("hook")) Tap("img_agreement_box");
    Retype("edit_idinput_1", account);
    // The Enter that ends the typing may have logged in already, so the server choice is looked
    // for before the button is tapped.
    if (!Find("layout_enter_game")) Tap("layout_btn_login");
    ASSERT_TRUE(Find("layout_enter_game"));
  }

  void Enter() {
    Tap("layout_enter_game");
    Wait(0.5);
  }
};

// Off the development channel's desktop tool, the login opens the game notice after the privacy page.
TEST_F(LoginScreensTest, ANewPlayerGoesFromTheNoticeToARole) {
  ASSERT_TRUE(Boot({.platform = Platform::Android}));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("我们重视您的隐私"));
  Shot("login_privacy");
  Tap("btn_1");
  EXPECT_THAT(Texts(), Has("版本更新公告"));
  Tap("btn_close_notice");
  Shot("login_account");
  SignIn("newcomer");
  EXPECT_THAT(Texts(), Has("苍云古道"));
  Shot("login_server");

  Enter();
  Shot("login_create");
  const std::pair<const char*, const char*> kRefused[] = {{"", Language::Common::EditName},
                                                          {"abcdefg", Language::Common::NameToLong},
                                                          {"我是客服", "不允许"},
                                                          {"盗号高手", "不允许"},
                                                          {"星*", "不允许"}};
  for (const auto& [name, refusal] : kRefused) {
    Retype("edit_name", name);
    Tap("layout_begin_btn");
    EXPECT_THAT(Texts(), Has(refusal)) << name;
    // Three of the refusals share one text. The wait lets a message leave the screen, or the next
    // name could pass on the refusal of the one before.
    Wait(6);
  }
  Tap("layout_sex_1");
  // The blanks go, the full-width one included, which leaves eight characters, and the first six
  // are kept. EndsWith allows for the server prefix before the name.
  Retype("edit_name", " 云 中　鹤一二三四五");
  Tap("layout_begin_btn");
  ASSERT_TRUE(RunUntil(HasRole, 5));
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  EXPECT_THAT(role.name, testing::EndsWith("云中鹤一二三"));
  EXPECT_EQ(role.attr.Get(OBJ_ATTR::ACTOR_SEX), 1);
}

TEST_F(LoginScreensTest, RolesArePickedAndDeleted) {
  sandbox::CreateAccountRole(server(), "veteran", "s1.长老", 2, 0).State<sandbox::RoleFacts>().guild_name = "青云";
  sandbox::CreateAccountRole(server(), "veteran", "s1.小号", 3, 1);
  ReachAccountForm();
  SignIn("veteran");
  Tap("img_bg");
  EXPECT_THAT(Texts(), AllOf(Has("s1.长老"), Has("LV1")));
  EXPECT_TRUE(Find("item_2/img_have_role"));
  Shot("login_server_roles");

  Enter();
  Shot("login_select");
  Tap("ph_role_list/item_1/btn_del");
  EXPECT_THAT(Texts(), Has(Language::Login::DelGuildTip));
  Tap("btn_OK");
  Tap("ph_role_list/item_2/btn_del");
  Wait(0.6);
  Tap("btn_OK");
  EXPECT_THAT(Texts(), AllOf(Has("s1.长老"), Not(Has("s1.小号"))));

  // With the second role deleted its slot is empty, and a tap on it opens role creation. Returning
  // shows the selection again, where the begin button enters with the remaining role.
  Tap("ph_role_list/item_2");
  ASSERT_TRUE(Find("edit_name"));
  Tap("layout_return_btn");
  Wait(0.3);
  Tap("layout_begin_btn");
  ASSERT_TRUE(RunUntil(HasRole, 5));
  EXPECT_THAT(GameVoManager::Instance().GetMainRoleVo().name, testing::EndsWith("长老"));
}

TEST_F(LoginScreensTest, AnotherAccountSeesItsOwnServersAndWaitsForOneThatIsNotOpen) {
  ReachAccountForm({.platform = Platform::Android});
  std::vector<ServerRecord>& servers = GLOBAL_CONFIG.server_info.server_list;
  // The booted list holds one server, and eight more make the page 1-9服. The later sign-in shows
  // that the page is built anew from the changed list.
  for (const ServerRecord& server : Servers(2, 9).server_list) servers.push_back(server);
  SignIn("first");
  Tap("img_bg");
  Tap("1-9服");
  Shot("login_server_list");
  Tap("btn_back");

  servers.resize(2);
  // The calendar starts on 11 June at ten, so a day later reads 6月12日10:00. The lead of an hour is
  // shorter than the day still to go, so Enter gets the tip and no connection is made.
  servers[1].open_time = kStartTime + 86400;
  servers[1].ahead_time = 3600;
  SignIn("second");
  Tap("img_bg");
  Tap("1-2服");
  Tap("6月12日10:00开 2区");
  Enter();
  EXPECT_THAT(Texts(), Has(Language::Login::ServerOpenTips2));
  EXPECT_FALSE(GameNet::Instance().IsGameServerConnected());

  // A record without a lead time has no opening gate: this one goes on to the connection, which its missing address
  // refuses.
  Wait(3.5);
  Tap("btn_back");
  servers[1].ahead_time.reset();
  SignIn("second");
  Tap("img_bg");
  Tap("1-2服");
  Tap("6月12日10:00开 2区");
  Enter();
  EXPECT_THAT(Texts(),
              AllOf(Not(Has(Language::Login::ServerOpenTips2)), Has(Language::Login::ConnectGameServerFailTip)));
}

TEST_F(LoginScreensTest, ALimitedAccountCannotCreateARole) {
  ReachAccountForm();
  SignIn("late");
  Enter();
  GLOBAL_CONFIG.server_info.limit = 0;
  GameVoManager::Instance().GetUserVo().create_role_limit_level = 50;
  Tap("layout_begin_btn");
  EXPECT_THAT(Texts(), Has(Language::Login::CreateRoleLimitTip));
  EXPECT_FALSE(RunUntil(HasRole, 1));
}

// On a keyboard, Enter creates the role as the button does: in the name box, or with no box in focus. A name that the
// box cut or cleaned is shown before it is taken, and a question over the screen takes the key first.
TEST_F(LoginScreensTest, EnterOnTheCreationScreenCreatesTheRoleAsTheButtonDoes) {
  ReachAccountForm();
  SignIn("keyboard");
  Enter();
  ASSERT_TRUE(Find("edit_name"));
  Retype("edit_name", "星*");
  EXPECT_THAT(Texts(), Has("不允许")) << "Enter asks as the button does";
  // The blank is taken out, so the text in the box is no longer what was typed. This Enter only
  // shows 云中鹤; another is needed to take it.
  Retype("edit_name", "云 中鹤");
  EXPECT_EQ(std::dynamic_pointer_cast<XEditBox>(Find("edit_name"))->getText(), "云中鹤");
  EXPECT_FALSE(RunUntil(HasRole, 1)) << "the cleaned name waits to be seen";

  GLOBAL_CONFIG.server_info.limit = 0;
  UserVo& user = GameVoManager::Instance().GetUserVo();
  user.create_role_limit_level = 50;
  Key(KeyCode::Enter);
  EXPECT_THAT(Texts(), Has(Language::Login::CreateRoleLimitTip)) << "no box in focus";
  // Lifting the bar first leaves the open question as the one thing that can hold back the role on
  // the next Enter.
  user.create_role_limit_level = 0;
  Key(KeyCode::Enter);
  EXPECT_FALSE(RunUntil(HasRole, 1)) << "the question takes the key";
  Tap("btn_OK");
  Wait(0.3);
  Retype("edit_name", "云中鹤");
  ASSERT_TRUE(RunUntil(HasRole, 5));
  EXPECT_THAT(GameVoManager::Instance().GetMainRoleVo().name, testing::EndsWith("云中鹤"));
}

// A player who types the name and then taps a button while the box still has the keyboard, the input method still
// composing, gets what the button does with that one tap: the tap that ends the typing is not spent on ending it.
TEST_F(LoginScreensTest, TheFirstTapAfterTypingTheNameIsTheButtons) {
  ReachAccountForm();
  SignIn("tapper");
  Enter();
  const auto box = std::dynamic_pointer_cast<XEditBox>(Find("edit_name"));
  ASSERT_TRUE(box);
  // Unlike Retype, this sends no Enter: the box keeps the focus with yun still being composed,
  // which is the state that the tap after it has to cope with.
  const auto type_name = [&] {
    Tap("edit_name");
    box->setText("");
    Type("云中鹤");
    Input::getInstance().textComposition("yun");
    Frame();
    ASSERT_TRUE(box->isEditing());
  };
  const int sex = Find("layout_sex_0/select_img") ? 0 : 1;
  type_name();
  Tap(Format("layout_sex_%d", 1 - sex));
  EXPECT_TRUE(Find(Format("layout_sex_%d/select_img", 1 - sex))) << "the other sex";
  type_name();
  Tap("btn_random");
  EXPECT_NE(box->getText(), "云中鹤") << "a name drawn";
  type_name();
  Tap("layout_return_btn");
  ASSERT_TRUE(Find("layout_enter_game")) << "back at the server choice";
  Enter();
  type_name();
  Tap("layout_begin_btn");
  EXPECT_TRUE(RunUntil(HasRole, 5));
  EXPECT_THAT(GameVoManager::Instance().GetMainRoleVo().name, testing::EndsWith("云中鹤"));
}

TEST_F(LoginScreensTest, ABackendWithoutTheAcceptanceAsksOnce) {
  std::vector<std::string> states;
  // Answers without any agreement state. State 2 brings up the question, OK sends 1, and the
  // second bare answer must not bring it up again. The route is set before the boot, so the exact
  // list also shows that reaching the form sends no such request.
  sandbox().web().Route("/api/user/check_state.php", [&](const sandbox::WebRequest& request) -> sandbox::WebReply {
    states.push_back(request.Param("state"));
    return Value::Object({{"ret", 0}});
  });
  ReachAccountForm();
  LoginCtrl::Instance().RequestAgreementState(2, "someone");
  Wait(1);
  Tap("btn_OK");
  Wait(1);
  EXPECT_THAT(states, ElementsAre("2", "1"));
  EXPECT_EQ(LoginCtrl::Instance().GetAgreementState(), 1);
  EXPECT_FALSE(Find("btn_OK"));
}

// The sandbox keeps the account between the launches. The first run has to create a role and the
// second has to find it, so the count stays at 1.
TEST_F(LoginScreensTest, TheDriverLogsInThroughTheScreensWithANewRoleAndAgainWithThatRole) {
  for (int run = 0; run < 2; ++run) {
    Launch();
    ASSERT_TRUE(Login("旅人"));
  }
  EXPECT_EQ(sandbox::GetAccount(server(), "旅人").roles.size(), 1u);
}

}  // namespace
}  // namespace tavo
