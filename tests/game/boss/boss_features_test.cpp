// The bounty, the altar, the crest slots, the summoned boss and the panel of the scene's bosses.
#include "base/clock.h"
#include "engine/widgets/x_text.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_integral/boss_integral_ctrl.h"
#include "game/boss/boss_offer/boss_offer_ctrl.h"
#include "game/boss/call_boss/call_boss_view.h"
#include "game/boss/chi_you/chi_you_data.h"
#include "game/common/hud_tips.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/world.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using BossFeatures = PlayingTest;
using testing::ElementsAre;

constexpr int kOffering = 6600;

// Covers reading the packed kill counts, choosing the reward list, the reminder and the tab order,
// then one claim made through the sandbox. The first half pushes records straight to the client;
// the second changes the server's state, so that the claim has something to be checked against.
TEST_F(BossFeatures, TheBountyCountsKillsByTargetAndClaimsOnce) {
  Gm("@level 40");
  Gm("@openday 10");
  // Kills are packed one byte to a target, the lowest byte first: 0x0302 reads as 2 for target 1
  // and 3 for target 2. GetIndexKillNum takes the target first and the type second.
  Push(SCBossOfferInfo{.rew_index = 3, .boss_data = {{.big_type = 1, .kill_num = 0x0302}}});
  EXPECT_EQ(BossOfferData::GetIndexKillNum(1, 1), 2);
  EXPECT_EQ(BossOfferData::GetIndexKillNum(2, 1), 3);
  EXPECT_EQ(BossOfferData::GetIndexKillNum(1, 2), 0) << "a type without a record";
  EXPECT_EQ(BossOfferData::GetBossReward(1).at(0).id, 3413) << "turn 3 of two lists is the second";
  // Two kills of target 1 leave the type unfinished, though target 2 has three. The record 0x0203
  // used further down holds three and two, and that one can be claimed.
  EXPECT_FALSE(BossOfferData::GetIndexBossIsAllSkill(1));
  Gm("@combinedday 3");
  Wait(0.3);
  EXPECT_EQ(BossOfferData::GetBossReward(2).at(0).id, 1648) << "the merged days win";

  // Type 1 is finished and unclaimed, so it alone makes up the reminder's 1. Type 2 carries
  // is_rew, so it adds nothing to the reminder and sorts behind.
  Push(
      SCBossOfferInfo{.boss_data = {{.big_type = 1, .kill_num = 0x0203}, {.big_type = 2, .kill_num = 5, .is_rew = 1}}});
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::BossOffer), 1);
  std::vector<int> order;
  for (const auto& tab : BossOfferData::GetTabList()) order.push_back(tab.index);
  EXPECT_THAT(order, ElementsAre(1, 2)) << "the claimed type last";

  // The sandbox's own road: a boss kill counts, a finished type is claimed once.
  role().State<SCBossOfferInfo>().boss_data = {{.big_type = 1, .kill_num = 0x0203}};
  TestNet net;
  BossOfferCtrl::ReBossOfferType(1);
  Wait(0.5);
  EXPECT_EQ(BossOfferData::GetBigTypeIsRew(1), 1);
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::BossOffer), 0);
  BossOfferCtrl::ReBossOfferType(1);
  Wait(0.5);
  EXPECT_TRUE(Shows("已领取")) << "a second claim is refused";
}

// A second bounty controller, bounty model or altar model is reported with its own line, and the first answers on.
TEST_F(BossFeatures, ASecondBountyOrAltarModelLeavesTheFirstInCharge) {
  // Both references are taken before any second object exists, so that the addresses can be
  // compared once the second ones are gone.
  BossOfferData& bounty = BossOfferData::Instance();
  ChiYouData& altar = ChiYouData::Instance();
  {
    // The expectations stand before the object they watch. Locals are destroyed in reverse order,
    // so they cover both the construction and the destruction of the second controller.
    const ExpectedError error("[BossOfferCtrl] Attemp to create a singleton twice !");
    // Building a controller also builds its model and registers its messages, so one extra
    // controller reports three errors, not one.
    const ExpectedError its_model("[BossOfferData] Attemp to create a singleton twice !");
    const ExpectedError its_messages("协议重复注册");
    const BossOfferCtrl second;
  }
  {
    const ExpectedError error("[ChiYouData] attempt to create singleton twice!");
    const ChiYouData second;
  }
  // The second objects have been destroyed by now. Neither their construction nor their
  // destruction may replace or clear the instance that was there first.
  EXPECT_EQ(&BossOfferData::Instance(), &bounty);
  EXPECT_EQ(&ChiYouData::Instance(), &altar);
  // A push that still reaches the model shows that the second controller did not take the first
  // one's message handler away with it.
  Push(SCBossOfferInfo{.boss_data = {{.big_type = 1, .kill_num = 0x01}}});
  EXPECT_EQ(BossOfferData::GetIndexKillNum(1, 1), 1);
}

