/*
 * Drives the violent-state window through a running game: one test earns the activation by charge
 * and item and taps the button, the other sets the state's bit directly and opens the window
 * afterwards.
 */
#include "base/format.h"
#include "config/violent_cfg.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_139_violent.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{ViolentConfig};

constexpr int kHeart = 826;
constexpr int kBit = static_cast<int>(SOCIAL_MASK_DEF::VIOLENT_STATE);

class Violent : public PlayingTest {
 protected:
  void OpenWindow() {
    ViewDef("Violent").Open();
    Wait(1.5);
  }
};

TEST_F(Violent, TheActivationWaitsForTheChargeAndChangesTheWindowInPlace) {
  OpenWindow();
  EXPECT_TRUE(Visible("btn_1"));
  EXPECT_FALSE(Find("effect_violent"));
  EXPECT_FALSE(Enabled("btn_1")) << "1000 gold must be charged first";
  // The text names money, not gold: 1000 divided by the recharge rate, any fraction dropped, so a
  // rate of 10 would read 100.
  const std::string money = Format("%d", static_cast<int64_t>(1000 / ChongzhiData::GetRechargeRate()));
  EXPECT_TRUE(Shows("充值满" + money + "元即可激活，一次激活永久有效"));
  EXPECT_TRUE(Shows("需要消耗1个狂暴之心"));
  Gm("@charge 1000");
  // The charge is checked on a fresh open; the activation below must show in the window already
  // open.
  ViewDef("Violent").Close();
  OpenWindow();
  ASSERT_TRUE(Enabled("btn_1"));
  Give(kHeart);
  TestNet net;
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSViolentReq>().size(), 1u);
  EXPECT_TRUE(RoleData::Instance().IsSocialMask(SOCIAL_MASK_DEF::VIOLENT_STATE));
  EXPECT_FALSE(Visible("btn_1")) << "hidden without reopening";
  EXPECT_TRUE(Find("effect_violent")) << "and the state's effect plays";
  Shot("violent");
}

TEST_F(Violent, ARoleThatHasTheStateSeesNoButton) {
  // The shift is done in 64 bits, so a bit number above 30 still fits.
  Gm("@attr 43 " + std::to_string(int64_t{1} << kBit));
  OpenWindow();
  EXPECT_FALSE(Visible("btn_1"));
  EXPECT_TRUE(Find("effect_violent"));
}

}  // namespace
}  // namespace tavo
