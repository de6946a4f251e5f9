/*
 * Plays the worship page of the siege window as a user would: the tests tap its buttons, then read
 * its labels, the role's balances and the day's record. The Worship fixture opens the page, by
 * default after giving the castle a lord. Server messages are either provoked by a tap or pushed
 * directly where a test needs exact or malformed values. WorshipData keeps the record as one
 * string and splits it into WorshipRecord entries on demand, so tests can compare rows and shares
 * with the same source. TestNet collects the requests that the taps send, and taking a kind of
 * request empties it for the next check.
 */
#include <string>

#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_text.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "game/worship/worship_ctrl.h"
#include "game/worship/worship_data.h"
#include "game/worship/worship_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "protocolcommon/protocol/protocol_222_siege.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class Worship : public PlayingTest {
 protected:
  // The castle of a new server has no lord: a guild that wins a siege gives it one.
  void OpenPage(bool with_lord = true) {
    // Both commands run before the page opens, so it opens on a castle that already has a lord.
    if (with_lord) {
      Gm("@bots");
      Gm("@siege 青龙会");
    }
    ViewDef("WangChengZhengBa#Worship").Open();
    Wait(1.5);
  }
  // A missing widget and one that is not an XText both read as "", which fails a comparison
  // quietly but makes std::stod throw.
  std::string TextOf(std::string_view target) const {
    const auto text = std::dynamic_pointer_cast<XText>(Find(target));
    return text ? text->getString() : "";
  }
  // A share given as nullopt is absent from the message, which differs from a share of "0".
  static SCWorshipData Shares(std::optional<std::string> despise, std::optional<std::string> worship) {
    return {.castellan_name = "s1.青锋",
            .despise_percentage = std::move(despise),
            .worship_percentage = std::move(worship)};
  }
};

// Entries are split at ';' and their fields at '#', in the order name, index, num, type. The
// string holds the oldest entry first, so 甲, written first, comes out second.
TEST(WorshipRecords, TheLastEntryComesFirst) {
  const auto list = WorshipData::GetWorshipRewardList("s1.甲#1#2#1;s1.乙#2#3#2");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], (WorshipRecord{.name = "s1.乙", .index = 2, .num = 3, .type = 2}));
  EXPECT_EQ(list[1], (WorshipRecord{.name = "s1.甲", .index = 1, .num = 2, .type = 1}));
  EXPECT_TRUE(WorshipData::GetWorshipRewardList("").empty());
  // A field that is not a number and fields that are absent keep the record's defaults; the entry
  // itself is not dropped.
  EXPECT_EQ(WorshipData::GetWorshipRewardList("s1.丙#x").front(), (WorshipRecord{.name = "s1.丙"}));
}

// A second model or controller is reported with its own line, and the first stays the one that answers.
TEST_F(Worship, ASecondControllerLeavesTheFirstInCharge) {
  WorshipData& data = WorshipData::Instance();
  {
    // The expectations are declared before the second controller, so they are destroyed after it
    // and still cover what its destructor logs.
    const ExpectedError error("[WorshipCtrl] attempt to create singleton twice!");
    const ExpectedError its_model("[WorshipData] Attemp to create a singleton twice !");
    const ExpectedError its_windows("[ViewManager]:Attempt to create");
    const ExpectedError its_messages("协议重复注册");
    const WorshipCtrl second;
  }
  // The second controller is already destroyed here, so these checks also show that its end does
  // not unhook the first one's model or message handler.
  EXPECT_EQ(&WorshipData::Instance(), &data);
  Push(SCWorshipRecord{.extend_str = "s1.甲#1#1#1"});
  EXPECT_EQ(data.GetWorshipRecord(), "s1.甲#1#1#1");
}

TEST_F(Worship, TheSharesShowOnlyWhenBothCome) {
  OpenPage();
  Push(Shares("37.5", "62.5"));
  EXPECT_EQ(TextOf("lbl_despise_per"), "37.5%");
  EXPECT_EQ(TextOf("lbl_worship_per"), "62.5%");
  // The bar follows the despise share, not the worship share: it reads 37.5 after the first push
  // and 0 after the last.
  const auto bar = std::dynamic_pointer_cast<XLoadingBar>(Find("prog9_1"));
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->getPercent(), 37.5f);
  // The 12 is dropped along with the missing share, so the label stays at 37.5%.
  Push(Shares("12", std::nullopt));
  EXPECT_EQ(TextOf("lbl_despise_per"), "37.5%") << "without both shares nothing changes";
  // A despise share that is not a number counts as 0, but the message still applies: the worship
  // share moves to 80%.
  Push(Shares("许多", "80"));
  EXPECT_EQ(TextOf("lbl_despise_per"), "0.0%");
  EXPECT_EQ(TextOf("lbl_worship_per"), "80%");
  EXPECT_FLOAT_EQ(bar->getPercent(), 0.f);
}

