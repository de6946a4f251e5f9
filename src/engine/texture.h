// Pictures that the renderer can draw.
#pragma once

#include <memory>
#include <optional>

#include "base/geometry.h"
#include "engine/bitmap.h"

namespace tavo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A texture keeps its bitmap and is sent to the device when it is first drawn. So it can be made before
// the director exists, can outlive it, and can be greyed or hit-tested without a shader.
class Texture {
 public:
  static TexturePtr create(Bitmap bitmap);
  explicit Texture(Bitmap bitmap);
  ~Texture();

  const Bitmap& bitmap() const { return bitmap_; }
  int width() const { return bitmap_.width(); }
  int height() const { return bitmap_.height(); }
  size_t bytes() const { return bitmap_.pixels().size_bytes(); }

  // Replaces the pixels under `patch`, whose top-left corner goes to (x, y).
  void update(const Bitmap& patch, int x, int y);

 private:
  friend class RenderDevice;
  struct Uploads;

  Bitmap bitmap_;
  std::unique_ptr<Uploads> uploads_;
};

// One picture: a part of a texture. A frame without a texture draws nothing.
struct SpriteFrame {
  SpriteFrame() = default;
  SpriteFrame(TexturePtr texture, PixelRect rect, std::optional<PixelRect> cap_insets = {});
  explicit SpriteFrame(TexturePtr whole);

  Size size() const { return {static_cast<float>(rect.width), static_cast<float>(rect.height)}; }
  explicit operator bool() const { return texture != nullptr; }

  TexturePtr texture;
  PixelRect rect;
  std::optional<PixelRect> cap_insets;  // The part that stretches, when the picture knows it.
};

}  // namespace tavo
