// Turns the touches that reach the map into taps and swipes, one finger at a time.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/listener.h"
#include "game/scene/scene_def.h"

namespace tavo {

class Scene;
class Touch;

class SceneTouch : private Listener {
 public:
  struct Info {
    int id = 0;
    Vec2 point;  // On the screen.
    double began_time = 0;
  };

  explicit SceneTouch(Scene& scene);

  // The finger that is on the map.
  const std::optional<Info>& GetTouchInfo() const { return tracked_; }
  // The frontmost object at a map pixel, and an NPC before any other.
  SceneObj* GetClickObj(Vec2 world_point) const;

 private:
  bool IsTracked(const Touch& touch) const;
  void OnTouchEnded(const Touch& touch);
  void OnTap(Vec2 world_point) const;

  Scene& scene_;
  std::optional<Info> tracked_;
  // A touch that a HUD part took, until it ends; it may be taken before or after the map tracks it.
  std::optional<int> taken_;
  // The area skill that the HUD has armed, which a tap on the map casts there; 0 for none.
  int area_skill_id_ = 0;
};

}  // namespace tavo
