/*
 * Follows a recharge from the payment call to the operator's notice, the gold credited and the
 * texts shown, against a sandbox that records the web requests. In the RechargeRoad tests a
 * payment starts in ChongzhiCtrl, is confirmed on its page and then goes out as a request on
 * kNotice, while price lists arrive over kPriceList or are set straight into ChongzhiData. The
 * price parser and the coin splitter are also tested alone, without a running game. ChongzhiData
 * is one shared instance, so the order of messages within a test decides what its later checks
 * read. The last tests drive the free recharge window by taps and timed waits.
 */
#include <numeric>

#include "agent/agent_strings.h"
#include "base/event_system.h"
#include "base/format.h"
#include "config/chongzhi_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/chongzhi/chongzhi_strings.h"
#include "game/common/common_strings.h"
#include "game/common/events/login_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/view_def.h"
#include "game/other/other_data.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "sandbox/recharge.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/silent_server.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;

const KnownTables kTables{PayMoneyLevelCfg, OtherMoneyCfg, FreePayCfg, PrivilegeCardCfg};

constexpr char kNotice[] = "/dev/pay.php";
constexpr char kPriceList[] = "/api/pay_phase.php";

class RechargeRoad : public PlayingTest {
 protected:
  // Counts the notices recorded so far, so a test that has already paid must add its earlier
  // payments to the number it expects.
  size_t Orders() { return sandbox().web().Requests(kNotice).size(); }
  // Reads the newest notice with back(), so it may be called only once Orders() is known to be
  // above zero.
  std::string LastType() { return sandbox().web().Requests(kNotice).back().Param("type"); }
  // Takes pairs of money:gold separated by spaces. The GM line changes what the operator answers,
  // and the client sees it only after asking again, hence the request and the half second for its
  // reply.
  void WebList(std::string line) {
    Gm("@pricelist " + line);
    ChongzhiCtrl::Instance().ReqRechargeConfig();
    Wait(0.5);
  }
};

TEST_F(RechargeRoad, APaymentCarriesItsTypeAndTheRecordsShowIt) {
  // The balance is read before paying, so the check below is on the difference: 30 yuan at 200
  // gold a yuan adds 6000.
  const int64_t gold = role().Get(ACTOR_GOLD);
  ChongzhiCtrl::Recharge(30);
  ASSERT_TRUE(ConfirmPayment());
  // The order and the gold are checked only after the charge sum has turned positive, since the
  // reply reaches the client some frames after the page is confirmed.
  ASSERT_TRUE(RunUntil([&] { return OtherData::Instance().GetChargeGoldSum() > 0; }, 5));
  ASSERT_EQ(Orders(), 1u);
  EXPECT_EQ(LastType(), "0");
  EXPECT_EQ(role().Get(ACTOR_GOLD), gold + 6000);
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), 6000) << "the client learns it from the charge sums";

  ChongzhiCtrl::ActivityCharge(68, "103|7");
  ASSERT_TRUE(ConfirmPayment());
  ChongzhiCtrl::BuySupremeGift(12, 3);
  ASSERT_TRUE(ConfirmPayment());
  // Three notices are the first payment of this test plus the two just confirmed. Index 0 below is
  // therefore the plain recharge with type 0, and the other two may have arrived in either order.
  ASSERT_TRUE(RunUntil([&] { return Orders() == 3; }, 5));
  const auto orders = sandbox().web().Requests(kNotice);
  ASSERT_EQ(orders.size(), 3u);
  EXPECT_THAT((std::vector{orders[1].Param("type"), orders[2].Param("type")}),
              testing::UnorderedElementsAre("103|7", "103"))
      << "an activity's offer as its text, a supreme gift as 100 + its grade";
}

