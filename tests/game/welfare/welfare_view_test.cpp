#include <gmock/gmock.h>

#include "base/format.h"
#include "config/welfare_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/common/view_def.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/welfare/welfare_strings.h"
#include "game/welfare/welfare_views.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "tests/support/shown.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

namespace Gift = Language::Welfare::Gift;

TEST(WelfareGiftReplies, EachEndpointsAnswerBecomesItsHint) {
  const std::vector<std::pair<std::string, const char*>> card = {
      {"0", Gift::GotSucc}, {"1", Gift::HaveGot}, {"2", Gift::CanNoUse}, {"3", Gift::OtherErrors},
      {"4", nullptr},       {"", nullptr},        {"0 ", nullptr}};
  for (const auto& [body, hint] : card) EXPECT_EQ(GiftReplyA(body), hint) << body;
  const std::vector<std::pair<std::string, const char*>> other = {{R"({"ret":0})", Gift::GotSucc},
                                                                  {R"({"ret":3})", Gift::CanNoUse},
                                                                  {R"({"ret":"5"})", Gift::CanNoUse},
                                                                  {R"({"ret":6})", Gift::HaveGot},
                                                                  {R"({"ret":-1})", Gift::OtherErrors},
                                                                  {R"({"ret":"x"})", Gift::OtherErrors},
                                                                  {R"({"msg":"ok"})", nullptr},
                                                                  {"not json", nullptr},
                                                                  {"", nullptr}};
  for (const auto& [body, hint] : other) EXPECT_EQ(GiftReplyB(body), hint) << body;
}

class WelfareWindow : public PlayingTest {
 protected:
  void Open(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  bool TabPressed(const std::string& key) {
    const auto tab = std::dynamic_pointer_cast<XButton>(Find("tab_" + key));
    return tab && tab->isTogglePressed();
  }
};

TEST_F(WelfareWindow, OpensOnThePageAskedForAndHighlightsThatTab) {
  Open("Welfare#Gift");
  ASSERT_TRUE(ViewDef("Welfare#Gift").IsOpen());
  EXPECT_TRUE(TabPressed("Gift"));
  EXPECT_FALSE(TabPressed("DailyRignIn"));
  EXPECT_TRUE(Visible("tab_OnlineReward"));
  Shot("welfare_gift");
  Tap("tab_DailyRignIn");
  Wait(1);
  EXPECT_TRUE(ViewDef("Welfare#DailyRignIn").IsOpen());
  EXPECT_TRUE(TabPressed("DailyRignIn"));
}

// Four tabs; the pages that the window only hosts open when asked for and stand alone, the tabs stepping aside.
TEST_F(WelfareWindow, TheTabsAreTheFourPagesAndTheHostedOnesOpenWithoutOne) {
  Open("Welfare#FindRes");
  EXPECT_TRUE(ViewDef("Welfare#FindRes").IsOpen());
  EXPECT_FALSE(Visible("tab_DailyRignIn")) << "a window that opens on a hosted page shows no tabs";
  ViewDef("Welfare").Close();
  Wait(0.5);
  Open("Welfare#DailyRignIn");
  for (const char* key : {"DailyRignIn", "OnlineReward", "LoginReward", "Gift"}) {
    EXPECT_TRUE(Visible(std::string("tab_") + key)) << key;
  }
  for (const char* key : {"FindRes", "UpdateAffiche", "WechatAttention"}) {
    EXPECT_FALSE(Find(std::string("tab_") + key)) << key;
    Open((std::string("Welfare#") + key).c_str());
    EXPECT_TRUE(ViewDef(std::string("Welfare#") + key).IsOpen()) << key;
    EXPECT_FALSE(ViewDef("Welfare#DailyRignIn").IsOpen()) << key;
    EXPECT_FALSE(Visible("tab_DailyRignIn")) << key;
    EXPECT_FALSE(Visible("img_tab_panel")) << key;
  }
  Shot("welfare_hosted_page");
  Open("Welfare#DailyRignIn");
  EXPECT_TRUE(Visible("tab_DailyRignIn")) << "a tabbed page brings the tabs back";
  EXPECT_TRUE(TabPressed("DailyRignIn"));
}

TEST_F(WelfareWindow, TheStoreReviewBuildShowsTheSignInAlone) {
  IS_AUDIT_VERSION = true;
  Open("Welfare#Gift");
  IS_AUDIT_VERSION = false;
  EXPECT_TRUE(ViewDef("Welfare#DailyRignIn").IsOpen()) << "the one tab there is";
  EXPECT_FALSE(Find("tab_Gift"));
  WelfareData::Instance().DispatchEvent(WelfareData::ONLINE_HAVEREWARD, true);
  WelfareData::Instance().DispatchEvent(WelfareData::LOGIN_HAVEREWARD, 2);
  Wait(0.2);
  EXPECT_TRUE(ViewDef("Welfare#DailyRignIn").IsOpen()) << "the other pages' dots change nothing";
}

TEST_F(WelfareWindow, TodayIsSignedOnceWhenThePageShows) {
  TestNet net;
  Open("Welfare#DailyRignIn");
  const auto sent = net.Take<CSEveryDaySignReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].sign_which_day, 1);
  Wait(0.5);
  EXPECT_EQ(WelfareData::Instance().GetSignInData().sign_in_times, 1);
  ViewDef("Welfare").Close();
  Wait(0.5);
  Open("Welfare#DailyRignIn");
  EXPECT_TRUE(net.Take<CSEveryDaySignReq>().empty()) << "signed already";
  Shot("welfare_sign_in");
}

