// A new role's first hour, on the road to the cross server: the cross boss window's 挑战 takes the role to the scene
// of the boss it picked, where that boss stands and auto-battle fights it. Each road is tapped as the player did and
// checked by what the screen shows and what the sandbox recorded.
#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include "base/direction.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/cross_server/cross_server_data.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "sandbox/sandbox.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

// What the HUD's feature icons show: the pictures of the top rows, with their red dots, and the countdowns under them,
// each with its place on the screen; whether the right menu's button shows; and the kinds of invitation over the bar.
struct HudIconsShown {
  std::vector<std::pair<std::string, Rect>> pictures;
  std::vector<std::pair<std::string, Rect>> texts;
  bool menu = false;
  std::vector<std::string> invitations;
  bool operator==(const HudIconsShown&) const = default;
};

class JourneyCross : public LoginTest {
 protected:
  HudIconsShown IconsShown() const {
    HudIconsShown shown;
    MainuiView& hud = MainuiCtrl::GetView();
    const MainuiMultiLayout& rows = hud.FindPart<MainUiIconbar>()->GetTopContainer();
    for (const auto& layer : {rows.TextureLayout(), rows.EffectLayout()}) {
      std::ranges::move(ShownPictureBoxes(*layer), std::back_inserter(shown.pictures));
    }
    shown.texts = ShownTextBoxes(*rows.TextLayout());
    shown.menu = Visible("img_menu");
    for (const auto& [picture, box] :
         ShownPictureBoxes(*hud.GetPartLayout(LAYOUT_PART::BOTTOM_CENTER).TextureLayout())) {
      if (picture.starts_with("tip_")) shown.invitations.push_back(picture);
    }
    std::ranges::sort(shown.invitations);
    return shown;
  }
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "cross", .name = "s1.新人"}));
    DismissItemOffers();
  }
  // The living monsters of the scene that the client shows, by id.
  static std::set<int> MonstersShown() {
    std::set<int> ids;
    for (Monster* monster : Scene::Instance().GetMonsterList()) {
      if (!monster->IsRealDead()) ids.insert(monster->GetMonsterId());
    }
    return ids;
  }
  // The HUD's 跨服BOSS, and the window on its boss list.
  void OpenTheBossList() {
    Tap("CrossBoss#CrossBossInfo");
    ASSERT_TRUE(RunUntil([] { return ViewDef("CrossBoss#CrossBossInfo").IsOpen(); }, 3));
    Wait(1);
  }
  // The panel's refresh line of the boss that the list shows in that row.
  std::string RefreshLineOf(const std::string& row) {
    Tap("ph_boss_list/" + row);
    Wait(0.5);
    const std::vector<std::string> line = ShownTexts(*Find("lbl_flush_time"));
    return line.empty() ? "" : line.front();
  }
  // True while an effect plays over the HUD invitation icon of that name, as the ring that calls for a tap does.
  bool Rings(const std::string& icon_name) const {
    const NodePtr icon = Find(icon_name);
    if (!icon) return false;
    const Rect box = icon->getWorldBoundingBox();
    std::function<bool(Node&, bool)> any = [&](Node& node, bool shown) {
      shown = shown && node.isVisible();
      if (shown && dynamic_cast<AnimateSprite*>(&node) && box.Contains(node.getWorldBoundingBox().Center()))
        return true;
      for (const NodePtr& child : node.getChildren()) {
        if (any(*child, shown)) return true;
      }
      return false;
    };
    return any(Director::getInstance().getScene(), true);
  }
  // The cross server's boss of that id in the role's scene there, or null.
  sandbox::Entity* CrossBoss(int monster_id) {
    sandbox::World& world = sandbox::World::Of(sandbox().cross());
    sandbox::Entity* self = world.Find(role());
    if (!self) return nullptr;
    for (sandbox::Entity* entity : world.Near(self->place, 60)) {
      if (entity->AsCreature() && entity->AsCreature()->monster_id == monster_id && entity->Hp() > 0) return entity;
    }
    return nullptr;
  }
};

