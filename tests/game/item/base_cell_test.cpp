/*
 * Draws item cells on a blank stage and judges them by what is shown: picture names, texts, the
 * grey state and which tip views are open. The fixture gives each test a fresh cell, and the tests
 * feed it through SetData or SetItem. Because a test keeps using the same cell, whatever an
 * earlier item leaves behind turns up in the later checks. Taps, double taps and expiry depend on
 * time, so these tests step it with Wait, and the length and order of the waits matter. The
 * gallery at the end asserts nothing and lays out cells in many states to be looked at.
 */
#include "game/item/base_cell.h"

#include <filesystem>
#include <map>

#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_def.h"
#include "game/common/view_manager.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_type.h"
#include "tests/gallery/gallery.h"
#include "tests/gameui/blank_screen_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using enum ItemType;

// The expected texts and pictures below belong to these exact records, so a change of id needs a
// change of the expectations too.
constexpr int kSword = 2, kCircleSword = 10, kWarmBlood = 1012, kLuxury = 1353, kPotion = 5937, kStone = 6094;
constexpr int kBead = 6027, kGem = 5001;

// A kind of item that the shipped records lack.
int MadeUp(ItemType type, std::optional<int> order, std::optional<int> stype = {}) {
  // The record goes into the current ItemData instance and its new id is returned. Icon and
  // quality are fixed, so made-up items differ only in type, order and stype.
  return ItemData::Instance().AddVirtualItemConfig(
      {.type = type, .stype = stype, .icon = 7041, .showQuality = 4, .orderType = order});
}

class BaseCellTest : public BlankScreenTest {
 protected:
  void SetUp() override {
    BlankScreenTest::SetUp();
    // The base SetUp has to run first, because the cell is placed on stage_.
    cell_.emplace(Placeholder{.x = 400, .y = 400, .parent = stage_});
  }
  // Resetting an empty optional does nothing, so a test may destroy the cell itself, as the end of
  // SlotsLocksAndExpiry does.
  void TearDown() override { cell_.reset(); }

  // The order counts: for a shown item the background comes first and the icon second, and callers
  // cut those two off by position.
  std::vector<std::string> Pictures() { return ShownPictures(*cell_->GetView()); }
  std::vector<std::string> Words() { return ShownTexts(*cell_->GetView()); }
  // The first child stands for the whole cell, so the view must have at least one child.
  bool IsGrey() { return cell_->GetView()->getChildren().front()->isGrey(); }
  // Sends a tap to the screen point given to the cell in SetUp, so the two positions must change
  // together. Tests that call performClick go straight to the view instead.
  void TapCell() { Tap(Vec2(400, 400)); }

  std::optional<BaseCell> cell_;
};

// Ten thousands are rounded to two decimals: 23,456 is 2.3456万 and reads 2.35万. Hundred millions
// are cut: 199,999,999 reads 1.99亿, not 2亿. Trailing zeros are dropped, so 10,000 reads 1万.
TEST(BaseCellCount, RoundsTenThousandsAndCutsHundredMillions) {
  const std::pair<int64_t, const char*> cases[] = {
      {9999, "9999"},          {10'000, "1万"},         {23'456, "2.35万"},      {300'000'000, "3亿"},
      {234'567'891, "2.34亿"}, {199'999'999, "1.99亿"}, {105'000'000, "1.05亿"},
  };
  for (const auto& [num, text] : cases) EXPECT_EQ(BaseCell::FormatCount(num), text);
}

