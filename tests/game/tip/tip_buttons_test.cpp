/*
 * Checks which buttons a tip offers for a kind of item, its binding and the place it was opened
 * from, and then presses such buttons against the sandbox server. The table tests call the
 * TipButtons lists directly with item configs made on the spot, so no window is involved. The
 * pressing tests go through TipCtrl::OpenItem, tap a button by its caption and compare the
 * server's bag with the client's through Held. Steps within one test build on each other: a sword
 * worn in one step is taken off in the next, so their order matters.
 */
#include "game/tip/tip_buttons.h"

#include "base/lookup.h"
#include "config/daily_activity_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/horoscope/horoscope_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/tip/tip_ctrl.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_240_horoscope.h"
#include "protocolcommon/protocol/protocol_67.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum EquipTip;
using enum ItemType;
using enum TipHandle;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBronzeSword = 2;
constexpr int kCoinBag = 352;
constexpr int kShieldShard = 6306;
constexpr int kExpBead = 6027;
constexpr int kNoviceGift = 6350;  // Used as a whole stack.
constexpr int kAriesSoul = 6601;   // Seat 0.
constexpr int kShashenBlade = 7401;

class TipButtonsTest : public PlayingTest {
 protected:
  // The wait before the tap gives the tip time to appear, since the button is looked up by its
  // caption. The wait inside TapButton gives the request time to be answered before the caller
  // looks at the bag.
  void Press(const ItemDataWrapper& item, std::string_view label, EquipTip from = FROM_BAG) {
    TipCtrl::OpenItem(item, from);
    Wait(0.3);
    TapButton(label);
  }
  void TapButton(std::string_view label) {
    Tap(label);
    Wait(0.3);
  }
  // What the client and the server agree on, or -1.
  int64_t Held(const ItemDataWrapper& item) {
    // The search goes by series and not by item id, so another stack of the same item is not
    // counted. A stack found nowhere counts as 0 on both sides, which keeps -1 for a disagreement
    // alone.
    const ItemDataWrapper* stack = sandbox::FindStack(role(), item.series);
    const int64_t held = stack ? stack->num : 0;
    // If the server holds 18 and the client still shows 30, the result is -1, and a test that
    // expects either number fails.
    return held == BagData::Instance().GetItemNumInBagBySeries(item.series) ? held : -1;
  }
  // Registers the config as a virtual item and refers to it by the id it receives. The wrapper has
  // no series set, so these items suit the button lists but not Held.
  static ItemDataWrapper Made(ItemConfig config, int64_t num = 1, int bind = 0) {
    return {.item_id = ItemData::Instance().AddVirtualItemConfig(std::move(config)), .num = num, .is_bind = bind};
  }
};

