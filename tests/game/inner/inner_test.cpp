/*
 * Checks the inner level and its pill slots through three ways in: attributes set on the role,
 * messages pushed as if from the server, and taps on the page and its tip. InnerData answers the
 * questions about level, cap and pill counts, while the page, the tip and the red dots are read
 * back from what is drawn. The fixture first raises the role's level and gives it money, and the
 * waits let a change reach the client before a getter or node is read. A gallery entry opens the
 * tip over its page.
 */
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/inner/inner_ctrl.h"
#include "game/inner/inner_data.h"
#include "game/role/role_data.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "tests/gallery/gallery.h"
#include "tests/game/widgets/growth_page.h"
#include "tests/support/known_tables.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{InnerLevelCfg, InnerConfig};

constexpr int kLevelPill = 6331;
constexpr int kShaYuDan = 6332;

class InnerPower : public GrowthPageTest {
 protected:
  void SetUp() override {
    GrowthPageTest::SetUp();
    Gm("@level 40");
    Gm("@addmoney 0 100000");
    Wait(1.5);
  }
  // Sets the attribute on the role directly, without pills or a request, then waits so that the
  // InnerData getters that follow see the new level.
  void SetLevel(int level) {
    role().Set(OBJ_ATTR::ACTOR_INNER_LEVEL, level);
    Wait(0.5);
  }
  static InnerData& Data() { return InnerData::Instance(); }
};

// Level 11 is the last of layer 1, so its index 10 is lit and the layer is full. Level 12 begins
// layer 2, where index 0 is lit and index 1 is not: level 12 is index (12 - 1) % 11 = 0 of layer
// (12 - 1) / 11 + 1 = 2.
TEST_F(InnerPower, ALayerSpansElevenLevels) {
  SetLevel(11);
  EXPECT_EQ(InnerData::GetChongNum(), 1);
  EXPECT_TRUE(InnerData::IsMaxLevel());
  EXPECT_TRUE(InnerData::GetStateIsAct(10));
  SetLevel(12);
  EXPECT_EQ(InnerData::GetChongNum(), 2);
  EXPECT_FALSE(InnerData::IsMaxLevel());
  EXPECT_TRUE(InnerData::GetStateIsAct(0));
  EXPECT_FALSE(InnerData::GetStateIsAct(1));
  SetLevel(15);  // the last row
  EXPECT_FALSE(InnerData::GetNextCfg());
  EXPECT_EQ(InnerData::GetBindCoinConsumeNum(), 0);
  EXPECT_EQ(InnerData::GetExpPercent(), 1);
  EXPECT_EQ(Data().GetInnerLevelCanUpRemind(), 0);
  // Level 0 and the last row are opposite ends: with no level yet the percentage is 0, while at
  // the last row, where no next row exists, it is full at 1 instead of a division by a missing
  // need.
  SetLevel(0);
  EXPECT_EQ(InnerData::GetExpPercent(), 0);
  EXPECT_EQ(InnerData::GetEquipCurMaxNum(), 0);
}

// The set's pictures keep room about each digit for the number bars that set them 8 closer: the level stands as close,
// so that 12 reads as one number between its words, not "1 2".
TEST_F(InnerPower, TheLevelReadsAsOneNumberBetweenItsWords) {
  SetLevel(12);
  OpenPage("Role#Inner");
  const auto pictures = ShownPictureBoxes(*Find("rich_2"));
  std::vector<std::string> names;
  for (const auto& [name, box] : pictures) names.push_back(name);
  ASSERT_THAT(names, testing::ElementsAre("num_2_lv", "num_2_1", "num_2_2", "num_2_ji"));
  // The boxes overlap by design: the right edge of the first digit lies 8 past the left edge of
  // the second, with half a unit allowed for rounding.
  EXPECT_NEAR(pictures[1].second.Right() - pictures[2].second.x, 8, 0.5);
}