// Feeds one cell a row of very different items and compares the full lists of texts and marks each
// time. A mark that SetData fails to hide for the next item makes that next case fail.
TEST_F(BaseCellTest, EachItemLeavesNothingOfTheOneBefore) {
  struct Case {
    ItemDataWrapper item;
    std::vector<std::string> texts;
    std::vector<std::string> marks;  // the pictures after the background and the icon
  };
  const int wing = MadeUp(itWingEquip, 2, 0);
  const int ring = MadeUp(itSpecialRing, {});
  // Lists the star row: one start_s_lv_0 picture, then five stars. Stars up to lit carry the
  // number of order and the rest one less, so order 2 with lit 1 gives one start_s_lv_2 and four
  // start_s_lv_1.
  const auto stars = [](std::vector<std::string> before, int order, int lit) {
    before.push_back("start_s_lv_0");
    for (int star = 1; star <= 5; ++star) before.push_back("start_s_lv_" + std::to_string(order - (star > lit)));
    return before;
  };
  // Neighbouring cases probe the limits. A potion shows a count of 20 but none for 1, and ignores
  // slot_strength; fuling_exp alone is enough for a "+0"; a durability of 1500 reads 1.5; a
  // magic_equip of level 1 draws no level pictures, while level 2 does.
  const Case cases[] = {
      {{.item_id = kSword, .is_bind = 1, .slot_strength = 12, .fuling_level = 3},
       {"+12", "+3", "2"},
       {"lock_1", "equip_type_99"}},
      {{.item_id = kSword, .fuling_exp = 5}, {"+0", "2"}, {"equip_type_99"}},
      {{.item_id = kCircleSword}, {"10"}, {"equip_type_99", "num_15_5", "num_15_zhuan"}},
      {{.item_id = MadeUp(itHandedDownDress, 12)}, {}, {"equip_type_1", "order_type1_1", "order_type1_2"}},
      {{.item_id = MadeUp(itWarmBloodDrum, {})}, {}, {}},
      {{.item_id = kPotion, .num = 20, .slot_strength = 5}, {"20"}, {}},
      {{.item_id = kPotion, .num = 1}, {}, {}},
      {{.item_id = kStone, .num = 1, .durability = 1500}, {"1.5"}, {}},
      {{.item_id = wing, .keyin_lv = 6}, {"2"}, stars({"equip_type_99"}, 1, 5)},
      {{.item_id = wing, .keyin_lv = 7}, {"2"}, stars({"equip_type_99"}, 2, 1)},
      {{.item_id = ring, .special_ring_spirit = 13}, {}, stars({}, 2, 3)},
      {{.item_id = MadeUp(itItemDiamond, 12)}, {}, {"num_15_1", "num_15_2", "num_15_ji"}},
      {{.item_id = MadeUp(itFashion, {}), .zhuan_level = 1}, {}, {"stamp_hhicon"}},
      {{.item_id = MadeUp(itStarSoul, 3), .xinghun_level = 4}, {"+4", "3"}, {"equip_type_99"}},
      {{.item_id = kPotion, .magic_equip = {{.order = 3, .level = 2}}},
       {},
       {"magic_equip", "num_26_3", "num_19_2", "num_19_ji"}},
      {{.item_id = kPotion, .magic_equip = {{.order = 3, .level = 1}}}, {}, {"magic_equip", "num_26_3"}},
  };
  for (const Case& shown : cases) {
    // The loop variable is a reference into the array, so the pointer difference is the index of
    // the failing case.
    SCOPED_TRACE(&shown - cases);
    cell_->SetData(shown.item);
    EXPECT_EQ(Words(), shown.texts);
    const std::vector<std::string> pictures = Pictures();
    // Stops the test here if background or icon is missing, since begin() + 2 below would
    // otherwise run past the end.
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_EQ(std::vector(pictures.begin() + 2, pictures.end()), shown.marks);
  }

  // By now every kind of mark in the cases has been made once. A second round must not add
  // children, which proves that the cell reuses its parts and does not pile up new ones.
  const size_t parts = cell_->GetView()->getChildrenCount();
  for (const Case& shown : cases) cell_->SetData(shown.item);
  EXPECT_EQ(cell_->GetView()->getChildrenCount(), parts);

  // The effect belongs to a bead at the full durability of its record; one point less must remove
  // it.
  cell_->SetData({.item_id = kBead, .durability = ItemData::GetItemConfig(kBead).dura});
  EXPECT_THAT(Pictures(), Contains("effect_ui_4"));
  cell_->SetData({.item_id = kBead, .durability = ItemData::GetItemConfig(kBead).dura - 1});
  EXPECT_THAT(Pictures(), Not(Contains("effect_ui_4")));

  // Two ways to empty the cell differ: ClearData keeps a quality background, while a default
  // ItemDataWrapper counts as no item, so GetData is empty and the plain cell_100 returns.
  cell_->ClearData();
  EXPECT_THAT(Pictures(), ElementsAre("cell_quality_3"));
  cell_->SetData(ItemDataWrapper{});
  EXPECT_FALSE(cell_->GetData());
  EXPECT_THAT(Pictures(), ElementsAre("cell_100"));
}

