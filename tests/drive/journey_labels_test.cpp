// The names over the world as a new player meets them at the town's entry, beside the HUD: a name shows whole or not
// at all.
#include <set>

#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/view_def.h"
#include "game/scene/draw_obj.h"
#include "game/scene/fall_item.h"
#include "game/scene/label_stack.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

// The glyphs of the names and the HP bars that a figure shows, on the screen.
std::vector<Rect> ShownLabels(SceneObj& obj) {
  std::vector<Rect> boxes;
  for (const int group : {GRQ_SCENE_OBJ_NAME, GRQ_SCENE_OBJ_HP}) {
    obj.GetModel().EnsureCoreNode(group)->walk([&](Node& node) {
      if (!node.isShown()) return false;
      if (auto* rich = dynamic_cast<XRichText*>(&node); rich && !node.getShownText().empty())
        boxes.push_back(node.getNodeToWorldTransform().apply(rich->getInnerContainer()->getBoundingBox()));
      if (dynamic_cast<XLoadingBar*>(&node)) boxes.push_back(node.getWorldBoundingBox());
      return true;
    });
  }
  return boxes;
}

bool Meet(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.width > 2 && common.height > 2;
}

class JourneyLabels : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "labels", .name = "s1.李问剑"}));
    DismissItemOffers();
  }
  // The HUD's buttons and icons, its map corner and its panels: what a finger can take.
  std::vector<Rect> HudControls() const {
    std::vector<Rect> boxes;
    const NodePtr hud = Find("MainUi");
    if (!hud) return boxes;
    const Size screen = HandleRenderUnit().GetSize();
    hud->walk([&](Node& node) {
      if (!node.isVisible()) return false;
      const Rect box = node.getWorldBoundingBox();
      if (node.isTouchEnabled() && !box.IsEmpty() && box.width * box.height < screen.width * screen.height / 4)
        boxes.push_back(box);
      return true;
    });
    return boxes;
  }
};

TEST_F(JourneyLabels, AtTheTownsEntryNoNameShowsInPiecesBesideTheHud) {
  Wait(1);
  const std::vector<Rect> hud = HudControls();
  ASSERT_GT(hud.size(), 20u);
  int shown = 0;
  for (SceneObj* npc : Scene::Instance().GetObjListByType(SceneObjType::Npc)) {
    for (const Rect& label : ShownLabels(*npc)) {
      ++shown;
      for (const Rect& control : hud) EXPECT_FALSE(Meet(label, control)) << npc->GetName() << " beside the HUD";
    }
  }
  EXPECT_GE(shown, 1) << "a name in the open, 材料副本使者's, still shows";
  Shot("labels_town");
}

// The glyphs of a drop's name on the screen.
std::optional<Rect> DropName(FallItem& drop) {
  std::optional<Rect> name;
  drop.GetModel().EnsureCoreNode(GRQ_SCENE_OBJ)->walk([&](Node& node) {
    if (!node.isShown()) return false;
    if (auto* rich = dynamic_cast<XRichText*>(&node); rich && !node.getShownText().empty())
      name = node.getNodeToWorldTransform().apply(rich->getInnerContainer()->getBoundingBox());
    if (auto* text = dynamic_cast<XText*>(&node); text && !node.getShownText().empty())
      name = node.getNodeToWorldTransform().apply(text->getTextRect());
    return true;
  });
  return name;
}