TEST_F(Worship, AWorshipIsSentRecordedAndRewarded) {
  OpenPage(false);
  EXPECT_EQ(TextOf("lbl_role_name_txt"), "虚位以待");
  EXPECT_EQ(WorshipData::Instance().GetWorshipRecord(), "") << "no lord, no worship yet";
  EXPECT_EQ(TextOf("lbl_worship_per"), "0%");
  Tap("btn_worship");
  Wait(0.5);
  EXPECT_TRUE(Shows("王城尚无城主"));
  EXPECT_EQ(WorshipData::Instance().GetWorshipRecord(), "") << "nothing to record";
  // The window is closed so that the next OpenPage starts afresh with a lord in the castle.
  ViewDef("WangChengZhengBa").Close();
  Wait(0.5);

  OpenPage();
  TestNet net;
  Tap("btn_worship");
  Wait(0.5);
  // One tap must send exactly one vote. The requests for fresh worship data are only required to
  // exist, since their number does not matter here.
  ASSERT_EQ(net.Take<CSWorshipOrDespiseReq>().size(), 1u);
  EXPECT_FALSE(net.Take<CSWorshipDataReq>().empty());
  EXPECT_TRUE(Shows("s1.云游膜拜了城主，获得"));
  EXPECT_TRUE(Shows("，额外获得")) << "the first of the day brings the extra reward";
  Shot("worship");
  // A worship does not use up the right to despise: the same role may do both on one day.
  Tap("btn_despise");
  Wait(0.5);
  EXPECT_TRUE(Shows("s1.云游鄙视了城主，获得"));
}

TEST_F(Worship, TheSharesAreThoseOfTheDaysRecord) {
  OpenPage();
  for (const char* button : {"btn_worship", "btn_despise", "btn_worship", "btn_worship"}) {
    Tap(button);
    Wait(0.5);
  }
  // The expected shares are counted from the record itself. Type 1 is a worship and any other type
  // counts as a despise. With three worships and one despise the labels should read about 75 and
  // 25.
  int worships = 0;
  int despises = 0;
  for (const WorshipRecord& record : WorshipData::GetWorshipRewardList(WorshipData::Instance().GetWorshipRecord())) {
    ++(record.type == 1 ? worships : despises);
  }
  // Besides checking that each tap left one entry, this keeps the divisions below from having a
  // zero total.
  ASSERT_EQ(worships + despises, 4);
  // std::stod stops at the percent sign, and the tolerance of 0.1 leaves room for a label rounded
  // to one decimal.
  EXPECT_NEAR(std::stod(TextOf("lbl_worship_per")), 100.0 * worships / (worships + despises), 0.1);
  EXPECT_NEAR(std::stod(TextOf("lbl_despise_per")), 100.0 * despises / (worships + despises), 0.1);
}

TEST_F(Worship, NamesInTheRecordsArePlainTextAndRowsGrowWithTheirText) {
  OpenPage();
  const std::string name = "s1.{红}";
  Push(SCWorshipRecord{.extend_str = "s1.短#1#1#1;s1.很长很长很长很长很长很长很长很长很长很长很长的名字#2#1#2;" + name +
                                     "#1#1#1"});
  EXPECT_TRUE(Shows(name)) << "the marks of a name show as typed";
  // Rows run from the last entry to the first: the name in braces is item_1, the long name item_2
  // and the short one item_3.
  const NodePtr plain = Find("ph_my_records_list/item_1");
  const NodePtr wrapped = Find("ph_my_records_list/item_2");
  const NodePtr short_one = Find("ph_my_records_list/item_3");
  ASSERT_TRUE(plain && wrapped && short_one);
  EXPECT_GT(wrapped->getContentSize().height, 24) << "a record that wraps grows its row";
  EXPECT_EQ(short_one->getContentSize().height, 24);
}

