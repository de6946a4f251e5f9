/*
 * Covers recycling from the choice of pieces to the payment: the recycle page, its settings
 * window, automatic recycling, the detail dialog and the window that shows what was gained. The
 * ticked families decide which pieces are candidates, comparison with the worn gear decides which
 * of them are marked, and only marked pieces are sent. Candidates and marks are read from BagData
 * and outlast the page, so several tests close the page and go on using them. Results are checked
 * on both sides, in the messages that TestNet caught and in the sandbox role's stacks and
 * currencies.
 */
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/inventory.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kNoviceSword = 1;  // What a new role wears.
constexpr int kBronzeSword = 2;  // Better than that.
constexpr int kRecycleRow = 1;   // The novice equipment, chosen for a new role.

class RecycleWindow : public PlayingTest {
 protected:
  void OpenRecycle() {
    ViewDef("MainBagView#Recycle").Open();
    Wait(1.5);
  }
  static BagData& Bag() { return BagData::Instance(); }
  // Keeps the order of the grid, so a test that compares with ElementsAre checks the order as well
  // as the marks.
  static std::vector<ItemSeries> Marked() {
    std::vector<ItemSeries> marked;
    for (const ItemRef& stack : Bag().GetRecycleGrid()) {
      if (Bag().IsMarkedForRecycle(stack->series)) marked.push_back(stack->series);
    }
    return marked;
  }
};

TEST_F(RecycleWindow, OnlyWhatIsNoBetterThanTheWornPieceIsMarkedAndRecycled) {
  // Without this family ticked the novice sword would be no candidate and the checks below would
  // mean nothing.
  ASSERT_TRUE(SettingData::GetRecycleSign(kRecycleRow)) << "a new role recycles novice equipment";
  const ItemDataWrapper spare = Give(kNoviceSword);
  const ItemDataWrapper better = Give(kBronzeSword);
  DismissItemOffers();
  OpenRecycle();
  ASSERT_EQ(Bag().GetRecycleGrid().size(), 2u);
  EXPECT_THAT(Marked(), testing::ElementsAre(spare.series));
  EXPECT_EQ(Bag().GetRecycleGrid().front()->series, spare.series) << "marked ones come first";
  // The same 200 that the role's coins rise by after the tap below.
  EXPECT_THAT(Bag().GetRecycle(Bag().GetRecycleGrid()), Contains(testing::Pair(testing::_, 200)));
  Shot("recycle_page");

  // The player puts the better one in through its tip, and takes it out again.
  Tap("ph_rey_list/item_2");
  Wait(0.3);
  Tap("放入");
  Wait(0.3);
  EXPECT_EQ(Marked().size(), 2u);
  // The piece is still in the second cell, but being marked its tip now offers to take it out
  // instead of putting it in.
  Tap("ph_rey_list/item_2");
  Wait(0.3);
  Tap("取出");
  Wait(0.3);
  EXPECT_THAT(Marked(), testing::ElementsAre(spare.series));

  // Read just before the tap, so that the difference is the recycle's alone.
  const int64_t coins = role().Get(OBJ_ATTR::ACTOR_COIN);
  Tap("btn_melting");
  Wait(0.5);
  // Asks the sandbox role and not the page, so a row that merely vanished from the screen would
  // not pass.
  EXPECT_EQ(sandbox::FindStack(role(), spare.series), nullptr);
  EXPECT_NE(sandbox::FindStack(role(), better.series), nullptr);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), coins + 200);
  EXPECT_THAT(Texts(), Has("获得金币×200")) << "the recycle says what it paid";
  EXPECT_EQ(Bag().GetRecycleGrid().size(), 1u);
}

