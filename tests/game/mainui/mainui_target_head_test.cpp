/*
 * Drives the head of the selected target in a running game: GM commands put monsters or another
 * role into the scene, a fired selection event shows the head, and the checks read its nodes. The
 * head shares its place on the screen with the rows of icons, so most tests watch the rows' arrow
 * along with it. A Wait after a selection lets the client's frames run before the checks. The last
 * test needs no game and checks how large numbers are written.
 */
#include "config/client_global_cfg.h"
#include "config/cross_boss_cfg.h"
#include "config/mainui_cfg.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/common/events/object_event_type.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"
#include "protocolcommon/scene_enums.h"
#include "sandbox/world.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{MonDieConsumes, CrossBossAwards};

constexpr int kBoss = 101;       // 野猪王
constexpr int kCrossBoss = 110;  // 九幽魔尊, which a kill costs two devil tokens
constexpr int kSlime = 1;        // 泥浆怪, no boss
// The GM command and the search among the scene's roles both take this name, so it has to be the
// full name that the scene gives the role.
constexpr char kOther[] = "s1.过客";

class TargetHead : public PlayingTest {
 protected:
  // The found part is dereferenced at once, so this needs a main view that already holds its head
  // bar.
  static MainuiHeadBar& Head() { return *MainuiCtrl::GetView().FindPart<MainuiHeadBar>(); }
  static MainUiIconbar& Icons() { return *MainuiCtrl::GetView().FindPart<MainUiIconbar>(); }
  // Gives the first monster of the kind other than besides, or null when the scene has none; the
  // tests assert the result before they use it.
  static Monster* Spawned(int monster_id, const Monster* besides = nullptr) {
    for (Monster* monster : Scene::Instance().GetMonsterList()) {
      if (monster->GetMonsterId() == monster_id && monster != besides) return monster;
    }
    return nullptr;
  }
  // Fires the event directly, so a selection depends on no screen position and no monster can
  // stand in front of another.
  static void Select(SceneObj& obj) { GlobalEventSystem().Fire(ObjectEventType::BE_SELECT, obj, SelectSource::Scene); }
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
  // An arrow that is up means open rows, so false here says that they folded as the head appeared.
  EXPECT_FALSE(Icons().IsArrowUp());
  Shot("target_head_boss");

  // A newly shown boss names no owner from before.
  boss->GetVo().ascription = "s1.夺宝者";
  // The event carries the owner's id and the name stands in the monster's vo, so the name has to
  // be set before the event is fired.
  GlobalEventSystem().Fire(ObjectEventType::OBJ_ASCRIPTION_CHANGE, *boss, int64_t{7});
  EXPECT_TRUE(Shows("s1.夺宝者"));
  // A long owner keeps the line to one, above the bar and inside the frame.
  boss->GetVo().ascription = "s1.贵族一品行者";
  GlobalEventSystem().Fire(ObjectEventType::OBJ_ASCRIPTION_CHANGE, *boss, int64_t{8});
  const Rect line = Head().FindNode("text_monster_owner")->getWorldBoundingBox();
  const Rect bar = Head().FindNode("monster_hpbar")->getWorldBoundingBox();
  // y grows upwards and line.y is the text's lower edge, so a second line that hung down over the
  // bar would fail here.
  EXPECT_GT(line.y, bar.Top()) << "above the HP bar";
  // With the frame's edge 65 past the bar, the limit of 70 leaves 5 units of slack.
  EXPECT_LE(line.Right(), bar.Right() + 70) << "within the frame, whose right edge is 65 past the bar's";
  Shot("target_head_boss_owner");

  Select(*slime);
  Wait(0.3);
  EXPECT_FALSE(Shows("s1.夺宝者"));
  EXPECT_TRUE(Icons().IsArrowUp()) << "a monster that is no boss takes the head away";
  Select(*boss);
  Wait(0.3);
  EXPECT_TRUE(Shows("野猪王"));
  EXPECT_FALSE(Shows("s1.夺宝者"));

