#include "base/event_system.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_panels.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_data.h"
#include "game/scene/scene.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using namespace DAILY_ACTIVITY_TYPE;

class ActivityPanels : public PlayingTest {
 protected:
  static NodePtr Panel(int) {
    const NodePtr layer = HudPanels::LayerOf(HudPanels::Place::LeftTop);
    return layer ? layer->findByName<Node>("layout_act_task_tips") : nullptr;
  }
  bool PanelShown(int act_id) const {
    const NodePtr tips = Panel(act_id);
    const NodePtr panel = tips ? tips->findByName<Node>("act_task_panel_" + std::to_string(act_id)) : nullptr;
    return panel && panel->isVisible();
  }
  // Every visible node of `panel` (itself or under it) clear of the box of `other`; how many nodes were looked at.
  static int ExpectClearOf(const NodePtr& panel, const NodePtr& other) {
    const Rect box = other->getWorldBoundingBox();
    std::vector<NodePtr> nodes = panel->getChildren();
    int looked = 0;
    while (!nodes.empty()) {
      const NodePtr node = nodes.back();
      nodes.pop_back();
      if (!node->isVisible()) continue;
      ++looked;
      EXPECT_FALSE(node->getWorldBoundingBox().Intersects(box)) << node->getName() << " lies under " << other->getName();
      for (const NodePtr& child : node->getChildren()) nodes.push_back(child);
    }
    return looked;
  }
  bool PanelExists(int act_id) const {
    const NodePtr tips = Panel(act_id);
    return tips && tips->findByName<Node>("act_task_panel_" + std::to_string(act_id));
  }
  static SCRefreActivityData Escort(int insured) {
    return {.act_id = YA_SONG,
            .esc_left_time = 600,
            .is_double = 1,
            .car_name = "{金}镖车",
            .max_hp = 1000,
            .is_buy_insure = insured,
            .award_id = 3};
  }
};

// In an escort scene the leave asks to leave the escort, even outside an activity; elsewhere nothing is asked.
TEST_F(ActivityPanels, LeavingAsksForTheEscortInItsScenesAndForNothingElsewhereOutsideAnActivity) {
  TestNet net;
  Gm("@teleport 2");
  Wait(1.5);
  ASSERT_FALSE(ActivityData::GetActivityID());
  ActivityCtrl::ExitActivityScene();
  EXPECT_TRUE(net.Take<CSExitActivity>().empty()) << "no activity and no escort scene";
  Gm("@teleport 3");
  Wait(1.5);
  ActivityCtrl::ExitActivityScene();
  EXPECT_EQ(net.TakeOne<CSExitActivity>().act_id, YA_SONG);
}

TEST_F(ActivityPanels, TheEscortPanelShowsItsCartRewardsAndInsurance) {
  Push(Escort(1));
  Wait(0.5);
  ASSERT_TRUE(PanelShown(YA_SONG));
  EXPECT_TRUE(ActivityData::IsAutoYabiao()) << "every escort refresh follows the cart";
  EXPECT_TRUE(Shows("双倍镖车：{金}镖车(1000/1000)")) << "the car's name is plain text";
  EXPECT_TRUE(Shows("已投保"));
  // Insured: the insurance's reward first, then the cart's three.
  const NodePtr awards = Find("layout_award_view");
  ASSERT_TRUE(awards);
  EXPECT_EQ(awards->getChildren().size(), 4u);
  Shot("activity_escort_panel");

  Push(SCHuSongCarHpAck{.car_cur_hp = 400});
  Wait(0.2);
  EXPECT_TRUE(Shows("双倍镖车：{金}镖车(400/1000)"));

  ActivityCtrl::StopAutoEscort();
  Push(Escort(0));
  Wait(0.2);
  EXPECT_TRUE(Shows("未投保"));
  EXPECT_EQ(Find("layout_award_view")->getChildren().size(), 3u) << "uninsured, only the cart's rewards";
}

