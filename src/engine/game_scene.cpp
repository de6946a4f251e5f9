/*
 * Keeps the render groups under two roots, a world node that the camera moves and scales and the
 * scene itself for what stays put, and steps the nodes that are on its ticking list. Each listed
 * node knows its own slot, so joining and leaving in mid-step leave the other slots valid.
 */
#include "engine/game_scene.h"

#include <utility>

namespace tavo {

std::shared_ptr<GameScene> GameScene::create() { return std::make_shared<GameScene>(); }

GameScene::GameScene() : world_(addChild(Node::create(), 0)) { enterScene(*this); }

GameScene::~GameScene() {
  clear();
  exitScene();
}

NodePtr GameScene::getRenderGroup(int group) {
  NodePtr& node = groups_[group];
  if (!node) node = Node::create();
  if (!node->getParent()) (group < GRQ_UI ? *world_ : *this).addChild(node, group);
  return node;
}

void GameScene::clear() {
  for (const auto& [group, node] : std::exchange(groups_, {})) node->removeFromParent();
  for (const NodePtr& child : getChildren()) {
    if (child != world_) child->removeFromParent();
  }
  camera_center_ = {view_rect_.x + view_rect_.width / 2, view_rect_.y + view_rect_.height / 2};
  // With the centre on the middle of the view, scale 1 puts the world back at (0, 0), which
  // SetViewRect() reads as a camera not yet moved.
  setCameraScale(1);
}

void GameScene::SetViewRect(const Rect& rect) {
  // Until the camera is first moved, map pixels are screen points.
  const Vec2 origin = world_->getPosition();
  if (origin.x == 0 && origin.y == 0) camera_center_ = {rect.x + rect.width / 2, rect.y + rect.height / 2};
  view_rect_ = rect;
  placeCamera();
}

void GameScene::setCameraCenter(Vec2 map_point) {
  camera_center_ = map_point;
  placeCamera();
}

void GameScene::setCameraScale(float scale) {
  world_->setScale(scale);
  placeCamera();
}

void GameScene::placeCamera() {
  const float scale = getCameraScale();
  // For a view of 1380x768 at the origin, centre (100, 200) and scale 2, the position is (690 -
  // 200, 384 - 400) = (490, -16), and the centre shows at (690, 384).
  world_->setPosition(view_rect_.x + view_rect_.width / 2 - camera_center_.x * scale,
                      view_rect_.y + view_rect_.height / 2 - camera_center_.y * scale);
}

void GameScene::step(float dt) {
  const NodeKeeper keeper;
  clock_ += dt;
  // The count is taken first, so a node that joins during a tick has its first tick in the next
  // step.
  for (size_t i = 0, count = ticking_.size(); i < count; ++i) {
    if (ticking_[i]) ticking_[i]->tick(dt);
  }
  // One layout may ask for others, which join the end of the list.
  for (size_t i = 0; i < ticking_.size(); ++i) {
    if (ticking_[i]) ticking_[i]->layoutIfNeeded();
  }
  size_t kept = 0;
  for (Node* node : ticking_) {
    if (!node) continue;
    // The list is closed up in place; kept never passes the slot being read, so nothing unread is
    // overwritten.
    node->tick_slot_ = node->needsTick() ? static_cast<int>(kept) : -1;
    if (node->tick_slot_ >= 0) ticking_[kept++] = node;
  }
  ticking_.resize(kept);
}

void GameScene::addTicking(Node& node) {
  node.tick_slot_ = static_cast<int>(ticking_.size());
  ticking_.push_back(&node);
}

void GameScene::removeTicking(Node& node) {
  if (node.tick_slot_ >= 0) ticking_[std::exchange(node.tick_slot_, -1)] = nullptr;
}

}  // namespace tavo
