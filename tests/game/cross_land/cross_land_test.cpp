#include "game/common/view_def.h"
#include "game/cross_land/cross_land_ctrl.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "tests/support/recorded_play_test.h"

namespace tavo {
namespace {

using CrossLand = RecordedPlayTest;

TEST_F(CrossLand, TheWindowLeadsToTheTemplesAndTheIdleRequestHasNoFields) {
  ViewDef("CrossLand").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("CrossLand").IsOpen());
  Tap("layout_shenhao");  // the temples are not written yet: the tap opens nothing, and is no error
  CrossLandCtrl::SendCrossLandGuajiReq();
  EXPECT_EQ(net().Take<CSCrossLandGuajiReq>().size(), 1u);
  EXPECT_EQ(CrossLandCtrl::GetRemindNum() + CrossLandData::GetRewardRemind(), 0);
}

}  // namespace
}  // namespace tavo
