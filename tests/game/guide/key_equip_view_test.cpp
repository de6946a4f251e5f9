/*
 * Gives the role items and follows the pop-up that offers them: which item comes first, what its
 * text says, and what has been worn or used once it is gone. GuideCtrl owns the pop-up and the
 * list of candidates still to be offered, while the bag and the worn slots are read as item ids,
 * with 0 for nothing. An offer left alone acts by itself after three seconds, so waits of 3.5 s
 * let one run out. Levels and buffs are set before items are given, because the offer is decided
 * on arrival.
 */
#include "game/guide/key_equip_view.h"

#include "config/equip_slots.h"
#include "engine/node.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "game/bag/bag_data.h"
#include "game/common/common_consts.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/skill/skill_data.h"
#include "game/time/time_ctrl.h"
#include "host/resource_mgr.h"
#include "protocolcommon/buff_record.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

constexpr int kGiftBag = 6350;       // 新手礼包, opened through a window and used in batches
constexpr int kBronzeArmour = 7001;  // 青铜战甲, for a man of level 1
constexpr int kSteelHelmet = 7012;   // 精钢头盔, level 20
constexpr int kIronHelmet = 7013;    // 玄铁头盔, level 50
constexpr int kIronSword = 4;        // 玄铁剑, level 50

class ItemOffers : public PlayingTest {
 protected:
  static GuideCtrl& Guide() { return GuideCtrl::Instance(); }
  static KeyEquipView& Popup() { return Guide().key_equip_view(); }
  // The open state is asked first, so an item still held by a closed pop-up does not count as
  // offered.
  static int Offered() { return Popup().IsOpen() && Popup().GetEquipData() ? Popup().GetEquipData()->item_id : 0; }
  static int Worn(int slot) {
    const ItemRef item = EquipData::Instance().GetEquipDataBySolt(slot);
    return item ? item->item_id : 0;
  }
  // Hands over the whole list before the one wait, so that the items compete for the first offer.
  // The half second covers both the arrival in the bag and the sliding in.
  void Give(std::initializer_list<int> items) {
    for (int item_id : items) sandbox::GiveItem(server(), role(), item_id);
    Wait(0.5);
  }
  // Finds the item in the bag by its id, so it yields 0 for a piece already worn or never given.
  static int64_t Score(int item_id) {
    const ItemRef item = BagData::Instance().GetOneItem(item_id);
    return item ? ItemData::GetItemScoreByData(*item) : 0;
  }
};