TEST_F(TipButtonsTest, OffersWhatSuitsTheItemAndThePlace) {
  using namespace TipButtons;
  // A bound weapon offers HANDLE_DESTROY where an unbound piece offers HANDLE_DISCARD. The
  // comparison covers the order of the buttons as well as their presence.
  EXPECT_THAT(OfEquipTip(Made({.type = itWeapon}, 1, 1), FROM_BAG),
              ElementsAre(HANDLE_DESTROY, HANDLE_INLAY, HANDLE_EQUIP));
  EXPECT_THAT(OfEquipTip(Made({.type = itWarmBloodDivinesword}), FROM_BAG),
              ElementsAre(HANDLE_DISCARD, HANDLE_ZHUHUN, HANDLE_EQUIP));
  // The denyDestroy flag removes the discard button, and it also changes the order of the two that
  // remain: HANDLE_EQUIP now comes first.
  EXPECT_THAT(OfEquipTip(Made({.type = itWarmBloodDivinesword, .flags = {"denyDestroy"}}), FROM_BAG),
              ElementsAre(HANDLE_EQUIP, HANDLE_ZHUHUN));
  // Fashion is the exception to the binding rule: this piece is bound and still offers
  // HANDLE_DISCARD.
  EXPECT_THAT(OfEquipTip(Made({.type = itFashion}, 1, 1), FROM_BAG), ElementsAre(HANDLE_DISCARD, HANDLE_EQUIP));
  const struct {
    ItemType type;
    int bind;
    EquipTip from;
    List buttons;
  } kinds[] = {
      {itHandedDownHelmet, 1, FROM_BAG, {HANDLE_DESTROY, HANDLE_EQUIP, HANDLE_GANGWEN}},
      {itGoldChain, 1, FROM_BAG, {HANDLE_DESTROY, HANDLE_XINFA, HANDLE_EQUIP}},
      // The seal is warm-blood equipment to its tip, though not to the item kinds.
      {itWarmBloodOfficialSeal, 0, FROM_BAG, {HANDLE_DISCARD, HANDLE_ZHUHUN, HANDLE_EQUIP}},
      {itWarmBloodOfficialSeal,
       0,
       FROM_ROlE_NEWREXUE_EQUIP,
       {HANDLE_TAKEOFF, HANDLE_UPGRADE, HANDLE_ZHUHUN, HANDLE_REPLACE}},
      {itHandedDownShoes,
       0,
       FROM_ROlE_NEWREXUE_EQUIP,
       {HANDLE_TAKEOFF, HANDLE_UPGRADE, HANDLE_GANGWEN, HANDLE_REPLACE}},
      {itKillArrayMost, 0, FROM_BAG, {HANDLE_DISCARD, HANDLE_EQUIP, HANDLE_UPGRADE}},
      {itHeroJia, 1, FROM_BAG, {HANDLE_DESTROY, HANDLE_SIGNET, HANDLE_EQUIP}},
      {itSpecialRing, 0, FROM_BAG, {HANDLE_DISCARD, HANDLE_SPRITE, HANDLE_EQUIP}},
      {itSpecialRing, 0, FROM_BAG_EQUIP, {HANDLE_TAKEOFF, HANDLE_SPRITE, HANDLE_SYNTHETIC, HANDLE_REPLACE}},
      {itStarSoul, 0, FROM_BAG, {HANDLE_DISCARD, HANDLE_EQUIP, HANDLE_COLLECT}},
      {itBattlePattern, 0, FROM_BAG, {HANDLE_DISCARD, HANDLE_EQUIP, HANDLE_DECOMPOSE}},
      {itItemDiamond, 0, FROM_BAG, {HANDLE_DISCARD, HANDLE_INLAY}},
      {itMagicWing, 0, FROM_BAG, {HANDLE_DISCARD, HANDLE_ACTIVATION}},
      {itGenuineQi, 1, FROM_BAG, {HANDLE_DESTROY, HANDLE_USE}},
      {itWeapon, 1, FROM_BAG_ON_BAG_STORAGE, {HANDLE_DESTROY, HANDLE_INPUT}},
      {itWeapon, 0, FROM_STORAGE_ON_BAG_STORAGE, {HANDLE_TAKEOUT}},
      {itWeapon, 0, FROM_BAG_ON_GUILD_STORAGE, {HANDLE_DISCARD, HANDLE_INPUT}},
      {itWeapon, 0, FROM_RECYCLE, {HANDLE_INPUT}},
      // The glove's amplify window is not in the game: no button leads to nothing.
      {itWeapon, 0, FROM_ROLE_HAND, {HANDLE_TAKEOFF}},
      {itSpecialRing, 0, FROM_SPECIAL_RING_BAG, {HANDLE_INPUT}},
      {itWeapon, 0, FROME_BROWSE_ROLE, {}},
      {itWeapon, 0, FROM_EQUIP_COMPARE, {}},
  };
  for (const auto& [type, bind, from, buttons] : kinds) {
    // The message carries the type and the place as numbers, because a failure inside the loop
    // would not tell which row it came from.
    EXPECT_EQ(OfEquipTip(Made({.type = type}, 1, bind), from), buttons)
        << static_cast<int>(type) << " from " << static_cast<int>(from);
  }
  // A worn piece can lack buttons altogether: the ring has four, the shield from the same place
  // none.
  EXPECT_THAT(OfEquipTip(Made({.type = itRing}), FROM_BAG_EQUIP),
              ElementsAre(HANDLE_TAKEOFF, HANDLE_INLAY, HANDLE_STRENGTHEN, HANDLE_REPLACE));
  EXPECT_THAT(OfEquipTip(Made({.type = itShield}), FROM_BAG_EQUIP), IsEmpty());

  // Each row goes through both the item tip and the card tip, since the same type and place can
  // give different lists. An empty list in a row means that the tip offers nothing there.
  const struct {
    ItemType type;
    int bind;
    EquipTip from;
    List item_buttons;
    List card_buttons;
  } places[] = {
      {itFunctionItem, 1, FROM_BAG_ON_BAG_STORAGE, {HANDLE_DESTROY, HANDLE_INPUT}, {HANDLE_DISCARD, HANDLE_INPUT}},
      {itFunctionItem, 0, FROM_STORAGE_ON_BAG_STORAGE, {HANDLE_TAKEOUT}, {HANDLE_TAKEOUT}},
      {itFunctionItem, 0, FROM_BAG_ON_GUILD_STORAGE, {}, {HANDLE_DISCARD, HANDLE_INPUT}},
      {itFunctionItem, 0, FROM_CONSIGN_ON_SELL, {HANDLE_INPUT, HANDLE_SPLIT}, {HANDLE_INPUT}},
      {itFunctionItem, 0, FROME_BAG_STONE, {HANDLE_INLAY}, {}},
      {itFunctionItem, 0, FROME_EQUIP_STONE, {HANDLE_TAKEOFF}, {}},
      {itFunctionItem, 0, FROM_WING_STONE, {HANDLE_ZHURU}, {}},
      {itFunctionItem, 0, FROM_STRFB, {HANDLE_USE}, {}},
      {itFunctionItem, 0, FROM_CS_CONSUM, {HANDLE_INPUT}, {}},
      {itFunctionItem, 0, FROM_RECYCLE, {HANDLE_TAKEOUT}, {HANDLE_TAKEOUT}},
      {itFunctionItem, 0, FROM_HERO_EQUIP, {HANDLE_TAKEOFF}, {HANDLE_REPLACE}},
      {itFunctionItem, 0, FROM_CHAT_BAG, {HANDLE_SHOW}, {HANDLE_SHOW}},
      {itFunctionItem, 0, FROME_BROWSE_ROLE, {}, {}},
      {itGlove, 0, FROM_BAG, {HANDLE_DISCARD, HANDLE_SPLIT, HANDLE_EQUIP}, {HANDLE_DISCARD, HANDLE_EQUIP}},
      {itHeroLingDang, 1, FROM_BAG, {HANDLE_DESTROY, HANDLE_SPLIT, HANDLE_EQUIP}, {HANDLE_DESTROY, HANDLE_EQUIP}},
  };
  for (const auto& [type, bind, from, item_buttons, card_buttons] : places) {
    // Two pieces, because HANDLE_SPLIT is expected in several item lists. The card lists never
    // contain it, even for the same pair.
    const ItemDataWrapper pair = Made({.type = type}, 2, bind);
    EXPECT_EQ(OfItemTip(pair, from), item_buttons) << static_cast<int>(type) << " from " << static_cast<int>(from);
    EXPECT_EQ(OfCardTip(pair, from), card_buttons) << static_cast<int>(type) << " from " << static_cast<int>(from);
  }
  // A handed-down prop is decomposed; a stack used one by one offers that before the use of the whole.
  EXPECT_THAT(OfItemTip({.item_id = 3468, .num = 1}, FROM_BAG), testing::Contains(HANDLE_DECOMPOSE));
  // The isCanOnekeyUse flag decides the last button: with it the stack gets HANDLE_QUICK_USE, and
  // without it, as checked further down, HANDLE_ONEKEY_USE.
  EXPECT_THAT(
      OfItemTip(
          Made({.type = itFunctionItem, .batchStatus = BatchStatus::OpenViewAndBatchUse, .flags = {"isCanOnekeyUse"}},
               2),
          FROM_BAG),
      ElementsAre(HANDLE_DISCARD, HANDLE_SPLIT, HANDLE_QUICK_USE));

  ItemDataWrapper goods = Made({.type = itFunctionItem}, 2);
  EXPECT_THAT(OfItemTip(goods, FROM_BAG), ElementsAre(HANDLE_DISCARD, HANDLE_SPLIT, HANDLE_USE));
  EXPECT_THAT(OfItemTip(goods, FROM_NORMAL), IsEmpty());
  // Setting a use time on the very stack that has just offered three buttons leaves one. It
  // becomes HANDLE_DESTROY although the stack is not bound.
  goods.use_time = 1'300'000'000;
  EXPECT_THAT(OfItemTip(goods, FROM_BAG), ElementsAre(HANDLE_DESTROY));
  EXPECT_THAT(OfItemTip(Made({.type = itFunctionItem, .batchStatus = BatchStatus::OpenViewAndBatchUse}, 2), FROM_BAG),
              ElementsAre(HANDLE_DISCARD, HANDLE_SPLIT, HANDLE_ONEKEY_USE));
  EXPECT_THAT(OfCardTip(Made({.type = itItemTitle}), FROM_BAG), ElementsAre(HANDLE_DISCARD, HANDLE_ACTIVATION));
  EXPECT_THAT(OfPlainTip({.item_id = kCoinBag, .num = 5, .is_bind = 1}, FROM_BAG),
              ElementsAre(HANDLE_DESTROY, HANDLE_SPLIT, HANDLE_USE, HANDLE_QUICK_USE));

  // This is a global, so it must be set back by hand or later tests would find empty lists. The
  // check between is an EXPECT, which does not leave the test early.
  IS_ON_CROSSSERVER = true;
  EXPECT_THAT(OfEquipTip({.item_id = kBronzeSword}, FROM_BAG), IsEmpty());
  IS_ON_CROSSSERVER = false;
}

