// Chooses the logic of a scene.
#include "game/scene/logic/base_scene_logic.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {

std::unique_ptr<BaseSceneLogic> SceneLogic::Create(int scene_type, int /*fuben_id*/, int scene_id) {
  // The server's type for the scene of a personal boss is also that dungeon's type.
  const int fuben_type = scene_type == SceneType::PersonalBoss ? SceneType::PersonalBoss : 0;
  if (scene_id == DigOreSceneId) scene_type = SceneType::DigOre;

  // TODO(game/fuben): with a dungeon id, look up its type and make its logic; without one, the dig-ore logic.
  std::unique_ptr<BaseSceneLogic> logic =
      scene_type == SceneType::Common ? std::make_unique<CommonSceneLogic>() : std::make_unique<BaseSceneLogic>();
  logic->SetSceneType(scene_type);
  logic->SetFubenType(fuben_type);
  return logic;
}

}  // namespace tavo