  // The player opens the rows over the head: the head gives way, and comes back when they fold again.
  const auto bar_drawn = [] {
    // isVisible tells a node's own flag alone. The walk up through the parents also notices a head
    // that is hidden by one of its ancestors while the bar's own flag stays set.
    for (const Node* node = Head().FindNode("monster_hpbar").get(); node; node = node->getParent()) {
      if (!node->isVisible()) return false;
    }
    return true;
  };
  EXPECT_TRUE(bar_drawn());
  Tap("img_arrow");
  Wait(0.3);
  EXPECT_TRUE(Icons().IsArrowUp());
  EXPECT_FALSE(bar_drawn()) << "the rows lie where the head stands";
  Shot("target_head_rows_open");
  // A scene that hides the icon bar shows no rows there.
  Icons().SetIconVisible(false);
  EXPECT_TRUE(bar_drawn());
  Icons().SetIconVisible(true);
  EXPECT_FALSE(bar_drawn());
  // Folding the rows is enough to bring the head back: no new selection is fired here.
  Tap("img_arrow");
  Wait(0.3);
  EXPECT_FALSE(Icons().IsArrowUp());
  EXPECT_TRUE(bar_drawn());
}

TEST_F(TargetHead, TheBossBarHasALayerForEachBarOfHp) {
  Wait(0.5);
  // In bars of L: a maximum of 2.4 L.
  const double bar = static_cast<double>(Config(CLIENT_GAME_GLOBAL_CFG).monster_one_hp_max);
  // The cast drops any fraction of a hit point.
  const auto hp = [bar](double bars) { return static_cast<int64_t>(bars * bar); };
  struct Case {
    double bars;
    double percent;
    bool background;
  };
  // With a maximum of 2.4 L, full HP fills the bar (100, not 40). At 1.5 L the second layer is
  // half full, (1.5 - 1) * 100 = 50, and the background stands for the layer below. At 0.8 L the
  // last layer shows 80 with nothing beneath. Exactly 2 L is an empty top layer over the
  // background, not a full second one.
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
  // The id is 0 outside dungeons; without this check a failed entry would show up later as a
  // puzzling failure of the arrow.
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
  // Selecting the boss already shown counts as no change. The head must therefore forget its boss
  // when it hides, or this second selection would pass for a repeat and show nothing.
  Select(*boss);
  Wait(0.3);
  EXPECT_TRUE(Head().FindNode("monster_hpbar")->isShown()) << "the hidden boss was forgotten";
  // Takes the head away before the role leaves, so that the rows below have no target's head to
  // make room for.
  Select(*slime);

  ASSERT_TRUE(world.Teleport(role(), {.map = {.scene_id = 2}}));
  Wait(2);
  EXPECT_TRUE(Icons().IsArrowUp()) << "leaving the dungeon unfolds the rows";
}

TEST_F(TargetHead, ACrossServerBossShowsItsTokenCostAndPreviewsItsOwnAwards) {
  Gm("@monster 110");
  Gm("@monster 101");
  Wait(1);
  Monster* cross = Spawned(kCrossBoss);
  Monster* boss = Spawned(kBoss);
  ASSERT_TRUE(cross && boss);
  int shown_events = 0;
  // shown is added as a number, so a head that appears counts 1 and one that goes away counts 0.
  const Handle listen = GlobalEventSystem().Bind(OtherEventType::TARGET_HEAD_CHANGE,
                                                 [&](bool shown, std::optional<bool>) { shown_events += shown; });
  Select(*cross);
  Select(*cross);
  Wait(0.3);
  EXPECT_EQ(shown_events, 1) << "the same boss twice is one change";
  EXPECT_TRUE(Head().FindNode("tumo_card")->isShown());
  EXPECT_TRUE(Shows(" ×2"));
  EXPECT_TRUE(Head().FindNode("btn_monster_reward")->isShown());
  EXPECT_EQ(Head().FindNode<XText>("text_monster_level")->getString(), "400");
  Shot("target_head_cross_boss");

  cross->GetVo().ascription = "s1.夺宝者";
  GlobalEventSystem().Fire(ObjectEventType::OBJ_ASCRIPTION_CHANGE, *cross, int64_t{7});
  Tap("btn_monster_reward");
  // The tap on the reward button fills this data: the boss's id from the head, the owner's id 7
  // from the event and the name from the boss's vo.
  const BossRewardData& preview = CrossServerCtrl::GetRewardViewData();
  EXPECT_EQ(preview.boss_id, kCrossBoss) << "the preview is of the boss shown";
  EXPECT_EQ(preview.asc_role_id, 7u);
  EXPECT_EQ(preview.role_name, "s1.夺宝者");

  // A boss of this server: no token, no preview, and its drops by the role's profession.
  Select(*boss);
  Wait(0.3);
  EXPECT_FALSE(Head().FindNode("tumo_card")->isShown());
  EXPECT_FALSE(Head().FindNode("btn_monster_reward")->isShown());
  const AdvanceMonsterRow* drops = MainuiData::GetMonsterRewardCfg(kBoss);
  ASSERT_TRUE(drops);
  // The drops are kept by profession, and at() throws if the table has no entry for the role's
  // own.
  const size_t expected = drops->awards.at(static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF))).size();
  size_t cells = 0;
  const Rect bar = Head().FindNode("monster_hpbar")->getWorldBoundingBox();
  // The head has six cells whatever the boss drops, and those without a drop are hidden. The
  // position is checked for the hidden ones too.
  for (int i = 1; i <= 6; ++i) {
    const NodePtr cell = Head().FindNode("monster_reward_" + std::to_string(i));
    cells += cell->isShown();
    EXPECT_LE(cell->getWorldBoundingBox().Top(), bar.y) << "the HP bar covers no top of drop cell " << i;
  }
  EXPECT_EQ(cells, expected);
}