// Only the treasure of the plunder activity is kept from every button; what another activity names is not.
TEST_F(TipButtonsTest, TheFoughtOverTreasureHasNoButtons) {
  using namespace TipButtons;
  // The test writes into the loaded table, which other code reads too, so the entry it changes has
  // to be put back at the end.
  auto& activities = const_cast<std::map<int, DailyActivityConfig>&>(Config(StdActivityCfg));
  // Both the entry and its optional propId are asserted before use, because the next line
  // dereferences the optional.
  const auto* plunder = FindIn(activities, int{DAILY_ACTIVITY_TYPE::DUO_BAO_QI_BING});
  ASSERT_TRUE(plunder && plunder->propId);
  EXPECT_THAT(OfItemTip({.item_id = *plunder->propId, .num = 1}, FROM_BAG), IsEmpty());

  const ItemDataWrapper goods = Made({.type = itFunctionItem}, 2);
  // Any activity other than the plunder will do, as the point is that its propId has no effect on
  // the buttons.
  auto other = std::ranges::find_if(activities, [](const auto& entry) { return entry.first != int{DAILY_ACTIVITY_TYPE::DUO_BAO_QI_BING}; });
  ASSERT_NE(other, activities.end());
  // Puts the made-up item in as the other activity's treasure and keeps the old value, which may
  // be empty, for the restore below.
  const std::optional<int> kept = std::exchange(other->second.propId, goods.item_id);
  EXPECT_THAT(OfItemTip(goods, FROM_BAG), ElementsAre(HANDLE_DISCARD, HANDLE_SPLIT, HANDLE_USE));
  other->second.propId = kept;
}

