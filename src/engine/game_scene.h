// The root of the scene graph: numbered render groups, the lower ones seen through a camera.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/node.h"

namespace tavo {

// A higher group draws in front, and the numbers in between are groups too. Those below GRQ_UI are in
// map pixels and follow the camera; the others are in screen points.
inline constexpr int GRQ_TERRAIN = 10;
inline constexpr int GRQ_BLOCK = 20;
inline constexpr int GRQ_SHADOW = 30;
inline constexpr int GRQ_SCENE_OBJ = 40;
inline constexpr int GRQ_UI = 100;
inline constexpr int GRQ_UI_UP = 110;

class GameScene : public Node {
 public:
  static std::shared_ptr<GameScene> create();
  GameScene();
  ~GameScene() override;

  std::string_view getDescription() const override { return "GameScene"; }

  NodePtr getRenderGroup(int group);
  template <std::derived_from<Node> T>
  std::shared_ptr<T> addChildToRenderGroup(std::shared_ptr<T> node, int group) {
    return getRenderGroup(group)->addChild(std::move(node));
  }
  // Removes everything and resets the camera.
  void clear();

  // The part of the screen on whose middle the camera's centre is shown.
  void SetViewRect(const Rect& rect);
  const Rect& getViewRect() const { return view_rect_; }
  void setCameraCenter(Vec2 map_point);
  Vec2 getCameraCenter() const { return camera_center_; }
  void setCameraScale(float scale);
  float getCameraScale() const { return world_->getScale(); }
  Vec2 screenToWorld(Vec2 screen_point) const { return world_->convertToNodeSpace(screen_point); }
  Vec2 worldToScreen(Vec2 map_point) const { return world_->convertToWorldSpace(map_point); }

  // Runs the actions, updates and pending layouts of one frame. Idle nodes cost nothing.
  void step(float dt);
  // The seconds stepped so far: a clock for what needs the time but no call every frame.
  double getClock() const { return clock_; }

 private:
  friend class Node;

  void addTicking(Node& node);
  void removeTicking(Node& node);
  void placeCamera();

  NodePtr world_;
  std::map<int, NodePtr> groups_;
  Rect view_rect_ = {0, 0, 0, 0};
  Vec2 camera_center_ = {0, 0};
  std::vector<Node*> ticking_;  // A node that leaves becomes null until the end of the step.
  double clock_ = 0;
};

}  // namespace tavo