TEST_F(InnerPower, PillCountsComeFromTheServerAndTheirAttributesAddUp) {
  int events = 0;
  const Handle listening = Data().AddEventListener(InnerData::EQUIP_CHANGE, [&](int, int, int) { ++events; });
  Push(SCInnerEquipData{});
  EXPECT_EQ(events, 0);
  // One event comes per entry in the list, including the slot whose count is 0, whereas the empty
  // list before it raised none.
  Push(SCInnerEquipData{.slot_list = {3, 2, 0}});
  EXPECT_EQ(events, 3);
  EXPECT_EQ(Data().GetEquipNum(0), 3);
  EXPECT_EQ(Data().GetEquipNum(1), 2);
  const AttrList hp = InnerData::GetOneEquipAttr(0, 3);
  ASSERT_EQ(hp.size(), 1u);
  EXPECT_EQ(hp.front().value, 600);
  EXPECT_EQ(Data().GetAllEquipAttr().size(), 3u) << "hit points and the two bounds of attack";

  // At level 0 the cap is 0: no slot takes a pill, whatever the bag holds.
  sandbox::GiveItem(server(), role(), kShaYuDan, 2);
  // Clears the counts of the earlier push, so that the level's cap is what decides the checks
  // below. The same bag and the same zero counts give false at level 0 and true at level 5.
  Push(SCInnerEquipData{.slot_list = {0, 0, 0}});
  Wait(1);
  EXPECT_FALSE(Data().GetCanEquipDataInBag(0));
  EXPECT_EQ(Data().GetInnerEquipRemind(), 0);
  SetLevel(5);
  EXPECT_TRUE(Data().GetCanEquipDataInBag(0));
  EXPECT_FALSE(Data().GetCanEquipDataInBag(1)) << "no pill of its kind";
  EXPECT_EQ(Data().GetInnerEquipRemind(), 1);
}

TEST_F(InnerPower, TheAutomaticLevelUpRunsWhileTheBagCoversTheNextLevel) {
  OpenPage("Role#Inner");
  EXPECT_THAT(Texts(), Has("内功上限："));
  EXPECT_THAT(Texts(), Has("0/0")) << "row 1 is the inner bar";
  EXPECT_FALSE(Find("layout_inner_equip")) << "pills open at level 5";
  sandbox::GiveItem(server(), role(), kLevelPill, 3);  // levels 1 and 2 take 1 and 2
  Wait(1);
  EXPECT_TRUE(HasRedDot("btn_1"));
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::InnerLevelCanUp), 1);
  Shot("inner_page");

  TestNet net;
  Tap("btn_1");
  EXPECT_THAT(Texts(), Has("停止升级"));
  Wait(2);
  EXPECT_EQ(InnerData::GetLevel(), 2);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kLevelPill), 0);
  EXPECT_THAT(Texts(), Has("自动升级")) << "the run stops once the bag falls short";
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen());
  // One request goes out per level gained. Three pills pay for 1 + 2, the next level finds the bag
  // empty, and the run ends with the purchase tip instead of a third request.
  EXPECT_EQ(net.Take<CSInnerUpReq>().size(), 2u);
  EXPECT_THAT(Texts(), Has("2000/2000"));
  ViewDef("BuyTip").Close();

  SetLevel(15);
  EXPECT_FALSE(Shows("已达最高等级")) << "the page follows the bag, whose change the level-up brings";
  Gm("@additem 6331 1");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("已达最高等级"));
  EXPECT_FALSE(Find("btn_1"));
}

