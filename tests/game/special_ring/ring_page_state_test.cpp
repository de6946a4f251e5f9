#include "game/special_ring/special_ring_data.h"
#include "game/special_ring/special_ring_views.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class RingPageState : public PlayingTest {};

// Another player's rings make ring tips compare with the main role's own only while the window shows them.
TEST_F(RingPageState, AnotherPlayersRingsAreForgottenWhenTheWindowCloses) {
  ViewDef("RingEquip#OthersLeftHand").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("RingEquip").IsOpen());
  EXPECT_TRUE(SpecialRingData::IsOtherShown());
  EXPECT_THAT(Texts(), Has("对方左手特戒"));

  ViewDef("RingEquip").Close();
  Wait(0.5);
  EXPECT_FALSE(SpecialRingData::IsOtherShown()) << "a ring tip opened elsewhere keeps its caller's source";
  ViewDef("RingEquip#RightHand").Open();
  Wait(1);
  EXPECT_FALSE(SpecialRingData::IsOtherShown()) << "the role's own rings";
  EXPECT_THAT(Texts(), Has("右手特戒"));
}

// The window opened by itself shows the role's own left hand, not an empty frame.
TEST_F(RingPageState, TheWindowOpenedAloneShowsTheLeftHand) {
  ViewDef("RingEquip").Open();
  Wait(1);
  EXPECT_TRUE(ViewDef("RingEquip#LeftHand").IsOpen());
  EXPECT_FALSE(SpecialRingData::IsOtherShown());
  EXPECT_THAT(Texts(), Has("左手特戒"));
}

}  // namespace
}  // namespace tavo
