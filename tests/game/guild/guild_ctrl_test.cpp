/*
 * Runs the guild controller in a playing game against the sandbox server. A test pushes server
 * messages, sets the role's guild id or fires scene and login events, lets time pass, and then
 * checks the requests sent, the icons drawn and the texts on screen. The fixture adds a HUD drawer
 * of its own that records what the guild wants shown, so an icon can be counted and tapped without
 * looking for it on the HUD. Waiting queues are followed from the push through the icon and its
 * alert to the answer the server hears.
 */
#include "game/guild/guild_ctrl.h"
#include "config/guild_cfg.h"
#include "game/boss/boss_data.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/hud_tips.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/guild/guild_strings.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using Tip = MAINUI_TIP_TYPE;

class GuildControl : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Wait(3);  // the fetch after entering
  }
  // How often the sandbox heard a request from now on.
  template <class Request>
  std::shared_ptr<int> Count() {
    // The handler holds its own share of the counter, so the number stays valid however long the
    // sandbox keeps the handler. It starts at 0 when Count is called, so requests sent earlier,
    // such as those of SetUp, are not in it.
    auto count = std::make_shared<int>(0);
    server().On<Request>([count](sandbox::Role&, const Request&) { ++*count; });
    return count;
  }
  // The HUD's invitation icons as the guild shows them: the count, and what a tap does.
  int Shown(Tip type) { return icons_.contains(type) ? icons_[type].first : 0; }
  void TapIcon(Tip type) {
    // The tap is copied out before it runs: opening an alert can redraw the icon, and the drawer
    // would then replace the very function being executed. An icon never drawn gives an empty
    // function, and then nothing is called.
    const std::function<void()> tap = icons_[type].second;
    if (tap) tap();
    Wait(0.5);
  }

 private:
  // Declared before drawer_, so the map exists before the drawer can write to it and is destroyed
  // after the drawer's handle.
  std::map<Tip, std::pair<int, std::function<void()>>> icons_;
  // The latest draw of a type replaces the one before. A count of 0 is stored as well, so Shown
  // gives 0 both for an icon taken away and for one never drawn.
  Handle drawer_ = HudTips::Drawers().Add(-1000, [this](Tip type, int count, std::function<void()> on_tap) {
    icons_[type] = {count, std::move(on_tap)};
  });
};

// After a reconnect, a change of guild fetches once, not once for every entry.
TEST_F(GuildControl, OneListenerHoweverOftenTheRoleEnters) {
  // Two entries on top of the one in SetUp. If each entry bound another listener, the single
  // change of guild below would send three requests. The wait that follows lets the fetches of the
  // entries themselves go by before counting starts.
  GlobalEventSystem().Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem().Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  Wait(3);
  const auto details = Count<CSGetGuildDetailedInfoReq>();
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 5);
  Wait(0.5);
  EXPECT_EQ(*details, 1) << "joining fetches at once, and once";
}

// A donation of no units still goes to the server, which judges it and answers with its hint.
TEST_F(GuildControl, ADonationOfNoUnitsIsLeftToTheServer) {
  const auto donations = std::make_shared<std::vector<std::pair<int, int>>>();
  server().On<CSDonateGuildBankroll>([donations](sandbox::Role&, const CSDonateGuildBankroll& d) {
    donations->emplace_back(d.opt_type, d.donate_num);
  });
  GuildCtrl::DonateGuildBankroll(GUILD_DONATE_OPT::BIND_COIN, 0);
  GuildCtrl::DonateGuildBankroll(GUILD_DONATE_OPT::GOLD, 3);
  Wait(0.5);
  // Bound coins go out as type 1 and gold as type 2, with the number passed on unchanged, 0
  // included.
  EXPECT_THAT(*donations, testing::ElementsAre(std::pair(1, 0), std::pair(2, 3)));
}

TEST_F(GuildControl, OnACrossServerNothingIsFetchedAndNoIconShows) {
  const auto details = Count<CSGetGuildDetailedInfoReq>();
  // The flag is global. It is put back only after the wait, so that a delayed fetch still falls
  // under it, and it must be put back, or later tests in the same process would run as if on a
  // cross server.
  IS_ON_CROSSSERVER = true;
  GlobalEventSystem().Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  Push(SCUpdateGuildInfo{});
  Push(SCJoinGuildReqList{.join_req_list = {{.role_id = 3, .role_name = "a"}}});
  Push(SCJoinGuildInvite{.guild_id = 1, .guild_name = "g", .role_name = "r"});
  Wait(3);
  IS_ON_CROSSSERVER = false;
  EXPECT_EQ(*details, 0);
  EXPECT_EQ(Shown(Tip::GUILD_APPLY), 0);
  EXPECT_EQ(Shown(Tip::GUILD_INVITE), 0);
}

