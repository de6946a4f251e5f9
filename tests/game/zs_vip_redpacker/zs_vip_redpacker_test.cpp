/*
 * Feeds the noble red packet model known counts and checks what follows from them in the remind
 * number, the window's cells and the award alert. The first test delivers the counts by message,
 * while the second and the gallery entry have packets triggered by GM command. The cross-server
 * test looks at the other direction, that no request goes out.
 */
#include "config/zs_vip_redpacker_cfg.h"
#include "engine/widgets/x_text.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/zs_vip_redpacker/zs_vip_redpacker_ctrl.h"
#include "game/zs_vip_redpacker/zs_vip_redpacker_data.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{BillionRedPacketCfg};

class NobleRedPackets : public PlayingTest {};

TEST_F(NobleRedPackets, TheCountsLightTheCellsAndARemindCountsWhatIsLeft) {
  TestNet net;
  net.Deliver(SCZsVipRedpackerInfo{.done_num = 1, .tq_done_num = 2, .tq_add_num = 5});
  // Three ordinary packets a day less 1 done leave 2, and 5 privileged ones less 2 leave 3, so the
  // remind is 5. The window's two spare texts below show the same 2 and 3.
  EXPECT_EQ(ZsVipRedpackerData::Instance().GetRewardRemind(), 3 - 1 + 5 - 2);
  ViewDef("ZsVipRedpacker").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("ZsVipRedpacker").IsOpen());
  EXPECT_EQ(net.Take<CSZsVipRedpackerReq>().size(), 1u) << "asked for when the window loads";
  net.Deliver(SCZsVipRedpackerInfo{.done_num = 1, .tq_done_num = 2, .tq_add_num = 5});
  Wait(0.5);
  const auto spare = std::dynamic_pointer_cast<XText>(Find("spare_times"));
  const auto tq_spare = std::dynamic_pointer_cast<XText>(Find("tq_spare_times"));
  ASSERT_TRUE(spare && tq_spare);
  EXPECT_EQ(spare->getString(), "2");
  EXPECT_EQ(tq_spare->getString(), "3");
  EXPECT_EQ(FindAll("ph_award_list/item_3").size(), 1u);
  EXPECT_EQ(FindAll("ph_tq_award_list/item_5").size(), 1u) << "1 + 2 + 2 privileged slots";
  // Cells light up to the done count and the next one is grey: 1 ordinary packet lights item_1, 2
  // privileged ones light up to item_2.
  EXPECT_FALSE(Find("ph_award_list/item_1/img_icon")->isGrey());
  EXPECT_TRUE(Find("ph_award_list/item_2/img_icon")->isGrey());
  EXPECT_FALSE(Find("ph_tq_award_list/item_2/img_icon")->isGrey());
  EXPECT_TRUE(Find("ph_tq_award_list/item_3/img_icon")->isGrey());
  Shot("zs_vip_redpacker");
}

TEST_F(NobleRedPackets, ATriggeredPacketPopsUpItsAwardAndNoneOpensNothing) {
  Gm("@redpacket 2");
  Wait(1);
  EXPECT_FALSE(ViewDef("ZsVipRedpackerAlertAwardView").IsOpen()) << "no privilege card, no privileged packet";
  Gm("@redpacket 1");
  Wait(1.5);
  EXPECT_TRUE(ViewDef("ZsVipRedpackerAlertAwardView").IsOpen());
  EXPECT_EQ(ZsVipRedpackerData::Instance().Counts().done_num, 1);
  Shot("zs_vip_redpacker_award");
}

TEST_F(NobleRedPackets, OnACrossServerNothingIsAsked) {
  TestNet net;
  IS_ON_CROSSSERVER = true;
  ZsVipRedpackerCtrl::SendZsVipRedpackerReq();
  // The flag is global, so it goes back before the check; left set, it would leak into later
  // tests.
  IS_ON_CROSSSERVER = false;
  EXPECT_TRUE(net.Take<CSZsVipRedpackerReq>().empty());
}

// A packet just triggered: the day's first ordinary one, which a boss of the role's triggers on the sandbox, and
// which the red packet page counts, two of three left. Opened again, the alert shows the same packet.
GALLERY(ZsVipRedpackerAlertAwardView) {
  // The command runs only from a count of 0, because the last check wants exactly one packet.
  if (ZsVipRedpackerData::Instance().Counts().done_num == 0) {
    Gm("@redpacket 1");
  } else {
    ViewDef("ZsVipRedpackerAlertAwardView").Open();
  }
  RunUntil([] { return ViewDef("ZsVipRedpackerAlertAwardView").IsOpen(); }, 2);
  EXPECT_EQ(ZsVipRedpackerData::Instance().Counts().done_num, 1) << "the day's first packet, as the page counts it";
}

}  // namespace
}  // namespace tavo