TEST_F(ActivityPanels, APanelCountsDownAndGoesAndAnotherActivityHidesIt) {
  Push(SCRefreActivityData{.act_id = GONG_CHENG, .act_left_time = 3, .ensure_left_time = 2});
  Wait(0.3);
  ASSERT_TRUE(PanelShown(GONG_CHENG));
  EXPECT_TRUE(Shows("无")) << "no holding guild";
  Push(SCRefreActivityData{.act_id = YUAN_BAO, .act_left_time = 30, .left_time = 1, .wave_num = 4});
  Wait(0.3);
  EXPECT_TRUE(PanelShown(YUAN_BAO));
  EXPECT_FALSE(PanelShown(GONG_CHENG)) << "one panel shows at a time";
  EXPECT_TRUE(PanelExists(GONG_CHENG));
  EXPECT_TRUE(Shows("4波"));
  Wait(3.5);
  EXPECT_FALSE(PanelExists(GONG_CHENG)) << "its countdown went on hidden, and removed it";
  EXPECT_TRUE(Shows("当前为最后一波"));

  // Leaving hides the panel and removes it five seconds later; a refresh within them shows it again.
  Push(SCExitActivity{});
  Wait(0.3);
  EXPECT_FALSE(PanelShown(YUAN_BAO));
  EXPECT_FALSE(ActivityData::GetActivityID());
  Wait(3);
  Push(SCRefreActivityData{.act_id = YUAN_BAO, .act_left_time = 30, .left_time = 10, .wave_num = 5});
  Wait(3);
  EXPECT_TRUE(PanelShown(YUAN_BAO));
  Push(SCExitActivity{});
  Wait(5.5);
  EXPECT_FALSE(PanelExists(YUAN_BAO));

  // A record without time left removes the panel at once.
  Push(SCRefreActivityData{.act_id = BI_GUAN, .act_left_time = 0, .total_revenue = "经验"});
  Wait(0.3);
  EXPECT_FALSE(PanelExists(BI_GUAN));
  EXPECT_EQ(ActivityData::GetActivityID(), BI_GUAN);
  // The world boss's refresh only names the activity.
  Push(SCRefreActivityData{.act_id = SHI_JIE_BOSS});
  Wait(0.3);
  EXPECT_EQ(ActivityData::GetActivityID(), SHI_JIE_BOSS);
  EXPECT_FALSE(ViewDef("ActRanking").IsOpen());
}

SCRefreActivityData GuildBoss(int inspires, std::vector<ActRankingRow> rows) {
  return {.act_id = HANG_HUI_BOSS,
          .act_left_time = 90,
          .boss_order = 2,
          .inspire_times = inspires,
          .ranking = ActRankingFields{.ranking_count = int(rows.size()), .rakning_list = rows, .my_score = 77}};
}

