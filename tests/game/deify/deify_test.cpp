/*
 * Checks how an office rank is read from its packed attribute, which ranks can be reached on which
 * day, and how the office window activates and upgrades. The rank rules are tested as plain
 * functions. The fixture tests set the rank, day or level through commands, wait for the client to
 * learn of it, and then compare the data, the window and the requests sent.
 */
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/deify/deify_data.h"
#include "game/deify/deify_views.h"
#include "protocolcommon/protocol/protocol_232_office.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

// The item that pays for rank 2 in these tests.
constexpr int kOfficeItem = 507;

class Office : public PlayingTest {
 protected:
  // The rank sits above the low 16 bits, and 42 fills those bits to show that they are ignored.
  // Rank 7 becomes 7 * 65536 + 42 = 458794, which reads back as 7.
  void SetRank(int rank) {
    Gm("@attr 139 " + std::to_string((rank << 16) | 42));
    Wait(0.3);
  }
  void OpenWindow() {
    ViewDef("DeifyMain").Open();
    Wait(1.5);
  }
};

TEST(OfficeRank, RanksGoSixToAPhaseOnBothTabs) {
  EXPECT_EQ(DeifyData::GetLevel((7 << 16) | 42), 7);
  // A signed 32-bit reading of this value would give -1 instead of 65535.
  EXPECT_EQ(DeifyData::GetLevel(int64_t{0xFFFF} << 16), 0xFFFF) << "the value is unsigned";
  // Rank 6 is the last step of phase 1 and rank 7 the first step of phase 2. Rank 0, before
  // activation, has neither phase nor step.
  for (const auto& [rank, phase, step] :
       std::vector<std::tuple<int, int, int>>{{0, 0, 0}, {1, 1, 1}, {6, 1, 6}, {7, 2, 1}, {12, 2, 6}, {133, 22, 1}}) {
    EXPECT_EQ(DeifyData::GetPhase(rank), phase) << rank;
    EXPECT_EQ(DeifyData::GetStep(rank), step) << rank;
  }
  // The ranking tab shows the insignia that the office tab shows for the same rank.
  for (const int rank : {5, 6, 7, 12, 13}) EXPECT_EQ(DeifyRankView::InsigniaPhase(rank), DeifyData::GetPhase(rank));
}

TEST_F(Office, TheNextRanksDayDecidesTheTop) {
  SetRank(8);  // rank 9 opens on day 5
  Gm("@openday 4");
  Wait(0.3);
  // Being at the top depends on the next rank, not the present one: rank 8 counts as the top until
  // day 5 opens rank 9.
  EXPECT_TRUE(DeifyData::IsMax());
  Gm("@openday 5");
  Wait(0.3);
  EXPECT_FALSE(DeifyData::IsMax());
  SetRank(12);  // rank 13 has no day: not yet
  EXPECT_TRUE(DeifyData::IsMax());
  SetRank(13);
  EXPECT_TRUE(DeifyData::IsMax());
  EXPECT_EQ(DeifyData::GetRemindIndex(), 0);
}

TEST_F(Office, TheDoorOpensOnActivationAndRanksCostTheirItems) {
  OpenWindow();
  EXPECT_TRUE(Find("door_modal"));
  EXPECT_TRUE(Shows("激  活"));
  Shot("office_locked");
  Tap("door_modal/act_btn");
  Wait(1.5);
  EXPECT_EQ(DeifyData::GetLevel(), 1) << "the first rank is free";
  EXPECT_TRUE(Shows("升  官"));

  // Created after the activation, so that only the upgrade requests are counted below.
  TestNet net;
  sandbox::GiveItem(server(), role(), kOfficeItem, 10);
  Wait(1);
  EXPECT_EQ(DeifyData::GetRemindIndex(), 0) << "rank 2 needs level 3";
  Gm("@level 10");
  Wait(1);
  // A reminder needs both the items and the level; the items alone gave 0.
  EXPECT_EQ(DeifyData::GetRemindIndex(), 1);
  Shot("office_rank");
  Tap("btn_upg");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSSendOfficeReq>().size(), 1u);
  EXPECT_EQ(DeifyData::GetLevel(), 2);
  // Rank 2 took all 10 items, which leaves nothing for the second tap to pay with.
  EXPECT_EQ(static_cast<int>(BagData::Instance().GetItemNumInBagById(kOfficeItem)), 0);

  Tap("btn_upg");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSSendOfficeReq>().empty()) << "the bag cannot pay for rank 3";
  EXPECT_EQ(DeifyData::GetLevel(), 2);
}

TEST_F(Office, TheHelpTipShowsTheExplanationWithoutItsTitle) {
  SetRank(1);
  OpenWindow();
  Tap("layout_system_tip");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("DescTip").IsOpen());
  EXPECT_THAT(Texts(), Has("每六级为一阶")) << "the explanation";
  EXPECT_THAT(Texts(), testing::Not(Has("官职说明"))) << "the title is handed over, not shown";
}

TEST_F(Office, TheLastRankHidesTheCostAndTheButton) {
  SetRank(13);
  OpenWindow();
  // With no rank after 13 there is nothing to buy, so the button is absent rather than disabled.
  EXPECT_FALSE(Find("btn_upg"));
  ViewDef("DeifyMain#Rank").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("伤害增加10%"));
  Shot("office_ranking");
}

}  // namespace
}  // namespace tavo
