/*
 * Plays the investment and welfare windows through their drawn nodes: a page is opened by its
 * link, a message is delivered or a GM command changes the role, and after a wait the labels,
 * buttons and stamps are read. Taps are checked from the other side, by the requests that TestNet
 * captured or by the window that opened. List rows are addressed by their place on the page,
 * item_1 being the top one, so a row's number is not its reward's index once the list has sorted.
 * The gallery entry at the end opens the retrieval tip from a real row.
 */
#include <gmock/gmock.h>

#include <regex>

#include "base/format.h"
#include "config/investment_cfg.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_text.h"
#include "game/chongzhi/chongzhi_strings.h"
#include "game/common/common_strings.h"
#include "game/common/view_def.h"
#include "game/investment/investment_data.h"
#include "game/investment/investment_strings.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "game/welfare/welfare_pages.h"
#include "host/file_utils.h"
#include "host/files.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "protocolcommon/protocol/protocol_220_investment.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;

const KnownTables kTables{InvestmentCfg, BossInvestmentCfg, InfiniteResourcesCfg};

class InvestmentWindow : public PlayingTest {
 protected:
  // The wait covers the opening of the window and the drawing of its page, so a test can look for
  // nodes straight after the call.
  void Open(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  // False also when the tab is missing or is not a button, so a negative check does not prove that
  // the tab exists.
  bool TabPressed(const std::string& key) {
    const auto tab = std::dynamic_pointer_cast<XButton>(Find("tab_" + key));
    return tab && tab->isTogglePressed();
  }
  // Gives an empty string for a missing button, so a comparison with the expected title fails
  // instead of dereferencing null.
  std::string Title(std::string_view name) {
    const auto button = std::dynamic_pointer_cast<XButton>(Find(name));
    return button ? button->getTitleText() : "";
  }
};

TEST_F(InvestmentWindow, OpensOnThePageAskedForAndGivesWayWhenItsConditionFails) {
  Open("Investment#Investment");
  ASSERT_TRUE(ViewDef("Investment#Investment").IsOpen());
  EXPECT_TRUE(TabPressed("Investment"));
  EXPECT_FALSE(TabPressed("WelfareRotary"));
  Shot("investment_plan");

  // Every reward of the plan taken: its page may no longer open, and the first that may takes its place.
  TestNet net;
  net.Deliver(SCInvestmentResult{
      .op_type = 1, .login_sign = 0b111111, .vip_sign = 0b1110, .power_sign = 0b1110, .boss_sign = 0b1110});
  Wait(1.5);
  // The link with a page asks for that page, the bare name for the window itself. The two answers
  // together show that the window moved to another page rather than closing.
  EXPECT_FALSE(ViewDef("Investment#Investment").IsOpen());
  EXPECT_TRUE(ViewDef("Investment").IsOpen());
  EXPECT_FALSE(Visible("tab_Investment"));
}

TEST_F(InvestmentWindow, APlanNotBoughtShowsItsRowsUnreachedAndABoughtOneTakesThem) {
  Open("Investment#Investment");
  TestNet net;
  net.Deliver(SCInvestmentResult{.op_type = 1, .login_day_count = 3});
  Wait(1);
  EXPECT_TRUE(Visible("layout_investment/item_1/lbl_1")) << "reached, but the plan is not bought";
  // Finds the node anew at each call instead of keeping a pointer, because a delivered message can
  // draw the rows again between two readings.
  const auto label = [this](std::string_view row) {
    const auto text = std::dynamic_pointer_cast<XText>(Find(Format("layout_investment/%s/lbl_1", row)));
    return text ? text->getString() : "";
  };
  EXPECT_EQ(label("item_1"), "未激活") << "a reached row of a plan not bought is not 未达成";
  EXPECT_FALSE(Visible("layout_investment/item_1/btn_1"));
  EXPECT_TRUE(Visible("btn_1"));
  // Bit 0 is the purchase and bit 1 the first reward, taken. Three login days leave rewards 2 and
  // 3 to take, so they fill item_1 and item_2, and item_3 is the fourth day.
  net.Deliver(SCInvestmentResult{.op_type = 1, .login_day_count = 3, .login_sign = 0b11});
  Wait(1);
  EXPECT_TRUE(Visible("lbl_active"));
  EXPECT_EQ(label("item_3"), "未达成") << "the fourth day, after the two reached, is not reached";
  // Reward 1 is taken and sorts last; the reached rows 2 and 3 come first.
  EXPECT_TRUE(Visible("layout_investment/item_1/btn_1"));
  Tap("layout_investment/item_1/btn_1");
  const auto taken = net.TakeOne<CSInvestmentReq>();
  // Operation 2 takes a reward, where 1 stands for the state of the whole plan. The index is the
  // reward's own, 2, although its row is the first on the page.
  EXPECT_EQ(taken.op_type, 2);
  EXPECT_EQ(taken.award_index, 2);
}

TEST_F(InvestmentWindow, ABountyNotKilledLeavesForTheBossWindow) {
  Open("Investment#BossOffer");
  ASSERT_TRUE(ViewDef("Investment#BossOffer").IsOpen());
  Shot("boss_offer");
  Tap("layout_reward");
  Wait(1.5);
  EXPECT_TRUE(ViewDef("NewlyBossView").IsOpen());
  EXPECT_FALSE(ViewDef("Investment").IsOpen());
}

// The nodes named `name` anywhere below `node`.
void CollectNamed(const NodePtr& node, std::string_view name, std::vector<NodePtr>& found) {
  // Searches depth first and goes on below a match, so nested nodes of the same name are found as
  // well. The starting node itself is not tested, it must not be null, and found is appended to,
  // not cleared.
  for (const NodePtr& child : node->getChildren()) {
    if (child->getName() == name) found.push_back(child);
    CollectNamed(child, name, found);
  }
}

// The window's tab dots at (210, 49) of their tab, the bounty's boss tabs' at (123, 33), the infinite resources page
// drawn at z-order 99.
TEST_F(InvestmentWindow, TheTabDotsAndThePagesStandWhereTheirPartsPutThem) {
  Gm("@level 60");  // dots show above the first levels
  Wait(0.5);
  Open("Investment#BossInvestment");
  Tap("btn_1");
  ASSERT_TRUE(ConfirmPayment());
  Wait(2);
  // Five kills meet the need of the first type, which together with the purchase above is what
  // makes the dots appear.
  Gm("@bosskills 5 60");
  Wait(1);
  std::vector<NodePtr> dots;
  CollectNamed(Find("scroll_tabbar"), "remind_img", dots);
  ASSERT_FALSE(dots.empty()) << "the bought investment with its kills reminds";
  // At (210, 49) of a tab as wide as that; on a narrower one in its top-right corner, inside the strip that clips it.
  const Rect strip = Find("scroll_tabbar")->getWorldBoundingBox();
  for (const NodePtr& dot : dots) {
    const Size tab = dot->getParent()->getContentSize();
    // The smaller value wins on each axis. A tab 160 wide and 60 high puts its dot at (150, 49):
    // 160 - 10 is below 210, while 60 - 5 is above 49.
    EXPECT_EQ(dot->getPosition(), Vec2(std::min(210.f, tab.width - 10), std::min(49.f, tab.height - 5)));
    EXPECT_TRUE(strip.Contains(dot->getWorldBoundingBox().Center()));
  }

  Open("Investment#BossOffer");
  // Every target of the first bounty reached and its reward not taken.
  Push(SCBossOfferInfo{.rew_index = 1, .boss_data = {{.big_type = 1, .kill_num = 0xffffffff, .is_rew = 0}}});
  Wait(0.5);
  std::vector<NodePtr> boss_dots;
  CollectNamed(Find("layout_offer"), "remind_img", boss_dots);
  ASSERT_FALSE(boss_dots.empty());
  for (const NodePtr& dot : boss_dots) EXPECT_EQ(dot->getPosition(), Vec2(123, 33));

  Open("Investment#Infinite");
  ASSERT_TRUE(Find("layout_infinite"));
  EXPECT_EQ(Find("layout_infinite")->getLocalZOrder(), 99);
}

TEST_F(InvestmentWindow, TheBossInvestmentIsBoughtFirstThenEachTypeIsTakenAfterItsKills) {
  Open("Investment#BossInvestment");
  ASSERT_TRUE(ViewDef("Investment#BossInvestment").IsOpen());
  EXPECT_EQ(Title("btn_1"), "98元购买");
  TestNet net;
  // Tapping a row before the purchase is answered on the client with a message, and no request
  // leaves.
  Tap("ph_list/item_1/btn_1");
  EXPECT_TRUE(Shows(IV::BuyFirst));
  EXPECT_TRUE(net.Take<CSBossInvestmentReq>().empty());

  Tap("btn_1");
  ASSERT_TRUE(ConfirmPayment());
  Wait(2);
  // The tag is set by the payment's own round trip, as no message is delivered by hand here. The
  // reward taps further down depend on it.
  EXPECT_EQ(InvestmentData::GetBossInvestmentTag(), 1) << "bought through the payment road";
  EXPECT_TRUE(Visible("lbl_1")) << "the page's bought label";

  Gm("@bosskills 3 60");
  Wait(1);
  Tap("ph_list/item_1/btn_1");
  Wait(1);
  EXPECT_TRUE(net.Take<CSBossInvestmentReq>().empty()) << "3 of 5 kills goes to the boss window";
  EXPECT_TRUE(ViewDef("NewlyBossView").IsOpen());
  ViewDef("NewlyBossView").Close();
  // The tap on the unfinished type led away to the boss window, so the page has to be opened again
  // before its rows can be read.
  Open("Investment#BossInvestment");
  // Kills add up across commands: 3 + 4 = 7, which passes the need of 5.
  Gm("@bosskills 4 60");
  Wait(1);
  EXPECT_THAT(Texts(), Has("(7/5)")) << "kills are not capped at the need";
  Tap("ph_list/item_1/btn_1");
  Wait(1);
  // Exactly one request for type 1 is expected, so the tap now takes the reward instead of leading
  // to the bosses.
  EXPECT_THAT(net.Take<CSBossInvestmentReq>(), testing::ElementsAre(testing::Field(&CSBossInvestmentReq::index, 1)));
  Wait(1);
  EXPECT_TRUE(Visible("ph_list/item_3/img_stamp")) << "the taken type sorts last";
  Shot("boss_investment");
}

TEST_F(InvestmentWindow, TheDayWelfareGradesShowWhatEachNeedsAndABoughtGradeStopsTheGroupPurchase) {
  Open("Investment#EveryDayWelfare");
  ASSERT_TRUE(ViewDef("Investment#EveryDayWelfare").IsOpen());
  TestNet net;
  // Grade 1 bought and its reward untaken, grade 2 bought and taken; the free box taken.
  net.Deliver(SCDayWelfareInfo{.rew_sign = 0b101, .buy_sign = 0b110, .gift_type = 2, .gift_index = 1});
  Wait(1);
  EXPECT_TRUE(Visible("layout_day_every/item_1/btn_rew"));
  EXPECT_TRUE(Visible("layout_day_every/item_1/img_lq_remind"));
  EXPECT_FALSE(Visible("layout_day_every/item_1/btn_charge"));
  EXPECT_FALSE(Visible("layout_day_every/item_1/img_stamp"));
  EXPECT_TRUE(Visible("layout_day_every/item_2/img_stamp"));
  EXPECT_FALSE(Visible("layout_day_every/item_2/btn_rew"));
  EXPECT_FALSE(Visible("img_rew_falg")) << "the free box is taken";
  EXPECT_FALSE(Enabled("btn_1")) << "a bought grade stops the group purchase";
  Shot("everyday_welfare");
  Tap("layout_day_every/item_1/btn_rew");
  const auto take = net.TakeOne<CSDayWelfare>();
  // Type 2 with index 1 names the reward of grade 1; the tuples compare the two fields in one
  // check.
  EXPECT_EQ(std::tuple(take.rew_type, take.rew_index), std::tuple(2, 1));

  // The fields left out are zero, so this state has nothing bought and nothing taken. It replaces
  // the previous one entirely: grade 1 offers its purchase again, the free box returns and the
  // group purchase is enabled.
  net.Deliver(SCDayWelfareInfo{.gift_type = 2, .gift_index = 1});
  Wait(1);
  EXPECT_TRUE(Visible("layout_day_every/item_1/btn_charge"));
  EXPECT_FALSE(Visible("layout_day_every/item_1/btn_rew"));
  EXPECT_TRUE(Visible("img_rew_falg"));
  EXPECT_TRUE(Enabled("btn_1"));
}

TEST_F(InvestmentWindow, TheGratitudePopUpShowsWhatIsMissingAndADotOnATierThatCanBeTaken) {
  Gm("@charge 700");
  Wait(1);
  ViewDef("OwnCharge").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("OwnCharge").IsOpen());
  // The first tier asks for 1000 gold: 300 are missing.
  EXPECT_THAT(Texts(), Has("还需充值300钻石"));
  EXPECT_TRUE(Visible("ph_list/item_1/btn_charge"));
  EXPECT_TRUE(Visible("ph_list/item_1/btn_rew")) << "the take button stands before the tier is reached";
  EXPECT_FALSE(Visible("ph_list/item_1/img_lq_remind"));
  {
    // It asks, and the server refuses a tier not reached.
    TestNet early;
    // This TestNet lives only inside the block, so the request sent too early cannot be counted
    // with those captured by the one created further down.
    Tap("ph_list/item_1/btn_rew");
    EXPECT_EQ(early.TakeOne<CSRewardOwnGiftReq>().index, 1);
    Wait(0.5);
    // The refused request changes nothing on the row: it still leads to a charge.
    EXPECT_TRUE(Visible("ph_list/item_1/btn_charge"));
  }