TEST_F(TipButtonsTest, WearsAndTakesOff) {
  const ItemDataWrapper sword = Give(kBronzeSword);
  TipCtrl::OpenItem(sword, FROM_BAG);
  Wait(0.3);
  Shot("tip_buttons_equip");
  TapButton("穿戴");
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(EquipSlot::itWeaponPos);
  ASSERT_TRUE(worn && worn->series == sword.series);
  // Held looks at the bag only, so a worn piece counts as 0. The series survives wearing, which
  // lets the same sword be followed through the whole test.
  EXPECT_EQ(Held(sword), 0);
  EXPECT_FALSE(Find("layout_tip"));

  // The place must be FROM_BAG_EQUIP: a weapon opened from the bag offers no HANDLE_TAKEOFF.
  Press(*worn, "卸下", FROM_BAG_EQUIP);
  EXPECT_EQ(Held(sword), 1);
  EXPECT_FALSE(sandbox::WornEquipment(role()).contains(EquipSlot::itWeaponPos));

  // A double click wears the sword with no tip opened and no button pressed, and reports that it
  // did something.
  EXPECT_TRUE(TipCtrl::DoubleClickUseItem(sword, FROM_BAG));
  Wait(0.3);
  EXPECT_EQ(Held(sword), 0);
}

TEST_F(TipButtonsTest, SplitsUsesAndDrops) {
  const ItemDataWrapper one = Give(kCoinBag);
  Press(one, "使用");
  EXPECT_EQ(Held(one), 0);

  const ItemDataWrapper stack = Give(kCoinBag, 30);
  Press(stack, "拆分");
  Shot("tip_buttons_split");
  // One key is pressed and 12 pieces leave the stack of 30, which fits a pad that starts at 1 and
  // appends the digit 2.
  TapButton("layout_num_2");
  TapButton("btn_num_ok");
  EXPECT_EQ(Held(stack), 18);
  // The split moves pieces into a stack of their own, so the total over all stacks stays at 30
  // while the first one holds 18.
  EXPECT_EQ(sandbox::CountItem(role(), kCoinBag), 30);

  Press(stack, "丢弃");
  // Cancelling must leave all 18. The same button is then pressed again to go through with it.
  TapButton("btn_cancel");
  EXPECT_EQ(Held(stack), 18);
  Press(stack, "丢弃");
  EXPECT_THAT(Texts(), Has("金币袋"));
  Shot("tip_buttons_discard");
  // The box is ticked before the confirmation, and the bound sword below depends on it: its
  // destroying is expected after a single press, with no dialog.
  TapButton("btn_nohint_checkbox");
  TapButton("btn_OK");
  EXPECT_EQ(Held(stack), 0);

  // The player asked not to be asked again.
  const ItemDataWrapper bound = Give(kBronzeSword, 1, 1);
  // The answer was given while discarding an unbound stack, yet it covers destroying a bound piece
  // as well.
  Press(bound, "销毁");
  EXPECT_EQ(Held(bound), 0);

  const ItemDataWrapper bead = Give(kExpBead);
  Press(bead, "使用");
  // A fresh bead is not full, so pressing its button brings a notice.
  EXPECT_THAT(Texts(), Has("尚未蓄满"));
}

