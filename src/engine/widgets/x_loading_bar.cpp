/*
 * Draws a background and, over it, a bar filled to a percentage. The bar's picture and insets set
 * the content size; the background's frame is worked out from that at each draw.
 */
#include "engine/widgets/x_loading_bar.h"

namespace tavo {

std::shared_ptr<XLoadingBar> XLoadingBar::create(const std::string& path) {
  auto bar = std::make_shared<XLoadingBar>();
  bar->loadTexture(path);
  return bar;
}

void XLoadingBar::loadTexture(const std::string& path) {
  bar_ = WidgetPicture(path);
  setContentSize(bar_.sizeFor(getContentSize(), cap_insets_));
}

void XLoadingBar::setScale9Enabled(bool enabled) {
  // Enabling again keeps insets that are already there.
  cap_insets_ = enabled ? CapInsets(cap_insets_.value_or(Rect())) : std::nullopt;
}

// Written so that 0 of 0, which is not a number, shows as empty.
void XLoadingBar::setPercent(double percent) { percent_ = percent > 0 ? std::min(percent, 100.0) : 0; }

Rect XLoadingBar::getBgRect() const {
  const Rect content = getContentRect();
  // The frame keeps the margin between the two pictures: a background 110 wide around a bar of 100
  // stretched to 200 becomes 210.
  const Size frame(content.width + std::max(0.f, background_.size().width - bar_.size().width),
                   content.height + std::max(0.f, background_.size().height - bar_.size().height));
  return {content.Center() - frame.Center(), frame};
}

void XLoadingBar::draw(Renderer& renderer) {
  const Rect content = getContentRect();
  const Rect frame = getBgRect();
  // At its own size the background is drawn plain; otherwise it is drawn with insets.
  const CapInsets frame_insets = frame.Extent() == background_.size() ? CapInsets() : Rect();
  background_.draw(renderer, frame, frame_insets);
  bar_.drawFilled(renderer, content, static_cast<float>(percent_ / 100), cap_insets_);
}

}  // namespace tavo