  // Charges add up, 700 + 300 = 1000, so the tier is met exactly at its need. The dot appears and
  // the charge button goes, while the take button was there before.
  Gm("@charge 300");
  Wait(1);
  EXPECT_TRUE(Visible("ph_list/item_1/btn_rew"));
  EXPECT_TRUE(Visible("ph_list/item_1/img_lq_remind"));
  EXPECT_TRUE(Enabled("ph_list/item_1/btn_rew"));
  EXPECT_FALSE(Visible("ph_list/item_1/btn_charge"));
  EXPECT_FALSE(Visible("ph_list/item_1/img_stamp"));
  Shot("own_charge");
  TestNet net;
  Tap("ph_list/item_1/btn_rew");
  EXPECT_EQ(net.TakeOne<CSRewardOwnGiftReq>().index, 1);
}

TEST_F(InvestmentWindow, AGratitudeTierTakenOnItsTabWaitsForTheAnswerAndThenSinks) {
  Gm("@charge 1000");
  Wait(1);
  Open("Investment#OweCharge");
  ASSERT_TRUE(ViewDef("Investment#OweCharge").IsOpen());
  EXPECT_TRUE(Visible("layout_xiaofei/rich_2"));
  ASSERT_TRUE(Visible("ph_list/item_1/btn_1"));
  EXPECT_TRUE(Visible("ph_list/item_2/lbl_1")) << "the second tier is not reached";
  TestNet net;
  Tap("ph_list/item_1/btn_1");
  EXPECT_EQ(net.TakeOne<CSRewardOwnGiftReq>().index, 1);
  // Checked before any wait, since the button is disabled by the tap itself. That keeps a second
  // tap from sending the same request while the answer is on its way.
  EXPECT_FALSE(Enabled("ph_list/item_1/btn_1")) << "until the answer draws the row again";
  Wait(1);
  // The four tiers sort with the taken one last, so tier 1 moves from item_1 to item_4 and tier 2
  // takes the top row, which carries no stamp.
  EXPECT_TRUE(Visible("ph_list/item_4/stamp_1")) << "the taken tier sinks to the bottom";
  EXPECT_FALSE(Visible("ph_list/item_1/stamp_1"));
}

