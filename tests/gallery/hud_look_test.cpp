// The machine look over the plain game: the HUD in the town, in the ore cave, by a boss list, in a timed scene and
// in a dungeon.
#include "game/scene/scene.h"
#include "tests/gallery/gallery.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class GalleryOfTheHud : public Gallery {
 protected:
  // Sends the line and runs until the role stands in the scene, so that a refused teleport does not look at the
  // scene it left.
  void Enter(const std::string& gm, int scene) {
    Gm(gm);
    ASSERT_TRUE(RunUntil([scene] { return AtHome() && Scene::Instance().GetSceneId() == scene; }, 5)) << gm;
    Wait(1.5);
  }
};

TEST_F(GalleryOfTheHud, Look) {
  // The chat strip holds the line that the set-up's world heard.
  Wait(1);
  LookAtScreen("HUD.Town");
  Enter("@teleport 86", 86);
  LookAtScreen("HUD.OreCave");
  // The valley of six bosses, so that the scene panel holds a full list; its portal label stands clear of the HUD.
  Enter("@teleport 3", 3);
  const NodePtr bosses = Find("layout_boss_list");
  ASSERT_TRUE(bosses && Visible("layout_boss_list")) << "the scene panel lists the bosses";
  EXPECT_THAT(ShownTexts(*bosses), Has("黑风狼王"));
  LookAtScreen("HUD.BossList");
  // The first floor of the unknown temple, a timed scene of this server: the day's first visit starts its hour.
  Enter("@teleport 974", 974);
  LookAtScreen("HUD.TimedScene");
  Enter("@fuben 7 1003", 1003);
  // The doors of the dungeon open.
  Wait(3);
  ASSERT_TRUE(Visible("btn_exit_fuben")) << "in the dungeon, with its exit";
  LookAtScreen("HUD.Dungeon");
}

}  // namespace
}  // namespace tavo