TEST_F(GuildControl, InvitationsShowOneOnTheIconAndTheAlertShowsNamesAsText) {
  // Pairs of answer and guild id, where 1 accepts and 0 refuses.
  const auto answers = std::make_shared<std::vector<std::pair<int, uint32_t>>>();
  server().On<CSGuildInviteAnswer>(
      [answers](sandbox::Role&, const CSGuildInviteAnswer& a) { answers->emplace_back(a.answer, a.guild_id); });
  Push(SCJoinGuildInvite{.guild_id = 1, .guild_name = "狼{color;ff0000;红}", .role_name = "甲", .cur_member_num = 3});
  Push(SCJoinGuildInvite{.guild_id = 2, .guild_name = "熊", .role_name = "乙"});
  Push(SCJoinGuildInvite{.guild_id = 2, .guild_name = "熊", .role_name = "丙"});
  Wait(1);
  // Three invitations wait, yet the icon shows 1: its count says that something waits, not how
  // much.
  EXPECT_EQ(Shown(Tip::GUILD_INVITE), 1);
  TapIcon(Tip::GUILD_INVITE);
  EXPECT_THAT(Texts(), Has("狼{color;ff0000;红}")) << "a guild's name is plain text";
  Tap("取消");
  TapIcon(Tip::GUILD_INVITE);
  Tap("确定");
  Wait(1);
  EXPECT_EQ(Shown(Tip::GUILD_INVITE), 1) << "the second invitation of one guild waits for its own answer";
  TapIcon(Tip::GUILD_INVITE);
  EXPECT_THAT(Texts(), Has("丙"));
  EXPECT_EQ(Shown(Tip::GUILD_INVITE), 0) << "the last invitation has left the queue as its alert opened";
  Tap("取消");
  Wait(1);
  // The oldest comes first: guild 1 refused, then guild 2 accepted for 乙 and refused for 丙.
  // Accepting one did not drop the other invitation of that guild.
  EXPECT_THAT(*answers, testing::ElementsAre(std::pair(0, 1u), std::pair(1, 2u), std::pair(0, 2u)));
  EXPECT_EQ(Shown(Tip::GUILD_INVITE), 0);
}

TEST_F(GuildControl, LeagueRequestsCountAndAreAnsweredWithTheirLeader) {
  const auto answers = std::make_shared<std::vector<int>>();
  server().On<CSGuildLeaguesAnswer>([answers](sandbox::Role&, const CSGuildLeaguesAnswer& a) {
    // Packs both values into one number, which stays readable while role ids are below 1000:
    // answer 2 to leader 11 gives 2 * 1000 + 11 = 2011.
    answers->push_back(a.answer * 1000 + static_cast<int>(a.leader_role_id));
  });
  Push(SCGuildLeagueReq{.guild_id = 1, .role_id = 11, .guild_name = "g{color;ff0000;1}", .role_name = "r{image;x}"});
  Push(SCGuildLeagueReq{.guild_id = 2, .role_id = 12, .guild_name = "g2", .role_name = "r2"});
  Push(SCGuildLeagueReq{.guild_id = 2, .role_id = 13, .guild_name = "g2", .role_name = "r3"});
  Wait(1);
  EXPECT_EQ(Shown(Tip::GUILD_LEAGUE), 3) << "a second request of one guild waits too";
  TapIcon(Tip::GUILD_LEAGUE);
  EXPECT_EQ(Shown(Tip::GUILD_LEAGUE), 2) << "the request in the alert has left the queue";
  EXPECT_THAT(Texts(), Has("g{color;ff0000;1}")) << "names are plain text";
  EXPECT_THAT(Texts(), Has("r{image;x}"));
  Tap(Language::Guild::LeagueAlertBtn[1]);
  Wait(1);
  // The count fell from 3 to 2 when the alert opened, so answering must not lower it again.
  EXPECT_EQ(Shown(Tip::GUILD_LEAGUE), 2);
  EXPECT_THAT(*answers, testing::ElementsAre(2011));
  // What waits goes with the guild: the league requests and the applications to it.
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 5);
  Wait(0.5);
  Push(SCJoinGuildReqList{.join_req_list = {{.role_id = 3, .role_name = "a"}}});
  Wait(0.5);
  EXPECT_EQ(Shown(Tip::GUILD_APPLY), 1);
  // An id of 0 means no guild. Two league requests and one application are still waiting at this
  // point.
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  Wait(0.5);
  EXPECT_EQ(Shown(Tip::GUILD_APPLY), 0);
  EXPECT_EQ(Shown(Tip::GUILD_LEAGUE), 0);
  // Besides the icon, the queue itself must be empty, or the old requests would come back with the
  // next draw.
  EXPECT_EQ(GuildCtrl::Instance().Leagues().Count(), 0u);
}