// The payment notice goes out once. After an answered one left its connection in the pool, the operator drops that
// connection on the next notice unanswered; the notice is not sent again on a fresh one. Where the operator drops
// every later connection, the payment says that it failed, once sent.
TEST_F(RechargeRoad, APaymentNoticeIsSentOnceWhenTheOperatorDropsItsConnection) {
  // The rounds run false first, so the failure text that the true round brings up cannot still be
  // on screen when the false round checks that it is absent.
  for (const bool answer_once : {false, true}) {
    SilentServer operator_host(answer_once, R"({"ret":0})");
    SETTINGS.verify_host = "127.0.0.1:" + std::to_string(operator_host.port());
    ChongzhiCtrl::Recharge(30);
    ASSERT_TRUE(ConfirmPayment());
    ASSERT_TRUE(RunUntil([&] { return operator_host.Count("amount=30") == 1; }, 5)) << answer_once;
    Wait(0.5);
    // The second payment uses another amount, so that its notice can be counted apart from the
    // first. The ampersand in the search text ends the number: an amount of 60 or 68 would not
    // match.
    ChongzhiCtrl::Recharge(6);
    ASSERT_TRUE(ConfirmPayment());
    // The second is there for a repeated notice to turn up; counting at once could find one notice
    // and miss another sent just after it.
    Wait(1);
    EXPECT_EQ(operator_host.Count("amount=6&"), 1) << answer_once;
    EXPECT_EQ(Shows("支付失败，请联系客服"), answer_once);
    Wait(3);
  }
}

// A payment turned down on its page holds nothing back: the tile's next tap asks again and pays once, where it did
// nothing for the two seconds in which a double tap is one tap.
TEST_F(RechargeRoad, APaymentTurnedDownOnItsPageLetsTheNextTapPay) {
  ChongzhiCtrl::Recharge(30);
  ASSERT_TRUE(RunUntil([&] { return Find(Language::Agent::PayPageOk) != nullptr; }, 2));
  Tap(Language::Common::Cancel);
  ASSERT_TRUE(RunUntil([&] { return Find(Language::Agent::PayPageOk) == nullptr; }, 1));
  // This pause has to stay well under two seconds. A longer one would outlast the double-tap
  // window, and the next tap would then pay even if the cancel had released nothing.
  Wait(0.3);
  EXPECT_EQ(Orders(), 0u);
  ChongzhiCtrl::Recharge(30);
  ASSERT_TRUE(ConfirmPayment()) << "the tap after the cancel opened no payment page";
  ASSERT_TRUE(RunUntil([&] { return Orders() == 1; }, 5));
  // The single notice carries 30, which shows that the second tap paid its own amount and that the
  // cancelled one sent nothing.
  EXPECT_EQ(sandbox().web().Requests(kNotice).back().Param("amount"), "30");
}

TEST_F(RechargeRoad, NoAmountAnUnknownTypeOrPaymentsSwitchedOffStartNoPayment) {
  // The cases are a zero amount, a negative amount, the type 6, and two activity texts whose part
  // before the bar is 0 or no number. In the last three the amount itself is good, so the type
  // alone must stop the payment.
  for (const auto& pay : std::vector<std::function<void()>>{
           [] { ChongzhiCtrl::Recharge(0, 5); },
           [] { ChongzhiCtrl::Recharge(-6); },
           [] { ChongzhiCtrl::Recharge(30, 6); },
           [] { ChongzhiCtrl::ActivityCharge(30, "0|7"); },
           [] { ChongzhiCtrl::ActivityCharge(30, "x|7"); },
       }) {
    pay();
  }
  // A count of zero proves something only after a notice has had time to go out, so the wait comes
  // before the check.
  Wait(0.5);
  EXPECT_EQ(Orders(), 0u);
  EXPECT_THAT(Texts(), Has(Language::ChongZhi::PayFailed));

  // The switch is global. It is turned on again before the checks, and nothing in between can
  // leave the test early, so later tests find payments open.
  GLOBAL_CONFIG.param_list.switch_list.open_chongzhi = false;
  ChongzhiCtrl::Recharge(30);
  Wait(0.5);
  GLOBAL_CONFIG.param_list.switch_list.open_chongzhi = true;
  EXPECT_EQ(Orders(), 0u);
  EXPECT_THAT(Texts(), Has(Language::ChongZhi::PayClosed));
}