TEST_F(ItemOffers, ABetterPieceSlidesInCountsDownAndIsWornByItself) {
  Give({kBronzeArmour});
  ASSERT_EQ(Offered(), kBronzeArmour);
  EXPECT_TRUE(Guide().key_equip_view_open());
  EXPECT_THAT(Texts(), Has("获得新道具"));
  EXPECT_THAT(Texts(), Has("青铜战甲"));
  EXPECT_THAT(Texts(), Has("穿戴"));
  EXPECT_THAT(Texts(), Has("2秒后自动装备")) << "the countdown reads as if 2.9 s were left";
  EXPECT_THAT(Texts(), Has("跳  过"));
  EXPECT_TRUE(Popup().FindNode("img_score")->isVisible()) << "an equip offer shows its score";
  // A button picture of its own, not the close button's cross, which would cover the title.
  const auto action = Popup().FindNode<XButton>("btn_key_equip");
  ASSERT_NE(action, nullptr);
  EXPECT_THAT(action->getTexturePath(), testing::HasSubstr("btn_103"));
  EXPECT_THAT(action->getTexturePath(), testing::Not(testing::HasSubstr("btn_106")));
  // It stands over the HUD and over open windows: its frame hides what lies below it.
  const auto frame = Popup().FindNode<XImage>("img_tips_bg");
  ASSERT_NE(frame, nullptr);
  const std::optional<PictureData> picture = ResourceMgr::getInstance().loadPicture(frame->getTexturePath());
  ASSERT_TRUE(picture.has_value()) << frame->getTexturePath();
  const Bitmap& pixels = picture->bitmap;
  // Counts the pixels that are not fully opaque. A rim of 8 pixels on each side is left out, so
  // only the inner part of the picture has to hide what lies below.
  int see_through = 0;
  for (int y = 8; y < pixels.height() - 8; ++y) {
    for (int x = 8; x < pixels.width() - 8; ++x) see_through += pixels.at(x, y).a < 255;
  }
  EXPECT_EQ(see_through, 0) << frame->getTexturePath();
  const Vec2 at = Popup().GetRootNode()->getPosition();
  EXPECT_NEAR(at.x, Popup().RestPosition().x, 1);
  EXPECT_NEAR(at.y, Popup().RestPosition().y, 1);
  Shot("key_equip_offer");

  Wait(1);
  EXPECT_THAT(Texts(), Has("2秒后自动装备"));
  Wait(1);
  EXPECT_THAT(Texts(), Has("1秒后自动装备")) << "never 0 while a second is still to wait";
  EXPECT_EQ(Worn(EquipSlot::itDressPos), 0);
  // The third second acts: the pop-up sends the piece and slides away, still reading 1.
  for (int frame = 0; frame < 120 && Popup().GetRootNode()->getOpacity() == 255; ++frame) Wait(1.0 / 60);
  ASSERT_TRUE(Popup().IsOpen()) << "still sliding away";
  EXPECT_THAT(Texts(), Not(Has("0秒后自动装备")));
  EXPECT_THAT(Texts(), Has("1秒后自动装备"));
  Wait(1.5);
  EXPECT_EQ(Worn(EquipSlot::itDressPos), kBronzeArmour) << "worn when the three seconds were up";
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_FALSE(Guide().key_equip_view_open());
}

TEST_F(ItemOffers, UsesComeFirstThenTheBestOfEachKindOneAfterAnother) {
  Gm("@level 50");
  Wait(0.5);
  int cleared = 0;
  // ClearingEnd must fire once, when the last offer is gone, and not between two offers that
  // follow each other. The counter is therefore read both in the middle and at the end.
  const Handle bound = GlobalEventSystem().Bind(GuideCtrl::ClearingEnd, [&] { ++cleared; });
  Give({kSteelHelmet, kIronHelmet, kIronSword, kGiftBag});
  ASSERT_EQ(Offered(), kGiftBag) << "a usable item before any piece";
  EXPECT_THAT(Texts(), Has("使用"));
  EXPECT_THAT(Texts(), Has("2秒后自动使用"));
  EXPECT_FALSE(Popup().FindNode("img_score")->isVisible()) << "a use offer shows no score";
  Shot("key_equip_use");
  // The item on show is no longer part of this list. The order of the rest is left open, as only
  // the choice of the better helmet matters here.
  std::vector<int> candidates;
  for (const auto& offer : Guide().new_equip_cfg()) candidates.push_back(offer.item_id);
  EXPECT_THAT(candidates, testing::UnorderedElementsAre(kIronHelmet, kIronSword)) << "the weaker helmet is dropped";

  // Read before the countdown ends, so that the difference is what the opened bag paid out.
  const int64_t coins = role().Get(OBJ_ATTR::ACTOR_COIN);
  Wait(3.5);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), coins + 5000) << "the bag was opened by itself";
  EXPECT_EQ(cleared, 0) << "a piece followed at once";
  // The use changed the bag, and that change offers the best candidate left.
  const auto slot_of = [](int item_id) {
    return item_id == kIronSword ? EquipSlot::itWeaponPos : EquipSlot::itHelmetPos;
  };
  const int first = Offered();
  ASSERT_TRUE(first == kIronHelmet || first == kIronSword);
  // Either piece may come first, depending on their scores. The rest of the test works with
  // whichever was offered and the one left over.
  const int second = first == kIronHelmet ? kIronSword : kIronHelmet;
  Tap("btn_key_equip");
  Wait(0.5);
  EXPECT_EQ(Worn(slot_of(first)), first);
  EXPECT_EQ(Offered(), second) << "the other candidate after the pop-up has gone";
  Tap("btn_close_window");
  Wait(0.5);
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_EQ(cleared, 1);
  EXPECT_NE(Worn(slot_of(second)), second) << "closed without the automatic tasks, the piece stays in the bag";
  EXPECT_TRUE(BagData::Instance().HasItem(second));
}

