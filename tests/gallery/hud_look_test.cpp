// The machine look over the plain game: the HUD in the town, in the ore cave, by a boss list, in a timed scene and
// in a dungeon.
#include "tests/gallery/gallery.h"

namespace tavo {
namespace {

class GalleryOfTheHud : public Gallery {
 protected:
  void Enter(const std::string& gm) {
    Gm(gm);
    Wait(1.5);
  }
};

TEST_F(GalleryOfTheHud, Look) {
  // A line on the chat strip, as there always is one in a world with others.
  Gm("@bot s1.紫烟 say 有人一起去打野猪王吗？");
  Wait(1);
  LookAtScreen("HUD.Town");
  Enter("@teleport 86");
  LookAtScreen("HUD.OreCave");
  // The valley of six bosses, so that the scene panel holds a full list; its portal label stands clear of the HUD.
  Enter("@teleport 3");
  LookAtScreen("HUD.BossList");
  Enter("@teleport 976");
  LookAtScreen("HUD.TimedScene");
  Enter("@fuben 7 1003");
  // The doors of the dungeon open.
  Wait(3);
  LookAtScreen("HUD.Dungeon");
}

}  // namespace
}  // namespace tavo