// 挑战 on 赤月巨魔, the first boss of the first cross copy and the one a level-60 role without a rebirth may fight:
// the role comes down in its scene, 跨服秘境一层, where it stands (the scene's second boss waits for its refresh), and
// auto-battle strikes 赤月巨魔.
TEST_F(JourneyCross, TheCrossBossChallengeLandsBesideTheBossItPicked) {
  constexpr int kRedMoonGiant = 105, kSoulBat = 106, kFirstFloor = 158;
  Gm("@level 60");
  Wait(1);
  Tap("CrossBoss#CrossBossInfo");  // the HUD's 跨服BOSS
  ASSERT_TRUE(RunUntil([] { return ViewDef("CrossBoss#CrossBossInfo").IsOpen(); }, 3));
  Wait(1);
  EXPECT_THAT(ShownTexts(*Find("ph_boss_list")),
              testing::IsSupersetOf({testing::HasSubstr("赤月巨魔"), testing::HasSubstr("噬魂蝠王")}));
  Shot("cross_boss_list");
  EXPECT_THAT(ShownTexts(*Find("lbl_boss_name")), testing::Contains("赤月巨魔")) << "row 1 is chosen";
  Tap("btn_enter");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  EXPECT_EQ(Scene::Instance().GetSceneId(), kFirstFloor);
  ASSERT_TRUE(RunUntil([&] { return MonstersShown().contains(kRedMoonGiant); }, 5)) << "赤月巨魔 stands there";
  EXPECT_FALSE(MonstersShown().contains(kSoulBat)) << "噬魂蝠王, whose refresh the list counts down, not yet";
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("跨服秘境一层")));

  std::set<int> hurt;  // the monsters the role struck, on the cross server
  sandbox::World::Of(sandbox().cross()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && attacker && attacker->AsRole() && attacker->AsRole()->id == role().id)
      hurt.insert(creature->monster_id);
  });
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_auto_fight")); }, 5)) << "the loading screen has gone";
  Tap("btn_auto_fight");
  Wait(0.5);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto);
  EXPECT_TRUE(RunUntil([&] { return hurt.contains(kRedMoonGiant); }, 60)) << "auto-battle fights 赤月巨魔";
  Shot("cross_boss_fight");
  Tap("btn_auto_fight");  // 取消
  Wait(0.5);

  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
}

// The HUD's 跨服BOSS icon, the way to the cross boss window: it shows from the level at which the window opens, in the
// second row, and a tap opens the window on its boss list.
TEST_F(JourneyCross, TheHudsCrossBossIconShowsAtTheWindowsLevelAndOpensTheBossList) {
  constexpr const char* kIcon = "CrossBoss#CrossBossInfo";
  Gm("@level 59");
  Wait(1);
  EXPECT_FALSE(Visible(kIcon)) << "not before the level at which its window opens";
  Gm("@level 60");
  Wait(1);
  ASSERT_TRUE(Visible(kIcon));
  EXPECT_THAT(ShownPictures(*Find(kIcon)), Has("icon_cross_boss_img"));
  Shot("cross_icon_level_60");
  Tap(kIcon);
  ASSERT_TRUE(RunUntil([] { return ViewDef("CrossBoss#CrossBossInfo").IsOpen(); }, 3));
  Wait(1);
  EXPECT_THAT(ShownTexts(*Find("ph_boss_list")), Has("赤月巨魔"));
  EXPECT_TRUE(CanTap(*Find("btn_enter"))) << "挑战";
  Shot("cross_icon_opens_the_list");
}

// The GM line that goes over to the cross server lands where the boss list's first 挑战 does: in 跨服秘境一层, beside
// 赤月巨魔, not on a floor without a boss.
TEST_F(JourneyCross, TheGmLineLandsWhereTheFirstChallengeDoes) {
  Gm("@level 60");
  Wait(1);
  Gm("@crossserver");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  EXPECT_EQ(Scene::Instance().GetSceneId(), 158);
  EXPECT_TRUE(RunUntil([] { return MonstersShown().contains(105); }, 5)) << "赤月巨魔 stands there";
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_auto_fight")); }, 5)) << "the loading screen has gone";
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("跨服秘境一层")));
  Shot("cross_gm_landing");
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
}

