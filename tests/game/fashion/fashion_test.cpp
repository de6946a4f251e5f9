/*
 * Follows fashion items from the bag into the wardrobe and out again: activating, raising,
 * showing, running out, resolving, and the free packs that award them. Most tests tap a page or
 * call FashionCtrl, wait for the server's answer, then compare FashionData, the bag, the role's
 * look and the shown texts. Others push server messages straight in or call a view's static method
 * to reach cases the pages do not offer. An item moves from BagData to FashionData when it is
 * activated, so its count in one and its record in the other are checked together.
 */
#include "base/format.h"
#include "config/fashion_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/fashion/fashion_ctrl.h"
#include "game/fashion/fashion_data.h"
#include "game/fashion/fashion_strings.h"
#include "game/fashion/fashion_views.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/view/desc_tip.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{ImageUpgradeCfg, FreeFashionCfg};

constexpr int kGown = 1488, kRobe = 1484, kBlade = 1492, kEssence = 7341;

// Builds the least a server list needs: an item under a series of its own. Level, shown state and
// use time are left at their defaults.
ItemDataWrapper Record(uint64_t series, int item_id) {
  return {.item_id = item_id, .num = 1, .series = {.value = series}};
}

class Wardrobe : public PlayingTest {
 protected:
  void Open(const std::string& link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  // One view object serves both the fashion and the WuHuan tab, so this link finds it whichever of
  // the two is open, and Kind() tells them apart. Tests also read it after another tab or a close
  // has hidden the page.
  FashionPossessionView* Page() const {
    return dynamic_cast<FashionPossessionView*>(ViewDef("Fashion#FashionChild#FashionPreview").view_obj);
  }
  int Fashion() const { return RoleData::Instance().GetSex() == 0 ? kRobe : kGown; }
  // Looks among the items of kind Fashion and gives null until the item is activated. Tests fetch
  // it afresh after each step instead of keeping the pointer.
  const ItemDataWrapper* Owned(int item_id) const {
    return FashionData::Instance().Owned(FashionKind::Fashion, item_id);
  }
};

// A timed item runs out only once its end, past the offset and its duration, lies behind the server's clock.
TEST_F(Wardrobe, ATimedItemRunsOutOnlyAfterItsEnd) {
  const double now = TimeCtrl::GetServerTime();
  const int64_t offset = COMMON_CONSTS::SERVER_TIME_OFFSET;
  // A use time of 0 or of just the offset does not count as run out. The other two rows lie 10
  // behind and 100 ahead of the clock, wide enough that the time the test itself takes cannot tip
  // them over.
  for (const auto& [use_time, expired] :
       std::vector<std::pair<int64_t, bool>>{{0, false},
                                             {offset, false},
                                             {static_cast<int64_t>(now) - 10, true},
                                             {static_cast<int64_t>(now) + 100, false}}) {
    EXPECT_EQ(FashionData::GetFashionIsOverTime({.item_id = kGown, .use_time = use_time}), expired) << use_time;
  }
}

TEST_F(Wardrobe, AnItemOfTheBagIsActivatedRaisedAndShownAndTheLookFollows) {
  TestNet net;
  const int item = Fashion();
  Gm("@level 30");  // red dots show from level 5
  Give(item);
  Give(kEssence, 20);
  DismissItemOffers();
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::FashionShiZhuang), 1) << "it can be activated";
  Open("Fashion");
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->Kind(), FashionKind::Fashion);
  EXPECT_THAT(Texts(), Has(Language::Fashion::Activate));
  EXPECT_THAT(Texts(), Has("激活后属性")) << "not owned: what it would give, not what the role has";
  EXPECT_THAT(Texts(), testing::Not(Has("当前属性")));
  Tap("btn_upgrade");
  Wait(0.5);
  ASSERT_NE(Owned(item), nullptr) << "the bag's stack went in";
  EXPECT_THAT(Texts(), Has("当前属性"));
  // The level is optional in the record: code that reads it must take a missing value as level 0.
  EXPECT_FALSE(Owned(item)->fashion_lv.has_value()) << "level 0 comes without its field";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(item), 0);
  EXPECT_THAT(Texts(), Has(Language::Fashion::Upgrade));

  Tap("btn_show");
  Wait(0.5);
  // zhuan_level is the shown flag, 1 while the item is worn for show and 0 otherwise. The same
  // button turns it off again at the end of this test.
  EXPECT_EQ(Owned(item)->zhuan_level, 1);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_MODEL_ID), ItemData::GetItemConfig(item).shape);

  // Taken after the item is activated and shown, so the rise measured below comes from the upgrade
  // alone.
  const int64_t before = FashionData::Instance().GetPower(ItemType::itFashion);
  Tap("btn_upgrade");
  Wait(0.5);
  EXPECT_EQ(Owned(item)->fashion_lv, 1);
  EXPECT_GT(FashionData::Instance().GetPower(ItemType::itFashion), before);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kEssence), 19) << "the first row costs one";
  EXPECT_THAT(Texts(), Has("↑")) << "the rise shows for a while";
  Shot("wardrobe");
  // Long enough for the arrow to run out, so its absence afterwards shows that it goes by itself.
  Wait(3.5);
  EXPECT_THAT(Texts(), testing::Not(Has("↑")));

  // Up to the top, where the cost reads so and the button goes.
  for (int level = 2; level <= 5; ++level) {
    Tap("btn_upgrade");
    Wait(0.5);
  }
  EXPECT_EQ(Owned(item)->fashion_lv, 5);
  EXPECT_THAT(Texts(), Has(Language::Fashion::TopLevel));
  EXPECT_FALSE(FashionData::Instance().NextNeed(FashionKind::Fashion, item).has_value());
  EXPECT_EQ(FashionData::Instance().GetRemindIndex(FashionKind::Fashion), 0);
  net.Take<CSFashionUpgradeReq>();
  // Sent directly, because the page offers no upgrade button at the top. The call takes just the
  // series, so it serves a fashion item as well as a zhenqi.
  FashionCtrl::SendZhenQiUpgrade(Owned(item)->series);
  Wait(0.5);
  EXPECT_EQ(Owned(item)->fashion_lv, 5) << "the top changes nothing";

  Tap("btn_show");
  Wait(0.5);
  EXPECT_EQ(Owned(item)->zhuan_level, 0);
  EXPECT_NE(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_MODEL_ID), ItemData::GetItemConfig(item).shape);
}