// A count in the top-right corner is right-aligned in a box of 72 that starts 5 in from the cell's left edge, so it ends
// 3 from the right edge, a wide one ("67星" of the refining) too.
TEST_F(BaseCellTest, TheTopRightTextsEndThreeClearOfTheRightEdge) {
  cell_->SetItem(kSword);
  const Rect cell = cell_->GetView()->getWorldBoundingBox();
  // Finds the first visible label with this text and gives the box of its glyphs in world
  // coordinates, not the wider box of the label. The walk stops once ink is set; if nothing
  // matches, a default Rect comes back.
  const auto ink_of = [&](const std::string& text) {
    std::optional<Rect> ink;
    cell_->GetView()->walk([&](Node& node) {
      const auto* label = dynamic_cast<XText*>(&node);
      if (label && label->isVisible() && label->getString() == text) {
        ink = node.getNodeToWorldTransform().apply(label->getTextRect());
      }
      return !ink;
    });
    return ink.value_or(Rect());
  };
  for (const std::string text : {"67星", "+15", "1"}) {
    SCOPED_TRACE(text);
    cell_->SetRightTopNumText(text, COLOR3B::BLUE);
    cell_->SetRightTopNumText2(text, COLOR3B::BLUE);
    // The low variant must keep the same right edge, so both are measured, with a tolerance of 1
    // for the shape of the glyphs.
    for (const bool low : {false, true}) {
      cell_->SetRightTopNumText(text, COLOR3B::BLUE, low);
      EXPECT_NEAR(cell.Right() - ink_of(text).Right(), 3, 1);
    }
  }
}

TEST_F(BaseCellTest, ATapOpensTheTipOfItsKindAndInTheBagOnlyAfterAPause) {
  cell_->SetItem(kSword);
  TapCell();
  EXPECT_TRUE(ViewDef("EquipTip").IsOpen());
  ViewManager::Instance().CloseAllView();
  // Taps on cells can pair up into a double tap, so the sword's tap has to grow old before the
  // potion is clicked.
  Wait(1);

  cell_->SetItem(kPotion);
  cell_->SetItemTipFrom(EquipTip::FROM_BAG);
  cell_->GetView()->performClick();
  // The two waits enclose the pause: no tip after 0.2 seconds, a tip after 0.3.
  Wait(0.2);
  EXPECT_FALSE(ViewDef("ItemTip").IsOpen());
  Wait(0.1);
  EXPECT_TRUE(ViewDef("ItemTip").IsOpen());
}

TEST_F(BaseCellTest, ATapOnAnyCellEvenALockedOneIsTheFirstOfABagDoubleTap) {
  // The second cell shows that the time of the last tap is shared between cells and is noted even
  // when a lock blocks the click.
  BaseCell locked(Placeholder{.x = 600, .y = 400, .parent = stage_});
  locked.SetItem(kSword);
  locked.SetIsLock(true);
  cell_->SetItem(kPotion);
  cell_->SetItemTipFrom(EquipTip::FROM_BAG);
  Wait(1);

  locked.GetView()->performClick();
  Wait(0.1);
  cell_->GetView()->performClick();
  // The double tap runs at once: it uses the item or opens the tip now, and no tip comes after the pause.
  Wait(0.05);
  // Either outcome of the double tap is accepted. What counts is that the state seen here is still
  // the same 0.3 seconds later, when a delayed tip would have opened.
  const bool open_at_once = ViewDef("ItemTip").IsOpen();
  Wait(0.3);
  EXPECT_EQ(ViewDef("ItemTip").IsOpen(), open_at_once);
  ViewManager::Instance().CloseAllView();

  // A tap of its own, after a pause, opens the tip after its pause.
  Wait(1);
  cell_->GetView()->performClick();
  Wait(0.05);
  EXPECT_FALSE(ViewDef("ItemTip").IsOpen());
  Wait(0.3);
  EXPECT_TRUE(ViewDef("ItemTip").IsOpen());
}