// The reward figure's weapon is lifted onto the frame that all full windows share; a window over the siege window
// must not show it.
TEST_F(Worship, TheLiftedWeaponStaysWithTheSiegeWindow) {
  OpenPage();
  ASSERT_TRUE(Visible("siege_weapon")) << "the reward outfit's weapon is lifted onto the frame";
  // The escort window opens over the siege window, which stays open beneath it and must take its
  // weapon back when the other closes.
  Gm("@escortview");
  Wait(1.5);
  ASSERT_TRUE(ViewDef("Escort").IsOpen());
  EXPECT_FALSE(Visible("siege_weapon")) << "the escort window is on top";
  ViewDef("Escort").Close();
  Wait(1);
  EXPECT_TRUE(Visible("siege_weapon")) << "the siege window is back on top";
  ViewDef("WangChengZhengBa#SiegeRule").Open();
  Wait(1);
  EXPECT_TRUE(Visible("siege_weapon")) << "the rule page lifts its own";
  // The same cover is repeated from the rule page, because the weapon on the frame is now the one
  // which that page lifted.
  Gm("@escortview");
  Wait(1.5);
  EXPECT_FALSE(Visible("siege_weapon"));
}

// The role's own side: the times left of the day's ten, the multiple that bound coins raise a step and ingots to the
// top after the one-key question, each for the price that the page names, the day's gold gain and its receipt, and
// the rules.
TEST_F(Worship, TheMultipleIsRefreshedTheTimesCountDownAndTheGainIsReceived) {
  // Bound coins for one step and no more.
  Gm("@addmoney 0 " + std::to_string(20000 - role().Get(OBJ_ATTR::ACTOR_BIND_COIN)));
  Gm("@addmoney 3 100");
  OpenPage();
  // These are the balances before any purchase. The bound coins were set to 20000, so the first
  // refresh leaves 0 and the second has to be refused.
  const int64_t coins = role().Get(OBJ_ATTR::ACTOR_BIND_COIN), gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  EXPECT_EQ(TextOf("lbl_left_times"), "10/10");
  EXPECT_EQ(TextOf("lbl_multiple"), "1倍");
  EXPECT_EQ(TextOf("lbl_refresh_cost"), "刷新消耗：20000绑定金币");
  EXPECT_FALSE(Enabled("btn_receive")) << "nothing gained yet";
  TestNet net;
  Tap("btn_refresh");
  Wait(0.5);
  const auto bound = net.Take<CSWorshipRefreshRateReq>();
  ASSERT_EQ(bound.size(), 1u);
  EXPECT_EQ(bound[0].money_type, WORSHIP_MONEY_TYPE::BIND_GOLD);
  EXPECT_EQ(TextOf("lbl_multiple"), "3倍");
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_BIND_COIN), coins - 20000) << "the refresh's 20000绑定金币";
  Tap("btn_refresh");
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_multiple"), "3倍") << "no coins left for another step";
  EXPECT_TRUE(Shows("绑定金币不足"));
  EXPECT_TRUE(Enabled("btn_refresh")) << "a refusal leaves the page working";
  // Empties whatever the refused tap sent, so that the empty check below speaks for the one-key
  // tap alone: nothing may be sent before btn_OK is tapped.
  net.Take<CSWorshipRefreshRateReq>();
  Tap("btn_onekey");
  Wait(0.5);
  EXPECT_TRUE(Shows("是否花费100钻石将奖励倍数直接提升至10倍？"));
  EXPECT_TRUE(Visible("btn_nohint_checkbox")) << "the one-key question has its box";
  EXPECT_TRUE(net.Take<CSWorshipRefreshRateReq>().empty());
  Tap("btn_OK");
  Wait(0.5);
  const auto ingots = net.Take<CSWorshipRefreshRateReq>();
  ASSERT_EQ(ingots.size(), 1u);
  EXPECT_EQ(ingots[0].money_type, WORSHIP_MONEY_TYPE::INGOT);
  EXPECT_EQ(TextOf("lbl_multiple"), "10倍");
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), gold - 100) << "the 100钻石 that the question named";
  EXPECT_FALSE(Enabled("btn_refresh")) << "the top multiple";
  EXPECT_FALSE(Enabled("btn_onekey"));

  Tap("btn_worship");
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_left_times"), "9/10");
  EXPECT_EQ(TextOf("lbl_day_gold"), "1000钻石");
  Shot("worship_own");
  // The balance is read again because the one-key price has already been taken. The worship only
  // adds to the day's gain; the 1000 reaches the role when btn_receive is tapped.
  const int64_t held = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
  Tap("btn_receive");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSWorshipReceiveRewardsReq>().size(), 1u);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD), held + 1000);
  EXPECT_EQ(TextOf("lbl_day_gold"), "0钻石");
  EXPECT_FALSE(Enabled("btn_receive"));

  Tap("btn_tips");
  Wait(0.5);
  EXPECT_TRUE(DescTip::Instance().IsOpen());
  EXPECT_TRUE(Shows("每位玩家可选择膜拜或鄙视城主"));
  EXPECT_FALSE(Shows("膜拜说明")) << "the tip shows the text without its title";
}

}  // namespace
}  // namespace tavo
