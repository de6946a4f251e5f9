#include "game/common/pending_requests.h"

#include "base/format.h"
#include "gameui/tools/rich_text_util.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using Tip = MAINUI_TIP_TYPE;

struct Invite {
  int role_id = 0;
  std::string name;
};

class PendingRequestsTest : public PlayingTest {
 protected:
  NodePtr Icon(Tip type) { return Find("tip_" + std::to_string(static_cast<int>(type))); }
  std::vector<std::string> Badges() {
    std::vector<std::string> badges;
    for (const NodePtr& badge : FindAll("remind_num_txt")) badges.push_back(badge->getShownText());
    return badges;
  }
  PendingRequestsOptions<Invite> Options(Tip icon) {
    return {
        .icon = icon,
        .key = [](const Invite& invite) { return std::to_string(invite.role_id); },
        .text = [](const Invite& invite) { return Format("%s邀请你", RichTextUtil::Plain(invite.name)); },
        .answer = [this](const Invite& invite, bool accept) { answers.push_back((accept ? "+" : "-") + invite.name); }};
  }
  std::vector<std::string> answers;
};

// Friend requests and team invitations: one a role, answered oldest first from the icon's alert.
TEST_F(PendingRequestsTest, DuplicatesAreDroppedAndTheAlertAnswersTheOldest) {
  Wait(0.5);
  PendingRequests<Invite> requests(Options(Tip::TEAM));
  EXPECT_TRUE(requests.Add({1, "甲{color;ff0000;红}"}));
  EXPECT_FALSE(requests.Add({1, "甲"}));
  EXPECT_TRUE(requests.Add({2, "乙"}));
  EXPECT_TRUE(requests.Add({3, "丙"}));
  EXPECT_EQ(requests.Count(), 3u);
  Wait(3);
  ASSERT_TRUE(Icon(Tip::TEAM));
  EXPECT_THAT(Badges(), testing::Contains("3"));

  Tap(*Icon(Tip::TEAM));
  Wait(0.5);
  EXPECT_TRUE(requests.IsAlertOpen());
  EXPECT_THAT(Texts(), Has("甲{color;ff0000;红}邀请你")) << "a name is plain text";
  Tap("取消");
  Tap(*Icon(Tip::TEAM));
  Wait(0.5);
  Tap("确定");
  EXPECT_THAT(answers, ElementsAre("-甲{color;ff0000;红}", "+乙"));
  EXPECT_EQ(requests.Count(), 1u);

  requests.AnswerAll(false);  // a setting that refuses everything
  EXPECT_THAT(answers, ElementsAre("-甲{color;ff0000;红}", "+乙", "-丙"));
  EXPECT_EQ(requests.Count(), 0u);
  EXPECT_FALSE(Icon(Tip::TEAM));
}

// The guild's invitations: the oldest leaves the queue as its alert opens, and an alert closed without a button refuses
// it, so each alert answers once.
TEST_F(PendingRequestsTest, TakenOnOpenEachAlertAnswersOnceAndClosingRefuses) {
  Wait(0.5);
  auto options = Options(Tip::GUILD_INVITE);
  options.key = nullptr;
  options.take_on_open = true;
  PendingRequests<Invite> invites(options);
  invites.Add({1, "甲"});
  invites.Add({1, "乙"});
  EXPECT_EQ(invites.Count(), 2u) << "without a key every request waits";
  invites.AskOldest();
  Wait(0.5);
  EXPECT_EQ(invites.Count(), 1u);
  invites.CloseAlert();
  Wait(0.5);
  EXPECT_THAT(answers, ElementsAre("-甲"));
  invites.AskOldest();
  Wait(0.5);
  EXPECT_EQ(invites.Count(), 0u);
  Tap("确定");
  Wait(0.5);
  EXPECT_THAT(answers, ElementsAre("-甲", "+乙")) << "a button answers, and the close that follows does not again";
  invites.AskOldest();
  EXPECT_THAT(answers, ElementsAre("-甲", "+乙")) << "nothing waits: nothing is asked";
}

// The trade: an accepted request waits for the server's begin notice; the alert's close button answers nothing.
TEST_F(PendingRequestsTest, AnAcceptedRequestCanWaitAndClosingAnswersNothing) {
  Wait(0.5);
  auto options = Options(Tip::EXCHANGE);
  options.keep_accepted = true;
  PendingRequests<Invite> trades(options);
  trades.Add({7, "丁"});
  trades.AskOldest();
  Wait(0.5);
  trades.CloseAlert();
  EXPECT_THAT(answers, ElementsAre());
  EXPECT_EQ(trades.Count(), 1u);
  trades.AskOldest();
  Wait(0.5);
  Tap("确定");
  EXPECT_THAT(answers, ElementsAre("+丁"));
  EXPECT_EQ(trades.Count(), 1u);
  EXPECT_EQ(trades.RemoveIf([](const Invite& invite) { return invite.name == "丁"; }), 1u);
  EXPECT_EQ(trades.Count(), 0u);
}

// The blessing's shares: the icon shows 1 however many wait, and its tap opens a list.
TEST_F(PendingRequestsTest, TheIconCanCountOneAndOpenAListInstead) {
  Wait(0.5);
  auto options = Options(Tip::CALL_BOSS);
  options.count_as_one = true;
  options.key = nullptr;  // shares of one friend all count
  PendingRequests<Invite> shares(options);
  int opened = 0;
  shares.SetOnTap([&] { ++opened; });
  shares.Add({5, "戊"});
  shares.Add({5, "戊"});
  EXPECT_EQ(shares.Count(), 2u);
  Wait(3);
  EXPECT_THAT(Badges(), testing::Not(testing::Contains("2")));
  Tap(*Icon(Tip::CALL_BOSS));
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(shares.IsAlertOpen());
  shares.Clear();
  EXPECT_FALSE(Icon(Tip::CALL_BOSS));
}

// The HUD keeps the icon's tap after the queue that set it is gone.
TEST_F(PendingRequestsTest, AnIconLeftByAQueueThatIsGoneDoesNothing) {
  Wait(0.5);
  auto requests = std::make_unique<PendingRequests<Invite>>(Options(Tip::GUILD_INVITE));
  requests->Add({9, "己"});
  Wait(3);
  requests.reset();
  ASSERT_TRUE(Icon(Tip::GUILD_INVITE));
  Tap(*Icon(Tip::GUILD_INVITE));
  Wait(0.5);
  EXPECT_THAT(Texts(), testing::Not(Has("己邀请你")));
}

}  // namespace
}  // namespace tavo