TEST_F(Wardrobe, EachKindKeepsItsOwnCellAndOneShownItem) {
  Give(kBlade);
  Give(1504);
  DismissItemOffers();
  Open("Fashion#WuHuan");
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->Kind(), FashionKind::HuanWu);
  EXPECT_EQ(Page()->SelectedCell(), 0) << "the first cell the first time";
  Tap("btn_upgrade");
  Wait(0.5);
  Tap("btn_show");
  Wait(0.5);
  for (const int item : {kBlade, 1504}) {
    // The item activated by the tap above has left the bag and yields an empty map, whose begin()
    // must not be dereferenced. The loop therefore puts in whichever of the two is still there.
    if (const ItemMap& held = BagData::Instance().GetSeriesByItemId(item); !held.empty()) {
      FashionCtrl::SendXingXiangGuan(held.begin()->first);
    }
  }
  Wait(0.5);
  const auto& owned = FashionData::Instance().GetHuanwuData();
  ASSERT_EQ(owned.size(), 2u);
  // Showing this one has to clear the flag of any other item of the kind, which the blade's
  // zhuan_level of 0 confirms.
  FashionCtrl::SendHuanhuaEquipReq(owned.at(1504).series);
  Wait(0.5);
  const ItemDataWrapper* shown = FashionData::Instance().GetHadHuanhuaHuanWuData();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->item_id, 1504) << "one shown of a kind";
  EXPECT_EQ(FashionData::Instance().GetHuanwuData().at(kBlade).zhuan_level, 0);

  Open("Fashion#FashionChild");
  EXPECT_EQ(Page()->Kind(), FashionKind::Fashion);
  // The cell is remembered by kind: what was chosen under WuHuan does not carry over to this tab.
  EXPECT_EQ(Page()->SelectedCell(), 0);
}

// The weapon's upper layer is drawn by the frame above the page while the wardrobe shows, and goes with it.
TEST_F(Wardrobe, TheWeaponsUpperLayerStandsAboveThePageOnlyWhileItShows) {
  Open("Fashion#WuHuan");
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Page()->WeaponLifted());
  Open("Fashion#Title");
  // The page object is still there behind the other tab, so the layer has to be taken down when
  // the page hides, not when it is destroyed.
  EXPECT_FALSE(Page()->WeaponLifted()) << "another tab hides it";
  Open("Fashion#WuHuan");
  EXPECT_TRUE(Page()->WeaponLifted());
  ViewDef("Fashion").Close();
  Wait(1);
  EXPECT_FALSE(Page()->WeaponLifted());
}

