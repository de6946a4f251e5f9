// Turns what the server says about the visible world into calls on the scene and its objects.
#pragma once

#include <memory>

namespace tavo {

class Scene;
class SceneAreas;

// The messages are handled as long as the answer is kept.
std::shared_ptr<void> ListenToSceneMessages(Scene& scene, SceneAreas& areas);

}  // namespace tavo