TEST_F(RechargeRoad, TheOperatorsListReplacesThePackagedOneSortedAndWithoutRowsOfNothing) {
  // The packaged rate and the 13 packaged rows are recorded here first, because the last lines of
  // the test expect exactly these values to come back.
  EXPECT_EQ(ChongzhiData::GetRechargeRate(), 200) << "the shipped list";
  EXPECT_EQ(sandbox().web().Requests(kPriceList).size(), 1u) << "asked for after login";
  EXPECT_EQ(ChongzhiData::Instance().GetRechargeCfg().size(), 13u) << "the operator answers the packaged rows";

  {
    LogCapture log;
    // Of the five pairs, 12:0 has no gold, 0:500 has no money and 18:x has no number for its gold.
    // That leaves 6:600 and 30:3000, which were sent in the opposite order.
    WebList("30:3000 6:600 12:0 0:500 18:x");
    EXPECT_TRUE(log.Contains("is left out"));
  }
  const auto& rows = ChongzhiData::Instance().GetRechargeCfg();
  ASSERT_EQ(rows.size(), 2u) << "a row of no gold or no money is no price";
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[1].id, 2);
  EXPECT_EQ(rows[0].money_type, "元");
  // Both remaining rows give the same rate, 600 / 6 = 100 and 3000 / 30 = 100, so this check does
  // not depend on which of them comes first.
  EXPECT_EQ(ChongzhiData::GetRechargeRate(), 100) << "30 yuan for 3000 gold";

  // A list whose rows are all left out must not leave the shop empty: the client falls back to the
  // packaged 13 rows and their rate of 200.
  WebList("0:0");
  EXPECT_EQ(ChongzhiData::Instance().GetRechargeCfg().size(), 13u) << "nothing left: the packaged list again";
  EXPECT_EQ(ChongzhiData::GetRechargeRate(), 200);
}

TEST_F(RechargeRoad, TheRateIs100UnlessTheFirstRowHasGoldAndMoney) {
  LogCapture log;
  // The rows are set directly, without a reply to parse, because the parser would already have
  // left out the row with no gold.
  ChongzhiData::Instance().SetRechargeCfgByBackstage(
      {{.id = 1, .money = 6, .gold = 0}, {.id = 2, .money = 6, .gold = 600}});
  EXPECT_EQ(ChongzhiData::GetRechargeRate(), 100);
  // The log line is what proves the fallback. The second row would also give 600 / 6 = 100, so the
  // rate alone could not tell a default from a rate read from the wrong row.
  EXPECT_TRUE(log.Contains("获取充值配置不正确"));
  ChongzhiData::Instance().SetRechargeCfgByBackstage({{.id = 1, .money = 6, .gold = 900}});
  // 900 gold for 6 money gives 150, a value that neither the default of 100 nor the packaged 200
  // could produce.
  EXPECT_EQ(ChongzhiData::GetRechargeRate(), 150);
}

TEST(PriceListReply, DigitStringsCountAndWhatIsNoListIsIgnored) {
  const auto rows = ChongzhiData::ParsePriceList(
      R"({"data": {"recharge_list": [{"id": "3", "money": "30", "gold": "3000", "type": "美元"}, {"id": 1, "money": 6, "gold": 600}]}})");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  // The reply lists the dearer row first, and the parsed list has it second. Id and money rise
  // together in this data, so it does not show which of them is the sort key.
  EXPECT_EQ((*rows)[0].id, 1);
  EXPECT_EQ((*rows)[1].money_type, "美元");
  EXPECT_EQ((*rows)[1].gold, 3000);
  // No value and an empty list are different answers. Text that is not JSON, or JSON without data,
  // gives no value; a data object without a recharge_list gives a list of zero rows.
  EXPECT_FALSE(ChongzhiData::ParsePriceList("not json"));
  EXPECT_FALSE(ChongzhiData::ParsePriceList(R"({"ret": 1})"));
  EXPECT_EQ(ChongzhiData::ParsePriceList(R"({"data": {}})")->size(), 0u);
}