// Four markups that carry the potion's id in different places must each produce something to tap
// that leads to the same tip.
TEST_F(BaseCellTest, ItemMarksOpenTheTipOfTheItemTheyName) {
  for (const char* markup : {"{i;ff0000;药;5937}", "{Linkitem;药;5937;ff0000}", "{cell;5937}",
                             "{itemImageTip;res/xui/common/cell_100.png;80,80;1;5937;1}"}) {
    const auto rich = Add(RichTextUtil::ParseRichText(XUI::CreateRichText({}, {200, 100}), markup), {700, 400});
    Frame();
    NodePtr link;
    // Looks for the touchable node inside the rich text, leaving out the root itself. The walk
    // never stops early, so the last match is the one tapped.
    rich->walk([&](Node& node) {
      if (&node != rich.get() && node.isTouchEnabled()) link = node.shared_from_this();
      return true;
    });
    ASSERT_TRUE(link) << markup;
    Tap(link->getWorldBoundingBox().Center());
    Wait(0.5);
    EXPECT_THAT(Texts(), Has(ItemData::GetItemName(kPotion))) << markup;
    // Both the tip and the markup go before the next round, so that a name still on screen cannot
    // satisfy the next check.
    ViewManager::Instance().CloseAllView();
    rich->removeFromParent();
  }
}

// An index of -1 means the cell came from no list.
TEST_F(BaseCellTest, TheListIndexItCameFromLastsUntilTheCellIsEmptied) {
  EXPECT_EQ(cell_->GetFromIndex(), -1);
  cell_->SetItem(kPotion);
  cell_->SetFromIndex(7);
  cell_->SetItem(kStone);
  EXPECT_EQ(cell_->GetFromIndex(), 7) << "a new item keeps it";
  cell_->ClearData();
  EXPECT_EQ(cell_->GetFromIndex(), -1);
}

