/*
 * Checks the donation feature from its total arithmetic up to the window the player sees. The
 * fixture opens the window by link on a playing session, test commands and pushed messages set up
 * the state, and the checks read both the data model and the text on screen. Two donation types
 * are covered, gold as type 1 and diamonds as type 2. The waits let answers and window updates
 * arrive before anything is read.
 */
#include <algorithm>

#include "config/donation_cfg.h"
#include "game/common/made_up_buffs.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/donation/donation_ctrl.h"
#include "game/donation/donation_data.h"
#include "game/donation/donation_view.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/role/role_data.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{JuanXianRankingCfg};

class Donations : public PlayingTest {
 protected:
  // A link may name a tab after "#", as in "Donation#DiamondDonation"; without one the window
  // opens on its default tab.
  void OpenTab(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
};

// A total in score units is shown times `money` over `score`, whole: 12.5 is 12, never 125.
TEST(DonationTotal, AFractionalTotalShowsItsWholePart) {
  DonationRanking ranking;
  ranking.juanXian = {.money = 10, .score = 3};
  // 7 * 10 / 3 is 23.3, so 23. The multiplication has to come before the division: 7 / 3 cut to 2
  // first would give 20.
  EXPECT_EQ(ranking.Shown(7), 23);
  ranking.juanXian = {.money = 100, .score = 10};
  EXPECT_EQ(ranking.Shown(7), 70);
  EXPECT_EQ(ranking.Shown(123), 1230);
  ranking.juanXian = {.money = 5, .score = 0};
  EXPECT_EQ(ranking.Shown(3), 15) << "a score of 0 counts as 1";
  EXPECT_EQ(DonationRanking{}.Shown(9), 0) << "no donation configured";
  // 5 * 10 / 4 is 12.5 and shows as 12, and a negative total shows as 0.
  EXPECT_EQ(DonationSubView::TotalDigits(DonationRanking{.juanXian = {.money = 10, .score = 4}}.Shown(5)), "12");
  EXPECT_EQ(DonationSubView::TotalDigits(-3), "0");
}

TEST_F(Donations, DonatingRanksTheRoleAndADueRewardIsClaimedOnce) {
  TestNet net;
  Gm("@addmoney 1 50000");
  Gm("@level 40");  // red dots show from a level on
  OpenTab("Donation");
  EXPECT_TRUE(Shows("s1.青锋"));
  EXPECT_TRUE(Shows("300000")) << "30 donations of 10000 coins";
  EXPECT_TRUE(Shows("虚位以待"));
  EXPECT_TRUE(Shows("未上榜"));
  EXPECT_FALSE(MadeUpBuffs::IsShown(201)) << "no buff before a donation";
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSDonationReq>().index, 1);
  EXPECT_EQ(DonationData::GetData(1).mine_count, 1);
  // Three donors are already on the gold list, so a first single donation takes place 4.
  EXPECT_TRUE(Shows("我的排名：4"));
  // The gold donation's buff stands in the HUD's panel, and its tip names the place.
  const std::vector<BuffInfo> buffs = MainuiHeadBar::GetFakeBuffList();
  EXPECT_TRUE(std::ranges::any_of(buffs, [](const BuffInfo& buff) { return buff.buff_id == 201; }));
  EXPECT_FALSE(MadeUpBuffs::IsShown(202)) << "nothing donated of diamonds";
  const std::optional<std::string> said = MadeUpBuffs::TextOf(201);
  ASSERT_TRUE(said);
  EXPECT_NE(said->find("捐献排名：第4名"), std::string::npos);
  EXPECT_NE(said->find("+"), std::string::npos) << "and what its band gives";
  Shot("donation_gold");

  Gm("@donationdue 1");
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind("Donation_1"), 1);
  EXPECT_TRUE(Shows("领取"));
  // The same button now claims: with a reward due it sends index 3 where it sent index 1 for a
  // donation.
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(net.TakeOne<CSDonationReq>().index, 3);
  EXPECT_EQ(RemindManager::Instance().GetRemind("Donation_1"), 0);
  EXPECT_TRUE(Shows("捐  献"));
}

TEST_F(Donations, ASecondModelIsReportedAndTakesOver) {
  const ExpectedError twice("[DonationData]:Attempt to create singleton twice!");
  // The pushed sign makes the reminder of type 1 read 1 in the old model, so the 0 read later can
  // only come from the new one.
  Push(SCDonationData{.type = 1, .sign = 1});
  EXPECT_EQ(DonationData::GetRemindIndex(1), 1);
  DonationData again;
  EXPECT_EQ(&DonationData::Instance(), &again);
  EXPECT_EQ(DonationData::GetRemindIndex(1), 0) << "the new model has no record yet";
}

// The server's donors gave whole donations: a total is a count of the single donation's price, never a fraction of
// one, so the diamond ranking shows 130 and 20 of 10 a donation.
TEST_F(Donations, TheServersDonorsGaveWholeDonations) {
  Wait(0.5);
  for (const int type : {1, 2}) {
    const DonationRanking* ranking = DonationData::GetRanking(type);
    ASSERT_NE(ranking, nullptr);
    for (const DonationDonor& donor : DonationData::GetData(type).rank_list) {
      // The max keeps the remainder from dividing by 0 when a score of 0 is configured.
      EXPECT_EQ(donor.count % std::max<int64_t>(ranking->juanXian.score, 1), 0) << type << " " << donor.name;
    }
  }
  OpenTab("Donation#DiamondDonation");
  EXPECT_TRUE(Shows("130"));
  EXPECT_TRUE(Shows("20"));
  EXPECT_EQ(DonationData::GetRanking(2)->Shown(DonationData::GetData(2).sum), 150) << "the server's total";
}

TEST_F(Donations, AListOfTwelveShowsAllAndTheDiamondTabAsksForAGuild) {
  for (int i = 1; i <= 10; ++i) Gm("@donor 1 s1.甲" + std::to_string(i) + " " + std::to_string(i));
  Wait(0.5);
  // The ten added here join the three donors already there.
  EXPECT_EQ(DonationData::GetData(1).rank_list.size(), 13u);
  OpenTab("Donation#GoldDonation");
  EXPECT_FALSE(Shows("虚位以待")) << "no empty places below a full list";
  EXPECT_TRUE(Shows("单次捐献：金币")) << "beside the cost";

  OpenTab("Donation#DiamondDonation");
  EXPECT_TRUE(Shows("需要加入任意行会"));
  EXPECT_FALSE(Find("btn_1"));
  EXPECT_FALSE(Find("rich_consume")) << "the cost, the two lines and the button go";
  EXPECT_TRUE(Shows("单次捐献：钻石")) << "and the label stays";
  RoleData::Instance().SetGuildName("青云门");
  // The event is sent by hand after the guild name changes, so that the open tab reads the name
  // again.
  DonationData::Instance().DispatchEvent(DonationData::DATA_CHANGE);
  Wait(0.5);
  EXPECT_TRUE(Shows("需要充值")) << "in a guild, but 100 gold short";
  Shot("donation_diamond");
}

}  // namespace
}  // namespace tavo