// The boss list and the cross server's world agree: 噬魂蝠王, whose row counts down its refresh, is not in its scene
// until the count is over and then stands there; 赤月巨魔, once killed, leaves the scene, its row counts down ten
// minutes, and it stands again only when they are over.
TEST_F(JourneyCross, ABossStandsInItsSceneWhenItsRowSaysItIsUp) {
  constexpr int kRedMoonGiant = 105, kSoulBat = 106;
  Gm("@level 60");
  Wait(1);
  OpenTheBossList();
  EXPECT_THAT(RefreshLineOf("item_1"), "已刷新") << "赤月巨魔";
  EXPECT_THAT(RefreshLineOf("item_2"), testing::HasSubstr("后刷新")) << "噬魂蝠王";
  Shot("cross_list_counts_the_bat");
  Tap("ph_boss_list/item_1");
  Wait(0.5);
  Tap("btn_enter");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  ASSERT_TRUE(RunUntil([&] { return MonstersShown().contains(kRedMoonGiant); }, 5));
  Wait(5);
  EXPECT_FALSE(MonstersShown().contains(kSoulBat)) << "not while its row counts";
  EXPECT_GT(CrossServerData::Instance().GetBossRefreshTime(*CrossServerData::Instance().GetCrossBossInfoById(kSoulBat)),
            0);

  Gm("@crossbossback 3");  // its count is over in three seconds
  Wait(1);
  EXPECT_FALSE(MonstersShown().contains(kSoulBat));
  EXPECT_TRUE(RunUntil([&] { return MonstersShown().contains(kSoulBat); }, 10)) << "it stands once the count is over";
  EXPECT_EQ(CrossServerData::Instance().GetBossRefreshTime(*CrossServerData::Instance().GetCrossBossInfoById(kSoulBat)),
            0);

  sandbox::Entity* giant = CrossBoss(kRedMoonGiant);
  ASSERT_TRUE(giant);
  sandbox::World& world = sandbox::World::Of(sandbox().cross());
  world.Hurt(*giant, giant->Hp(), world.Find(role()));
  ASSERT_TRUE(RunUntil([&] { return !MonstersShown().contains(kRedMoonGiant); }, 5)) << "赤月巨魔 falls";
  ASSERT_TRUE(RunUntil([] { return CrossServerData::Instance().GetCrossBossInfoById(kRedMoonGiant); }, 3));
  EXPECT_NEAR(
      CrossServerData::Instance().GetBossRefreshTime(*CrossServerData::Instance().GetCrossBossInfoById(kRedMoonGiant)),
      600, 20)
      << "its row counts ten minutes";
  OpenTheBossList();
  EXPECT_THAT(ShownTexts(*Find("ph_boss_list")), testing::Contains(testing::HasSubstr("00:09:")));
  Shot("cross_list_counts_the_giant");
  ViewManager::Instance().CloseAllView();
  Wait(30);
  EXPECT_FALSE(MonstersShown().contains(kRedMoonGiant)) << "not back while its row counts";
  Gm("@crossbossback 0");
  EXPECT_TRUE(RunUntil([&] { return MonstersShown().contains(kRedMoonGiant); }, 5)) << "back when its count is over";

  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
}

// 挂机 goes for the monster nearest the role: beside 噬魂蝠王, the one the player came for, rather than 赤月巨魔,
// which came first into the scene and stands fifteen tiles off.
TEST_F(JourneyCross, AutoBattleFightsTheBossBesideTheRoleNotTheFirstOfTheScene) {
  constexpr int kRedMoonGiant = 105, kSoulBat = 106;
  Gm("@level 60");
  Gm("@circle 1");
  Wait(1);
  Gm("@crossserver");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  Gm("@crossbossback 0");
  ASSERT_TRUE(RunUntil([&] { return MonstersShown().contains(kSoulBat); }, 5));
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_auto_fight")); }, 5)) << "the loading screen has gone";
  if (GuajiCache.guaji_type == GuajiType::Auto) Tap("btn_auto_fight");  // 取消 what the run brought along
  Gm("@teleport 158 39 50");
  Wait(1);
  std::set<int> hurt;
  sandbox::World::Of(sandbox().cross()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && attacker && attacker->AsRole() && attacker->AsRole()->id == role().id)
      hurt.insert(creature->monster_id);
  });
  Tap("btn_auto_fight");
  EXPECT_TRUE(RunUntil([&] { return hurt.contains(kSoulBat); }, 20)) << "it strikes 噬魂蝠王";
  EXPECT_FALSE(hurt.contains(kRedMoonGiant)) << "and leaves 赤月巨魔 alone";
  Shot("cross_fights_the_nearest");
  Tap("btn_auto_fight");  // 取消
  Wait(0.5);
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
}

