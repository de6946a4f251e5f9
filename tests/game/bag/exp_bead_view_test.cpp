/*
 * Follows an experience bead through its life: given empty, filled by command, opened from its tip
 * or through BagCtrl, and used up to the daily number of uses. OpenJingYanZhu opens the window
 * only for a full bead with uses left, so each use needs a new fill first. The second test checks
 * how the noble level raises the number of uses and how the amount is composed of digit pictures.
 */
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/tip/tip_ctrl.h"
#include "protocolcommon/role_enums.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

constexpr int kSmallBead = 6027;

class ExpBeadWindow : public PlayingTest {};

TEST_F(ExpBeadWindow, AFullBeadIsUsedUntilItsUsesRunOut) {
  const ItemDataWrapper bead = Give(kSmallBead);
  BagCtrl::Instance().OpenJingYanZhu(kSmallBead);
  Wait(0.5);
  EXPECT_FALSE(ViewDef("JingYanZhu").IsOpen()) << "an empty bead cannot be used";

  Gm(Format("@fillbead %d", kSmallBead));
  Wait(0.3);
  ASSERT_TRUE(BagData::Instance().GetNextFullExpBall());
  // Looked up again by series, because bead is a copy made before the fill.
  TipCtrl::OpenItem(*BagData::Instance().GetOneItemBySeries(bead.series), EquipTip::FROM_BAG);
  Wait(0.3);
  Tap("使用");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("JingYanZhu").IsOpen());
  EXPECT_THAT(Texts(), Has("经验珠(小)"));
  EXPECT_THAT(Texts(), Has("今日剩余次数:3/3"));
  Shot("exp_bead");

  const int64_t level = role().Get(OBJ_ATTR::CREATURE_LEVEL);
  Tap("btn_1");
  Wait(0.5);
  EXPECT_GT(role().Get(OBJ_ATTR::CREATURE_LEVEL), level);
  EXPECT_FALSE(ViewDef("JingYanZhu").IsOpen()) << "the emptied bead closes the window";
  EXPECT_EQ(BagData::Instance().GetSpecialUseNum(kSmallBead), 1);

  // Uses two and three of the three allowed; each empties the bead, hence the fill at the start of
  // every round.
  for (int use = 2; use <= 3; ++use) {
    Gm(Format("@fillbead %d", kSmallBead));
    Wait(0.3);
    BagCtrl::Instance().OpenJingYanZhu(kSmallBead);
    Wait(0.5);
    Tap("btn_1");
    Wait(0.5);
  }
  EXPECT_EQ(BagData::Instance().GetSpecialUseNum(kSmallBead), 3);
  // Filled once more, so the refusals below come from the spent uses and not from an empty bead.
  Gm(Format("@fillbead %d", kSmallBead));
  Wait(0.3);
  EXPECT_FALSE(BagData::Instance().GetCanUseJiYanZhu(kSmallBead));
  EXPECT_FALSE(BagData::Instance().GetNextFullExpBall()) << "no more uses today";
  BagCtrl::Instance().OpenJingYanZhu(kSmallBead);
  Wait(0.5);
  EXPECT_FALSE(ViewDef("JingYanZhu").IsOpen());
}

TEST_F(ExpBeadWindow, TheNobleLevelAddsUsesAndTheAmountIsDrawnInTenThousands) {
  Give(kSmallBead);
  Gm(Format("@fillbead %d", kSmallBead));
  // The noble level is kept above the low 16 bits, hence the shift. Level 4 gives 3 + 2 = 5 uses.
  role().Set(OBJ_ATTR::ACTOR_CUTTING_LEVEL, int64_t{4} << 16);  // the row of levels 4 to 10 adds 2
  Wait(0.3);
  BagCtrl::Instance().OpenJingYanZhu(kSmallBead);
  Wait(0.5);
  ASSERT_TRUE(ViewDef("JingYanZhu").IsOpen());
  EXPECT_THAT(Texts(), Has("今日剩余次数:5/5"));
  const ItemRef bead = BagData::Instance().GetFullBead(kSmallBead);
  ASSERT_TRUE(bead);
  std::vector<std::string> expected = {"jingyan_1"};
  // One picture a digit, with the remainder below ten thousand dropped: a durability of 1,234,567
  // would give 123, so jingyan_num_1, jingyan_num_2 and jingyan_num_3.
  for (char digit : std::to_string(bead->durability / 10'000)) expected.push_back(std::string("jingyan_num_") + digit);
  expected.push_back("jingyan_2");
  std::vector<std::string> shown;
  for (const std::string& path : ShownPictures(*Find("rich_1"))) {
    // Cuts the folder and then the extension, so a path ending in /jingyan_num_3.png becomes
    // jingyan_num_3. With no slash, npos + 1 wraps to 0 and the whole name is kept.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    shown.push_back(name.substr(0, name.find('.')));
  }
  EXPECT_EQ(shown, expected);
}

}  // namespace

// A full bead, which the window uses: the one that the bag of every picture holds, filled.
GALLERY(JingYanZhu) {
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kSmallBead), 1) << "the bead is the bag's own";
  // The fill has to come first, since the window does not open for an empty bead.
  Gm(Format("@fillbead %d", kSmallBead));
  Wait(0.3);
  BagCtrl::Instance().OpenJingYanZhu(kSmallBead);
}

}  // namespace tavo