TEST_F(ItemOffers, TheBestPieceIsOfferedFirstAndTheSkipDropsTheRest) {
  Gm("@level 50");
  Wait(0.5);
  Give({kIronHelmet, kIronSword});
  // Must be worked out while both pieces are in the bag, since Score gives 0 for a missing one.
  const int best = Score(kIronHelmet) > Score(kIronSword) ? kIronHelmet : kIronSword;
  ASSERT_EQ(Offered(), best);
  Tap("lbl_skip");
  Wait(0.5);
  EXPECT_FALSE(Popup().IsOpen()) << "nothing more from these candidates";
  EXPECT_TRUE(Guide().new_equip_cfg().empty());

  // The bag's tidy-up offers them again.
  GuideCtrl::RemindItemUse();
  Wait(0.3);
  EXPECT_EQ(Offered(), best);
}

TEST_F(ItemOffers, WhileTasksRunByThemselvesTheCloseButtonWearsThePiece) {
  Give({kBronzeArmour});
  ASSERT_EQ(Offered(), kBronzeArmour);
  // The stop is lifted for the tap alone and set again right after it. The close button sees
  // automatic tasks switched on, yet no task gets the time to walk the role away.
  Guide().SetForceStopTask(false);
  ASSERT_TRUE(GuideCtrl::IsAutoTask());
  Tap("btn_close_window");
  Guide().SetForceStopTask(true);
  Wait(0.5);
  EXPECT_EQ(Worn(EquipSlot::itDressPos), kBronzeArmour);
  EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(ItemOffers, APieceTakenOffIsNeverOffered) {
  Wait(0.5);
  const ItemRef weapon = EquipData::Instance().GetEquipDataBySolt(EquipSlot::itWeaponPos);
  ASSERT_TRUE(weapon);
  // Sends the weapon back to the bag. Seen from there it is an arrival that beats an empty slot,
  // which is just what an offer looks for, so the pop-up has to tell the two cases apart.
  EquipCtrl::SendTakeOffEquip(weapon->series);
  Wait(0.5);
  EXPECT_TRUE(BagData::Instance().HasItem(weapon->item_id));
  EXPECT_FALSE(Popup().IsOpen()) << "though its slot is empty now";
  EXPECT_TRUE(Guide().new_equip_cfg().empty());
}

TEST_F(ItemOffers, ABloodLotusIsOfferedOnlyWithoutItsBuff) {
  constexpr int kBloodLotus = 5957;
  const std::string group = std::to_string(BUFF_GROUP::BLOOD_RETURNING);
  Gm("@buff 0 60 " + group);
  Give({kBloodLotus});
  EXPECT_FALSE(Popup().IsOpen()) << "the blood returns already";
  // Removes the lotus that was turned down, so that the next one is a new arrival and the count at
  // the end can be exactly 1.
  Gm("@clearbag");
  Gm("@delbuff 60 " + group);
  Give({kBloodLotus});
  ASSERT_EQ(Offered(), kBloodLotus);
  EXPECT_TRUE(Popup().IsUseOffer());
  EXPECT_THAT(Texts(), Has("2秒后自动使用"));
  // The buff came on meanwhile: the time runs out without a use.
  Gm("@buff 0 60 " + group);
  Wait(3.5);
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kBloodLotus), 1);
}

