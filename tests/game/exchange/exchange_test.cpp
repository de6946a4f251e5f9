/*
 * Tests trading between two players, from the request through locking and confirming to the
 * exchange or the cancel. Some tests let the sandbox play the partner, steered by Gm commands;
 * others hand the client server messages through TestNet, which fixes their order and content.
 * Checks then read the shared ExchangeData model, the window's widgets, the bag and the requests
 * that Take removes from the record. Waits stand between a command and its check, because answers
 * and windows arrive some frames later.
 */
#include <map>

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_edit_box.h"
#include "game/bag/bag_data.h"
#include "game/common/sys_settings.h"
#include "game/common/view_def.h"
#include "game/dialogs/menu_actions.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_view.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_219_exchange.h"
#include "tests/gallery/gallery.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kShard = 2836;
constexpr int kFeather = 3477;  // what the scripted partner puts in

class Trade : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 70");
    Gm("@bot s1.青锋 online");
    Wait(0.5);
  }
  ExchangeData& data() { return ExchangeData::Instance(); }
  ExchangeView& window() { return static_cast<ExchangeView&>(*ViewDef("Exchange").view_obj); }
  // The name must belong to a button that is on screen: the result of the cast is used without a
  // null check.
  bool Enabled(std::string_view button) { return std::dynamic_pointer_cast<XButton>(Find(button))->isEnabled(); }
  int64_t RedDiamonds() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS); }
  // The wait comes before the close, so that a tip raised by the new balance is already up when it
  // is closed.
  void SetRedDiamonds(int64_t amount) {
    Gm("@attr 94 " + std::to_string(amount));
    Wait(0.3);
    ViewDef("RedDrilleTip").Close();
  }
};

// Plays a whole trade against the sandbox: request, consent, offers, lock, confirm. The partner
// has put in its feather and 100 red diamonds and has locked by the time the window is checked, so
// the role's own lock and confirm are enough to finish.
TEST_F(Trade, AScriptedPartnerTradesAnItemAndRedDiamondsForMine) {
  const ItemDataWrapper shard = Give(kShard, 2);
  SetRedDiamonds(500);
  Gm("@bot s1.青锋 trade");
  Wait(0.5);
  ASSERT_EQ(data().GetExchangeApplyList().size(), 1u);
  Tap("tip_3");
  Wait(0.5);
  EXPECT_TRUE(Shows("玩家s1.青锋请求与你交易，是否同意？"));
  Tap("btn_OK");
  Wait(1.5);
  ASSERT_TRUE(window().IsOpen());
  EXPECT_TRUE(Shows("正在与s1.青锋（75级）交易"));
  EXPECT_TRUE(data().GetExchangeApplyList().empty()) << "the begin notice took the accepted request";
  EXPECT_EQ(data().GetOppoItemsList().size(), 1u);
  EXPECT_EQ(data().GetOppositeExchangeMoney(), 100);
  EXPECT_TRUE(data().OppositeLocking());

  TestNet net;
  // The offer names the stack by its series, not by its item id, and the stack goes whole: both
  // shards have left the bag at the end.
  ExchangeCtrl::InputItemReq(shard.series);
  // Characters that are no digits are dropped before the amount is read, so "12a3" offers 123.
  window().ExamineEditYuanbaoNum("12a3");
  Wait(0.5);
  ASSERT_EQ(data().GetMyInputItemsList().size(), 1u);
  EXPECT_EQ(data().GetMyExchangeMoney(), 123);
  Shot("trade_open");
  Tap("btn_lock");
  Wait(0.5);
  EXPECT_FALSE(Enabled("btn_lock"));
  Tap("btn_exchange");
  Wait(1);
  EXPECT_TRUE(Shows("交易完成"));
  EXPECT_FALSE(Shows("交易已取消"));
  EXPECT_FALSE(window().IsOpen());
  EXPECT_EQ(net.Take<CSCancleExchangeReq>().size(), 1u) << "the completion's own; the window's close sends none";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kShard), 0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kFeather), 1);
  // The 500 lose the 123 offered and gain the partner's 100, which leaves 477.
  EXPECT_EQ(RedDiamonds(), 500 - 123 + 100);
}

