// The tower's win box, which only a won floor opens, with the drops that the role picked up.
#include "game/babel/babel_ctrl.h"
#include "game/common/view_def.h"
#include "game/scene/scene.h"
#include "tests/gallery/gallery.h"

namespace tavo {

// The floor won is the seventh, after the six that the set-up cleared and the tower's page shows cleared; each
// opening of the walk fights it again from there.
GALLERY(BabelSuccess) {
  Gm("@babel 6");
  BabelCtrl::SendOpeateBabel(OperateType::Fighting);
  ASSERT_TRUE(RunUntil([] { return Scene::Find() && Scene::Instance().GetSceneId() == 906; }, 5));
  Gm("@babel win");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelSuccess").IsOpen(); }, 5));
}

}  // namespace tavo