TEST_F(InnerPower, TheTipInjectsOnePillAtATimeUpToTheCap) {
  Gm("@additem 6331 15");
  Wait(0.5);
  // A single request climbs as far as the bag pays: 1 + 2 + 3 + 4 + 5 = 15 pills, which ends
  // exactly on level 5, where the pill slots open.
  InnerCtrl::SendInnerOneKeyUpReq();  // levels 1 to 5 take 15 pills
  Wait(1);
  ASSERT_EQ(InnerData::GetLevel(), 5);
  OpenPage("Role#Inner");
  ASSERT_TRUE(Find("layout_inner_equip"));
  EXPECT_THAT(Texts(), Has("Lv.0"));

  Tap("layout_equip_0");
  Wait(1);
  ASSERT_TRUE(ViewDef("InnerTip").IsOpen());
  EXPECT_THAT(Texts(), Has("已注入：0颗"));
  TestNet net;
  Tap("btn_up");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSInnerEquip>().empty()) << "no pill in the bag";
  ViewDef("InnerTip").Close();
  // Closes whichever purchase window the tap without a pill brought up, so that the slot is free
  // to be tapped again.
  for (const char* tip : {"QuickBuy", "NewBuyTip", "BuyTip"}) ViewDef(tip).Close();
  Wait(0.5);

  sandbox::GiveItem(server(), role(), kShaYuDan, 2);
  Wait(0.5);
  EXPECT_TRUE(Find("layout_equip_0/img_remind_flag"));
  Tap("layout_equip_0");
  Wait(1);
  EXPECT_TRUE(HasRedDot("btn_up"));
  // Read before the injection, because the check afterwards is only that the power grew, not by
  // how much.
  const int64_t power = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER);
  Tap("btn_up");
  Wait(1);
  EXPECT_EQ(Data().GetEquipNum(0), 1);
  EXPECT_THAT(Texts(), Has("已注入：1颗"));
  EXPECT_GT(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER), power);
  Shot("inner_tip");

  // A pushed result sets the slot's count outright, so the cap is reached without injecting ten
  // pills. The tip then drops its button and shows a hint, which differs at the last level, where
  // no higher cap is to come.
  Push(SCInnerEquipResult{.slot = 0, .item_num = 10});  // level 5 holds 10
  EXPECT_THAT(Texts(), Has("提升内功等级可注入更多"));
  EXPECT_FALSE(Find("btn_up"));
  SetLevel(15);
  Push(SCInnerEquipResult{.slot = 0, .item_num = 30});
  EXPECT_THAT(Texts(), Has("已达到最高级"));
}

// The level that opens the pills is reached on the open page: the pill slots come without reopening it.
TEST_F(InnerPower, ThePillsAppearOnThePageWhenItsLevelOpensThem) {
  SetLevel(4);
  OpenPage("Role#Inner");
  ASSERT_FALSE(Find("layout_inner_equip"));
  Gm("@additem 6331 5");  // level 5 takes 5
  Gm("@additem 6332 1");
  Wait(0.5);
  Tap("btn_1");
  // The level and the redrawn page may arrive in different frames, so the two are waited for
  // separately, each with its own limit.
  ASSERT_TRUE(RunUntil([] { return InnerData::GetLevel() == 5; }, 3));
  EXPECT_TRUE(RunUntil([this] { return Find("layout_inner_equip") != nullptr; }, 2));
  EXPECT_TRUE(Find("layout_equip_0/img_remind_flag")) << "the bag's pill fits its slot";
}

// The pill tip belongs to the page, as when a slot of it is tapped. It opens at inner level 5, where the role of every
// picture stands, with pills of the first kind injected and more in the bag.
GALLERY(InnerTip) {
  // The picture depends on this state of the role; stopping here gives a clear failure instead of
  // a tip drawn with empty counts.
  ASSERT_EQ(InnerData::GetLevel(), 5);
  ASSERT_GT(InnerData::Instance().GetEquipNum(0), 0);
  ASSERT_TRUE(BagData::Instance().GetOneItem(kShaYuDan));
  DismissItemOffers();
  ViewDef("Role#Inner").Open();
  Wait(1);
  InnerCtrl::Instance().OpenInnerTip(0);
}

}  // namespace
}  // namespace tavo