TEST_F(Wardrobe, TheFreePacksWeaponHidesWhileAnotherWindowIsOnTop) {
  Open("FreeFashion#WuHuan");
  // The WuHuan tab was opened, yet the view is found under the FashionChild link, as one object
  // serves both tabs. The pointer is used up to the end of the test, past the closing of the
  // window.
  auto* page = dynamic_cast<FreeFashionChildView*>(ViewDef("FreeFashion#FashionChild").view_obj);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->WeaponLifted());
  Open("Fashion");
  // Without this the next check could pass because the window had closed, rather than because
  // another one covers it.
  ASSERT_TRUE(ViewDef("FreeFashion").IsOpen()) << "the free packs stay below";
  EXPECT_FALSE(page->WeaponLifted());
  ViewDef("Fashion").Close();
  Wait(1);
  EXPECT_TRUE(page->WeaponLifted());
  ViewDef("FreeFashion").Close();
  Wait(1);
  EXPECT_FALSE(page->WeaponLifted());
}

TEST_F(Wardrobe, AWholeListReplacesTheWardrobeAndRecordsOfOtherTypesAreIgnored) {
  // Three records leave two: the gown goes to the fashion items, 7301 to the zhenqi, and the
  // essence, a material, to neither.
  Push(SCAllFashionData{.fashion_list = {Record(901, kGown), Record(902, 7301), Record(903, kEssence)}});
  EXPECT_EQ(FashionData::Instance().GetFsahionData().size(), 1u);
  EXPECT_EQ(FashionData::Instance().GetZhenqiData().size(), 1u);
  Push(SCAllFashionData{.fashion_list = {Record(901, kGown)}});
  EXPECT_TRUE(FashionData::Instance().GetZhenqiData().empty()) << "a zhenqi that is no longer listed is dropped";
  // Recycling names a series, not an item id: 901 is the gown's record from the lists above.
  Push(SCAddRecycleEquip{.series = {.value = 901}});
  EXPECT_TRUE(FashionData::Instance().GetFsahionData().empty());
}

// A pack that names no price is not sold: the button goes, and pressing it anyway starts no payment.
TEST_F(Wardrobe, APackWithoutAPriceStartsNoPayment) {
  const int64_t gold = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
  // The award is filled in so that the missing price is what stops the purchase. The last check
  // turns this round, with a price of 68 and no award, and gets Nothing.
  const FreeFashionPack no_price{.taskAward = {FreeFashionAward{.ids = {kGown}}}};
  EXPECT_EQ(FreeFashionChildView::Buy(1, no_price), FreeFashionBuy::NoPrice);
  // Gives a payment time to arrive, if one had been started, before the gold is compared.
  Wait(2);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD), gold) << "nothing was charged";
  EXPECT_FALSE(FashionData::Instance().GetFreeFashionData().Bought(1));
  EXPECT_EQ(FreeFashionChildView::Buy(1, FreeFashionPack{.rmb = 68}), FreeFashionBuy::Nothing) << "no award";
}

TEST_F(Wardrobe, ABoughtPackIsClaimedOnceAndATaskPackShowsItsProgress) {
  TestNet net;
  Open("FreeFashion");
  ASSERT_TRUE(ViewDef("FreeFashion#FashionChild").IsOpen());
  EXPECT_THAT(Texts(), Has(Format(Language::Fashion::BuyFor, 68)));
  // The pack carries a task award, so its claim button shows too; the server has no task award of a bought pack.
  ASSERT_TRUE(Visible("btn_linqu"));
  Shot("free_fashion_purchase");
  Tap("btn_linqu");
  Wait(0.5);
  const auto task_claim = net.TakeOne<CSFreeFashionReq>();
  // The index tells the two claims apart: 2 asks for the task award and 1, sent by btn_1 below,
  // for the bought one. type_id names the pack.
  EXPECT_EQ(task_claim.index, 2);
  EXPECT_EQ(task_claim.type_id, 1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Fashion()), 0) << "nothing for a bought pack's task claim";
  EXPECT_TRUE(Visible("btn_linqu"));
  // Marks pack 1 as bought, after which its button turns from the price to the claim.
  Gm("@freefashion 1");
  Wait(0.5);
  EXPECT_TRUE(FashionData::Instance().GetFreeFashionData().Bought(1));
  EXPECT_THAT(Texts(), Has(Language::Common::LingQu));
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSFreeFashionReq>().index, 1);
  EXPECT_TRUE(FashionData::Instance().GetFreeFashionData().Claimed(1));
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Fashion()), 1) << "the award for the role's sex";
  // Called past the page with the pack's real configuration, so that the claimed state alone has
  // to stop the request. The earlier claim was already taken out of the net, so a request found
  // now would be a new one.
  FreeFashionChildView::Buy(1, *FashionData::FreePack(1));
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSFreeFashionReq>().empty()) << "claimed once";

  Gm("@level 50");
  Gm("@freefashion 0");
  Open("FreeFashion#WuHuan");
  EXPECT_THAT(Texts(), Has("50/50")) << "the task's progress against its target";
  EXPECT_THAT(Texts(), Has("0/1000"));
  Shot("free_fashion_tasks");
  // Pack 2 has its level target met at 50/50 but its charge at 0/1000. One reached target is not
  // enough for a dot.
  EXPECT_EQ(FashionData::Instance().GetFreeFashionRemind(2), 0) << "the charge is not reached";
}