TEST_F(WelfareWindow, AMissedDayAsksForThePriceAndAReachedChestIsTaken) {
  Gm("@signday 5");
  Gm("@signmark 11");
  Open("Welfare#DailyRignIn");
  EXPECT_THAT(Texts(), Has(std::string(Language::Welfare::MonthSignTimes) + "4"))
      << "days 1, 2, 4 and today's 5 signed: the count of signed days, not the day of the cycle";
  TestNet net;
  Tap("ph_sign_in_list/item_3");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("20钻石"));
  Tap("btn_cancel");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSEveryDaySignReq>().empty()) << "cancelled";
  Tap("ph_sign_in_list/item_3");
  Wait(0.5);
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSEveryDaySignReq>().sign_which_day, 3);
  EXPECT_EQ(WelfareData::Instance().GetSignInData().sign_in_times, 5) << "days 1 to 5";

  Tap("layout_chest_1");
  Wait(1);
  ASSERT_TRUE(ViewDef("AddSignRewardTips").IsOpen());
  Shot("welfare_sign_chest");
  Tap("btn_get_award");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSGetAddDaysRewardsReq>().reward_index, 1);
  EXPECT_TRUE(WelfareData::Instance().IsAddSignReward(1));
  Tap("layout_chest_1");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("AddSignRewardTips").IsOpen()) << "a taken chest does not react";
}

TEST_F(WelfareWindow, TheNoticePageShowsTheFetchedNoticeAndTheFinancingNoticeLeadsToTheNobleRecharge) {
  WelfareData::Instance().AfficheContent = "<font color='#ff0000' size='24'>新版本上线</font>\n修复若干问题";
  Open("Welfare#UpdateAffiche");
  EXPECT_THAT(Texts(), Has("新版本上线"));
  EXPECT_THAT(Texts(), testing::Not(Has("<font"))) << "the markup is read, not shown";
  ViewDef("Welfare").Close();

  Open("CkBuyFinancing");
  ASSERT_TRUE(ViewDef("CkBuyFinancing").IsOpen());
  const auto table = FindConfig(FinancingCfg);
  ASSERT_TRUE(table);
  EXPECT_THAT(Texts(), Has(Format(Language::Welfare::BuyFinancingReq1, table->vipLevel)));
  Tap("btn_OK");
  Wait(1);
  EXPECT_FALSE(ViewDef("CkBuyFinancing").IsOpen());
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
}

// Before a notice has been fetched the page's text is empty: it shows nothing of its own.
TEST_F(WelfareWindow, TheNoticePageIsEmptyBeforeANoticeHasBeenFetched) {
  ASSERT_EQ(WelfareData::Instance().AfficheContent, "");
  Open("Welfare#UpdateAffiche");
  ASSERT_TRUE(ViewDef("Welfare#UpdateAffiche").IsOpen());
  const auto scroll = Find("scroll_text_content");
  ASSERT_TRUE(scroll && Find("rich_affiche"));
  EXPECT_THAT(ShownTexts(*scroll), testing::IsEmpty());
}

TEST_F(WelfareWindow, OnlyTwentyCharacterCodesGoToTheCardEndpointAndTheOthersFollowTheFetchAddress) {
  const std::string before = GLOBAL_CONFIG.param_list.gift_fetch_url;
  GLOBAL_CONFIG.param_list.gift_fetch_url = "http://gifts.example/fetch";
  EXPECT_THAT(GiftCodeUrl("ABCDEFGHIJKLMNOPQRST"), testing::HasSubstr("/usecard.php?type=1&card=ABCDEFGHIJKLMNOPQRST&"));
  for (const std::string code : {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRSTU"}) {
    EXPECT_THAT(GiftCodeUrl(code), testing::StartsWith("http://gifts.example/fetch?spid=")) << code;
  }
  GLOBAL_CONFIG.param_list.gift_fetch_url.clear();
  EXPECT_THAT(GiftCodeUrl("XINSHOU888"), testing::HasSubstr("/api/c2s/use_card.php?spid="));
  GLOBAL_CONFIG.param_list.gift_fetch_url = before;
}

TEST_F(WelfareWindow, AGiftCodeRedeemsOnceAndAnUnknownOneIsRefused) {
  Open("Welfare#Gift");
  Retype("edit_serial_number", "WELFARE2026GIFT00001");
  Tap("btn_gift_receive");
  EXPECT_TRUE(RunUntil([&] { return Shows(Gift::GotSucc); }, 5));
  const auto cards = sandbox().web().Requests("/usecard.php");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].Param("role_name"), role().name);
  Tap("btn_gift_receive");
  EXPECT_TRUE(RunUntil([&] { return Shows(Gift::HaveGot); }, 5));

  Retype("edit_serial_number", "XINSHOU888");
  Tap("btn_gift_receive");
  EXPECT_TRUE(RunUntil([&] { return sandbox().web().Requests("/api/c2s/use_card.php").size() == 1; }, 5));
  Retype("edit_serial_number", "NOSUCHCODE");
  Tap("btn_gift_receive");
  EXPECT_TRUE(RunUntil([&] { return Shows(Gift::CanNoUse); }, 5));
}

}  // namespace
}  // namespace tavo