TEST_F(TipButtonsTest, QuickUseRunsUntilStoppedRefusedOrUsedUp) {
  const ItemDataWrapper stack = Give(kCoinBag, 12);
  Press(stack, "快速使用");
  Shot("tip_buttons_item");
  TapButton("停止使用");
  const int64_t left = Held(stack);
  // The number used before the stop depends on timing, so the check is a range: of 12 pieces, 2 to
  // 10 may be left.
  EXPECT_THAT(left, testing::AllOf(testing::Gt(1), testing::Lt(11)));
  Wait(0.5);
  // The pause shows that the stop holds and no further piece is used.
  EXPECT_EQ(Held(stack), left);

  TapButton("快速使用");
  // The tip is still open after the stop, so the loop can be started again. It closes the tip
  // itself once the stack is gone, and polling fits because the number left varies.
  EXPECT_TRUE(RunUntil([this] { return !Find("layout_tip"); }, 5));
  Wait(0.2);
  EXPECT_EQ(Held(stack), 0);

  // Closing the tip by hand ends the loop once the use already asked for is answered.
  const ItemDataWrapper closed = Give(kCoinBag, 5);
  TipCtrl::OpenItem(closed, FROM_BAG);
  Wait(0.3);
  // Plain Tap, without the wait of TapButton, so that the close on the next line falls into the
  // running loop.
  Tap("快速使用");
  ViewDef("ItemTip").Close();
  Wait(0.3);
  const int64_t left_at_close = Held(closed);
  EXPECT_THAT(left_at_close, testing::AllOf(testing::Gt(0), testing::Lt(5)));
  Wait(0.6);
  EXPECT_EQ(Held(closed), left_at_close);

  // The sandbox is told to refuse this item. A refusal has to end the loop and close the tip, with
  // all 3 pieces kept.
  sandbox::OnUseItem(server(), kShieldShard, [](auto&&...) { return false; });
  const ItemDataWrapper refused = Give(kShieldShard, 3);
  Press(refused, "快速使用");
  EXPECT_FALSE(Find("layout_tip"));
  EXPECT_EQ(Held(refused), 3);
}