TEST_F(BaseCellTest, SlotsLocksAndExpiry) {
  // With a bg of its own the cell keeps cell_110 under an item instead of a quality background,
  // and bg_ta shows only while no icon is drawn.
  cell_->SetSkinStyle({.bg = ResPath::GetCommon("cell_110"), .bg_ta = ResPath::GetEquipImg(1)});
  cell_->SetItem(kPotion);
  EXPECT_THAT(Pictures(), ElementsAre("cell_110", "5937"));
  // A closed slot hides the icon even when an item is set: the slot's own picture and the closed
  // mark appear instead.
  cell_->SetOpen(false);
  cell_->SetItem(kPotion);
  EXPECT_THAT(Pictures(), ElementsAre("cell_110", "img_1", "cell_unopen"));
  cell_->SetOpen(true);

  int clicks = 0;
  cell_->SetClickCallBack([&] { ++clicks; });
  cell_->SetItem(kPotion);
  // A lock greys the cell and swallows the tap before the callback; setting no data releases it
  // again.
  cell_->SetIsLock(true);
  TapCell();
  EXPECT_TRUE(IsGrey());
  EXPECT_EQ(clicks, 0);
  cell_->SetData(std::nullopt);
  EXPECT_FALSE(cell_->GetIsLock());

  // The cast drops the fraction of the server time, so the expiry is at most 3 seconds away: at
  // 100.7 it is set to 103, and Wait(3) reaches 103.7.
  cell_->SetData({.item_id = kPotion, .use_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3});
  cell_->SetNewFlagIconVisible(true);
  EXPECT_THAT(Pictures(), Contains("new_item_flag"));
  // Without tips the tap only runs the callback, and it also takes the new-item flag away.
  cell_->SetIsShowTips(false);
  TapCell();
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(Pictures(), Not(Contains("new_item_flag")));
  EXPECT_FALSE(IsGrey());
  Wait(3);
  EXPECT_TRUE(IsGrey());
  EXPECT_THAT(Words(), ElementsAre("已过期"));
  cell_->SetItem(kPotion);
  EXPECT_FALSE(IsGrey());
  EXPECT_THAT(Words(), IsEmpty());

  // A cancelled timer leaves the item as it is when its time comes.
  cell_->SetData({.item_id = kPotion, .use_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 1});
  cell_->CancelLeftTimer();
  // Longer than the second the item had left, so a timer still running would have greyed the cell
  // by now.
  Wait(2);
  EXPECT_FALSE(IsGrey());
  EXPECT_THAT(Words(), IsEmpty());

  // The expiry mark lies over the count's place: an expired stack says only that it has expired.
  const int64_t past = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 2;  // 0 would mean never
  cell_->SetData({.item_id = kPotion, .num = 5, .use_time = past});
  EXPECT_THAT(Words(), ElementsAre("已过期"));
  cell_->SetData({.item_id = kPotion, .num = 5});
  EXPECT_THAT(Words(), ElementsAre("5"));

  // The callback destroys the cell during its own click, so the click code must not touch the cell
  // once the callback has returned.
  cell_->SetClickCallBack([this] { cell_.reset(); });
  TapCell();
  EXPECT_FALSE(cell_);
}

TEST_F(BaseCellTest, TheHighlightLiesOverTheCountsAndMarksAndUnderTheRedDot) {
  cell_->SetData({.item_id = kSword, .num = 20, .slot_strength = 5});
  cell_->SetRemind(true);
  cell_->SetSelect(true);
  std::map<std::string, int> zorder;
  for (const NodePtr& child : cell_->GetView()->getChildren()) {
    if (const auto* image = dynamic_cast<const XImage*>(child.get())) {
      // The key is the bare file name without folder and extension. Hidden images are recorded
      // too, whereas texts count only when visible.
      zorder[std::filesystem::path(image->getTexturePath()).stem().string()] = child->getLocalZOrder();
    } else if (dynamic_cast<const XRichText*>(child.get()) && child->isVisible()) {
      EXPECT_LT(child->getLocalZOrder(), 999) << "the count text";
    }
  }
  EXPECT_EQ(zorder["cell_select_bg"], 999);
  EXPECT_GT(zorder["remind_flag"], 999);
  EXPECT_LT(zorder["lock_1"], 999);
}

TEST_F(BaseCellTest, OnlyOwnGridsPointOutBetterPiecesEvenOfAHigherLevel) {
  cell_->SetItem(kCircleSword);
  EXPECT_THAT(Pictures(), Not(Contains("uparrow_green2")));
  // The grid name decides whether the arrow may appear. The item is set again after naming the
  // cell, and a potion then has to clear the arrow.
  cell_->SetName(GRID_TYPE_BAG);
  cell_->SetItem(kCircleSword);
  EXPECT_THAT(Pictures(), Contains("uparrow_green2"));
  cell_->SetItem(kPotion);
  EXPECT_THAT(Pictures(), Not(Contains("uparrow_green2")));
}