// 黑风狼王 falls in front of the role, who stands at the foot of its lair: the heap of its drops lies around the lair,
// and the names of those at the back come up where the role's name and HP bar are. Each drop's name stays over its own
// drop, at most one name's height up or half its width aside, no two on one another and none under the role's; the
// role's labels stay over the role.
TEST_F(JourneyLabels, AHeapOfDropsBesideTheRoleKeepsEachNameOverItsOwnDrop) {
  Gm("@level 50");
  Gm("@teleport 3 96 82");
  Wait(2);
  sandbox::World& world = sandbox::World::Of(server());
  sandbox::Entity* boss = nullptr;
  for (sandbox::Entity* each : world.Near(sandbox::World::PlaceOf(role()), 4)) {
    if (each->AsCreature() && each->AsCreature()->monster_id == 102) boss = each;
  }
  ASSERT_TRUE(boss) << "黑风狼王 at its lair";
  world.Hurt(*boss, boss->Hp(), world.Find(role()));
  Wait(1);

  std::vector<std::pair<FallItem*, Rect>> names;
  for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::FallItem)) {
    auto& drop = static_cast<FallItem&>(*obj);
    if (const std::optional<Rect> name = DropName(drop)) names.emplace_back(&drop, *name);
  }
  ASSERT_GE(names.size(), 8u) << "a boss's heap";
  EXPECT_EQ(Scene::Instance().GetMainRole().GetModel().GetLabelShift(), Vec2())
      << "the role's name stays over the role";
  const std::vector<Rect> role_labels = ShownLabels(Scene::Instance().GetMainRole());
  ASSERT_FALSE(role_labels.empty());
  for (const auto& [drop, name] : names) {
    // Where the name stands unmoved, over its drop.
    const Rect own = drop->GetModel().GetLabelBox();
    int on_its_tile = 0;
    for (const auto& [other, _] : names) on_its_tile += other->GetLogicPos() == drop->GetLogicPos();
    EXPECT_LE(std::abs(name.x - own.x), name.width / 2 + kLabelGap + 1) << drop->GetName();
    EXPECT_LE(name.y - own.y, on_its_tile * (name.height + kLabelGap) + 1) << drop->GetName() << " rose from its drop";
    EXPECT_GE(name.y, own.y - 1) << drop->GetName();
    for (const auto& [other, other_name] : names) {
      if (other == drop) continue;
      EXPECT_FALSE(Meet(name, other_name)) << drop->GetName() << " on " << other->GetName();
    }
    for (const Rect& label : role_labels)
      EXPECT_FALSE(Meet(name, label)) << drop->GetName() << " under the role's name";
  }
  Shot("labels_drop_heap");
}

// A won floor of the tower drops its awards around the boss as a kill does, each on a tile of its own, rather than in a
// pile whose names stand in a column.
TEST_F(JourneyLabels, AWonTowerFloorsAwardsLieEachOnATileOfItsOwn) {
  Gm("@level 50");
  Wait(1);
  Tap("btn_exc");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_fight");  // 挑  战
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelFubenInfo").IsOpen(); }, 5)) << "the floor's panel";
  Gm("@babel win");
  Wait(0.3);
  std::set<std::pair<int, int>> tiles;
  int drops = 0;
  for (SceneObj* drop : Scene::Instance().GetObjListByType(SceneObjType::FallItem)) {
    ++drops;
    tiles.insert({drop->GetLogicPos().x, drop->GetLogicPos().y});
  }
  EXPECT_EQ(drops, 3) << "the first floor's three awards";
  EXPECT_EQ(tiles.size(), static_cast<size_t>(drops));
}

// 组队 → 创建队伍 for a role of no guild: the leader's card says what its 无 stands for, 行会：无.
TEST_F(JourneyLabels, TheTeamCardNamesWhatItsGuildLineIs) {
  Gm("@level 50");
  Wait(0.5);
  ViewDef("Team").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Team").IsOpen(); }, 3));
  Wait(0.5);
  Tap("创建队伍");
  ASSERT_TRUE(RunUntil([this] { return Find("layout_team_content") != nullptr; }, 3)) << "the leader's card";
  Wait(0.5);
  const std::vector<std::string> card = ShownTexts(*Find("layout_team_content"));
  EXPECT_THAT(card, testing::Contains("行会："));
  EXPECT_THAT(card, testing::Contains("无"));
  Shot("labels_team_card");
}

}  // namespace
}  // namespace tavo
