/*
 * Fills its content rectangle with a colour once one has been set, and draws nothing before that.
 */
#include "engine/widgets/x_layout.h"

#include "engine/renderer.h"

namespace tavo {

std::shared_ptr<XLayout> XLayout::create(float width, float height) {
  return std::make_shared<XLayout>(Size(width, height));
}

XLayout::XLayout(Size size) {
  setAnchorPoint(0, 0);
  setContentSize(size);
}

void XLayout::setBackGroundColorOpacity(int opacity) {
  // Clamped before narrowing, as 300 would otherwise wrap to 44.
  background_opacity_ = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

void XLayout::draw(Renderer& renderer) {
  if (background_) renderer.fillRect(getContentRect(), WithAlpha(*background_, background_opacity_));
}

}  // namespace tavo