// A role below the floor's bosses (the GM line takes one of level 40 to 跨服秘境一层, whose 赤月巨魔 asks 60): 挂机
// strikes no blow at 赤月巨魔, and the player reads why rather than watching the role roam into empty grass.
TEST_F(JourneyCross, AutoBattleBelowTheFloorsBossesSaysWhy) {
  constexpr int kRedMoonGiant = 105;
  Gm("@level 40");
  Wait(1);
  Gm("@crossserver");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  ASSERT_TRUE(RunUntil([&] { return MonstersShown().contains(kRedMoonGiant); }, 5));
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_auto_fight")); }, 5)) << "the loading screen has gone";
  if (GuajiCache.guaji_type == GuajiType::Auto) Tap("btn_auto_fight");  // 取消 what the run brought along
  sandbox::Entity* giant = CrossBoss(kRedMoonGiant);
  ASSERT_TRUE(giant);
  const int64_t whole = giant->Hp();
  Tap("btn_auto_fight");
  ASSERT_EQ(GuajiCache.guaji_type, GuajiType::Auto);
  EXPECT_TRUE(RunUntil([this] { return testing::Value(Texts(), Has("赤月巨魔：人物等级不足")); }, 5))
      << "the player reads why";
  Shot("cross_auto_below_the_bosses");
  Wait(5);
  EXPECT_EQ(giant->Hp(), whole) << "no blow lands";
  Tap("btn_auto_fight");  // 取消
  Wait(0.5);
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
}

// Once every boss of 跨服秘境 is up the list leads with 二层's 白骨魔君 (its rows sort by state, then by boss): its
// 挑战 sets the role down in 跨服秘境二层 a few steps from 白骨魔君, and 挂机 fights it, passing over 混沌泥魔
// (two rebirths), whose blows would land in vain, though it too stands near.
TEST_F(JourneyCross, TheFirstRowOnceAllAreUpLandsBesideItsBossAndAutoBattlePassesOverTheBarredOne) {
  constexpr int kBoneLord = 104, kChaosMudDemon = 107, kSecondFloor = 159;
  Gm("@level 60");
  Wait(1);
  OpenTheBossList();
  Tap("btn_close_window");
  Wait(0.5);
  Gm("@crossbossback 1");
  Wait(3);
  OpenTheBossList();
  EXPECT_THAT(RefreshLineOf("item_1"), "已刷新");
  EXPECT_THAT(RefreshLineOf("item_2"), "已刷新");
  Tap("ph_boss_list/item_1");
  Wait(0.5);
  ASSERT_THAT(ShownTexts(*Find("lbl_boss_name")), testing::Contains("白骨魔君"));
  Tap("btn_enter");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  EXPECT_EQ(Scene::Instance().GetSceneId(), kSecondFloor);
  ASSERT_TRUE(RunUntil([&] { return MonstersShown().contains(kBoneLord); }, 5));
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_auto_fight")); }, 5)) << "the loading screen has gone";
  if (GuajiCache.guaji_type == GuajiType::Auto) Tap("btn_auto_fight");  // 取消 what the run brought along
  sandbox::Entity* lord = CrossBoss(kBoneLord);
  sandbox::Entity* demon = CrossBoss(kChaosMudDemon);
  sandbox::Entity* self = sandbox::World::Of(sandbox().cross()).Find(role());
  ASSERT_TRUE(lord && demon && self);
  EXPECT_LT(GameMath::GetSquaredDistance(self->place.tile, lord->place.tile),
            GameMath::GetSquaredDistance(self->place.tile, demon->place.tile))
      << "the role comes down nearer 白骨魔君 than 混沌泥魔";
  Shot("cross_second_floor_landing");

  std::set<int> hurt, spared;
  sandbox::World::Of(sandbox().cross()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && attacker && attacker->AsRole() && attacker->AsRole()->id == role().id)
      hurt.insert(creature->monster_id);
  });
  // A role that 白骨魔君's blows do not fell, so that it is still standing to leave.
  for (const char* line : {"@attr 11 200000", "@attr 7 200000", "@attr 14 3000", "@attr 15 4000", "@attr 20 3000"})
    Gm(line);
  Tap("btn_auto_fight");
  EXPECT_TRUE(RunUntil([&] { return hurt.contains(kBoneLord); }, 30)) << "挂机 fights 白骨魔君";
  Wait(5);
  EXPECT_THAT(Texts(), testing::Not(testing::Contains("转生等级不足"))) << "no blow at 混沌泥魔";
  Shot("cross_second_floor_fight");
  Tap("btn_auto_fight");  // 取消
  Wait(0.5);
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
}

