/*
 * Draws one of three pictures under a title, picked by state at each draw, so a change of state
 * swaps no picture. The normal picture also sets the content size. Clicks and enabling arrive
 * through the overridden hooks, which flip the toggle or grey the button.
 */
#include "engine/widgets/x_button.h"

namespace tavo {
namespace {

constexpr Color3B kTitleColor = Rgb(0xf5e6c4);

}  // namespace

std::shared_ptr<XButton> XButton::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled) {
  auto button = std::make_shared<XButton>();
  button->loadTextures(normal, selected, disabled);
  return button;
}

std::shared_ptr<XButton> XButton::create9Sprite(const std::string& normal, const std::string& selected,
                                                const std::string& disabled, Rect cap_insets) {
  auto button = create(normal, selected, disabled);
  // Set after the normal picture has loaded, so the button starts at that picture's own size.
  button->cap_insets_ = cap_insets;
  return button;
}

XButton::XButton() : title_(XText::create()) {
  title_->setColor(kTitleColor);
  addOwnChild(title_);
  setTouchEnabled(true);
  setIsHittedScale(true);
}

void XButton::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled) {
  selected_ = WidgetPicture(selected);
  disabled_ = WidgetPicture(disabled);
  loadTextureNormal(normal);
}

void XButton::loadTextureNormal(const std::string& path) {
  normal_ = WidgetPicture(path);
  setContentSize(normal_.sizeFor(getContentSize(), cap_insets_));
}

const WidgetPicture& XButton::currentPicture() const {
  if (!isEnabled() && disabled_) return disabled_;
  // A toggle ignores the finger and shows its kept state; a plain button shows selected while
  // held.
  const bool down = toggle_pressed_ || (isPressed() && !toggles_);
  return down && selected_ ? selected_ : normal_;
}

void XButton::draw(Renderer& renderer) {
  const WidgetPicture& picture = currentPicture();
  // A selected tab may be larger than the plain one.
  if (!cap_insets_ && getContentSize() == normal_.size()) return picture.drawCentered(renderer, getContentCenter());
  picture.draw(renderer, getContentRect(), cap_insets_);
}

void XButton::onContentSizeChanged() { title_->setPosition(getContentCenter()); }

void XButton::onClicked() {
  if (toggles_) toggle_pressed_ = !toggle_pressed_;
}

void XButton::onEnabledChanged() {
  // Greying stands in for a missing disabled picture, so with one loaded the colours stay
  // untouched.
  if (!disabled_) setGrey(!isEnabled());
}

}  // namespace tavo
