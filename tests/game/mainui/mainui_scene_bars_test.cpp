#include "game/activity/activity_data.h"
#include "game/common/events/other_event_type.h"
#include "game/fuben/fuben_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"
#include "protocolcommon/scene_enums.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kDungeon = 1003;      // an ordinary dungeon scene
constexpr int kActivityScene = 90;  // the scene of the first daily activity
constexpr int kExpDungeon = 904;

class SceneBars : public PlayingTest {
 protected:
  static MainuiSmallParts& Parts() { return *MainuiCtrl::GetView().FindPart<MainuiSmallParts>(); }
  static bool BarShown(const NodePtr& bar) { return bar && bar->isVisible() && bar->getParent(); }
  static bool FubenBarShown() { return BarShown(Parts().GetFubenBar()); }
  void Enter(std::string_view gm) {
    Gm(gm);
    Wait(1.5);
  }
  // Taps the exit button and confirms.
  void ExitAndConfirm() {
    Tap("btn_exit_fuben");
    Wait(0.3);
    Tap("btn_OK");
    Wait(0.5);
  }
};

TEST_F(SceneBars, TheDungeonBarShowsInDungeonsAndActivitiesOnly) {
  EXPECT_FALSE(FubenBarShown()) << "the town is no dungeon";
  Enter("@teleport 1003");
  EXPECT_FALSE(FubenBarShown()) << "a dungeon's scene without a dungeon id";
  Enter("@fuben 44 904");
  EXPECT_EQ(Scene::Instance().GetSceneId(), kExpDungeon);
  EXPECT_FALSE(FubenBarShown()) << "the experience dungeon has a panel of its own";

  Enter("@fuben 7 1003");
  ASSERT_TRUE(FubenBarShown());
  Wait(1.5);
  Shot("scene_bars_dungeon");
  // Beside the tracker, the exit button stands under the icons of the left menu, not on them.
  EXPECT_EQ(Parts().GetFubenBar()->getPosition(), Vec2(300, 523)) << "beside the tracker";
  const auto on_screen = [](const NodePtr& node) {
    const Vec2 low = node->convertToWorldSpace({0, 0});
    const Vec2 high = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  };
  const NodePtr exit = Find("btn_exit_fuben");
  ASSERT_TRUE(exit);
  for (const char* icon_name : {"ZsVip#Recharge", "Violent"}) {
    const NodePtr icon = Find(icon_name);
    ASSERT_TRUE(icon) << icon_name;
    EXPECT_FALSE(on_screen(exit).Intersects(on_screen(icon)))
        << icon_name << ": " << on_screen(exit).y << " " << on_screen(icon).y;
  }
  Tap("btn_arrow");
  Wait(0.3);
  EXPECT_EQ(Parts().GetFubenBar()->getPosition(), Vec2(0, 580)) << "the folded tracker leaves room";
  Tap("btn_arrow_2");
  Wait(0.3);
  EXPECT_EQ(Parts().GetFubenBar()->getPosition(), Vec2(300, 523));
  EXPECT_FALSE(Parts().GetFubenBar()->getChildByTag(20)->isVisible()) << "the start button is the team dungeon's";

  // A finished dungeon points at the way out; the dialog's OK leaves it.
  GlobalEventSystem().Fire(OtherEventType::FINISH_FUBEN, 7);
  Wait(0.2);
  EXPECT_TRUE(Shows("退出副本"));
  TestNet net;
  Tap("btn_exit_fuben");
  Wait(0.3);
  EXPECT_TRUE(Shows("确定要离开副本吗？"));
  Tap("btn_OK");
  EXPECT_EQ(net.TakeOne<CSOutFubenReq>().fuben_id, 7);
  EXPECT_FALSE(Shows("退出副本"));
  Wait(1.5);
  EXPECT_EQ(Scene::Instance().GetSceneId(), 1003) << "the sandbox sends the role back to where it entered from";
  EXPECT_FALSE(FubenBarShown());

  Enter("@activity 1 90");
  EXPECT_TRUE(FubenBarShown()) << "an activity's scene shows the bar without a dungeon id";
}

TEST_F(SceneBars, TheExitDialogLeavesWhatTheRoleIsIn) {
  // An activity: the world boss's scene has the bar too, and the boss's death keeps the players in until the rewards.
  Enter("@activity 11 96");
  ASSERT_TRUE(FubenBarShown()) << "the world boss's own scene";
  TestNet net;
  Push(SCWorldBossDie{});
  ExitAndConfirm();
  EXPECT_TRUE(net.Take<CSExitActivity>().empty());
  EXPECT_TRUE(Shows("世界BOSS已被击杀，请在10秒内不要退出活动，等候发放奖励！"));
  Wait(10);
  ExitAndConfirm();
  EXPECT_EQ(net.TakeOne<CSExitActivity>().act_id, DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS);
  Wait(1.5);
  EXPECT_EQ(Scene::Instance().GetSceneId(), 2);

  // Without an activity id nothing is sent.
  Enter("@teleport 90");
  Push(SCExitActivity{});
  ExitAndConfirm();
  EXPECT_TRUE(net.Take<CSExitActivity>().empty());

  // On a cross server the bar shows in every scene, and leaves the cross server.
  IS_ON_CROSSSERVER = true;
  Enter("@teleport 2");
  EXPECT_TRUE(FubenBarShown()) << "the town of the cross server";
  Enter("@fuben 7 1003");
  Tap("btn_exit_fuben");
  Wait(0.3);
  EXPECT_TRUE(Shows("确定要离开跨服，返回本服吗？")) << "the way leads home, out of the dungeon too";
  Tap("btn_OK");
  Wait(0.3);
  IS_ON_CROSSSERVER = false;
  EXPECT_EQ(net.Take<CSQuitCrossServerReq>().size(), 1u);
  EXPECT_TRUE(net.Take<CSOutFubenReq>().empty());

  // A scene change closes a dialog that is still open.
  Tap("btn_exit_fuben");
  Wait(0.3);
  EXPECT_TRUE(Shows("确定要离开副本吗？"));
  Enter("@teleport 2");
  EXPECT_FALSE(Shows("确定要离开副本吗？"));
}

TEST_F(SceneBars, TheTeamDungeonsStartButton) {
  // The second scene of the guild's forbidden area.
  Enter("@fuben 43 1003");
  const NodePtr start = Parts().GetFubenBar()->getChildByTag(20);
  ASSERT_TRUE(start->isVisible());
  TestNet net;
  FubenData::Instance().leads_hhjd_team = true;
  FubenData::Instance().hhjd_is_second = false;
  Tap("btn_start_fuben");
  Wait(0.3);
  EXPECT_TRUE(Shows("队伍中只有你一人，是否独自挑战？")) << "a leader alone is asked first";
  Tap("btn_OK");
  EXPECT_EQ(net.Take<CSStartHhjdReq>().size(), 1u);

  // A member who leads nothing starts no dungeon.
  FubenData::Instance().leads_hhjd_team = false;
  Tap("btn_start_fuben");
  Wait(1.2);
  EXPECT_TRUE(net.Take<CSStartHhjdReq>().empty());
}

}  // namespace
}  // namespace tavo