TEST_F(BaseCellTest, AwardsShowInListsAndMarkup) {
  // The sword is meant for sex 1 and drops out of the list, so its text "2" is missing from the
  // texts expected below. The list also shows no lock for the bound potion, while the cell markup
  // does.
  AwardList list({.x = 700, .y = 200, .w = 400, .h = 100, .parent = stage_}, {.center = true});
  list.SetAwards(std::array{Award{.id = kPotion, .count = 5, .bind = 1}, Award{.id = kSword, .count = 1, .sex = 1},
                            Award{.type = tagAwardType::qatMoney, .count = 50'000}});
  const auto rich = Add(RichTextUtil::ParseRichText(nullptr, "{cell;5937;104;7;1}"), {100, 600});
  Wait(0.3);
  EXPECT_THAT(ShownTexts(*list.GetList().GetView()), ElementsAre("5", "5万"));
  EXPECT_THAT(ShownPictures(*list.GetList().GetView()), Not(Contains("lock_1")));
  EXPECT_THAT(ShownPictures(*rich), IsSupersetOf({"5937", "lock_1"}));
}

GALLERY(ItemCells) {
  int count = 0;
  const auto add = [&](std::optional<ItemDataWrapper> item) -> BaseCell& {
    // Eleven cells to a row, 100 apart, with rows 120 apart. For count 13 that gives x 300 and y
    // 500. The spot must be worked out before count is raised below.
    const Placeholder spot{.x = 100.f + 100 * (count % 11), .y = 620.f - 120 * (count / 11), .parent = Stage()};
    BaseCell& cell = Keep<BaseCell>(count++);
    cell.PlaceAt(spot);
    cell.SetIsShowTips(false);
    cell.SetData(std::move(item));
    return cell;
  };
  const ItemDataWrapper items[] = {
      {.item_id = kPotion, .num = 99, .is_bind = 1},
      {.item_id = 10008, .num = 23'456},
      {.item_id = kStone, .durability = 48'000},
      {.item_id = kBead, .durability = 1'000'000},
      {.item_id = kGem, .num = 12},
      {.item_id = kSword, .is_bind = 1},
      {.item_id = kCircleSword, .slot_strength = 12, .fuling_level = 3},
      {.item_id = 120},
      {.item_id = kWarmBlood},
      {.item_id = kLuxury},
      {.item_id = MadeUp(itHandedDownRing, 12)},
      {.item_id = MadeUp(itSpecialRing, 3), .special_ring_spirit = 13},
      {.item_id = MadeUp(itWingEquip, 2, 0), .keyin_lv = 3},
      {.item_id = MadeUp(itStarSoul, 5), .xinghun_level = 8},
      {.item_id = MadeUp(itFashion, {}), .zhuan_level = 1},
      {.item_id = 7401, .magic_equip = {{.order = 3, .level = 12}}},
      {.item_id = 351, .use_time = -1},
  };
  for (const ItemDataWrapper& item : items) add(item);

  // The same item under each mark, so neighbouring cells differ only in the one state set on them.
  const ItemDataWrapper helmet{.item_id = 7012};
  add(helmet).SetUpFlagIconVisible(true);
  add(helmet).SetNewFlagIconVisible(true);
  add(helmet).SetRemind(true);
  add(helmet).SetIsChoiceVisible(true);
  add(helmet).SetProfIconVisible(true, 2);
  add(helmet).SetUselessModalVisible(true);
  add(helmet).SetIsLock(true);
  add(helmet).SetIsLock(true, {}, CellLockType::Icon);
  add(helmet).SetSelect(true);
  add(helmet).SetRightBottomImageNumText(25);
  add(items[0]).SetLeftTopText("限时", COLOR3B::GOLD);
  add(items[0]).SetRightBottomText("3/10", COLOR3B::RED);
  // Empty braces give an empty optional, so these are slots without an item.
  add({});
  add({}).SetOpen(false);
  add({}).SetAddIconPath(true);
  add({}).SetSkinStyle({.bg_ta = ResPath::GetEquipImg(1), .bg_ta2 = ResPath::GetEquipWord(1)});

  // The list has to be created in its place before awards can be set on it.
  Keep<AwardList>().Create({.x = 600, .y = 180, .w = 600, .h = 110, .parent = Stage()}, {.center = true});
  Keep<AwardList>().SetAwards(std::array{Award{.id = kLuxury, .count = 1}, Award{.id = kSword, .count = 1},
                                         Award{.type = tagAwardType::qatYuanbao, .count = 888}});
}

}  // namespace
}  // namespace tavo