// A table that names no price shows 0 and pays nothing, rather than a price that nobody was shown.
TEST_F(InvestmentWindow, AnOfferWithoutAPriceShowsZeroAndStartsNoPayment) {
  // Reads a shipped table, cuts out what the pattern matches and writes the result under the
  // updated data path, leaving the shipped file alone. An assertion that fails in here ends the
  // lambda, not the test around it.
  const auto unpriced = [](const std::string& key, const char* pattern) {
    const std::string file = "config/server/config/" + key + ".json";
    const auto text = ConfigManager::Instance().ReadFile(file);
    ASSERT_TRUE(text) << file;
    ASSERT_TRUE(WriteFile(FileUtils::getInstance().getUpdatedDataPath() + file,
                          std::regex_replace(*text, std::regex(pattern), "")));
  };
  // The pattern includes the comma after the number, so that the remaining fields of the object
  // still parse.
  unpriced("welfare/BossInvestmentCfg", R"re("rmb": *[0-9.]+, *)re");
  unpriced("charge/RareGiftConfig", R"re("(rmb|srcRmb|currRmb)": *[0-9.]+,? *)re");
  // Tables already loaded are kept in memory; without clearing them the pages would go on using
  // the rows that have prices.
  ConfigManager::Instance().Clear();
  // Payments go over the web and not through the game connection, so they are counted as requests
  // to the payment page.
  const auto orders = [this] { return sandbox().web().Requests("/dev/pay.php").size(); };

  Open("Investment#BossInvestment");
  ASSERT_TRUE(ViewDef("Investment#BossInvestment").IsOpen());
  EXPECT_EQ(Title("btn_1"), "0元购买");
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(orders(), 0u);
  EXPECT_EQ(InvestmentData::GetBossInvestmentTag(), 0);
  EXPECT_TRUE(Shows(Language::ChongZhi::PayFailed));

  Open("Investment#EveryDayWelfare");
  ASSERT_TRUE(ViewDef("Investment#EveryDayWelfare").IsOpen());
  ASSERT_TRUE(Visible("layout_day_every/item_1/btn_charge"));
  Tap("layout_day_every/item_1/btn_charge");
  // The grade's purchase and the group purchase are tapped one after the other, and the count
  // after the wait covers both.
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(orders(), 0u) << "neither a grade nor the group is paid for at a price of 0";
}