TEST(AltarStages, TheStageIsTheFirstThresholdNotReached) {
  // Three rising thresholds: 250 has passed 100 but not 300, which makes stage 2.
  const ChiYouJieZhenTable table{.throwMax = {100, 300, 600}};
  EXPECT_EQ(ChiYouData::GetStage(table, 250), 2);
  // The percentage is measured against the last threshold, not the current stage's, and is cut
  // rather than rounded: 250 of 600 is 41.67, read as 41.
  EXPECT_EQ(ChiYouData::GetPercent(table, 250), 41);
  // Reaching the last threshold exactly leaves no threshold ahead, and the stage falls back to 1
  // instead of going on to 4.
  EXPECT_EQ(ChiYouData::GetStage(table, 600), 1);
  // 900 of 600 would be 150, so the result is capped at 100. The empty table below meets the same
  // cap: 5 of 1 would be 500.
  EXPECT_EQ(ChiYouData::GetPercent(table, 900), 100);
  EXPECT_EQ(ChiYouData::GetPercent({}, 5), 100) << "no threshold counts as 1";
}

// The tap is made twice, first with an empty bag and then with the offering in it, so that the
// missing request is known to come from the missing item and not from a dead button.
TEST_F(BossFeatures, TheAltarTakesAnOfferingAndShowsTheCount) {
  ViewDef("Chiyou").Open();
  Wait(1.5);
  EXPECT_TRUE(Shows("0/600"));
  TestNet net;
  Tap("btn_1");
  EXPECT_THAT(net.Take<CSChiYouReq>(), testing::IsEmpty()) << "nothing to offer";
  ViewManager::Instance().CloseAllView();  // the tip that offers the missing item
  Give(kOffering, 2);
  ViewDef("Chiyou").Open();
  Wait(1);
  Tap("btn_1");
  // The model's count is awaited first, as it changes when the server's answer arrives; the short
  // wait after it gives the window time to draw the new number.
  ASSERT_TRUE(RunUntil([] { return ChiYouData::GetChiyouTime() == 1; }, 3));
  Wait(0.3);
  EXPECT_TRUE(Shows("1/600")) << testing::PrintToString(Texts());
  Shot("boss_altar");
}

TEST_F(BossFeatures, CrestSlotsRiseAndTheirRedDotFollowsTheEnergy) {
  // The controller is a local of the test. It is built before the model is fetched and outlives
  // each request sent below.
  BossIntegralCtrl ctrl;
  BossIntegralData& data = BossIntegralData::Instance();
  int raised = 0;
  const Handle watch = data.AddEventListener(BossIntegralData::CREST_UP_LEVEL, [&](int) { ++raised; });
  // Attribute 104 is the energy that the slots spend. 250 is enough for slot 1, whose next level
  // asks 100, so the red dot is due.
  Gm("@attr 104 250");
  BossIntegralCtrl::SendCrestInfoReq();
  Wait(0.5);
  // The list counts from 0 and the slots from 1: slot 1 is at(0), and slot 3 is at(2) below.
  EXPECT_EQ(data.GetPropertyList().at(0).next_level, 100);
  EXPECT_TRUE(data.CanUpCrestLevel());
  BossIntegralCtrl::SendUpCrestSlotReq(3);
  Wait(0.5);
  EXPECT_EQ(data.GetSlotLevel(3), 1);
  EXPECT_EQ(data.GetPropertyList().at(2).next_level, 0) << "slot 3's last level";
  EXPECT_EQ(raised, 1);
  // Slot 3 is already at level 1 from the request above, so this repeats the same level and must
  // not raise the event again.
  data.SetCrestSlotLevel({.crest_slot = 3, .slot_level = 1});
  EXPECT_EQ(raised, 1) << "a level that is not higher changes nothing";
  const std::vector<TypedAttr> attrs = data.GetPropertyAttr();
  // The search goes by the attribute's number and gives end() when it is absent, hence the
  // assertion before the value is read.
  const auto king = std::ranges::find(attrs, 13, [](const TypedAttr& attr) { return static_cast<int>(attr.type); });
  ASSERT_NE(king, attrs.end());
  EXPECT_EQ(king->value, 50) << "the warrior's of slot 3; the slots at level 0 add their attributes at 0";
  EXPECT_EQ(attrs.size(), 4u);
  // Slots that could still rise remain, so it is the missing energy alone that puts the red dot
  // out.
  Gm("@attr 104 0");
  Wait(0.3);
  EXPECT_FALSE(data.CanUpCrestLevel());
}

