#include "config/client_global_cfg.h"
#include "engine/widgets/x_loading_bar.h"
#include "manager/config_manager.h"
#include "game/common/events/object_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

constexpr int kBoss = 101;   // 野猪王
constexpr int kSlime = 1;    // 泥浆怪, no boss

class TargetHead : public PlayingTest {
 protected:
  static MainuiHeadBar& Head() { return *MainuiCtrl::GetView().FindPart<MainuiHeadBar>(); }
  static MainUiIconbar& Icons() { return *MainuiCtrl::GetView().FindPart<MainUiIconbar>(); }
  static Monster* Spawned(int monster_id, const Monster* besides = nullptr) {
    for (Monster* monster : Scene::Instance().GetMonsterList()) {
      if (monster->GetMonsterId() == monster_id && monster != besides) return monster;
    }
    return nullptr;
  }
  static void Select(SceneObj& obj) {
    GlobalEventSystem().Fire(ObjectEventType::BE_SELECT, obj, SelectSource::Scene);
  }
};

TEST_F(TargetHead, ABossShowsItsHeadAndFoldsTheIconRows) {
  Gm("@monster 101");
  Gm("@monster 1");
  Wait(1);
  Monster* boss = Spawned(kBoss);
  Monster* slime = Spawned(kSlime);
  ASSERT_TRUE(boss && slime);
  Select(*boss);
  Wait(0.3);
  EXPECT_TRUE(Shows("野猪王"));
  EXPECT_FALSE(Icons().IsArrowUp());
  Shot("target_head_boss");

  // A newly shown boss names no owner from before.
  boss->GetVo().ascription = "s1.夺宝者";
  GlobalEventSystem().Fire(ObjectEventType::OBJ_ASCRIPTION_CHANGE, *boss, int64_t{7});
  EXPECT_TRUE(Shows("s1.夺宝者"));
  Select(*slime);
  Wait(0.3);
  EXPECT_FALSE(Shows("s1.夺宝者"));
  EXPECT_TRUE(Icons().IsArrowUp()) << "a monster that is no boss takes the head away";
  Select(*boss);
  Wait(0.3);
  EXPECT_TRUE(Shows("野猪王"));
  EXPECT_FALSE(Shows("s1.夺宝者"));
}

TEST_F(TargetHead, TheBossBarHasALayerForEachBarOfHp) {
  Wait(0.5);
  // In bars of L: a maximum of 2.4 L.
  const double bar = static_cast<double>(Config(CLIENT_GAME_GLOBAL_CFG).monster_one_hp_max);
  const auto hp = [bar](double bars) { return static_cast<int64_t>(bars * bar); };
  struct Case {
    double bars;
    double percent;
    bool background;
  };
  for (const Case& c : {Case{2.4, 100, true}, Case{1.5, 50, true}, Case{0.8, 80, false}, Case{2, 0, true}}) {
    Head().SetMonsterHP(hp(c.bars), hp(2.4));
    EXPECT_NEAR(Head().FindNode<XLoadingBar>("monster_hpbar")->getPercent(), c.percent, 1e-6) << c.bars;
    EXPECT_EQ(Head().FindNode("monster_hp_per_bg")->isVisible(), c.background) << c.bars;
  }
  Head().SetMonsterHP(0, hp(2.4));
  EXPECT_DOUBLE_EQ(Head().FindNode<XLoadingBar>("monster_hpbar")->getPercent(), 0) << "a dying boss keeps its bar";
}

// Inside a dungeon the rows of icons stay folded while heads come and go, and unfold when the role leaves.
TEST_F(TargetHead, ABossHiddenInADungeonShowsAgainWhenSelectedAgain) {
  sandbox::World& world = sandbox::World::Of(server());
  ASSERT_TRUE(world.Teleport(role(), {.map = {.scene_id = 1, .fb_id = 9}}));
  Wait(2);
  ASSERT_NE(Scene::Instance().GetFuBenId(), 0);
  Gm("@monster 101");
  Gm("@monster 1");
  Wait(1);
  Monster* boss = Spawned(kBoss);
  Monster* slime = Spawned(kSlime);
  ASSERT_TRUE(boss && slime);
  Select(*boss);
  Wait(0.3);
  EXPECT_TRUE(Head().FindNode("monster_hpbar")->isShown());
  Select(*slime);
  Wait(0.3);
  EXPECT_FALSE(Head().FindNode("monster_hpbar")->isShown());
  EXPECT_FALSE(Icons().IsArrowUp()) << "no event inside a dungeon";
  Select(*boss);
  Wait(0.3);
  EXPECT_TRUE(Head().FindNode("monster_hpbar")->isShown()) << "the hidden boss was forgotten";
  Select(*slime);

  ASSERT_TRUE(world.Teleport(role(), {.map = {.scene_id = 2}}));
  Wait(2);
  EXPECT_TRUE(Icons().IsArrowUp()) << "leaving the dungeon unfolds the rows";
}

TEST(TargetHeadNumbers, AreShortenedInTensOfThousandsAndHundredsOfMillions) {
  EXPECT_EQ(MainuiHeadBar::FormatMonsterVal(9'999), "9999");
  EXPECT_EQ(MainuiHeadBar::FormatMonsterVal(12'345), "1.2万");
  EXPECT_EQ(MainuiHeadBar::FormatMonsterVal(99'999'999), "10000.0万");
  EXPECT_EQ(MainuiHeadBar::FormatMonsterVal(150'000'000), "1.5亿");
}

}  // namespace
}  // namespace tavo