TEST_F(InvestmentWindow, InfiniteCardsShowTheirTakesAndActivations) {
  Open("Investment#Infinite");
  ASSERT_TRUE(ViewDef("Investment#Infinite").IsOpen());
  TestNet net;
  // Cards 1 and 3 are bought, by bits 0 and 2, and card 3 has used its one take. The three cards
  // thus show the three cases: a take, a price and a finished card.
  net.Deliver(SCInfiniteInfo{.buy_sign = 0b101, .lq_num_list = {0, 0, 1}});
  Wait(1);
  EXPECT_EQ(Title("ph_list/item_1/btn_lq"), IV::InfiniteTake);
  EXPECT_EQ(Title("ph_list/item_2/btn_lq"), "68元激活");
  EXPECT_EQ(Title("ph_list/item_3/btn_lq"), IV::InfiniteDone);
  EXPECT_FALSE(Enabled("ph_list/item_3/btn_lq"));
  Tap("ph_list/item_1/btn_lq");
  EXPECT_EQ(net.TakeOne<CSInfiniteReceive>().receive_index, 1);
  Shot("infinite");
  // The same purchases with card 3's used takes back at 0, so the difference can only come from
  // the take count.
  net.Deliver(SCInfiniteInfo{.buy_sign = 0b101, .lq_num_list = {0, 0, 0}});
  Wait(1);
  EXPECT_TRUE(Enabled("ph_list/item_3/btn_lq")) << "the next state restores its takes";
}

