/*
 * Drives the decompose window as a player does: pieces are put into the bag, the rows and texts
 * are read back, and a tap on a row must send a request and change the bag. The fixture empties
 * the bag before each test, so row numbers follow from what that test gives. The window shows one
 * decompose type at a time, GOD_EQUIP unless a test sets another.
 */
#include "game/bag/bag_data.h"
#include "game/bag/exchange_views.h"
#include "game/common/view_def.h"
#include "game/tip/tip_ctrl.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::Not;

constexpr int kSwordShard = 3468;  // A god-equipment piece that decomposes into two guardian souls.
constexpr int kAttackRune = 2840;  // A rune of the first level.

class DecomposeWindow : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@clearbag");
    Wait(0.3);
  }
  // Needs the window opened first: a failed cast gives a null pointer, which is dereferenced here.
  static EquipDecomposeView& Window() { return *dynamic_cast<EquipDecomposeView*>(ViewDef("EquipDecompose").view_obj); }
  void Open() {
    ViewDef("EquipDecompose").Open();
    Wait(1);
  }
};

TEST_F(DecomposeWindow, ListsEveryStackTheTableNamesAndDecomposesOneAtATap) {
  Open();
  EXPECT_TRUE(Shows("没有可分解的装备"));
  EXPECT_FALSE(Find("ph_list/item_1"));

  // Given while the window is open, so the rows must follow the bag without a reopening.
  const ItemDataWrapper first = Give(kSwordShard);
  const ItemDataWrapper second = Give(kSwordShard);
  Give(kAttackRune);  // listed under runes, not here
  EXPECT_FALSE(Shows("没有可分解的装备")) << "an item for the table hides the empty text";
  EXPECT_TRUE(Find("ph_list/item_2")) << "two stacks of one item are two rows";
  EXPECT_FALSE(Find("ph_list/item_3"));
  EXPECT_THAT(Texts(), AllOf(Has("传世神兵残片"), Has("分解可获得守护精魄:2")));
  EXPECT_THAT(Texts(), Has("0级")) << "a shard asks for no circle, and its row reads its level";
  Shot("equip_decompose");

  TestNet net;
  Tap("ph_list/item_1/btn_decompose");
  Wait(0.5);
  const std::vector<CSEquipDecompose> sent = net.Take<CSEquipDecompose>();
  ASSERT_EQ(sent.size(), 1u) << "at once, without a confirmation";
  EXPECT_EQ(sent[0].decomp_type, static_cast<int>(EQUIP_DECOMPOSE_TYPES::GOD_EQUIP));
  // The test does not fix which of the two equal stacks is drawn first, so either series will do.
  EXPECT_TRUE(sent[0].series == first.series || sent[0].series == second.series);
  EXPECT_FALSE(Find("ph_list/item_2")) << "the decomposed stack's row goes with it";
  // One of the two shards is gone, so two souls came in, not four.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(1648), 2);
}

TEST_F(DecomposeWindow, AFragmentsTipOpensItByItsDecomposeButton) {
  const ItemDataWrapper shard = Give(kSwordShard);
  TipCtrl::OpenItem(*BagData::Instance().GetOneItemBySeries(shard.series), EquipTip::FROM_BAG);
  Wait(0.3);
  Tap("分解");
  Wait(1);
  ASSERT_TRUE(ViewDef("EquipDecompose").IsOpen());
  EXPECT_THAT(Texts(), Has("分解可获得守护精魄:2")) << "the fragment is listed";
}

TEST_F(DecomposeWindow, TheTypeTakesEffectOnTheNextFlush) {
  Give(kAttackRune);
  Open();
  EXPECT_TRUE(Shows("没有可分解的装备"));
  Window().SetDecomposeType(EQUIP_DECOMPOSE_TYPES::FUWEN);
  EXPECT_TRUE(Shows("没有可分解的装备")) << "the new type waits for the next flush";
  Window().Flush();
  Wait(0.2);
  EXPECT_TRUE(Find("ph_list/item_1"));
  EXPECT_THAT(Texts(), AllOf(Has("初级攻击符文"), Has("分解可获得符文精华:5"), Has("1级")));
  // Puts back the type that the other tests expect to find.
  Window().SetDecomposeType(EQUIP_DECOMPOSE_TYPES::GOD_EQUIP);
}

}  // namespace
}  // namespace tavo