TEST_F(BossFeatures, TheSummonWindowUsesTheSeriesItWasGiven) {
  TestNet net;
  ViewDef("CallBoss").Open();
  Wait(0.5);
  Tap("btn_go");
  EXPECT_EQ(net.TakeOne<CSUseItemReq>().series.value, 0u) << "before any flush";
  // The series travels as text in the flush data and must come back as the same number in the
  // request, 0x1234.
  ViewDef("CallBoss").Flush(0, "flush_data", Value::Object({{"series", ItemSeries{0x1234}.ToString()}}));
  Wait(0.2);
  ViewDef("CallBoss").Close();
  ViewDef("CallBoss").Open();
  Wait(0.5);
  Tap("btn_go");
  EXPECT_EQ(net.TakeOne<CSUseItemReq>().series.value, 0x1234u) << "kept over closing";
}

// A summon item that runs out within half an hour shows the invitation, whose tap opens the window on that item.
TEST_F(BossFeatures, TheSummonInvitationOpensTheWindowOnTheItemThatRunsOut) {
  TestNet net;
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  // use_time is a moment in server seconds, not a duration: now + 600 is ten minutes off and
  // inside the half hour, now + 7200 is two hours off and outside it.
  ItemData::Instance().UpdateTimeItemList({.series = ItemSeries{0x77}, .use_time = now + 600});
  ItemData::Instance().UpdateTimeItemList({.series = ItemSeries{0x88}, .use_time = now + 7200});
  Wait(1.5);
  const NodePtr icon = Find("tip_" + std::to_string(static_cast<int>(MAINUI_TIP_TYPE::CALL_BOSS)));
  ASSERT_TRUE(icon);
  Tap(*icon);
  Wait(0.5);
  ASSERT_TRUE(ViewDef("CallBoss").IsOpen());
  // The request sent by the button carries the series that the window was opened on, which is how
  // the chosen item can be told.
  Tap("btn_go");
  EXPECT_EQ(net.TakeOne<CSUseItemReq>().series.value, 0x77u) << "the one that runs out first";
}

// The invitation stays while the next item is far off, and its tap opens on the item that is first when tapped.
TEST_F(BossFeatures, TheSummonInvitationOpensOnTheFirstItemAtTheTimeOfTheTap) {
  TestNet net;
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  ItemData::Instance().UpdateTimeItemList({.series = ItemSeries{0x77}, .use_time = now + 600});
  ItemData::Instance().UpdateTimeItemList({.series = ItemSeries{0x88}, .use_time = now + 7200});
  Wait(1.5);
  // The icon came up on account of 0x77, and only 0x88 is left after this. A series remembered
  // when the icon appeared would send 0x77, so the tap has to look at the items again.
  ItemData::Instance().DestoryBossItemBySeries(ItemSeries{0x77});
  Wait(1.5);
  const NodePtr icon = Find("tip_" + std::to_string(static_cast<int>(MAINUI_TIP_TYPE::CALL_BOSS)));
  ASSERT_TRUE(icon) << "neither shown nor hidden while the next is more than half an hour away";
  Tap(*icon);
  Wait(0.5);
  ASSERT_TRUE(ViewDef("CallBoss").IsOpen());
  Tap("btn_go");
  EXPECT_EQ(net.TakeOne<CSUseItemReq>().series.value, 0x88u);
}