TEST_F(InvestmentWindow, ADailyChargeTierNotReachedLeadsToTheRechargePage) {
  Open("Investment#DailyChange");
  ASSERT_TRUE(ViewDef("Investment#DailyChange").IsOpen());
  EXPECT_EQ(Title("ph_list/item_1/btn_1"), "充值");
  Shot("investment_daily_change");
  Tap("ph_list/item_1/btn_1");
  // A tier not reached sends the player elsewhere: the recharge page opens and the investment
  // window closes behind it.
  Wait(1.5);
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
  EXPECT_FALSE(ViewDef("Investment").IsOpen());
}

TEST_F(InvestmentWindow, TheRebateAndLuxuryTabsShareOnePage) {
  Gm("@level 40");
  TestNet net;
  Open("Investment#LuxuryGifts");
  ASSERT_TRUE(ViewDef("Investment#LuxuryGifts").IsOpen());
  // Bits 0 and 1 mark gifts 1 and 2 as taken, and five pay days reach gifts 3 to 5. The first row
  // is therefore gift 3, and gift 6 shows its progress as 5/6.
  net.Deliver(SCLuxuryGiftsSign{.sign = 0b11, .pay_money_day = 5});
  Wait(1);
  // Gifts 3 to 5 can be taken, 6 and 7 are not reached, 1 and 2 are taken.
  EXPECT_TRUE(Visible("ph_list/item_1/btn_1"));
  EXPECT_THAT(Texts(), Has("(5/6)"));
  EXPECT_TRUE(Shows(IV::Text_11));
  Tap("ph_list/item_1/btn_1");
  const auto taken = net.TakeOne<CSLuxuryGifts>();
  EXPECT_EQ(taken.op_type, 2);
  // The request names the gift, not the row: item_1 stands for gift 3.
  EXPECT_EQ(taken.index, 3);
  Shot("luxury_gifts");
  Tap("tab_Everyrebate");
  Wait(1);
  EXPECT_TRUE(ViewDef("Investment#Everyrebate").IsOpen());
  // The tab changes the link and the text of the shared page, so the text is what tells the two
  // uses apart.
  EXPECT_TRUE(Shows(IV::Text_10));
}

