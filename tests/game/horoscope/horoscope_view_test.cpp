#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/horoscope/horoscope_ctrl.h"
#include "protocolcommon/protocol/protocol_231_horoscope.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kPurple0 = 6601, kOrange0 = 6613;

class StarSoulWindow : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 30");
    Wait(0.2);
  }
  void OpenPage(const std::string& tab) {
    ViewDef("CardHandlebook#Horoscope#" + tab).Open();
    Wait(1.5);
  }
  void Give(int item_id, int count = 1) {
    sandbox::GiveItem(server(), role(), item_id, count);
    Wait(0.3);
  }
  static int WornId(int seat) {
    const ItemRef worn = HoroscopeData::GetConstellationData(seat);
    return worn ? worn->item_id : 0;
  }
};

TEST_F(StarSoulWindow, ASeatTapWearsTheBetterStarSoulOnlyOnTheWearingTab) {
  Give(kPurple0);
  Give(kPurple0 + 1);
  OpenPage("SlotStrengthen");
  Tap("layout_horoscope/item_2");
  Wait(0.3);
  EXPECT_EQ(WornId(1), 0) << "strengthening wears nothing";
  OpenPage("HoroscopeView");
  EXPECT_THAT(Texts(), Has("0")) << "with nothing worn the four rows show 0";
  Tap("layout_horoscope/item_2");
  Wait(0.5);
  EXPECT_EQ(WornId(1), kPurple0 + 1);
  Tap("layout_horoscope/item_1");
  Wait(0.5);
  EXPECT_EQ(WornId(0), kPurple0);
  Shot("horoscope_wear");
}

TEST_F(StarSoulWindow, StrengthenShowsThePoolAgainstTheNextStep) {
  Give(kOrange0);
  HoroscopeCtrl::PutOnConstellation(BagData::Instance().GetOneItem(kOrange0)->series);
  Gm("@starexp 64");
  OpenPage("SlotStrengthen");
  EXPECT_TRUE(Shows("Lv.0"));
  Tap("btn_1");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("强化经验不足"));
  EXPECT_EQ(HoroscopeData::GetSlotInfoDataList(0).level, 0);

  Gm("@starexp 320");
  Wait(0.3);
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(HoroscopeData::GetSlotInfoDataList(0).level, 1);
  EXPECT_TRUE(Shows("Lv.1"));
  Shot("horoscope_strengthen");

  Tap("layout_horoscope/item_5");  // an empty seat
  Wait(0.3);
  Tap("btn_1");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("请选择已装备的星魂"));

  Gm("@starexp 100000");
  Tap("layout_horoscope/item_1");
  for (int level = 2; level <= 5; ++level) {
    Tap("btn_1");
    Wait(0.3);
  }
  EXPECT_EQ(HoroscopeData::GetSlotInfoDataList(0).level, 5);
  EXPECT_THAT(Texts(), Has("已达最高等级"));
  EXPECT_FALSE(Shows("强  化"));
}

TEST_F(StarSoulWindow, SynthesisOffersTheNextGradeForItsMaterial) {
  Give(kPurple0);
  HoroscopeCtrl::PutOnConstellation(BagData::Instance().GetOneItem(kPurple0)->series);
  Give(6522, 2);
  OpenPage("Synthesis");
  EXPECT_THAT(Texts(), Has("(2/5)"));
  Give(6522, 3);
  EXPECT_THAT(Texts(), Has("(5/5)"));
  Shot("horoscope_synthesis");
  Tap("btn_synthesis");
  Wait(0.5);
  EXPECT_EQ(WornId(0), kOrange0);
  EXPECT_THAT(Texts(), Has("已达最高等级")) << "the orange row opens on a later day";
}

TEST_F(StarSoulWindow, TheSuitTipShowsThisLevelAndTheNext) {
  OpenPage("HoroscopeView");
  Tap("btn_suit_tip");
  Wait(1);
  EXPECT_THAT(Texts(), Has("1阶星魂套装"));
  EXPECT_THAT(Texts(), Has("2阶星魂套装"));
  Shot("horoscope_suit_tip");
}

}  // namespace
}  // namespace tavo
