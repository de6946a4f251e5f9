#include "engine/widgets/x_button.h"
#include "engine/widgets/x_text.h"
#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/scene/scene.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::IsEmpty;

class DropPages : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 40");
    Wait(0.3);
  }
  void Open(const std::string& link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  std::string TextOf(std::string_view name) { return std::static_pointer_cast<XText>(Find(name))->getString(); }
  std::string TitleOf(std::string_view name) { return std::static_pointer_cast<XButton>(Find(name))->getTitleText(); }
};

TEST_F(DropPages, TheGoldBossListsItsSpawnPointsAndGoesToOne) {
  TestNet net;
  Open("NewlyBossView#Drop#GoldBoss");
  EXPECT_EQ(TextOf("lbl_boss_name"), "黄金魔君");
  EXPECT_TRUE(Shows("【3倍爆率】"));
  EXPECT_TRUE(Shows("归属奖励次数：3/3次"));
  EXPECT_TRUE(Shows("参与奖励次数：5/5次"));
  EXPECT_EQ(TextOf("ph_enter_list/item_1/lbl_map_name"), "青竹林");
  EXPECT_EQ(TextOf("ph_enter_list/item_1/flush_time"), "已刷新");
  Shot("boss_hall_gold");

  Gm("@level 80");
  Gm("@bossback 5");
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_boss_name"), "黄金魔君") << "both wait now: the lower level first";
  EXPECT_THAT(TextOf("ph_enter_list/item_1/flush_time"), testing::MatchesRegex("00:00:0[0-9]后刷新"));
  Wait(6);
  EXPECT_EQ(TextOf("ph_enter_list/item_1/flush_time"), "已刷新") << "at 0 the page draws its points again";

  Tap("ph_enter_list/item_1");
  const CSBossTeleportReq request = net.TakeOne<CSBossTeleportReq>();
  EXPECT_EQ(request.boss_type, 17);
  EXPECT_EQ(request.scene_id, 1);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 1; }, 5));
}

TEST_F(DropPages, ASpawnPointWithATeleportPointFliesThere) {
  TestNet net;
  Open("NewlyBossView#Drop#GoldBoss");
  Tap("ph_enter_list/item_2");
  EXPECT_EQ(net.TakeOne<CSQuicklyTransmitReq>().index, 6);
  EXPECT_THAT(net.Take<CSBossTeleportReq>(), IsEmpty());
}

TEST_F(DropPages, TheDevilBossButtonBuysKillsWhenNoneAreLeft) {
  TestNet net;
  Open("NewlyBossView#Drop#MoyuBoss");
  EXPECT_EQ(TextOf("lbl_boss_name"), "魔域蝠王");
  EXPECT_TRUE(Shows("今日击杀次数：3/3次"));
  EXPECT_TRUE(Shows("【超高爆率】"));
  EXPECT_EQ(TitleOf("btn_1"), "前往击杀");
  Shot("boss_hall_moyu");

  Gm("@charge 1000");
  Push(SCMoyuBossCounts{.count_1 = 0});
  Open("NewlyBossView#Drop#MoyuBoss");
  EXPECT_TRUE(Shows("今日击杀次数：0/3次"));
  EXPECT_EQ(TitleOf("btn_1"), "购买次数");
  Tap("btn_1");
  EXPECT_EQ(net.TakeOne<CSMoyuBossBuyReq>().buy_type, 0);
  EXPECT_THAT(net.Take<CSBossTeleportReq>(), IsEmpty());
  ASSERT_TRUE(RunUntil([] { return BossData::GetMoyuBossData()->count_1 > 0; }, 3)) << "the sandbox's count, raised";
  Open("NewlyBossView#Drop#MoyuBoss");
  EXPECT_EQ(TitleOf("btn_1"), "前往击杀");
  Tap("btn_1");
  EXPECT_EQ(net.TakeOne<CSBossTeleportReq>().scene_id, 347);
}

}  // namespace
}  // namespace tavo