// A ring is measured against the weaker of the two worn, and not at all while a hand is free; a piece for the other
// sex is recommended whatever it is worth.
TEST_F(RecycleWindow, RingsAreMeasuredAgainstTheWeakerHandAndTheOtherSexIsAlwaysRecommended) {
  // In rising order of worth: bronze, steel, iron.
  constexpr int kBronzeRing = 7041, kSteelRing = 7042, kIronRing = 7043;
  // For sex 0 the piece is 7002, otherwise 7001, so the role can never wear it.
  const int other_sex_armour = RoleData::Instance().GetSex() == 0 ? 7002 : 7001;
  const ItemDataWrapper ring = Give(kIronRing);
  const ItemDataWrapper armour = Give(other_sex_armour);
  DismissItemOffers();
  OpenRecycle();
  EXPECT_THAT(Marked(), testing::ElementsAre(armour.series)) << "no ring is worn, so a free hand takes any ring";

  ViewManager::Instance().CloseAllView();
  ItemDataWrapper left = sandbox::NewItem(server(), kSteelRing);
  // The hand is set before wearing, 1 here and 0 for the second ring, so that the two rings take
  // different hands.
  left.hand_pos = 1;
  sandbox::Wear(server(), role(), left);
  Wait(0.5);
  // Read with every window closed: the marks do not depend on the page being open.
  EXPECT_THAT(Marked(), testing::ElementsAre(armour.series)) << "one hand is still free";
  ItemDataWrapper right = sandbox::NewItem(server(), kIronRing);
  right.hand_pos = 0;
  sandbox::Wear(server(), role(), right);
  Wait(0.5);
  // Steel and iron are now worn, so steel is the measure. Bronze is below it and a second steel
  // ring equals it, so both are marked; the spare iron ring is above it and stays unmarked
  // although it only equals the better hand.
  const ItemDataWrapper weak = Give(kBronzeRing);
  const ItemDataWrapper equal = Give(kSteelRing);
  DismissItemOffers();
  OpenRecycle();
  EXPECT_THAT(Marked(), testing::UnorderedElementsAre(armour.series, weak.series, equal.series))
      << "the steel ring is as good as the weaker worn one; the iron ring beats it";
  EXPECT_FALSE(Bag().IsMarkedForRecycle(ring.series));
  EXPECT_EQ(Bag().GetRecycleGrid().back()->series, ring.series) << "the unmarked one comes last";
}

TEST_F(RecycleWindow, EveryCandidateHasACellAndARequestTakesAtMostTheLimit) {
  // Leaves the 55 swords as the only candidates, five more than one request takes.
  Gm("@clearbag");
  sandbox::GiveItem(server(), role(), kNoviceSword, 55);
  Wait(0.5);
  OpenRecycle();
  ASSERT_EQ(Marked().size(), 55u);
  const Vec2 centre = Find("ph_rey_list")->getWorldBoundingBox().Center();
  for (int page = 1; page <= 2; ++page) {
    // Each drag moves up by 300, which scrolls the list towards its last cells.
    Drag(centre - Vec2(0, 150), centre + Vec2(0, 150));
    Wait(0.5);
  }
  Shot("recycle_many");
  EXPECT_TRUE(Find("ph_rey_list/item_55")) << "the grid grows to hold every candidate";
  // Copied before the tap, because recycling shortens the grid. The request must hold the first 50
  // in the order shown.
  const std::vector<ItemRef> shown = Bag().GetRecycleGrid();
  TestNet net;
  Tap("btn_melting");
  // Taken without a wait: the request leaves with the tap itself, and the later wait is for the
  // answer.
  const std::vector<CSBagMeltingReq> sent = net.Take<CSBagMeltingReq>();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].recycle_series_list.size(), 50u);
  for (size_t i = 0; i < 50; ++i) EXPECT_EQ(sent[0].recycle_series_list[i], shown[i]->series);
  Wait(0.5);
  const std::vector<std::string> told = Texts();
  EXPECT_EQ(std::ranges::count_if(told, [](const std::string& text) { return text.starts_with("获得金币×"); }), 1)
      << "one line an award, not one a piece";
  // 50 pieces at 200 each; the five left over pay nothing yet.
  EXPECT_THAT(told, Has("获得金币×10000"));
}

TEST_F(RecycleWindow, NothingMarkedNothingSent) {
  Give(kBronzeSword);
  OpenRecycle();
  // The bronze sword beats the worn novice sword, so it is not marked and the tap has nothing to
  // send.
  ASSERT_THAT(Marked(), testing::IsEmpty());
  TestNet net;
  Tap("btn_melting");
  EXPECT_THAT(net.SentTypes(), Not(Contains(CSBagMeltingReq::msg_type)));
}