TEST_F(ActivityPanels, TheGuildBossShowsItsRankingInspiresAndBossUntilTheSceneChanges) {
  role().Set(OBJ_ATTR::ACTOR_GOLD, 1000);
  Gm("@activity 9 92");  // the sandbox's guild boss, which sells the inspires
  Wait(1.5);
  std::vector<ActRankingRow> rows;
  for (int i = 1; i <= 10; ++i) rows.push_back({.id = 100 + i, .name = "行会" + std::to_string(i), .score = 1000 - i});
  rows[0].name = "{color;ff0000;红}";
  Push(GuildBoss(0, rows));
  Wait(0.5);
  ASSERT_TRUE(ViewDef("ActRanking").IsOpen());
  EXPECT_TRUE(ViewDef("ActBossInspire").IsOpen());
  EXPECT_TRUE(ViewDef("ActGuildBoss").IsOpen());
  EXPECT_TRUE(Shows("第二只BOSS"));
  EXPECT_TRUE(Shows("行会积分：77")) << "the guild has no row: the record's own score";
  EXPECT_TRUE(Shows("{color;ff0000;红}  999")) << "a guild's name is plain text";
  EXPECT_TRUE(Shows("鼓舞次数：0/5"));
  EXPECT_TRUE(Shows("攻击加成：+0"));
  // The panels stand clear of the HUD: the inspires above its bottom plate (the first picture of its bottom bar),
  // the ranking beside the task tracker.
  ASSERT_TRUE(Find("layout_bottom") && Find("layout_task_bar"));
  const NodePtr plate = Find("layout_bottom")->getChildren().front();
  for (const auto& [panel, hud] : {std::pair{"layout_boss_inspire", plate}, std::pair{"layout_act_ranking", plate},
                                   std::pair{"layout_act_ranking", Find("layout_task_bar")}}) {
    ASSERT_TRUE(Find(panel)) << panel;
    EXPECT_GT(ExpectClearOf(Find(panel), hud), 3) << panel;
  }
  Shot("activity_boss_panels");

  // A second refresh opens nothing again; the inspire count and the order follow.
  TestNet net;
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSBuyInspireReq>().act_id, HANG_HUI_BOSS);
  EXPECT_TRUE(Shows("鼓舞次数：1/5")) << "the sandbox sold one";
  EXPECT_TRUE(Shows("攻击加成：+5"));
  Push(SCBuyInspirResultse{.act_id = ZHEN_YING, .inspire_times = 3});
  EXPECT_EQ(ActivityData::GetBossInspireTimes(HANG_HUI_BOSS), 0) << "the table holds one activity";

  // In a guild, the guild's own row gives the score.
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 103);
  Wait(0.5);
  Push(GuildBoss(1, rows));
  Wait(0.3);
  EXPECT_TRUE(Shows("行会积分：997"));

  // Leaving keeps the guild boss's ranking; a scene change closes its panels.
  Push(SCExitActivity{});
  EXPECT_EQ(ActivityData::GetRankingData().rakning_list.size(), 10u);
  Gm("@teleport 2");
  Wait(1.5);
  EXPECT_FALSE(ViewDef("ActRanking").IsOpen());
  EXPECT_FALSE(ViewDef("ActBossInspire").IsOpen());
  EXPECT_FALSE(ViewDef("ActGuildBoss").IsOpen());
}


// In an activity's scene the HUD shows its exit button at the left of the screen's top half; the panel stands clear.
TEST_F(ActivityPanels, TheInfoPanelInAnActivitysSceneStandsClearOfItsExitButton) {
  Gm("@teleport 90");
  Wait(1.5);
  Push(SCRefreActivityData{.act_id = BI_GUAN, .act_left_time = 300, .total_revenue = "经验"});
  Wait(0.5);
  ASSERT_TRUE(PanelShown(BI_GUAN));
  const NodePtr exit = Find("btn_exit_fuben");
  ASSERT_TRUE(exit);
  EXPECT_GT(ExpectClearOf(Panel(BI_GUAN)->findByName<Node>("act_task_panel_" + std::to_string(BI_GUAN)), exit), 3);
  Shot("activity_info_panel_in_its_scene");
}

TEST_F(ActivityPanels, TheCampBattleKeepsItsPanelsInItsScene) {
  Push(SCRefreActivityData{.act_id = ZHEN_YING, .act_left_time = 2, .ranking = ActRankingFields{}});
  Wait(0.5);
  ASSERT_TRUE(ViewDef("ActRanking").IsOpen());
  ASSERT_TRUE(ViewDef("ActZhenYing").IsOpen());
  EXPECT_TRUE(Shows("阵营积分：0"));
  Wait(3);
  EXPECT_TRUE(Shows("0秒")) << "the time stops at 0 and the panel stays";
  Gm("@teleport 95");
  Wait(1.5);
  EXPECT_TRUE(ViewDef("ActRanking").IsOpen()) << "the camp scene keeps them";
  EXPECT_TRUE(ViewDef("ActZhenYing").IsOpen());
  Gm("@teleport 2");
  Wait(1.5);
  EXPECT_FALSE(ViewDef("ActRanking").IsOpen());
  EXPECT_FALSE(ViewDef("ActZhenYing").IsOpen());
}

TEST_F(ActivityPanels, TheWorldBossDeathCountsDownAndKeepsThePlayersIn) {
  Push(SCUpdateWorldBossRanking{.ranking_count = 1, .rakning_list = {{.id = 1, .name = "甲", .score = 5}}});
  Push(SCUpdateWorldBossMyScore{.my_score = 12});
  EXPECT_EQ(ActivityData::GetWorldBossMyScore(), 12);
  Push(SCWorldBossDie{});
  EXPECT_EQ(ActivityData::GetRankingData().world_boss_die, 1);
  EXPECT_TRUE(Shows("世界BOSS已被击杀，请在10秒内不要退出活动，等候发放奖励！"));
  Wait(10.5);
  EXPECT_EQ(ActivityData::GetRankingData().world_boss_die, 0);
}