TEST_F(ItemOffers, AUsedBloodLotusLeavesItsBuffForAMinuteAndTheNextOneIsKept) {
  constexpr int kBloodLotus = 5957;
  Give({kBloodLotus});
  ASSERT_EQ(Offered(), kBloodLotus);
  Wait(3.5);
  EXPECT_EQ(sandbox::CountItem(role(), kBloodLotus), 0);
  EXPECT_TRUE(RoleData::HasBuffGroup(BUFF_GROUP::BLOOD_RETURNING));
  Give({kBloodLotus});
  // Longer than the countdown of three seconds: had the second lotus been offered, it would have
  // been used by now.
  Wait(4);
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_EQ(sandbox::CountItem(role(), kBloodLotus), 1) << "not used while the first one works";
  Wait(60);
  EXPECT_FALSE(RoleData::HasBuffGroup(BUFF_GROUP::BLOOD_RETURNING));
}

TEST_F(ItemOffers, ABookOnTheDirectListIsReadOnArrivalUntilItsSkillIsLearned) {
  constexpr int kBook = 7205;  // 《蛮牛冲撞》, on the direct-use list
  constexpr int kSkill = 5;
  Gm("@level 10");
  Wait(0.5);
  ASSERT_FALSE(SkillData::GetSkill(kSkill));
  Give({kBook});
  Wait(0.5);
  EXPECT_EQ(sandbox::CountItem(role(), kBook), 0) << "used the moment it came";
  EXPECT_TRUE(SkillData::GetSkill(kSkill));
  EXPECT_FALSE(Popup().IsOpen());
  // The same book again, with the learned skill as the only difference. It must neither be used
  // nor bring up the pop-up's automatic use.
  Give({kBook});
  Wait(0.5);
  EXPECT_EQ(sandbox::CountItem(role(), kBook), 1) << "the skill is known: the book stays";
}

TEST_F(ItemOffers, AnItemThatHasExpiredIsNotOfferedButOneThatNeverExpiresIs) {
  // Times count from the server's clock: 60 s ago has expired and 600 s ahead has not. Both
  // SERVER_TIME_OFFSET and 0 mean that the item never expires, although as plain times they would
  // not lie ahead.
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  const struct {
    int64_t use_time;
    bool offered;
  } kItems[] = {{now - 60, false}, {now + 600, true}, {COMMON_CONSTS::SERVER_TIME_OFFSET, true}, {0, true}};
  // Every gift gets a series of its own, so each message adds a new item instead of touching an
  // earlier one.
  uint64_t series = 9001;
  for (const auto& [use_time, offered] : kItems) {
    const ItemDataWrapper gift{.item_id = kGiftBag, .num = 1, .series = {series++}, .use_time = use_time};
    role().Send(SCAddOneItemToBag{.equip = gift});
    Wait(0.5);
    EXPECT_EQ(Offered() == kGiftBag, offered) << use_time - now;
    // Ends the offer by hand, including the callback of a closed pop-up. Otherwise the next gift
    // would meet an offer still open and the result would belong to the previous row.
    Popup().CloseNow();
    Guide().KeyEquipViewCloseCallBack(kGiftBag);
  }
}

TEST_F(ItemOffers, AChangeOfTheWholeBagOrAnInvalidOfferOpensNothing) {
  // Held for the whole test and put back at its end, because BagData is shared. Under it an empty
  // change, a null item and a direct request must all leave the pop-up closed, and an unknown
  // series has no answer at all.
  BagData::Instance().SetDaley(true);
  Guide().OnItemChange(BagNotice({BagChange{}}));
  Guide().OpenKeyEquipView(nullptr);
  Guide().GetItemOpenView();
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_EQ(Guide().CheckCanEquipBySeries(ItemSeries{12345}), std::nullopt);
  BagData::Instance().SetDaley(false);
}

}  // namespace
}  // namespace tavo