// 我的背包 offers what the bag holds that may change hands: every unbound stack, whole, and no bound one.
TEST_F(Trade, MyBagListsTheUnboundStacksOfTheBag) {
  // Adds up the stacks by item id, since one item may lie in several stacks.
  const auto listed = [] {
    std::map<int, int64_t> counts;
    for (const ItemDataWrapper& item : ExchangeData::GetCanExchangeItemsData()) counts[item.item_id] += item.num;
    return counts;
  };
  // The bag may hold these items from the start, so the test compares the growth and not the
  // totals. Of the feathers, 5 come unbound and 3 bound, and the list may grow by 5 alone.
  const std::map<int, int64_t> before = listed();
  Give(kShard, 20, 0);
  Give(kFeather, 5, 0);
  Give(kFeather, 3, 1);
  Wait(0.3);
  std::map<int, int64_t> after = listed();
  EXPECT_EQ(after[kShard] - (before.contains(kShard) ? before.at(kShard) : 0), 20);
  EXPECT_EQ(after[kFeather] - (before.contains(kFeather) ? before.at(kFeather) : 0), 5) << "the bound three stay out";
  for (const ItemDataWrapper& item : ExchangeData::GetCanExchangeItemsData()) EXPECT_EQ(item.is_bind, 0);
}

TEST_F(Trade, APartnerWhoLeavesEndsTheTradeWithTheTextEveryTimeAndTheItemsStay) {
  const ItemDataWrapper shard = Give(kShard, 2);
  TestNet net;
  // The second round shows that an ended trade leaves nothing behind that would block the next
  // one, hide its text or send a late cancel.
  for (int round = 0; round < 2; ++round) {
    // The role menu's entry.
    MenuActions::Perform(MenuIndex::Trade, MenuTarget{.name = "s1.青锋"});
    Wait(1.5);
    ASSERT_TRUE(window().IsOpen()) << round;
    ExchangeCtrl::InputItemReq(shard.series);
    Wait(0.3);
    Gm("@bot s1.青锋 canceltrade");
    Wait(0.5);
    EXPECT_TRUE(Shows("交易已取消")) << "round " << round << ": no cancel of the close hid it";
    EXPECT_FALSE(window().IsOpen());
    EXPECT_TRUE(net.Take<CSCancleExchangeReq>().empty()) << "closing an ended trade cancels nothing";
    EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kShard), 2);
    EXPECT_TRUE(data().GetMyInputItemsList().empty());
    // Without this wait the text of the first round could still be up and satisfy the check of the
    // second.
    Wait(3);  // the floating text goes
  }
  // These requests were not taken inside the loop, so both rounds are counted here.
  EXPECT_EQ(net.Take<CSExchangeReq>().size(), 2u);
}

