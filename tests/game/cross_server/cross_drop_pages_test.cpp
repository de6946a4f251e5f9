// The boss hall's drop pages in the cross boss window: the cross copies' gold, devil, merged and god bosses, and the
// join requests that take the role to them.
#include "base/clock.h"
#include "config/cross_server_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "tests/game/newly_boss/boss_page_test.h"
#include "tests/support/known_tables.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{CrossGoldBossCfg, CrossDevilBossCfg, CombineCsBossCfg};

class CrossDropPages : public BossPageTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 80");
    Gm("@circle 2");
    Wait(0.5);
  }
  std::pair<int, int> Join(TestNet& net) {
    const CSJoinCrossServerReq join = net.TakeOne<CSJoinCrossServerReq>();
    return {join.cross_server_type, join.entrance_index};
  }
};

TEST_F(CrossDropPages, TheGoldPageListsTabSevenAndASpawnPointJoinsItsOwnScene) {
  TestNet net;
  Open("CrossBoss#Drop#GoldBoss");
  ASSERT_TRUE(ViewDef("CrossBoss#Drop#GoldBoss").IsOpen());
  EXPECT_EQ(TextOf("lbl_boss_name"), "金甲战神") << "the cross rows of tab 7, not the hall's";
  EXPECT_TRUE(Shows("【2倍爆率】"));
  EXPECT_EQ(TextOf("ph_enter_list/item_1/lbl_map_name"), "黄金圣地一层");
  EXPECT_EQ(TextOf("ph_enter_list/item_2/lbl_map_name"), "黄金圣地二层") << "the second row of the same name";
  // Its awards come from the cross table: five cross spirit essences for the owner.
  EXPECT_TRUE(Find("ph_list_1/item_1"));
  Tap("ph_enter_list/item_2");
  EXPECT_EQ(Join(net), std::pair(7, 3)) << "the first row of scene 163 is the third of tab 7";
  EXPECT_TRUE(net.Take<CSBossTeleportReq>().empty()) << "and the sandbox's address then takes the role over";
}

TEST_F(CrossDropPages, TheDevilPageCountsDownAWaitingBossAndJoinsTabEight) {
  TestNet net;
  Open("CrossBoss#Drop#MoyuBoss");
  EXPECT_EQ(TextOf("lbl_boss_name"), "血煞魔王");
  EXPECT_TRUE(Shows("【超高爆率】"));
  EXPECT_TRUE(Shows("后刷新")) << "the sandbox's second boss waits";
  EXPECT_TRUE(Shows("3/4次")) << "the most kills of a day come from the cross table";
  Tap("btn_1");
  EXPECT_EQ(Join(net), std::pair(8, 1)) << "kills are left: the button goes to the boss's cross scene";
  EXPECT_TRUE(net.Take<CSBossTeleportReq>().empty());
}

TEST_F(CrossDropPages, TheMergedPageFollowsTheCrossCountsAndAsksForTheBossChosenOnConfirm) {
  TestNet net;
  EXPECT_EQ(CrossServerData::Instance().GetMergeCrossBossTimes(158), 15) << "the sandbox's report at login";
  Push(SCMergeCrossBossTimes{.boss_list = {{.boss_id = 157, .times = 6}}});
  Open("CrossBoss#Drop#WorldBoss");
  EXPECT_EQ(TextOf("lbl_boss_name"), "跨服魔王");
  EXPECT_TRUE(Shows("6/15"));
  Push(SCMergeCrossBossStates{.boss_list = {{.boss_id = 158, .state = 1}}});
  Wait(0.5);
  EXPECT_TRUE(Shows("(30/30)")) << "a boss that is up shows its bar full, and goes first";
  Tap("btn_1");
  EXPECT_TRUE(Shows("BOSS尚未刷新")) << "copy 310 lists no merged boss as present";
  Tap("确定");
  EXPECT_EQ(net.TakeOne<CSGoToMergeCrossBoss>().boss_id, 157);
}

TEST_F(CrossDropPages, TheGodsPageGroupsTabTenByCrossSceneAndJoinsIt) {
  TestNet net;
  Open("CrossBoss#Drop#GodsBoss");
  EXPECT_TRUE(Shows("挑战需求："));
  // The cost is counted in the cross devil tokens that the role holds, five of them, as the boss page counts them.
  ASSERT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN), 5);
  size_t costs = 0;
  for (const NodePtr& node : FindAll("rich_3")) {
    const auto rich = std::dynamic_pointer_cast<XRichText>(node);
    for (int i = 0; rich && i < rich->getElementCount(); ++i) {
      const XRichElementText* element = rich->getTextElement(i);
      if (!element || !element->text.starts_with("跨服屠魔令×")) continue;
      ++costs;
      EXPECT_EQ(element->style.color, (Color4B{0x1e, 0xff, 0x00, 0xff})) << element->text << " of 5 tokens";
    }
  }
  EXPECT_EQ(costs, 2u);
  // The counts come from the cross records: 155 is up, 156 waits until it comes back.
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("BOSS数量：1/1")).Times(1));
  EXPECT_THAT(Texts(), Has("BOSS数量：0/1"));
  net.Deliver(SCCrossCopyBosses{.copy_id = 310, .boss_list = {{.boss_id = 156, .refresh_time = NOW_TIME + 2}}});
  Wait(2.5);
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("BOSS数量：1/1")).Times(2));
  Tap("ph_list/item_2/btn_1");
  EXPECT_EQ(Join(net), std::pair(10, 2));
  EXPECT_TRUE(net.Take<CSBossTeleportReq>().empty());
}

}  // namespace
}  // namespace tavo