TEST_F(GuildControl, SummonsOpenNewestFirstAndEachAnswerCountsDown) {
  const auto answers = std::make_shared<std::vector<int>>();
  // The x coordinate tells the two summonses apart: 10 for the first, 20 for the second.
  server().On<CSGuildCallAnswer>([answers](sandbox::Role&, const CSGuildCallAnswer& a) { answers->push_back(a.x); });
  Push(SCOpenCallGuildMember{
      .call_type = 1, .role_name = "老{color;ff0000;大}", .scene_id = 2, .scene_name = "龙城", .x = 10, .y = 11});
  Push(SCOpenCallGuildMember{.call_type = 1, .role_name = "二", .scene_id = 2, .scene_name = "龙城", .x = 20, .y = 21});
  Wait(1);
  EXPECT_EQ(Shown(Tip::SUMMON), 2);
  TapIcon(Tip::SUMMON);
  EXPECT_THAT(Texts(), Has("20:21"));
  Tap("确定");
  Wait(1);
  EXPECT_EQ(Shown(Tip::SUMMON), 1);
  TapIcon(Tip::SUMMON);
  EXPECT_THAT(Texts(), Has("老{color;ff0000;大}")) << "the summoner's name is plain text";
  Tap("取消");
  Wait(1);
  EXPECT_EQ(Shown(Tip::SUMMON), 0) << "the last summons has been taken";
  // Accepting the newer summons sent its x of 20. Refusing the older one sends nothing, so no 10
  // follows.
  EXPECT_THAT(*answers, testing::ElementsAre(20));
}

TEST_F(GuildControl, TheBossTrialEndsOnceItsTimeRunsOut) {
  const auto leaves = Count<CSOutFubenReq>();
  std::vector<bool> folds;  // what the trial asks of the HUD's icon rows: fold (true) or unfold
  const Handle listen = GlobalEventSystem().Bind(OtherEventType::TARGET_HEAD_CHANGE,
                                                 [&folds](bool hide, std::optional<bool>) { folds.push_back(hide); });
  GuildCtrl& ctrl = GuildCtrl::Instance();
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 5);  // the boss page opens with the guild, which arms the watch
  Wait(2);
  const int fbid = Config(GuildBossCfg).fbid;
  // The event is fired by hand, so the controller sees the trial's scene and dungeon id without
  // the role travelling there.
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 92, 1, fbid);
  Wait(0.2);
  EXPECT_TRUE(ctrl.InTrial());
  EXPECT_THAT(Texts(), Has(BossData::GetMosterCfg(GuildData::GetGuildBossId(1)).name)) << "the trial's panel";
  Shot("guild_trial");
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 2, 0, 0);
  Wait(0.2);
  EXPECT_FALSE(ctrl.InTrial()) << "another scene ends it";
  // Checked before the second trial starts, which would ask for folding again.
  EXPECT_THAT(folds, testing::ElementsAre(true, false)) << "the rows the trial folded come back";
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 92, 1, fbid);
  // One second past the time of stage 1. The leave requests are counted from the top of the test,
  // so the single one also shows that the first trial, ended by a change of scene, asked for no
  // exit.
  Wait(GuildData::GetGuildBossChallengeTime(1) + 1);
  EXPECT_FALSE(ctrl.InTrial());
  EXPECT_EQ(*leaves, 1);
}

TEST_F(GuildControl, AnOpenEnvelopeLightsItsDotUntilItCloses) {
  Gm("@level 40");  // red dots show from a level on
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 5);
  Wait(2);
  // The envelope has 4 seconds. The first check comes after 1 second and the second after about 6,
  // with no message in between to close it.
  Push(SCSentRedEnvelopeResult{.sender_name = "s", .left_num = 3, .left_time = 4, .total_gold_num = 30});
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::GuildRedEnvelope), 1);
  EXPECT_GT(Shown(Tip::GUILD_HONGBAO), 0);
  Wait(5);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::GuildRedEnvelope), 0);
  EXPECT_EQ(Shown(Tip::GUILD_HONGBAO), 0);
}

// Once the role is out of its guild the window cannot open, and the envelope's icon goes with it rather than stay
// on the HUD opening nothing.
TEST_F(GuildControl, LeavingTheGuildTakesTheEnvelopeIconAway) {
  Gm("@level 40");
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 5);
  Wait(2);
  // With 60 seconds left the envelope cannot run out during the test, so only leaving the guild
  // can take the icon away.
  Push(SCSentRedEnvelopeResult{.sender_name = "s", .left_num = 3, .left_time = 60, .total_gold_num = 30});
  Wait(1);
  ASSERT_GT(Shown(Tip::GUILD_HONGBAO), 0);
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  Wait(2);
  ASSERT_FALSE(ViewDef("Guild#GuildView").CanOpen());
  // Asks for the reminder once more, so the icon must also stay away when the dot is worked out
  // again after the leaving.
  RemindManager::Instance().DoRemind(RemindName::GuildRedEnvelope);
  Wait(1);
  EXPECT_EQ(Shown(Tip::GUILD_HONGBAO), 0);
}

}  // namespace
}  // namespace tavo