// A hostile list: a row that is no whole, sane, positive price is left out with a log line, so that the price a row
// shows is the price it charges.
TEST(PriceListReply, ARowThatIsNoWholeSanePriceIsLeftOut) {
  // Holds the JSON fields of one row as raw text, so that a case can carry numbers, strings and
  // huge exponents exactly as a reply would.
  struct Case {
    const char* row;
    bool kept;
  };
  // Fractions are tried both as a number and as a string, since each takes its own path through
  // the parser. The words nan and inf matter because common text-to-double functions accept them
  // as numbers.
  for (const auto& [row, kept] : std::initializer_list<Case>{{R"("money": 6, "gold": 1200)", true},
                                                             {R"("money": "648", "gold": "129600")", true},
                                                             {R"("money": 1e300, "gold": 1)", false},
                                                             {R"("money": 12.5, "gold": 1250)", false},
                                                             {R"("money": "12.5", "gold": 1250)", false},
                                                             {R"("money": 6, "gold": 1e300)", false},
                                                             {R"("money": 6, "gold": 0.5)", false},
                                                             {R"("money": -6, "gold": 600)", false},
                                                             {R"("money": "nan", "gold": 600)", false},
                                                             {R"("money": "inf", "gold": 600)", false},
                                                             {R"("money": 6, "gold": 600, "id": 1e300)", false}}) {
    // An id is added only where the case brings none, because two id keys in one object would
    // leave it open which one is read.
    const std::string id = std::string_view(row).find("\"id\"") == std::string_view::npos ? R"("id": 1, )" : "";
    // Created anew for each case, so a line logged for an earlier bad row cannot satisfy or spoil
    // the check of this one.
    LogCapture log;
    // The good row with id 9 shows that one bad row does not cost the rest of the list: two rows
    // remain when the case is kept, one when it is not.
    const std::string body =
        std::string(R"({"data": {"recharge_list": [{)") + id + row + R"(}, {"id": 9, "money": 1, "gold": 1}]}})";
    const auto rows = ChongzhiData::ParsePriceList(body);
    ASSERT_TRUE(rows) << row;
    EXPECT_EQ(rows->size(), kept ? 2u : 1u) << row;
    EXPECT_EQ(log.Contains("is left out"), !kept) << row;
    // Casting to an integer and back changes a double that has a fraction, 12.5 to 12 for example,
    // so equality means that the kept price is whole.
    for (const PriceRow& price : *rows) EXPECT_EQ(price.money, static_cast<double>(static_cast<int64_t>(price.money)));
  }
}

TEST_F(RechargeRoad, TheDoubleRebateMarksTheTiersThatUsedIt) {
  TestNet net;
  // The rebate is opened before the tier record arrives. The end of the test shows why the order
  // matters: with the rebate off, a record leaves the marks on the rows unchanged.
  net.Deliver(SCDoubleRebageMsg{.is_open_double = 1, .max_times = 3});
  // The money field carries the tier's gold here: 2000 is matched to the first row, whose gold is
  // 2000, and times = 1 marks that row as used.
  net.Deliver(SCChongZhiInfo{.files = 1, .chongzhi_info_list = {{.money = 2000, .times = 1}}});
  const auto& rows = ChongzhiData::Instance().GetRechargeCfg();
  EXPECT_EQ(rows[0].gold, 2000);
  EXPECT_EQ(rows[0].show_double, 1);
  EXPECT_EQ(rows[1].show_double, 0);
  ASSERT_TRUE(ChongzhiData::GetMaxTimes(2000));
  EXPECT_EQ(ChongzhiData::GetMaxTimes(2000)->max_times, 1);
  EXPECT_EQ(ChongzhiData::GetMaxTimes(2000)->extra, 1);
  EXPECT_FALSE(ChongzhiData::GetMaxTimes(3000));
  EXPECT_FALSE(ChongzhiData::GetMaxTimes(std::nullopt));
  EXPECT_FALSE(ChongzhiData::Instance().AsksDoubleInfoAfterGain(2000)) << "the 2000 tier has no rebate left";
  EXPECT_TRUE(ChongzhiData::Instance().AsksDoubleInfoAfterGain(4000));
  EXPECT_TRUE(ChongzhiData::Instance().AsksDoubleInfoAfterGain(3000)) << "no tier's gain";
  EXPECT_EQ(ChongzhiData::GetZsNumByGoldNum(4000), 100);
  EXPECT_EQ(ChongzhiData::GetZsNumByGoldNum(3), 0);

  // With the rebate off, a gain of 3000 no longer asks for new rebate data, although the same gain
  // did a few lines above.
  net.Deliver(SCDoubleRebageMsg{.is_open_double = 0});
  net.Deliver(SCChongZhiInfo{.chongzhi_info_list = {}});
  EXPECT_EQ(ChongzhiData::Instance().GetRechargeCfg()[0].show_double, 1) << "left as it was while the rebate is off";
  EXPECT_FALSE(ChongzhiData::Instance().AsksDoubleInfoAfterGain(3000));
}

