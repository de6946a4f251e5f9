/*
 * Shows one picture over the node's content rectangle. Whether it comes from a path or a ready
 * frame, the picture passes through setSpriteFrame, which also settles the content size, and draw
 * reads the stored frame, insets and style.
 */
#include "engine/sprite.h"

#include "engine/texture_cache.h"

namespace tavo {

std::shared_ptr<Sprite> Sprite::create(const std::string& path) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setTexture(path);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::create(SpriteFrame frame) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setSpriteFrame(std::move(frame));
  return sprite;
}

std::shared_ptr<Sprite> Sprite::createNineSlice(const std::string& path, Size size, Rect cap_insets) {
  auto sprite = create(path);
  sprite->setCapInsets(cap_insets);
  sprite->setContentSize(size);
  return sprite;
}

Sprite::Sprite() { setAnchorPoint(0.5f, 0.5f); }

void Sprite::setTexture(const std::string& path) {
  std::string name = path;  // The argument may be path_ itself.
  setSpriteFrame(name.empty() ? SpriteFrame{} : TextureCache::getInstance().getFrame(name));
  // This comes last because setSpriteFrame clears path_, as a frame given directly has no path.
  path_ = std::move(name);
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  path_.clear();
  const Size size = getContentSize();
  // A nine-slice still takes the picture's size while its own is 0 by 0.
  if (!isNineSlice() || (size.width == 0 && size.height == 0)) setContentSize(frame_.size());
}

void Sprite::draw(Renderer& renderer) {
  if (cap_insets_) {
    renderer.drawNineSlice(frame_, *cap_insets_, getContentRect(), style_);
  } else {
    renderer.drawFrame(frame_, getContentRect(), style_);
  }
}

}  // namespace tavo