// The arenas move another role's head aside, and every other scene puts it back.
TEST_F(TargetHead, AnotherRoleShowsItsHeadWhichTheArenasMoveAside) {
  Gm("@otherrole " + std::string(kOther));
  Wait(1);
  SceneObj* other = nullptr;
  // The player's own role can be in this list as well, so the other one is picked by its name.
  for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::Role)) {
    if (obj->GetName() == kOther) other = obj;
  }
  ASSERT_TRUE(other);
  Select(*other);
  Wait(0.3);
  EXPECT_TRUE(Shows(kOther));
  EXPECT_TRUE(Shows("60"));
  EXPECT_FALSE(Icons().IsArrowUp());
  Shot("target_head_role");
  Tap("btn_close_target");
  EXPECT_FALSE(Shows(kOther)) << "the close button takes it away";
  EXPECT_TRUE(Icons().IsArrowUp());

  const Vec2 normal = Head().GetOtherRoleHeadPosition();
  EXPECT_EQ(normal, Vec2(100, -5));
  sandbox::World& world = sandbox::World::Of(server());
  ASSERT_TRUE(world.Teleport(role(), {.map = {.scene_id = JingjiChangSceneId}}));
  Wait(2);
  // Makes sure that the role has arrived, since the head moves with the change of scene.
  ASSERT_EQ(Scene::Instance().GetSceneId(), JingjiChangSceneId);
  // From (100, -5) to (110, -80): 10 to the right and 75 down.
  EXPECT_EQ(Head().GetOtherRoleHeadPosition(), Vec2(110, 120 - 200));
  ASSERT_TRUE(world.Teleport(role(), {.map = {.scene_id = 2}}));
  Wait(2);
  EXPECT_EQ(Head().GetOtherRoleHeadPosition(), normal) << "back in place outside the arenas";
}

// The unit follows from the raw value, before rounding: 99,999,999 is still below a hundred
// million, so 9999.9999 is written as 10000.0万 and not as 1.0亿. Below 10,000 the number stands
// whole; 12,345 / 10,000 = 1.2345 keeps one decimal.
TEST(TargetHeadNumbers, AreShortenedInTensOfThousandsAndHundredsOfMillions) {
  EXPECT_EQ(MainuiHeadBar::FormatMonsterVal(9'999), "9999");
  EXPECT_EQ(MainuiHeadBar::FormatMonsterVal(12'345), "1.2万");
  EXPECT_EQ(MainuiHeadBar::FormatMonsterVal(99'999'999), "10000.0万");
  EXPECT_EQ(MainuiHeadBar::FormatMonsterVal(150'000'000), "1.5亿");
}

}  // namespace
}  // namespace tavo