TEST_F(RecycleWindow, TickingAFamilyChangesTheCandidatesAtOnceAndIsSavedOnClose) {
  Give(kNoviceSword);
  OpenRecycle();
  ASSERT_EQ(Bag().GetRecycleGrid().size(), 1u);
  Tap("btn_melting_set");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("新手装备"));
  Shot("recycle_settings");
  // Set up after the settings window is open, so the check for an empty list concerns the tick
  // alone.
  TestNet net;
  Tap("ph_type_list/item_1/img_check");
  Wait(0.3);
  EXPECT_FALSE(SettingData::GetRecycleSign(kRecycleRow));
  // Unticking the family takes the sword out of the candidates altogether; it does not just lose
  // its mark.
  EXPECT_TRUE(Bag().GetRecycleGrid().empty());
  EXPECT_THAT(net.SentTypes(), testing::IsEmpty()) << "the server hears of it when the window closes";
  Tap("btn_close_window");
  Wait(0.3);
  EXPECT_THAT(net.SentTypes(), testing::Not(testing::IsEmpty()));
}

TEST_F(RecycleWindow, AKindWhoseFamiliesWaitForARebirthSaysForWhich) {
  OpenRecycle();
  Tap("btn_melting_set");
  Wait(0.5);
  Tap("tab_2");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("3转后开启"));
  Gm("@circle 3");
  Wait(0.5);
  // Leaves the second group and returns to it, so that it is drawn again with the new circle.
  Tap("tab_1");
  Tap("tab_2");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("1-5阶热血装备"));
  EXPECT_THAT(Texts(), Not(Has("转后开启")));
}

TEST_F(RecycleWindow, TheSettingsWindowReopensOnTheGroupLastChosen) {
  OpenRecycle();
  Tap("btn_melting_set");
  Wait(0.5);
  Tap("tab_2");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("3转后开启"));
  Tap("btn_close_window");
  Wait(0.3);
  // Makes sure the window really closed, since otherwise the text below could be left from the
  // first opening.
  ASSERT_FALSE(ViewDef("RecycleSet").IsOpen());
  Tap("btn_melting_set");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("3转后开启")) << "the second group, chosen before";
  EXPECT_THAT(Texts(), Not(Has("新手装备")));
}

TEST_F(RecycleWindow, AutomaticRecyclingNeedsItsPrivilege) {
  OpenRecycle();
  Tap("layout_zd_rey");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("激活至尊特权后可开启自动回收"));
  // The refused tap must leave the switch as it was, not only show the message.
  EXPECT_FALSE(BagData::GetAutomaticState());
}

TEST_F(RecycleWindow, AutomaticRecyclingTakesOnlyTheRecommendedPiecesOfEachArrival) {
  // Would be recommended just like the spare below, but it arrives before the switch is turned on
  // and so must survive.
  const ItemDataWrapper before = Give(kNoviceSword);
  // Turns the switch over at each call, on here and off near the end. Called directly, it does not
  // ask for the privilege that the page's own control needs.
  Bag().AutomaticRecycle();
  ASSERT_TRUE(BagData::GetAutomaticState());
  TestNet net;
  const ItemDataWrapper spare = sandbox::NewItem(server(), kNoviceSword);
  const ItemDataWrapper better = sandbox::NewItem(server(), kBronzeSword);
  // Both go in with no wait between them, so that they are handled together and a single request
  // is expected.
  sandbox::PutStack(role(), spare);
  sandbox::PutStack(role(), better);
  Wait(0.5);
  const std::vector<CSBagMeltingReq> sent = net.Take<CSBagMeltingReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].from_index, RecycleFrom::Bag);
  EXPECT_THAT(sent[0].recycle_series_list, testing::ElementsAre(spare.series))
      << "neither the better piece nor one that was already in the bag";
  EXPECT_EQ(sandbox::FindStack(role(), spare.series), nullptr);
  EXPECT_NE(sandbox::FindStack(role(), better.series), nullptr);
  EXPECT_NE(sandbox::FindStack(role(), before.series), nullptr);

  Bag().AutomaticRecycle();
  EXPECT_FALSE(BagData::GetAutomaticState());
  Give(kNoviceSword);
  // The earlier request has already been taken out, so even one entry here would mean that the
  // last sword was sent.
  EXPECT_THAT(net.Take<CSBagMeltingReq>(), testing::IsEmpty()) << "switched off, nothing goes by itself";
}

