/*
 * Hands out sprites filed under a name and, when that name is disposed, strips and detaches them
 * all into one list of spares shared by every name. GetNode takes from the back of that list
 * before it creates anything.
 */
#include "game/scene/animate_sprite_pool.h"

namespace tavo {
namespace {

void Reset(AnimateSprite& sprite) {
  sprite.setVisible(true);
  sprite.setOpacity(255);
  sprite.setScale(1);
  sprite.setColor({});
  sprite.setRotation(0);
  sprite.setPosition(Vec2());
  sprite.setIsPauseLastFrame(false);
  sprite.setElapsed(0);
  sprite.setGrey(false);
}

}  // namespace

std::shared_ptr<AnimateSprite> AnimateSpritePool::GetNode(const std::string& name, Node& parent, int order) {
  std::shared_ptr<AnimateSprite> sprite;
  if (delete_pools_ && !delete_pools_->empty()) {
    sprite = std::move(delete_pools_->back());
    delete_pools_->pop_back();
    Reset(*sprite);
  } else {
    sprite = AnimateSprite::create();
  }
  pools_[name].push_back(sprite);
  return parent.addChild(sprite, order, order);
}

void AnimateSpritePool::DisposeNode(const std::string& name) {
  // extract removes the name's entry whether or not spares are kept, so a second call for the same
  // name finds nothing.
  const auto pool = pools_.extract(name);
  if (!pool || !delete_pools_) return;
  for (const auto& sprite : pool.mapped()) {
    sprite->addEventListener({});
    sprite->setStop();
    sprite->removeFromParent(false);
    delete_pools_->push_back(sprite);
  }
}

}  // namespace tavo