// A role below the rebate's level that has charged on a day: the first row's days are met, and its label says that the
// level is what is missing, where the next row's days are not.
TEST_F(InvestmentWindow, ARebateRowWhoseDaysAreMetNamesTheLevelItWaitsFor) {
  Gm("@level 15");
  TestNet net;
  // One pay day and no flags: the day count of row 1 is complete at 1/1, and only the role's level
  // 15 keeps it from being taken.
  net.Deliver(SCRebateEveryDayInfo{.pay_money_day = 1});
  Wait(0.3);
  Open("Investment#Everyrebate");
  ASSERT_TRUE(ViewDef("Investment#Everyrebate").IsOpen());
  EXPECT_THAT(ShownTexts(*Find("ph_list/item_1")), testing::AllOf(Has("(1/1)"), testing::Contains("30级可领")));
  // The exact count matters, since the level text on a row that also lacks days would name the
  // wrong obstacle. Those rows say that they are not reached.
  EXPECT_EQ(std::ranges::count(Texts(), std::string("30级可领")), 1) << "the rows of more days wait for those";
  EXPECT_THAT(Texts(), testing::Contains("未达成"));
  Shot("investment_rebate_level");

  Gm("@level 30");
  net.Deliver(SCRebateEveryDayInfo{.pay_money_day = 1});
  Wait(1);
  EXPECT_TRUE(Visible("ph_list/item_1/btn_1")) << "at level 30 the first row is taken";
}

TEST(FindresRewards, CoinsGiveHalfRoundedUp) {
  // The columns are amount, count, kind and the result shown. Kind 1 pays half, rounded up: 5 * 3
  // = 15 becomes 8 and 5 * 1 becomes 3, while an even 5 * 2 gives 5. Kind 2 pays the full 15.
  const std::vector<std::tuple<int64_t, int64_t, int, int64_t>> cases = {
      {5, 3, 1, 8}, {5, 1, 1, 3}, {5, 2, 1, 5}, {5, 3, 2, 15}, {0, 3, 1, 0}};
  for (const auto& [num, count, type, shown] : cases) EXPECT_EQ(FindresRewardCount(num, count, type), shown);
}