TEST_F(Trade, EachSideShowsItsLastLockReportAndTheNameIsPlainText) {
  // A balance this high lets the amounts typed below pass the length of the edit box before they
  // reach the limit of the balance.
  SetRedDiamonds(2'000'000'000);
  TestNet net;
  net.Deliver(SCBeginExchange{.opposite_role_id = 9, .opposite_name = "{color;ff0000;坏}", .opposite_lev = 3});
  Wait(1.5);
  ASSERT_TRUE(window().IsOpen());
  EXPECT_TRUE(Enabled("btn_exchange") && Enabled("btn_lock")) << "both enabled at every showing";
  EXPECT_THAT(Texts(), Has("{color;ff0000;坏}")) << "a partner's name is no markup";

  Tap("btn_exchange");
  EXPECT_TRUE(Enabled("btn_exchange")) << "a confirm before the partner locks leaves the button";
  // The lock button follows myself_locking of the latest report in both directions: 1 disables it,
  // and the 0 of the next report enables it again.
  net.Deliver(SCExchanLockStateChangeResult{.myself_locking = 1, .opposite_locking = 0});
  Wait(0.2);
  EXPECT_FALSE(Enabled("btn_lock"));
  net.Deliver(SCExchanLockStateChangeResult{.myself_locking = 0, .opposite_locking = 1});
  Wait(0.2);
  EXPECT_TRUE(Enabled("btn_lock")) << "a side reported unlocked can lock again";
  EXPECT_EQ(data().GetLockState(), 1);
  Tap("btn_exchange");
  EXPECT_FALSE(Enabled("btn_exchange")) << "the partner has locked";
  // The confirm sent above had disabled the button. A report with both sides locked enables it
  // again, so the role can confirm the locked trade.
  net.Deliver(SCExchanLockStateChangeResult{.myself_locking = 1, .opposite_locking = 1});
  Wait(0.3);
  ASSERT_TRUE(Enabled("btn_exchange")) << "the own lock enables the confirm";
  Tap("btn_exchange");
  net.Deliver(SCOppositeInputItem{.item = ItemDataWrapper{.item_id = kFeather, .num = 1}});
  Wait(0.3);
  EXPECT_FALSE(Enabled("btn_exchange")) << "a later offer of the partner leaves the confirm that was sent";

  // The request and the box part ways here: the request carries the full 1,000,000,000, while the
  // box keeps nine characters and shows 100000000.
  window().ExamineEditYuanbaoNum("1000000000");
  EXPECT_EQ(net.Take<CSChangeExchangeMoneyNumberReq>().at(0).money_number, 1'000'000'000);
  EXPECT_EQ(std::dynamic_pointer_cast<XEditBox>(Find("edit_yuanbao"))->getText(), "100000000");
  // Each Take removes what it returns, so at(0) is the request of this input and not of the one
  // before.
  window().ExamineEditYuanbaoNum("99999999999");
  EXPECT_EQ(net.Take<CSChangeExchangeMoneyNumberReq>().at(0).money_number, 2'000'000'000) << "at most the balance";
  // Input without a digit sends no request, not even one for zero, and the box goes back to its
  // prompt.
  window().ExamineEditYuanbaoNum("abc");
  EXPECT_TRUE(net.Take<CSChangeExchangeMoneyNumberReq>().empty());
  EXPECT_EQ(std::dynamic_pointer_cast<XEditBox>(Find("edit_yuanbao"))->getText(), "输入红钻");

  // Closing by the frame during the trade cancels it, without the cancel text after.
  window().Close();
  EXPECT_EQ(net.Take<CSCancleExchangeReq>().size(), 1u);
  net.Deliver(SCCancleExchange{});
  Wait(0.3);
  EXPECT_FALSE(Shows("交易已取消"));
}

TEST_F(Trade, RequestsWaitInTurnAndTheBeginNoticeTakesTheLaterOfOneName) {
  TestNet net;
  net.Deliver(SCSendExchangereq{.role_entity_id = 5, .my_name = "甲"});
  net.Deliver(SCSendExchangereq{.role_entity_id = 6, .my_name = "甲"});
  net.Deliver(SCSendExchangereq{.role_entity_id = 7, .my_name = "乙"});
  Wait(0.3);
  ASSERT_EQ(data().GetExchangeApplyList().size(), 3u);
  // The notice carries id 6 and a name that requests 5 and 6 share. Request 6 leaves the list, and
  // 5 and 7 stay in their order.
  net.Deliver(SCBeginExchange{.opposite_role_id = 6, .opposite_name = "甲", .opposite_lev = 3});
  Wait(0.3);
  ASSERT_EQ(data().GetExchangeApplyList().size(), 2u);
  EXPECT_EQ(data().GetExchangeApplyList().front().role_entity_id, 5);
  EXPECT_EQ(data().GetExchangeApplyList().back().role_entity_id, 7);
  window().Close();
  net.Deliver(SCCancleExchange{});
  Wait(0.5);
  net.Take<CSCancleExchangeReq>();

  // The tip serves the oldest request first. Refusing it answers id 5 with 0 and takes it off the
  // list, so the next tap asks about 乙.
  Tap("tip_3");
  Wait(0.5);
  Tap("btn_cancel");
  Wait(0.3);
  const auto answers = net.Take<CSRespondExchangeReq>();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].role_id, 5);
  EXPECT_EQ(answers[0].bool_accept, 0);
  ASSERT_EQ(data().GetExchangeApplyList().size(), 1u);
  Tap("tip_3");
  Wait(0.5);
  EXPECT_TRUE(Shows("玩家乙请求与你交易，是否同意？"));
}

TEST_F(Trade, WhileTradeRequestsAreRefusedARequestIsAnsweredAtOnceAndNotKept) {
  TestNet net;
  {
    // The refusal lasts as long as this handle. It ends with the block, which is why the second
    // request below is kept and asked about.
    const Handle refuse_trades =
        SysSettings::Keepers().Add(-1, [](int flag) { return flag == static_cast<int>(SETTING_TYPE::TRADE_REQUEST); });
    net.Deliver(SCSendExchangereq{.role_entity_id = 5, .my_name = "甲"});
    Wait(0.3);
  }
  // Taking the refusal here also empties the record, so the last check of the test speaks for the
  // second request alone.
  const auto answers = net.Take<CSRespondExchangeReq>();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].role_id, 5);
  EXPECT_EQ(answers[0].bool_accept, 0);
  EXPECT_TRUE(data().GetExchangeApplyList().empty());
  EXPECT_FALSE(Find("tip_3"));

  net.Deliver(SCSendExchangereq{.role_entity_id = 7, .my_name = "乙"});
  Wait(0.3);
  ASSERT_EQ(data().GetExchangeApplyList().size(), 1u);
  Tap("tip_3");
  Wait(0.5);
  EXPECT_TRUE(Shows("玩家乙请求与你交易，是否同意？"));
  EXPECT_TRUE(net.Take<CSRespondExchangeReq>().empty());
}