// The fault of the panel is mended: a boss whose countdown ends is drawn again as up, and sorted first.
TEST_F(BossFeatures, TheScenePanelSortsTheBossesThatAreUpFirst) {
  Gm("@level 80");
  Gm("@teleport 3");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 3; }));
  // Only the two waiting bosses are given a respawn time, 5 and 500 seconds ahead. 111 is not in
  // the list and is expected to be up.
  BossData::Instance().SetSceneBossList({{102, 1, 3, NOW_TIME + 5}, {112, 1, 3, NOW_TIME + 500}});
  ViewDef("BossTips").Open();
  Wait(1);
  // The row is looked up afresh at each call, because the rows are drawn and sorted again when a
  // countdown ends.
  const auto status_at = [this](int row) {
    return std::static_pointer_cast<XText>(Find("ph_boss_list/item_" + std::to_string(row) + "/lbl_boss_open"));
  };
  EXPECT_TRUE(Shows("落霞谷"));
  // Up: 111; then waiting: 102 and 112.
  EXPECT_EQ(status_at(1)->getString(), "已刷新");
  EXPECT_EQ(status_at(2)->getColor(), COLOR3B::RED);
  EXPECT_EQ(status_at(3)->getColor(), COLOR3B::RED);
  Shot("boss_tips");
  // Six seconds outlast the five of 102 and leave time to redraw, while the 500 of 112 are far
  // from over.
  Wait(6);
  // 102 is up again, after 111 of the lower level.
  for (int row = 1; row <= 2; ++row) EXPECT_EQ(status_at(row)->getString(), "已刷新") << row;
  EXPECT_EQ(status_at(3)->getColor(), COLOR3B::RED) << "112 still waits";
  EXPECT_FALSE(Find("ph_boss_list/item_4")) << "the valley's three field bosses";
}

// The damage ranking reads the ranking of the instance's boss each time it opens, and fills up to eight rows.
TEST_F(BossFeatures, TheDamageRankingShowsTheBossOfTheInstanceOnOpening) {
  // A missing row gives an empty string, so a comparison fails with a message instead of reading
  // through a null label.
  const auto share_at = [this](int row) {
    const NodePtr label = Find("ph_list/item_" + std::to_string(row) + "/lbl_2");
    return label ? std::static_pointer_cast<XText>(label)->getString() : std::string();
  };
  ViewDef("HurtRank").Open();
  Wait(0.5);
  EXPECT_EQ(share_at(8), "0.00%") << "out of an instance, eight empty rows";
  EXPECT_FALSE(Find("ph_list/item_9"));
  ViewDef("HurtRank").Close();

  // Kind 1 is instance 61 in scene 1003; its first boss is monster 110.
  ASSERT_TRUE(sandbox::World::Of(server()).Teleport(role(), {.map = {.scene_id = 1003, .fb_id = 61}}));
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 1003; }));
  const int64_t max_hp = BossData::GetMosterCfg(110).nMaxHp;
  ASSERT_GT(max_hp, 0);
  // The ranking arrives while the window is closed, since it is read on opening. Rank 2 is put
  // first in the list, so amy in row 1 shows that the rows go by rank and not by order of arrival.
  // The shares are damage over the boss's full health: a half is 50.00%, a quarter 25.00%.
  Push(SCWorldBossRanks{
      .list = {{.group = 1, .position = 1, .rank_list = {{2, "bob", max_hp / 4}, {1, "amy", max_hp / 2}}}}});
  ViewDef("HurtRank").Open();
  Wait(0.5);
  EXPECT_TRUE(Shows("amy"));
  EXPECT_EQ(share_at(1), "50.00%") << "by rank";
  EXPECT_EQ(share_at(2), "25.00%");
  EXPECT_EQ(share_at(3), "0.00%");
  Shot("boss_hurt_rank");
}

}  // namespace
}  // namespace tavo