TEST_F(RechargeRoad, ATierBoughtWhileTheRebateIsOnCreditsItsGoldAgainOnce) {
  Gm("@doublerebate 1");
  Wait(0.5);
  EXPECT_EQ(ChongzhiData::Instance().GetIsOpenDouble(), 1);
  const int64_t gold = role().Get(ACTOR_GOLD);
  ChongzhiCtrl::Recharge(10);
  ASSERT_TRUE(ConfirmPayment());
  // Two equal orders inside this time count as one repeated order. Without the wait the second
  // payment of 10 would be swallowed and the sum below would fall short.
  Wait(ChongzhiCtrl::kRepeatedOrderSeconds);
  ChongzhiCtrl::Recharge(10);
  ASSERT_TRUE(ConfirmPayment());
  Wait(0.5);
  // Each payment also gives the bonus that the tile shows under the tier.
  const int64_t bonus = ChongzhiData::GetZsNumByGoldNum(2000);
  // Ten yuan buy 2000 gold, so two payments give 4000 and the single rebate adds 2000, together
  // 2000 * 3. The bonus comes with both payments but is not doubled by the rebate.
  EXPECT_EQ(role().Get(ACTOR_GOLD), gold + 2000 * 3 + 2 * bonus) << "one rebate of 2000 for the 2000 tier";
  EXPECT_EQ(ChongzhiData::Instance().GetRechargeCfg()[0].show_double, 1);
}

TEST_F(RechargeRoad, TheFreeRechargeRecordTellsTheChangeOfMoneyAndTheCondition) {
  TestNet net;
  std::vector<double> changes;
  Handle heard = ChongzhiData::Instance().AddEventListener(ChongzhiData::FREE_RECHARGE_CHANGE,
                                                           [&](double change) { changes.push_back(change); });
  // In all three messages old_total_money equals total_money, so a change taken from the message
  // itself would be 0. The expected 30, 15 and -45 are differences to the record held before: 30 -
  // 0, 45 - 30 and 0 - 45.
  net.Deliver(SCFreeRecharge{.data = {.sum = 2, .total_money = 30, .old_total_money = 30}});
  net.Deliver(SCFreeRecharge{.data = {.sum = 2, .total_money = 45, .old_total_money = 45}});
  net.Deliver(SCFreeRecharge{.data = {.sum = 0, .total_money = 0, .old_total_money = 0}});
  EXPECT_THAT(changes, testing::ElementsAre(30, 15, -45));
  EXPECT_EQ(ChongzhiData::Instance().FreeRechargesLeft(), 0);
}

TEST_F(RechargeRoad, OnACrossServerNoListIsAskedForAtLogin) {
  IS_ON_CROSSSERVER = true;
  // Login has already asked once, so the test compares with the count before the event and does
  // not expect zero.
  const size_t asked = sandbox().web().Requests(kPriceList).size();
  GlobalEventSystem().Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  Wait(0.5);
  EXPECT_EQ(sandbox().web().Requests(kPriceList).size(), asked);
  IS_ON_CROSSSERVER = false;
}