class WelfarePages : public PlayingTest {
 protected:
  // Reads a caption from either kind of widget, the button first and then the label, and gives an
  // empty string when the node is missing or is neither.
  std::string Text(std::string_view name) {
    if (const auto button = std::dynamic_pointer_cast<XButton>(Find(name))) return button->getTitleText();
    const auto label = std::dynamic_pointer_cast<XText>(Find(name));
    return label ? label->getString() : "";
  }
};

TEST_F(WelfarePages, TheOnlineInfoRedrawsTheWeeksGoldAndItsButton) {
  ViewDef("Welfare#OnlineReward").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("Welfare#OnlineReward").IsOpen());
  // The button's state before any info is delivered, without which the enabled state below would
  // prove nothing.
  EXPECT_FALSE(Enabled("btn_online_draw"));
  TestNet net;
  // Delivered while the page is already open, so the button and text can change only if the page
  // listens for the info.
  net.Deliver(SCOnlineRewardInfo{.online_time = 1000, .last_week_gold = 300, .cur_week_gold = 20});
  Wait(1);
  EXPECT_TRUE(Enabled("btn_online_draw")) << "the info event, not only the next show";
  EXPECT_THAT(Texts(), Has("可领取"));
  Shot("welfare_online");
}

TEST_F(WelfarePages, TheRetrievalTipCountsWithinTheTimesLeftAndBuysOneRetrievalAtATime) {
  Gm("@addmoney 3 1000");  // gold
  ViewDef("Welfare#FindRes").Open();
  Wait(1.5);
  Shot("welfare_findres");
  Tap("ph_list/item_2/btn_find_now");
  Wait(1);
  ASSERT_TRUE(ViewDef("FindreTip").IsOpen()) << "a row's button opens the tip";
  ViewDef("FindreTip").Close();
  const Value awards = Value::Array({Value::Object({{"item_id", 5937}, {"num", 5}, {"is_bind", 1}})});
  // The array is read by position: the payment kind, the rewards, the times left, the price of one
  // retrieval and the task id. The tip starts at the full count of 3, which costs 3 * 100 = 300.
  WelfareCtrl::OpenFindreTipItem(Value::Array({1, awards, 3, 100, 8}));
  Wait(1);
  ASSERT_TRUE(ViewDef("FindreTip").IsOpen());
  EXPECT_EQ(Text("lbl_num"), "3");
  EXPECT_EQ(Text("label_cost"), "300");
  // The price is in coins: drawn as the money bar draws coins, not as bound diamonds.
  EXPECT_THAT(ShownPictures(*Find("img_cost_type")), testing::ElementsAre("coin")) << "the coins' icon";
  // The count already stands at the times left, so one more tap brings the message and leaves it
  // at 3.
  Tap("btn_plus");
  EXPECT_TRUE(Shows(Language::Common::MaxValue));
  EXPECT_EQ(Text("lbl_num"), "3");
  // Three taps from 3 go to 2, then 1, and the last one has no effect.
  Tap("btn_minus");
  Tap("btn_minus");
  Tap("btn_minus");
  EXPECT_EQ(Text("lbl_num"), "1") << "never below 1";
  Shot("findres_tip");

  // Opening the tip again with kind 2 starts it afresh: the count returns to 3, not the 1 left by
  // the taps above, which is why three requests follow.
  WelfareCtrl::OpenFindreTipItem(Value::Array({2, awards, 3, 10, 8}));
  Wait(1);
  EXPECT_THAT(ShownPictures(*Find("img_cost_type")), testing::ElementsAre("gold")) << "the gold's icon";
  TestNet net;
  Tap("btn_OK");
  Wait(1.5);
  const auto sent = net.Take<CSResourceRecoveryReq>();
  // The request carries no count, so retrieving three times means three equal requests.
  ASSERT_EQ(sent.size(), 3u);
  for (const auto& request : sent) {
    EXPECT_EQ(request.value_type, 2);
    EXPECT_EQ(request.task_id, 8);
  }
  EXPECT_FALSE(ViewDef("FindreTip").IsOpen());
}