TEST_F(ActivityPanels, FollowingTheCartAsksTheServerWhereItIsAndStopsOnASkillOrAutoFight) {
  TestNet net;
  Gm("@escort 2");
  Wait(0.3);
  ActivityCtrl::StartAutoEscort();
  EXPECT_EQ(net.Take<CSContinueEscortReq>().size(), 1u) << "no cart in view and no place known";
  ActivityCtrl::MoveToBiaoche();
  EXPECT_TRUE(net.Take<CSContinueEscortReq>().empty()) << "at most once in 0.8 s";
  Push(SCMoveToEsCarNear{.pos_x = 30, .pos_y = 40, .scene_id = 3});
  EXPECT_EQ(ActivityCtrl::GetCarPlace().scene_id, 3);
  Wait(1.2);
  EXPECT_TRUE(net.Take<CSContinueEscortReq>().empty()) << "the place is known: the role walks there";
  EXPECT_TRUE(ActivityData::IsAutoYabiao());
  GlobalEventSystem().Fire(MainUIEventType::SKILL_CAST_BY_HAND);
  EXPECT_FALSE(ActivityData::IsAutoYabiao());
  net.Clear();
  Wait(2);
  EXPECT_TRUE(net.Take<CSContinueEscortReq>().empty()) << "watching stopped too";
  // The auto-fight button takes the role over as a skill does.
  ActivityCtrl::StartAutoEscort();
  ASSERT_TRUE(ActivityData::IsAutoYabiao());
  Tap("btn_auto_fight");
  EXPECT_FALSE(ActivityData::IsAutoYabiao());
  net.Clear();
  Wait(2);
  EXPECT_TRUE(net.Take<CSContinueEscortReq>().empty()) << "and stops watching";
}

// The server's escort state alone says whether the role stands by its cart: every report of 1 shows the bar again,
// and a 0 leaves following as it was. Losing the cart from view while another order moves the role ends the escort.
TEST_F(ActivityPanels, EveryReportOfTheCartsAreaCountsAndTheCartLostFromViewEndsTheEscort) {
  int entered = 0, lost = 0;
  const Handle on_enter = GlobalEventSystem().Bind(OtherEventType::ENTER_ESCORT_VALID, [&] { ++entered; });
  const Handle on_lost = GlobalEventSystem().Bind(OtherEventType::OUT_ESCORT_VALID, [&] { ++lost; });
  Push(SCEscortStateChange{.escort_state = 1});
  Push(SCEscortStateChange{.escort_state = 1});
  EXPECT_EQ(entered, 2) << "not only on a change";
  Push(SCEscortStateChange{.escort_state = 2});
  EXPECT_EQ(entered, 2);

  ActivityCtrl::StartAutoEscort();
  Push(SCEscortStateChange{.escort_state = 0});
  EXPECT_FALSE(ActivityData::IsEscorting());
  EXPECT_TRUE(ActivityData::IsAutoYabiao()) << "state 0 does not stop following";
  ActivityCtrl::StopAutoEscort();

  // In the cart's area, with no cart in view: while following, nothing is lost.
  Push(SCEscortStateChange{.escort_state = 1});
  ActivityCtrl::StartAutoEscort();
  Wait(1.2);
  EXPECT_EQ(lost, 0);
  EXPECT_TRUE(ActivityData::IsAutoYabiao());
  // Another order takes the role: following ends at the next update, and the lost cart ends the escort.
  TestNet net;
  MoveCache.end_type = MoveEndType::Normal;
  Wait(1.2);
  EXPECT_FALSE(ActivityData::IsAutoYabiao());
  EXPECT_EQ(lost, 1);
  const auto reports = net.Take<CSChangeEscortStateReq>();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].escort_state, 2) << "the role tells the server it has left its cart";
  Wait(2);
  EXPECT_EQ(lost, 1) << "watching stopped with it";
}

}  // namespace
}  // namespace tavo
