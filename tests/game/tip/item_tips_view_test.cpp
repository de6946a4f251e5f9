/*
 * Tests the bag's item tip by filling it with records and reading back its buttons, texts and
 * height. Stacks are mostly given to the player first, read from BagData as copies and passed to
 * SetData with the source they are opened from, which decides the buttons. Taps then lead to
 * requests, which TestNet hands over by type. One window serves all calls within a test, so
 * several tests also check that nothing stays from the item before.
 */
#include "game/tip/item_tips_view.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_data.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kExpPill = 351;  // usable, and may be used all at once
constexpr int kCoinBag = 352;
constexpr int kGuildCall = 6097;

class LegacyItemTip : public PlayingTest {
 protected:
  // The client's record of the new stack.
  ItemDataWrapper Held(int item_id, int64_t num, int bind = 0) {
    // Returns a copy of the bag's record at this moment, so later changes to the stack don't show
    // in it, but its series still finds the stack. The stack must have reached the bag, as the
    // lookup's result is dereferenced unchecked.
    return *BagData::Instance().GetOneItemBySeries(Give(item_id, num, bind).series);
  }
  static ItemTipsView& Tip() { return TipCtrl::GetItemTipsView(); }
  std::vector<std::string> Buttons() {
    std::vector<std::string> shown;
    // Goes through btn_0 to btn_3 in order and leaves out missing and hidden ones, so a place in
    // the result is not always the button's number.
    for (int button = 0; button < 4; ++button) {
      const auto node = std::dynamic_pointer_cast<XButton>(Find(Format("btn_%d", button)));
      if (node && node->isShown()) shown.push_back(node->getTitleText());
    }
    return shown;
  }
  float Height() { return Tip().GetRootNode()->getContentSize().height; }
};

TEST_F(LegacyItemTip, ABoundStackOffersItsButtonsInOrderAndQuickUseRunsItDown) {
  const ItemDataWrapper pills = Held(kExpPill, 5, 1);
  Tip().SetData(pills, EquipTip::FROM_BAG);
  Wait(0.5);
  EXPECT_THAT(Buttons(), testing::ElementsAre("销毁", "拆分", "使用", "快速使用"));
  EXPECT_TRUE(Shows("经验丹"));
  EXPECT_TRUE(Shows("等级：0"));
  EXPECT_FLOAT_EQ(Height(), ItemTipsView::HEIGHT) << "a short description keeps the smallest height";
  Shot("legacy_item_tip");

  TestNet net;
  Tap("btn_3");
  Wait(0.5);
  const auto uses = net.Take<CSUseItemReq>();
  ASSERT_FALSE(uses.empty());
  EXPECT_EQ(uses[0].series, pills.series);
  EXPECT_EQ(uses[0].num, 5) << "the whole stack at once";
  // The copy's series is still good for the lookup, and a null result means that the stack is gone
  // from the bag.
  EXPECT_EQ(BagData::Instance().GetOneItemBySeries(pills.series), nullptr);
  EXPECT_FALSE(Tip().IsOpen()) << "the stack's end closes the tip";
  EXPECT_FALSE(Tip().IsQuickUsing());
}

TEST_F(LegacyItemTip, SplittingAsksForACountAndOtherSourcesOfferTheirOwnButtons) {
  const ItemDataWrapper bags = Held(kCoinBag, 6);
  Tip().SetData(bags, EquipTip::FROM_BAG);
  Wait(0.5);
  Tap("btn_1");
  Wait(0.5);
  EXPECT_TRUE(Tip().IsOpen()) << "the keypad opens and the tip stays";
  TestNet net;
  // Confirms the keypad without typing, so the request carries the count that it starts with.
  Tap("btn_num_ok");
  Wait(0.5);
  const auto splits = net.Take<CSSplitItemReq>();
  ASSERT_EQ(splits.size(), 1u);
  EXPECT_EQ(splits[0].split_num, 1) << "a split starts at one";
  EXPECT_FALSE(Tip().IsOpen());

  // The copy still says 6, so the record is read again by its series after the split.
  Tip().SetData(*BagData::Instance().GetOneItemBySeries(bags.series), EquipTip::FROM_STORAGE_ON_BAG_STORAGE);
  Wait(0.5);
  EXPECT_THAT(Buttons(), testing::ElementsAre("取出"));
  // With no record the window keeps its last content, so the button from the storage source stays
  // even though another source was passed.
  Tip().SetData(std::nullopt, EquipTip::FROM_BAG);
  Wait(0.2);
  EXPECT_THAT(Buttons(), testing::ElementsAre("取出")) << "a missing record is ignored";
}

TEST_F(LegacyItemTip, AnExpiredItemSaysSoAndTheNextWithoutExpiryHidesTheLine) {
  // The set is shared by the whole process, so the id is erased again at the end. The body uses
  // only EXPECT checks, which don't return early and so can't skip that.
  ItemData::Instance().IsShowTimeItem.insert(kGuildCall);
  ItemDataWrapper timed = Held(kGuildCall, 1);
  // A minute in the past, so the item has expired before the tip opens.
  timed.use_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 60;
  Tip().SetData(timed, EquipTip::FROM_BAG);
  Wait(0.5);
  EXPECT_THAT(Texts(), testing::AllOf(testing::Contains(std::string("已失效")).Times(2), testing::Not(Has("已过期"))))
      << "the line and the cell, whose count's place alone says so";
  EXPECT_GT(Height(), ItemTipsView::HEIGHT) << "the expiry line makes room for itself";
  Shot("legacy_item_tip_expired");

  // Fills the same window again, so the expiry line and the height it added have to be taken back.
  Tip().SetData(Held(kCoinBag, 1), EquipTip::FROM_BAG);
  Wait(0.5);
  EXPECT_FALSE(Shows("已失效"));
  EXPECT_FLOAT_EQ(Height(), ItemTipsView::HEIGHT);

  ItemData::Instance().IsShowTimeItem.erase(kGuildCall);
}

// An experience bead tells what it still holds, on a line that makes the window taller.
TEST_F(LegacyItemTip, ABeadShowsWhatItStillHolds) {
  constexpr int kSmallExpBead = 6027;
  Tip().SetData(ItemDataWrapper{.item_id = kSmallExpBead, .num = 1, .type = ItemType::itHpPot, .durability = 4000});
  Wait(0.5);
  // The capacity is read from the config, so the expected text follows the table, and only the
  // 4000 still held is fixed here.
  const int64_t dura = ItemData::GetItemConfig(kSmallExpBead).dura;
  ASSERT_GT(dura, 0) << "the bead's table gives its capacity";
  EXPECT_TRUE(Shows(Format("剩余容量：%s/%s", 4000, dura)));
  Shot("legacy_item_tip_bead");
  Tip().SetData(ItemDataWrapper{.item_id = 352, .num = 3});
  Wait(0.5);
  EXPECT_FALSE(Shows(Format("剩余容量：%s/%s", 4000, dura))) << "a coin bag has no capacity";
}

GALLERY(ItemTipsView) { TipCtrl::GetItemTipsView().SetData(ItemDataWrapper{.item_id = 352, .num = 3}); }

}  // namespace
}  // namespace tavo
