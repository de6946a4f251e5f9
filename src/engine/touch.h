// A finger on the screen, or the mouse with its left button down.
#pragma once

#include <memory>
#include <vector>

#include "base/geometry.h"

namespace tavo {

class Node;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };

// Locations are screen points: design pixels, y up.
class Touch {
 public:
  Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return {location_.x - previous_.x, location_.y - previous_.y}; }

  // Makes `owner` the only node that follows this touch; every other gets onTouchCanceled. A scroll view
  // does this once a press on a button inside it turns out to be a drag, and a slider to keep its drag.
  void capture(Node& owner);

 private:
  friend class Input;

  int id_;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
  std::vector<std::weak_ptr<Node>> followers_;
  bool unclaimed_ = false;  // No node swallowed it, so the listeners of Input hear of it.
  bool captured_ = false;
};

}  // namespace tavo