TEST_F(TipButtonsTest, StarSoulsShashenPiecesAndWholeStacksMakeTheirRoundTrips) {
  Gm("@level 80");
  TestNet net;
  const ItemDataWrapper gifts = Give(kNoviceGift, 3);
  // Read before the use, because the role may already own coins. The three gifts add 15,000
  // together, 5,000 each.
  const int64_t coins = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_COIN);
  Press(gifts, "全部使用");
  // The whole stack goes out as one request for 3 and not as three requests.
  EXPECT_EQ(net.TakeOne<CSUseItemReq>().num, 3);
  EXPECT_EQ(Held(gifts), 0);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_COIN), coins + 15'000);

  const ItemDataWrapper soul = Give(kAriesSoul);
  Press(soul, "穿戴");
  EXPECT_EQ(net.TakeOne<CSPutOnConstellation>().series, soul.series);
  // An assertion, since the next line dereferences the soul that sits in seat 0.
  ASSERT_TRUE(HoroscopeData::GetConstellationData(0));
  // The seat is passed in by the opener, and the take-off request names that seat and not the
  // series of the soul.
  TipCtrl::OpenItem(*HoroscopeData::GetConstellationData(0), FROM_HOROSCOPE, {.horoscope_slot = 0});
  Wait(0.3);
  TapButton("卸下");
  EXPECT_EQ(net.TakeOne<CSTakeOffConstellationBySeat>().slot_idx, 0);
  EXPECT_EQ(Held(soul), 1);
  EXPECT_FALSE(HoroscopeData::GetConstellationData(0));

  // The collection takes a spare soul into the grid that its opener names, and gives it back: the purple grids are
  // open to the holder of the first privilege card.
  Gm("@privilege 1");
  // The type and the grid come from the opener too, and both must arrive unchanged in the request
  // beside the soul's series.
  TipCtrl::OpenItem(soul, FROM_COLLECTION_BAG, {.type = 0, .grid_idx = 0});
  Wait(0.3);
  TapButton("收藏");
  const CSCollect collected = net.TakeOne<CSCollect>();
  EXPECT_EQ(collected.series, soul.series);
  EXPECT_EQ(collected.type, 0);
  EXPECT_EQ(collected.grid_idx, 0);
  EXPECT_EQ(Held(soul), 0);
  const ItemRef stored = HoroscopeData::GetCollectionDataListBySlot(0).at(0);
  ASSERT_TRUE(stored);
  // Taking the soul out needs only the grid. It returns to the bag under its old series, so Held
  // finds it again.
  TipCtrl::OpenItem(*stored, FROM_COLLECTION, {.grid_idx = 0});
  Wait(0.3);
  TapButton("取出");
  EXPECT_EQ(net.TakeOne<CSCancelCollect>().grid_idx, 0);
  EXPECT_EQ(Held(soul), 1);

  const ItemDataWrapper blade = Give(kShashenBlade);
  EquipCtrl::SendFitOutShashenEquip(blade.series, 0);
  Wait(0.3);
  // The slot where the blade ended up is looked up and not assumed, and it is then compared with
  // the one in the take-off request.
  const std::optional<int> slot = EquipData::Instance().GetShashenSlotBySeries(blade.series);
  ASSERT_TRUE(slot);
  // Drops the requests recorded so far, so that what is read below was sent by the button.
  net.Clear();
  Press(blade, "卸下", FROM_BAG_EQUIP);
  EXPECT_EQ(net.TakeOne<CSTakeOffShashenEquipReq>().slot, *slot);
  EXPECT_EQ(Held(blade), 1);
}

}  // namespace
}  // namespace tavo
