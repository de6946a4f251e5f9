/*
 * Finds nodes by name, taps figures and saves screens on top of the driver, and starts the game
 * for tests that want an empty stage. A lookup of an absent node gives false, while a tap on an
 * absent NPC fails the test.
 */
#include "tests/support/game_test.h"

#include <filesystem>

#include "engine/game_scene.h"
#include "engine/widgets/widget.h"
#include "game/common/view_manager.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_view.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "host/host.h"

namespace tavo {

bool ClientTest::Visible(std::string_view name) const {
  const NodePtr node = Find(name);
  return node && node->isVisible();
}

bool ClientTest::Enabled(std::string_view name) const {
  const auto widget = std::dynamic_pointer_cast<Widget>(Find(name));
  return widget && widget->isEnabled();
}

void ClientTest::TapNpc(const std::string& name) {
  for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::Npc)) {
    if (obj->GetName() != name) continue;
    const NodePtr figure = obj->GetModel().EnsureCoreNode(GRQ_SCENE_OBJ);
    // The tap goes 40 units above the figure's origin, and the first NPC of that name ends the
    // search.
    return Tap(figure->convertToWorldSpace({}) + Vec2(0, 40));
  }
  ADD_FAILURE() << "no " << name << " in the scene";
}

void ClientTest::Shot(const std::string& name) {
  SaveScreen(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shots" / (name + ".png"));
}

void GameTest::SetUp() {
  // A failed boot returns here, so the singletons below are reached only once the game runs.
  ASSERT_TRUE(Boot());
  ViewManager::Instance().CloseAllView();
  LoginCtrl::Instance().GetLoginView().Close();
}

DeviceBridge& ClientTest::device() { return Host::Instance().bridge(); }

}  // namespace tavo
