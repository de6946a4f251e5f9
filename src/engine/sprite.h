// A node that shows one picture, stretched over its content or nine-sliced.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace tavo {

// It is anchored at its centre.
class Sprite : public Node {
 public:
  // `path` names a frame of a loaded atlas or a picture file. A missing one leaves the sprite empty.
  static std::shared_ptr<Sprite> create(const std::string& path = {});
  static std::shared_ptr<Sprite> create(SpriteFrame frame);
  static std::shared_ptr<Sprite> createNineSlice(const std::string& path, Size size, Rect cap_insets = {});
  Sprite();

  std::string_view getDescription() const override { return "Sprite"; }

  // The content takes the picture's size, except that a nine-slice keeps a size it already has.
  void setTexture(const std::string& path);
  void setSpriteFrame(SpriteFrame frame);
  const std::string& getTexturePath() const { return path_; }
  const SpriteFrame& getSpriteFrame() const { return frame_; }

  // The part of the picture that stretches, from its top-left corner; an empty rectangle means the
  // middle third, and nothing turns nine-slicing off.
  void setCapInsets(std::optional<Rect> cap_insets) { cap_insets_ = cap_insets; }
  bool isNineSlice() const { return cap_insets_.has_value(); }

  // Mirrors the picture in place, leaving the children as they are.
  void setFlippedX(bool flipped) { style_.flip_x = flipped; }
  void setFlippedY(bool flipped) { style_.flip_y = flipped; }
  bool isFlippedX() const { return style_.flip_x; }
  bool isFlippedY() const { return style_.flip_y; }
  void setBlendMode(BlendMode blend) { style_.blend = blend; }

 protected:
  void draw(Renderer& renderer) override;

 private:
  SpriteFrame frame_;
  DrawStyle style_;
  std::optional<Rect> cap_insets_;
  std::string path_;
};

}  // namespace tavo
