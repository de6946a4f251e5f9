/*
 * Looks its frame up once, when constructed, and draws it whole, centred or partly filled.
 */
#include "engine/widgets/widget_picture.h"

#include "engine/texture_cache.h"

namespace tavo {

WidgetPicture::WidgetPicture(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) frame_ = TextureCache::getInstance().getFrame(path_);
}

void WidgetPicture::draw(Renderer& renderer, const Rect& dest, const CapInsets& cap_insets,
                         const DrawStyle& style) const {
  if (!frame_) return;
  if (cap_insets) {
    renderer.drawNineSlice(frame_, *cap_insets, dest, style);
  } else {
    renderer.drawFrame(frame_, dest, style);
  }
}

void WidgetPicture::drawCentered(Renderer& renderer, Vec2 center) const {
  draw(renderer, {center - size().Center(), size()});
}

void WidgetPicture::drawFilled(Renderer& renderer, const Rect& dest, float fraction,
                               const CapInsets& cap_insets) const {
  if (!frame_ || fraction <= 0) return;
  Rect filled = dest;
  filled.width *= fraction;
  // A nine-slice is laid out anew in the narrower rectangle; a plain picture has its source cut by
  // the same fraction, so it is not squeezed.
  if (cap_insets) return draw(renderer, filled, cap_insets);
  PixelRect source = frame_.rect;
  // At least one column: 50 pixels at 0.25 give 13, but at 0.001 would round to 0.
  source.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.width) * fraction)));
  renderer.drawTexture(*frame_.texture, source, filled);
}

}  // namespace tavo