TEST(FreeRechargeCoins, MinOfTheAmountAndFiveCoinsOfAtLeastOneThatAddUp) {
  struct Case {
    int64_t amount;
    std::vector<double> weights;
  };
  for (const Case& c :
       {Case{100, {0.1, 0.2, 0.3, 0.2, 0.2}}, Case{3, {0.9, 0.05, 0.05}}, Case{3, {0.2, 0.4, 0.4}},
        Case{5, {0.99, 0, 0, 0, 0}}, Case{6, {0, 0, 0, 0, 0}}, Case{1, {0.5}}, Case{7, {0.9, 0.9, 0.9, 0.9, 0}}}) {
    size_t next = 0;
    // The draws are handed out in a circle, because the number of draws the splitter takes is its
    // own affair and may exceed the weights given. The lambda stands in for the random source and
    // makes every run alike.
    const auto parts = SplitFreeRechargeCoins(c.amount, [&] { return c.weights[next++ % c.weights.size()]; });
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(parts.size(), static_cast<size_t>(std::min<int64_t>(c.amount, 5)));
    EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), int64_t{0}), c.amount);
    // No part may be empty even when an early draw is large. With 3 coins and a first draw of 0.9,
    // three parts of at least one coin can only be 1, 1 and 1.
    EXPECT_TRUE(std::ranges::all_of(parts, [](int64_t p) { return p >= 1; }));
  }
  EXPECT_TRUE(SplitFreeRechargeCoins(0, [] { return 0.5; }).empty());
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

class FreeRechargeGame : public PlayingTest {};

TEST_F(FreeRechargeGame, AGradeAbove15ShowsAsTheSecondSeries) {
  Gm("@vip 17");
  Wait(0.5);
  ViewDef("FreeRecharge").Open();
  Wait(1);
  EXPECT_THAT(ShownPictures(*Find("img_vip_icon")), testing::Contains("zsvip_vipIcon2"));
  // Grade 17 shows the digit 2, which is 17 - 15: the second series starts its count again above
  // 15.
  EXPECT_THAT(ShownPictures(*Find("ph_vip_lv")), testing::Contains("vip_num_2"));
}

TEST_F(FreeRechargeGame, CountInTapLockAndClaim) {
  Gm("@freerecharge 1");
  const int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  ViewDef("FreeRecharge").Open();
  Wait(1);
  // The same button object is kept for the whole test, and its title and enabled state change in
  // place as the window moves from count-in to tapping to claim.
  const auto button = std::dynamic_pointer_cast<XButton>(Find("btn_1"));
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->isEnabled()) << "during the count-in";
  // The waits add up from the moment the window opens, so changing one of them moves every later
  // check to another phase of the countdown.
  Wait(3.6);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->getTitleText(), Language::ChongZhi::FreeRecharge);
  EXPECT_THAT(Texts(), Has("剩余时间：10秒")) << "2 rounds of 5 seconds";
  for (int tap = 0; tap < 3; ++tap) {
    Tap("btn_1");
    Wait(0.3);
  }
  Shot("free_recharge_tapping");
  EXPECT_GT(ChongzhiData::Instance().GetFreeRecharge()->total_money, 0);
  Wait(9);
  EXPECT_FALSE(button->isEnabled()) << "locked for the last 3 seconds";
  Wait(4);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->getTitleText(), Language::ChongZhi::ClaimRecharge);
  // The gold won is measured on the role and then looked up in the window's text, which ties the
  // number shown to the number credited.
  const int64_t won = role().Get(OBJ_ATTR::ACTOR_GOLD) - gold;
  EXPECT_GE(won, 3) << "each tap wins at least 1";
  EXPECT_THAT(Texts(), Has(Format(Language::ChongZhi::Text_2, won)));
  Shot("free_recharge_claim");
  Tap("btn_1");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("FreeRecharge").IsOpen());
  EXPECT_EQ(ChongzhiData::Instance().FreeRechargesLeft(), 0);
}

}  // namespace
}  // namespace tavo
