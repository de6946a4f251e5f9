#include "game/special_ring/special_ring_data.h"
#include "tests/support/test_views.h"

namespace tavo {
namespace {

class RingPageState : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Declare(R"({"views": {"RingEquip": {}}})");
  }
};

// Another player's rings make ring tips compare with the main role's own only while the window shows them.
TEST_F(RingPageState, AnotherPlayersRingsAreForgottenWhenTheWindowCloses) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("RingEquip"));
  ViewDef("RingEquip").Open();
  Wait(0.5);
  SpecialRingData::SetOtherShown(true);
  EXPECT_TRUE(SpecialRingData::IsOtherShown());

  ViewDef("RingEquip").Close();
  Wait(0.5);
  EXPECT_FALSE(SpecialRingData::IsOtherShown()) << "a ring tip opened elsewhere keeps its caller's source";
  ViewDef("RingEquip").Open();
  Wait(0.5);
  EXPECT_FALSE(SpecialRingData::IsOtherShown()) << "reopening on the role's own rings does not bring it back";
  SpecialRingData::SetOtherShown(false);
}

}  // namespace
}  // namespace tavo