TEST_F(Wardrobe, TheZhenqiPageActivatesAndShowsAtOnceThenAdvances) {
  TestNet net;
  Give(7301);
  Give(7343, 3);
  DismissItemOffers();
  Open("Fashion#ZhenQi");
  ASSERT_TRUE(ViewDef("Fashion#ZhenQi#ZhenQiChild").IsOpen());
  auto* page = dynamic_cast<FashionZhenQiView*>(ViewDef("Fashion#ZhenQi#ZhenQiChild").view_obj);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->SelectedItem(), 7301);
  Tap("btn_upgrade");
  Wait(0.5);
  // A single tap sends both requests here, whereas on the wardrobe page activating and showing are
  // two separate taps.
  const auto put_in = net.Take<CSSendXingXiangGuan>();
  const auto shown = net.Take<CSHuanhuaEquip>();
  ASSERT_EQ(put_in.size(), 1u);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(put_in[0].series, shown[0].series) << "the same item is activated and shown";
  const ItemDataWrapper* owned = FashionData::Instance().Owned(FashionKind::ZhenQi, 7301);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(owned->zhuan_level, 1);
  // The zhenqi's look has a role attribute of its own, apart from the ENTITY_MODEL_ID that a
  // fashion item changes.
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GENUINEQI_APPEARANCE), ItemData::GetItemConfig(7301).shape);
  EXPECT_THAT(Texts(), Has(Language::Fashion::Advance));
  // With the item owned, the same button now advances it, paid from the 7343 given at the start.
  Tap("btn_upgrade");
  Wait(0.5);
  EXPECT_EQ(FashionData::Instance().Owned(FashionKind::ZhenQi, 7301)->fashion_lv, 1);
  Shot("zhenqi");

  Tap("btn_tip");
  Wait(1);
  EXPECT_TRUE(DescTip::Instance().IsOpen());
  EXPECT_THAT(Texts(), Has("1.使用真气道具即可激活对应真气")) << "the rules, under no title";
  Shot("zhenqi_rules");
}

TEST_F(Wardrobe, TheResolvePageMarksUpToTwentyAndSendsARequestARow) {
  TestNet net;
  for (int n = 0; n < 3; ++n) Give(kGown);
  Give(kRobe);
  // Together 3 + 1 + 18 = 22 pieces, so cell 20 is filled and its refusal below comes from the
  // limit, not from an empty cell.
  for (int n = 0; n < 18; ++n) Give(1496);
  DismissItemOffers();
  Open("Fashion#FashionChild#FashionResolve");
  auto* page = dynamic_cast<FashionResolveView*>(ViewDef("Fashion#FashionChild#FashionResolve").view_obj);
  ASSERT_NE(page, nullptr);
  EXPECT_THAT(Texts(), Has(Language::Fashion::PickToResolve)) << "the empty rewards say where to begin";
  for (int cell = 0; cell < 20; ++cell) EXPECT_TRUE(page->Mark(cell)) << cell;
  EXPECT_THAT(Texts(), testing::Not(Has(Language::Fashion::PickToResolve)));
  EXPECT_FALSE(page->Mark(20)) << "the twenty-first is refused";
  EXPECT_EQ(page->MarkedCount(), 20);
  // Marking a marked cell takes the mark off, and this also returns true: the result says whether
  // the change was accepted, not whether the cell is now marked. The count goes from 20 to 19 and
  // back to 20 with the next call.
  EXPECT_TRUE(page->Mark(0));
  EXPECT_TRUE(page->Mark(20)) << "unmarking one allows another";
  Wait(0.3);
  Shot("fashion_resolve");
  page->Resolve();
  Wait(0.5);
  const auto sent = net.Take<CSComposeItem>();
  // Twenty marks cannot all fall on one item, since the largest group has 18 pieces, so at least
  // two requests are due.
  ASSERT_GE(sent.size(), 2u);
  for (const CSComposeItem& request : sent) {
    EXPECT_EQ(request.compose_type, 11);
    EXPECT_EQ(request.secompose_type, 1);
  }
  // No essence was given beforehand, so the whole 20 * 5 = 100 comes from resolving.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(7341), 100) << "twenty resolved, five each";
}

}  // namespace
}  // namespace tavo