TEST_F(RecycleWindow, TheDetailDialogRecyclesTheMarkedPiecesPlainlyOrDoubled) {
  // Nothing marked: the dialog shows nothing and sends nothing.
  ViewDef("RecycleDetail").Open();
  Wait(0.5);
  EXPECT_FALSE(Shows("双倍回收需消耗0绑定钻石")) << "without a detail nothing is written";
  TestNet net;
  Tap("btn_free");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSBagRecycleRewardReq>().empty());
  EXPECT_FALSE(ViewDef("RecycleDetail").IsOpen()) << "it closes in any case";

  const ItemDataWrapper first = Give(kNoviceSword);
  const ItemDataWrapper second = Give(kNoviceSword);
  const ItemDataWrapper better = Give(kBronzeSword);
  DismissItemOffers();
  OpenRecycle();
  // The page is only needed to mark the pieces; the dialog works from the marks that remain after
  // it closes.
  ViewDef("MainBagView").Close();
  role().Set(OBJ_ATTR::ACTOR_BIND_GOLD, 1000);
  Wait(0.3);
  const std::optional<BagData::RecycleDetail> detail = Bag().GetEquipRecycleDetail();
  ASSERT_TRUE(detail);
  // For two novice swords together; the unmarked bronze sword adds neither experience nor to the
  // price of doubling.
  EXPECT_EQ(detail->exp, 200) << "the marked ones only";
  EXPECT_EQ(detail->doublepay_bindgold, 4);
  ViewDef("RecycleDetail").Open();
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("拥有绑定钻石:1000"));
  EXPECT_THAT(Texts(), Has("双倍回收需消耗4绑定钻石"));
  Shot("recycle_detail");

  Tap("btn_double");
  Wait(0.5);
  const auto sent = net.Take<CSBagRecycleRewardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].equip_num, 2);
  EXPECT_EQ(sent[0].recycle_type, 1);
  // The doubling button is told apart by this index; the list and the count are those of the two
  // marked swords.
  EXPECT_EQ(sent[0].btn_index, 2);
  EXPECT_THAT(sent[0].equip_list, testing::UnorderedElementsAre(first.series, second.series));
  EXPECT_EQ(sandbox::FindStack(role(), first.series), nullptr);
  EXPECT_NE(sandbox::FindStack(role(), better.series), nullptr) << "what was not marked stays";
  // 1000 less the price of 4 that the dialog announced.
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_BIND_GOLD), 996);
  EXPECT_FALSE(ViewDef("RecycleDetail").IsOpen());
}

TEST_F(RecycleWindow, WhatARecycleGaveIsShownOneItemAfterAnother) {
  constexpr int kSmallPill = 5937;
  constexpr int kMediumPill = 5938;
  constexpr int kBigPill = 5939;
  // Three entries take three closes: the first two each bring up the next item, and the last finds
  // nothing more to show.
  Bag().SetRecycleShowData({{kSmallPill, 3}, {kMediumPill, 2}, {kBigPill, 1}});
  BagCtrl::Instance().CheckOpenShowView();
  Wait(1);
  ASSERT_TRUE(ViewDef("RecycleShow").IsOpen());
  EXPECT_THAT(Texts(), Has("小还丹"));
  Shot("recycle_item_show");
  for (const char* next : {"金创药", "大还丹"}) {
    Tap("img_welcomebg");
    Wait(1);
    ASSERT_TRUE(ViewDef("RecycleShow").IsOpen()) << next;
    EXPECT_THAT(Texts(), Has(next));
  }
  Tap("img_welcomebg");
  Wait(1);
  EXPECT_FALSE(ViewDef("RecycleShow").IsOpen()) << "the third close finds the queue empty";

  // Shown without the check, it leaves the queue alone.
  Bag().SetRecycleShowData({{kSmallPill, 1}});
  // The second argument turns off the look at the queue on closing. The one entry set above must
  // therefore neither open a window nor be used up, and the record still has a size of 1 at the
  // end.
  BagCtrl::Instance().OpenItemShow({.item_id = kBigPill, .num = 1}, false);
  Wait(1);
  Tap("img_welcomebg");
  Wait(1);
  EXPECT_FALSE(ViewDef("RecycleShow").IsOpen());
  EXPECT_EQ(Bag().GetAllMyWordXunBaoRecord().size(), 1u);
}

// The pills that a recycle gave, shown one after another; the first of them.
GALLERY(RecycleShow) { BagCtrl::Instance().OpenItemShow({.item_id = 5937, .num = 3}, false); }

// The pieces that the recycle page marks, as the page's own picture counts them: what they bring, plainly or doubled.
GALLERY(RecycleDetail) {
  // Opened and closed again just for the marks it leaves behind; with nothing marked the dialog
  // would have no detail to write.
  ViewDef("MainBagView#Recycle").Open();
  Wait(1);
  ViewDef("MainBagView").Close();
  ViewDef("RecycleDetail").Open();
}

}  // namespace
}  // namespace tavo