// A challenge that the role's rebirth does not allow is refused, and the player reads why: at home for a scene none of
// whose bosses the role may fight, and on the cross server for a boss of a scene that it may enter, which its blows
// then leave whole until the role has the rebirth.
TEST_F(JourneyCross, AChallengeTheRoleIsNotReadyForSaysWhy) {
  constexpr int kSoulBat = 106;
  Gm("@level 70");  // the level of the 跨服魔域 tab
  Wait(1);
  OpenTheBossList();
  Tap("跨服魔域");  // 幽冥骨帝 and 九幽魔尊, four rebirths and five
  Wait(0.5);
  ASSERT_THAT(ShownTexts(*Find("lbl_boss_name")), testing::Contains("幽冥骨帝"));
  Tap("btn_enter");
  Wait(1);
  EXPECT_THAT(Texts(), Has("转生等级不足"));
  Shot("cross_refused_circle");
  Wait(3);
  EXPECT_TRUE(AtHome()) << "no trip";

  // 噬魂蝠王 asks one rebirth; its scene is open for 赤月巨魔.
  Tap("跨服秘境");
  Wait(0.5);
  Tap("ph_boss_list/item_2");
  Wait(0.5);
  ASSERT_THAT(ShownTexts(*Find("lbl_boss_name")), testing::Contains("噬魂蝠王"));
  Tap("btn_enter");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  Gm("@crossbossback 0");
  ASSERT_TRUE(RunUntil([&] { return MonstersShown().contains(kSoulBat); }, 5));
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_auto_fight")); }, 5)) << "the loading screen has gone";
  if (GuajiCache.guaji_type == GuajiType::Auto) Tap("btn_auto_fight");  // 取消 what the run brought along
  Gm("@teleport 158 39 50");                                            // beside it
  Wait(1);
  sandbox::Entity* bat = CrossBoss(kSoulBat);
  ASSERT_TRUE(bat);
  const int64_t whole = bat->Hp();
  Tap("btn_auto_fight");
  ASSERT_EQ(GuajiCache.guaji_type, GuajiType::Auto);
  Wait(5);
  EXPECT_EQ(bat->Hp(), whole) << "挂机 passes over it";
  EXPECT_THAT(Texts(), testing::Not(Has("转生等级不足"))) << "and strikes no blow at it";
  Shot("cross_passes_over_the_bat");
  Gm("@circle 1");
  if (sandbox::Entity* giant = CrossBoss(105)) {  // which falls, so that the bat is the nearest
    sandbox::World& world = sandbox::World::Of(sandbox().cross());
    world.Hurt(*giant, giant->Hp(), world.Find(role()));
  }
  EXPECT_TRUE(RunUntil([&] { return bat->Hp() < whole; }, 20)) << "with the rebirth 挂机 fights it";
  Tap("btn_auto_fight");  // 取消
  Wait(0.5);
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
}

// A boss whose row asks a rebirth the role lacks says so before the trip and when tapped: its row and the panel read
// 1转 in the list; 挑战 takes the role to its scene, open for 赤月巨魔; there a tap on its figure swings at it, which
// leaves it whole, and the notice says why.
TEST_F(JourneyCross, ABarredBossSaysWhyInTheListAndWhenItsFigureIsTapped) {
  constexpr int kSoulBat = 106;
  Gm("@level 60");
  Wait(1);
  OpenTheBossList();
  Tap("ph_boss_list/item_2");
  Wait(0.5);
  ASSERT_THAT(ShownTexts(*Find("lbl_boss_name")), testing::Contains("噬魂蝠王"));
  EXPECT_THAT(ShownTexts(*Find("ph_boss_list/item_2")), testing::Contains("1转可挑战"));
  EXPECT_THAT(Texts(), Has("挑战条件：1转"));
  Tap("btn_enter");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  Gm("@crossbossback 0");
  ASSERT_TRUE(RunUntil([&] { return MonstersShown().contains(kSoulBat); }, 5));
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_auto_fight")); }, 5)) << "the loading screen has gone";
  if (GuajiCache.guaji_type == GuajiType::Auto) Tap("btn_auto_fight");  // 取消 what the run brought along
  Gm("@teleport 158 39 50");                                            // a few steps from it
  Wait(1);
  const Monster* figure = nullptr;
  for (const Monster* monster : Scene::Instance().GetMonsterList()) {
    if (monster->GetMonsterId() == kSoulBat) figure = monster;
  }
  sandbox::Entity* bat = CrossBoss(kSoulBat);
  ASSERT_TRUE(figure && bat);
  const int64_t whole = bat->Hp();
  EXPECT_THAT(Texts(), testing::Not(Has("转生等级不足")));
  Tap(HandleRenderUnit().WorldToScreen(figure->GetRealPos() + Vec2(0, 80)));  // its body
  EXPECT_TRUE(RunUntil([&] { return testing::Value(Texts(), Has("转生等级不足")); }, 10)) << "the notice says why";
  EXPECT_EQ(bat->Hp(), whole);
  Shot("cross_barred_boss_tapped");
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
}

