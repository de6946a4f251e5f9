/*
 * Keeps a texture's pixels in its bitmap and notes in each uploaded copy which part has gone out
 * of date.
 */
#include "engine/texture.h"

#include "engine/render_device.h"

namespace tavo {

TexturePtr Texture::create(Bitmap bitmap) { return std::make_shared<Texture>(std::move(bitmap)); }

Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)), uploads_(std::make_unique<Uploads>()) {}

Texture::~Texture() {
  if (uploads_->device) uploads_->device->release(*this);
}

void Texture::update(const Bitmap& patch, int x, int y) {
  bitmap_.paste(patch, x, y);
  // Clipped, since a patch may hang over the edge: 10 pixels wide at x = -4, it changes columns 0
  // to 5. Uniting keeps earlier changes a copy has not yet received.
  const PixelRect changed = bitmap_.bounds().intersection({x, y, patch.width(), patch.height()});
  for (Uploads::Copy& copy : uploads_->copies) copy.stale = copy.stale.united(changed);
}

SpriteFrame::SpriteFrame(TexturePtr texture, PixelRect rect, std::optional<PixelRect> cap_insets)
    : texture(std::move(texture)), rect(rect), cap_insets(cap_insets) {}

SpriteFrame::SpriteFrame(TexturePtr whole) : texture(std::move(whole)) {
  if (texture) rect = texture->bitmap().bounds();
}

}  // namespace tavo
