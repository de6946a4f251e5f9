// The names over the world as a new player meets them at the town's entry, beside the HUD: a name shows whole or not
// at all.
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "tests/support/playing_test.h"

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

}  // namespace
}  // namespace tavo