// The invitation to 膜拜城主 (🙏), answered before a trip to the cross server, stands answered at home again: it stays
// in its place, but without the ring that calls for a tap, while an invitation not yet answered still rings.
TEST_F(JourneyCross, AnInvitationAnsweredBeforeTheTripStaysAnswered) {
  constexpr const char* kWorship = "tip_22";
  Gm("@level 60");
  ASSERT_TRUE(RunUntil([&] { return Find(kWorship) != nullptr; }, 60)) << "膜拜城主 invites";
  Wait(1);
  EXPECT_TRUE(Rings(kWorship));
  Tap(kWorship);
  ASSERT_TRUE(RunUntil([] { return ViewDef("Activity").IsOpen(); }, 3)) << "the invitation opens the schedule";
  ViewManager::Instance().CloseAllView();
  Wait(1);
  EXPECT_FALSE(Rings(kWorship)) << "answered";
  ASSERT_TRUE(Find("tip_4")) << "the mail's invitation, not answered";
  EXPECT_TRUE(Rings("tip_4"));
  constexpr const char* kDailyRebate = "tip_43";  // 💰, for a role that has not charged
  ASSERT_TRUE(Find(kDailyRebate));

  Gm("@crossserver");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_exit_fuben")); }, 5));
  EXPECT_FALSE(Find(kDailyRebate)) << "the cross server shows only the team's invitations";
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
  ASSERT_TRUE(RunUntil([&] { return Find(kWorship) != nullptr; }, 15)) << "膜拜城主 still runs";
  EXPECT_TRUE(RunUntil([&] { return Find(kDailyRebate) != nullptr; }, 5)) << "the daily rebate is back";
  Wait(2);                                 // while it slides into its place
  ViewManager::Instance().CloseAllView();  // the chain's dialog, whose own sparkles lie over the row
  Wait(0.3);
  EXPECT_FALSE(Rings(kWorship)) << "it stands answered";
  EXPECT_TRUE(Rings("tip_4")) << "the mail still calls";
  Shot("cross_worship_answered");
}

// The trial's practice earnings are the home server's: a role with floors cleared is not greeted on the cross server by
// a dialog of earnings of nothing, and back home the dialog offers what the time away earned.
TEST_F(JourneyCross, ThePracticeEarningsWaitAtHomeAcrossTheTrip) {
  Gm("@level 60");
  Gm("@noble 1");  // whose practice time counts
  Gm("@trial 3");
  Wait(1);
  Gm("@crossserver");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  Wait(5);
  EXPECT_FALSE(ViewDef("TrialTip").IsOpen()) << "no earnings of nothing there";
  Wait(55);
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
  ASSERT_TRUE(RunUntil([] { return ViewDef("TrialTip").IsOpen(); }, 10)) << "the earnings wait at home";
  Wait(0.5);
  EXPECT_GE(ExperimentData::Instance().GetTrialData().all_hang_up_times, 60) << "the minute away counts";
  Shot("cross_practice_at_home");
}

