/*
 * Drives the reincarnation page through its buttons, and checks the percentage used by growth
 * pages. Pushed records set what the page shows, while taps send real requests that either the
 * test's net captures or the sandbox answers. A pushed record changes the client alone: the
 * sandbox keeps its own record, and its next answer replaces the pushed one.
 */
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/lunhui/lunhui_ctrl.h"
#include "game/lunhui/lunhui_data.h"
#include "game/widgets/growth_panel.h"
#include "protocolcommon/protocol/protocol_139_lunhui.h"
#include "sandbox/inventory.h"
#include "tests/game/widgets/growth_page.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class ReincarnationPage : public GrowthPageTest {
 protected:
  // Reaching level 60 makes the client ask for the record a second later. Waiting 1.5 seconds lets
  // that answer arrive first; otherwise it could overwrite a record pushed by the test.
  void SetUp() override {
    GrowthPageTest::SetUp();
    Gm("@level 60");
    Wait(1.5);
  }
  void Record(int grade, int level, int64_t karma, int left = 3) {
    Push(SCLunHuiResult{
        .type = 3,
        .lunhui_info = {.lh_grade = grade, .lh_level = level, .lh_consume = karma, .lh_left_exchange_num = left}});
    Wait(0.5);
  }
  // A cell that is not found counts as unlit, so a result of 0 does not prove that the cells
  // exist.
  int LitCells() const {
    int lit = 0;
    for (int number = 1; number <= 6; ++number) {
      const NodePtr cell = Find("lunhui_cell_" + std::to_string(number));
      if (cell && !cell->isGrey()) ++lit;
    }
    return lit;
  }
};

// The result stays within 0 to 100, and a need of 0 or less counts as met. The pair just below
// INT64_MAX must give 99, which a plain have * 100 could not, as the product does not fit in 64
// bits.
TEST(GrowthPercent, RoundsDownStopsAtAHundredAndNeverOverflows) {
  for (const auto& [have, need, percent] :
       std::vector<std::tuple<int64_t, int64_t, int>>{{300, 1000, 30},
                                                      {999, 1000, 99},
                                                      {250, 100, 100},
                                                      {0, 0, 100},
                                                      {5, -1, 100},
                                                      {-7, 100, 0},
                                                      {INT64_MAX - 1, INT64_MAX, 99},
                                                      {INT64_MAX, 3, 100}}) {
    EXPECT_EQ(GrowthPanel::Percent(have, need), percent) << have << "/" << need;
  }
}

TEST_F(ReincarnationPage, ShortKarmaOpensTheQuickUseBagAndEnoughOfItReincarnates) {
  OpenPage("Role#LunHui");
  Record(0, 3, 300);  // needs 4000
  EXPECT_EQ(LitCells(), 3);
  EXPECT_THAT(Texts(), Has("轮回"));
  EXPECT_FALSE(HasRedDot("btn_1"));
  TestNet net;
  Tap("btn_1");
  Wait(1);
  // With 300 karma of the 4000 needed, the tap opens the bag of karma items and sends no request.
  EXPECT_TRUE(net.Take<CSLunHuiReq>().empty());
  EXPECT_TRUE(ViewDef("QuickUseBag").IsOpen());
  ViewDef("QuickUseBag").Close();
  Wait(0.5);

  // The sandbox's own record: karma from a pill, then a step that takes it.
  sandbox::GiveItem(server(), role(), 6324, 1);
  Wait(0.5);
  const auto series = BagData::Instance().GetItemSeriesInBagById(6324);
  ASSERT_TRUE(series);
  BagCtrl::Instance().SendUseItem(*series);
  Wait(1);
  ASSERT_GE(LunHuiData::Instance().GetConsumeNum(), 1000);
  EXPECT_TRUE(HasRedDot("btn_1"));
  Shot("lunhui_page");
  Tap("btn_1");
  Wait(1);
  // The step starts from the sandbox's level 0, not from the pushed level 3, so the level is 1 and
  // one cell is lit.
  EXPECT_EQ(LunHuiData::Instance().GetLunLevel(), 1);
  EXPECT_EQ(LitCells(), 1);
}

TEST_F(ReincarnationPage, AGradesFirstStepIsABreakthroughAndTheTopHidesTheButton) {
  OpenPage("Role#LunHui");
  Record(1, 0, 0);  // the need is 1
  EXPECT_THAT(Texts(), Has("突破"));
  EXPECT_TRUE(HasRedDot("btn_1")) << "a need of 1 is met by nothing";
  TestNet net;
  Tap("btn_1");
  Wait(0.5);
  const auto sent = net.Take<CSLunHuiReq>();
  // Exactly one request leaves for one tap. Its opt_type 1 asks for a step; the exchange in the
  // quick buy panel sends 2.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().opt_type, 1);

  Record(2, 6, 999999);
  EXPECT_THAT(Texts(), Has("已达最高等级"));
  EXPECT_FALSE(Find("btn_1"));
  EXPECT_EQ(LitCells(), 6);
}

TEST_F(ReincarnationPage, TheQuickBuyPanelExchangesExperienceAndSellsKarma) {
  OpenPage("Role#LunHui");
  Record(0, 0, 0, 3);
  EXPECT_TRUE(HasRedDot("link_quick_buy"));
  Tap("link_quick_buy");
  Wait(1);
  // The quick buy panel takes the place of the attribute list, so the list's first row must be
  // gone while the panel is open.
  EXPECT_FALSE(Find("ph_attr_scroll/item_1"));
  EXPECT_THAT(Texts(), Has("增加500业力"));
  EXPECT_THAT(Texts(), Has("今日还可兑换3次"));
  EXPECT_THAT(Texts(), Has("增加50000业力"));
  EXPECT_THAT(Texts(), Has("业力丹(大)"));
  Shot("lunhui_quick_buy");
  TestNet net;
  Tap("ph_buy_list/item_1/btn_buy");
  Wait(0.5);
  const auto sent = net.Take<CSLunHuiReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().opt_type, 2);

  // With no exchange left, the dots on both the link and the exchange row must go out while the
  // panel stays open.
  Record(0, 0, 0, 0);
  EXPECT_THAT(Texts(), Has("今日还可兑换0次"));
  EXPECT_FALSE(HasRedDot("link_quick_buy"));
  EXPECT_FALSE(HasRedDot("ph_buy_list/item_1/btn_buy"));

  ViewDef("Role#Level").Open();
  Wait(1);
  OpenPage("Role#LunHui");
  EXPECT_TRUE(Find("ph_attr_scroll/item_1")) << "a new visit starts on the attributes";
}

}  // namespace
}  // namespace tavo
