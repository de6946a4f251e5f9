/*
 * Draws one picture over the content rectangle with optional cap insets and mirroring; loading a
 * picture also updates the content size.
 */
#include "engine/widgets/x_image.h"

namespace tavo {

std::shared_ptr<XImage> XImage::create(const std::string& path) { return std::make_shared<XImage>(path, std::nullopt); }

std::shared_ptr<XImage> XImage::create9Sprite(const std::string& path, Rect cap_insets) {
  return std::make_shared<XImage>(path, cap_insets);
}

// The insets must be set before loadTexture, which uses them to choose the size.
XImage::XImage(const std::string& path, CapInsets cap_insets) : cap_insets_(cap_insets) { loadTexture(path); }

void XImage::loadTexture(const std::string& path) {
  picture_ = WidgetPicture(path);
  setContentSize(picture_.sizeFor(getContentSize(), cap_insets_));
}

void XImage::draw(Renderer& renderer) { picture_.draw(renderer, getContentRect(), cap_insets_, style_); }

}  // namespace tavo