// Back home from the cross server, the chat goes on: a line that comes after the return shows on the HUD's strip and
// in the chat window's 综合. What was said before the trip stays behind with the client that the switch restarted.
TEST_F(JourneyCross, BackHomeNewLinesReachTheStripAndTheChat) {
  const std::string before = "出发前的一句", after = "回来后的一句";
  Gm("@sysmsg 4 " + before);
  ASSERT_TRUE(RunUntil([this] { return ShownTexts(*Find("chat_strip")) != std::vector<std::string>{}; }, 3));
  Gm("@crossserver");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_exit_fuben")); }, 5));
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
  Wait(2);
  Gm("@sysmsg 4 " + after);
  EXPECT_TRUE(RunUntil([&] { return testing::Value(ShownTexts(*Find("chat_strip")), Has(after)); }, 3))
      << "on the strip";
  ViewDef("Chat").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Chat").IsOpen(); }, 3));
  Wait(1);
  EXPECT_TRUE(Shows(after)) << "in 综合";
  EXPECT_FALSE(Shows(before)) << "the chat lives for the run";
  Shot("cross_chat_after_return");
}

// Every red dot and every countdown of the rows stands on an icon that shows: on its top right corner, under it.
void ExpectEachOnAnIcon(const HudIconsShown& shown, const std::string& where) {
  std::vector<Rect> icons;
  for (const auto& [picture, box] : shown.pictures) {
    if (picture != "remind_flag") icons.push_back(box);
  }
  for (const auto& [picture, box] : shown.pictures) {
    if (picture != "remind_flag") continue;
    EXPECT_TRUE(std::ranges::any_of(icons, [&](const Rect& icon) { return icon.Contains(box.Center()); }))
        << where << ": a red dot at " << box.x << "," << box.y << " with no icon under it";
  }
  for (const auto& [text, box] : shown.texts) {
    EXPECT_TRUE(std::ranges::any_of(icons,
                                    [&](const Rect& icon) {
                                      return icon.x <= box.Center().x && box.Center().x <= icon.Right() &&
                                             icon.y - box.Top() < 20 && box.Top() <= icon.y + 10;
                                    }))
        << where << ": " << text << " under no icon";
  }
}

// A role of level 40, which the return from the cross server logs in again at that level, logs in at it from the start.
class JourneyCrossAtForty : public JourneyCross {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "cross", .name = "s1.新人", .prepare = [](sandbox::Role& role) {
                        role.Set(OBJ_ATTR::CREATURE_LEVEL, 40);
                      }}));
    DismissItemOffers();
  }
};

// A role of level 40 with the icons of its first hour goes over to the cross server and comes back. There the rows
// keep no red dot or countdown of an icon that is not there, the right menu's button and every invitation but the
// team's are gone; back home the rows, their dots and countdowns, the button and the invitations are as they were.
TEST_F(JourneyCrossAtForty, TheHudsIconsComeBackFromTheCrossServerAsTheyWere) {
  Wait(40);  // 膜拜城主, whose invitation calls, is open from the first half minute past ten on
  const HudIconsShown before = IconsShown();
  ASSERT_TRUE(before.menu);
  ASSERT_THAT(before.invitations, testing::Contains("tip_22")) << "膜拜城主";
  ASSERT_TRUE(std::ranges::any_of(before.pictures, [](const auto& picture) { return picture.first == "remind_flag"; }));
  ASSERT_THAT(before.texts, testing::Contains(testing::Pair(testing::HasSubstr("后结束"), testing::_)))
      << "珍稀夺宝's countdown, which a login from the hunt's level 30 on asks for";
  ExpectEachOnAnIcon(before, "at home");
  Shot("cross_icons_before");

  Gm("@crossserver");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_exit_fuben")); }, 5));
  Wait(10);
  const HudIconsShown cross = IconsShown();
  ExpectEachOnAnIcon(cross, "on the cross server");
  EXPECT_FALSE(cross.menu);
  EXPECT_THAT(cross.invitations, testing::IsEmpty());
  Shot("cross_icons_there");

  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
  Wait(10);
  const HudIconsShown after = IconsShown();
  EXPECT_EQ(after.pictures, before.pictures);
  EXPECT_EQ(after.texts.size(), before.texts.size());
  for (size_t i = 0; i < std::min(after.texts.size(), before.texts.size()); ++i) {
    EXPECT_EQ(after.texts[i].second, before.texts[i].second) << after.texts[i].first << " moved";
  }
  EXPECT_TRUE(after.menu);
  EXPECT_EQ(after.invitations, before.invitations);
  Shot("cross_icons_after");
}

}  // namespace
}  // namespace tavo