// The trade window as it opens on a partner's request that the role accepts: the partner line names whom it trades
// with, the partner's offer is in, and the bag's half lists the unbound goods of the bag that every page shows.
GALLERY(Exchange) {
  Gm("@bot s1.青锋 online");
  Gm("@bot s1.青锋 trade");
  RunUntil([] { return !ExchangeData::Instance().GetExchangeApplyList().empty(); }, 3);
  // The reply goes through the controller directly, without the tip and the question that a player
  // would tap.
  for (const ExchangeRequest& request : ExchangeData::Instance().GetExchangeApplyList()) {
    ExchangeCtrl::ReplyExchangeReq(request.role_entity_id, true);
  }
  RunUntil([] { return ViewDef("Exchange").IsOpen(); }, 3);
  ViewDef("RedDrilleTip").Close();
}

// A second model or controller is reported with its own line, and the first keeps the trade.
TEST_F(Trade, ASecondModelLeavesTheFirstInCharge) {
  ExchangeData& first = data();
  {
    const ExpectedError error("[ExchangeData] Attemp to create a singleton twice !");
    // The second model is gone at the end of the block. The check after it shows that its
    // destruction does not clear the first one's place either.
    const ExchangeData second;
  }
  EXPECT_EQ(&data(), &first);
  ExchangeCtrl& ctrl = ExchangeCtrl::Instance();
  {
    // A second controller also builds a model and a window and registers its messages again, so
    // its construction logs four errors. They are announced before it is made.
    const ExpectedError error("[ExchangeCtrl] Attemp to create a singleton twice !");
    const ExpectedError its_model("[ExchangeData] Attemp to create a singleton twice !");
    const ExpectedError its_window("[ViewManager]:Attempt to create");
    const ExpectedError its_messages("协议重复注册");
    const ExchangeCtrl second;
  }
  EXPECT_EQ(&ExchangeCtrl::Instance(), &ctrl);
}

}  // namespace
}  // namespace tavo
