/*
 * Taps the on and off buttons of the huti window and checks the state that each request carries,
 * then that the window is still open; a gallery entry opens the same window.
 */
#include <gmock/gmock.h>

#include "game/huti/huti_ctrl.h"
#include "game/huti/huti_view.h"
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;

class GoldShield : public PlayingTest {};

TEST_F(GoldShield, EachTapSendsItsStateAndTheAnswerChangesNothing) {
  EXPECT_EQ(HutiCtrl::Instance().GetView().GetViewName(), "Huti");
  HutiCtrl::Instance().GetView().Open();
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("开启金盾后，受到的伤害将优先由金盾抵挡。"));
  Shot("gold_shield");
  TestNet net;
  Tap("btn_shield_on");
  Wait(0.3);
  Tap("btn_shield_on");
  Wait(0.3);
  Tap("btn_shield_off");
  Wait(0.3);
  std::vector<int> states;
  // Copying the captured requests in order keeps the taps apart: 1, 1, 0 shows that a second tap
  // on the same button still sends.
  for (const auto& request : net.Take<CSSendGoldHudunReq>()) states.push_back(request.hudun_state);
  EXPECT_THAT(states, ElementsAre(1, 1, 0));
  EXPECT_TRUE(HutiCtrl::Instance().GetView().IsOpen()) << "the answers leave the window as it was";
}

}  // namespace

GALLERY(HutiView) { HutiCtrl::Instance().GetView().Open(); }

}  // namespace tavo
