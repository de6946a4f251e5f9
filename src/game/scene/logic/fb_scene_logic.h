// What every dungeon shares; the dungeons' own rules are their feature's, which makes them for the scene
// (SceneLogic::Makers).
#pragma once

#include "game/scene/logic/base_scene_logic.h"

namespace tavo {

class Node;

// Every dungeon is entered behind two doors that slide apart.
class BaseFbLogic : public BaseSceneLogic {
 public:
  ~BaseFbLogic() override;

  int GetFubenId() const { return fuben_id_; }
  void SetFubenId(int fuben_id) { fuben_id_ = fuben_id; }

  void Enter(int old_scene_type, int new_scene_type) override;
  // Walks the player to the dungeon's next target, where it has one.
  virtual void AutoMoveFight() const {}

 private:
  int fuben_id_ = 0;
  std::shared_ptr<Node> doors_;
};

}  // namespace tavo