TEST_F(WelfarePages, TheSevenDayPageSelectsTheFirstDayLeftAndSaysWhatEachDaysExtraRewardNeeds) {
  // With three login days, day 2 lies in the past, day 3 is the current one and day 5 is still
  // ahead; the taps below visit the cards in that order.
  Gm("@loginday 3");
  Wait(0.5);
  ViewDef("Welfare#LoginReward").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("Welfare#LoginReward").IsOpen());
  EXPECT_TRUE(Enabled("btn_get_award"));
  EXPECT_THAT(Texts(), Has("累计登陆天数：3"));
  Tap("ph_card_list/item_2");
  Wait(0.5);
  EXPECT_EQ(Text("btn_recharge"), "已过期") << "an earlier day whose extra reward was never taken";
  EXPECT_FALSE(Enabled("btn_recharge"));
  Tap("ph_card_list/item_5");
  Wait(0.5);
  EXPECT_EQ(Text("btn_recharge"), "天数不够");
  EXPECT_FALSE(Enabled("btn_recharge"));
  Tap("ph_card_list/item_3");
  Wait(0.5);
  EXPECT_EQ(Text("btn_recharge"), "前往充值");
  Gm("@charge 100");
  Wait(1);
  // Selects day 3 again, so that the caption read next belongs to that card whatever the refresh
  // after the charge selected.
  Tap("ph_card_list/item_3");
  Wait(0.5);
  EXPECT_EQ(Text("btn_recharge"), "领取奖励") << "after a charge today";
  EXPECT_EQ(Text("lbl_reward_get"), "每日首充领取额外奖励（0/1）");
  Shot("welfare_login");

  // The label counts the server's flag of the current day; a state without that day's flags leaves it alone.
  TestNet net;
  // The list holds one pair per day, and three pairs with a day count of 4 leave the current day
  // without one. The day total is redrawn, while the reward label keeps its text.
  net.Deliver(SCSevenDaysLoadingGetInformation{.add_up_days = 4, .kind_number_rewards = {{2, 1}, {2, 0}, {2, 0}}});
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("累计登陆天数：4"));
  EXPECT_EQ(Text("lbl_reward_get"), "每日首充领取额外奖励（0/1）") << "day 4 has no flags yet";
  // Back on day 3 the third pair exists and has changed from {2, 0} to {1, 1}, so the label now
  // moves from 0/1 to 1/1.
  net.Deliver(SCSevenDaysLoadingGetInformation{.add_up_days = 3, .kind_number_rewards = {{2, 1}, {2, 0}, {1, 1}}});
  Wait(0.5);
  EXPECT_EQ(Text("lbl_reward_get"), "每日首充领取额外奖励（1/1）");
}

}  // namespace

// The retrieval of a task for coins, as the retrieval page's row opens it: its first row, with the times left, the
// price and the rewards that the server's list gives it.
GALLERY(FindreTip) {
  ViewDef("Welfare#FindRes").Open();  // no tab leads to it
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare#FindRes").IsOpen(); }, 3));
  Wait(0.5);
  // A reference into the model's own list, read again after the tip has opened, so the tip is
  // compared with the row the server gave and not with fixed numbers.
  const std::vector<FindResRow>& rows = WelfareData::Instance().GetFindResList();
  ASSERT_FALSE(rows.empty()) << "the server offers a retrieval";
  Tap("ph_list/item_1/btn_find_now");
  ASSERT_TRUE(RunUntil([] { return ViewDef("FindreTip").IsOpen(); }, 2)) << "the row's 金币找回 opens the tip";
  Wait(0.3);
  // The view is reached through its definition and cast to its concrete type, because the chosen
  // count is not part of the general view. A null result means that the view is absent or of
  // another type, and stops the test before it is used.
  const auto* tip = dynamic_cast<const FindresTips*>(ViewDef("FindreTip").view_obj);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->Count(), rows.front().task_num) << "the tip offers the row's times left";
  // The tip starts at the full count, so the price shown is the product: three times left at 100
  // each would read 300.
  EXPECT_THAT(ShownTexts(*tip->GetRootNode()),
              testing::Contains(std::to_string(rows.front().task_num * rows.front().yb_find_num)))
      << "at the row's price";
}

}  // namespace tavo
