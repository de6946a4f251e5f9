#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/tip/tip_ctrl.h"
#include "protocolcommon/role_enums.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"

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

  for (int use = 2; use <= 3; ++use) {
    Gm(Format("@fillbead %d", kSmallBead));
    Wait(0.3);
    BagCtrl::Instance().OpenJingYanZhu(kSmallBead);
    Wait(0.5);
    Tap("btn_1");
    Wait(0.5);
  }
  EXPECT_EQ(BagData::Instance().GetSpecialUseNum(kSmallBead), 3);
  Gm(Format("@fillbead %d", kSmallBead));
  Wait(0.3);
  EXPECT_FALSE(BagData::Instance().GetCanUseJiYanZhu(kSmallBead));
  EXPECT_FALSE(BagData::Instance().GetNextFullExpBall()) << "no more uses today";
  BagCtrl::Instance().OpenJingYanZhu(kSmallBead);
  Wait(0.5);
  EXPECT_FALSE(ViewDef("JingYanZhu").IsOpen());
}

}  // namespace

// A full bead, which the window uses.
GALLERY(JingYanZhu) {
  if (BagData::Instance().GetItemNumInBagById(kSmallBead) == 0) Give(kSmallBead);
  Gm(Format("@fillbead %d", kSmallBead));
  Wait(0.3);
  BagCtrl::Instance().OpenJingYanZhu(kSmallBead);
}

}  // namespace tavo
