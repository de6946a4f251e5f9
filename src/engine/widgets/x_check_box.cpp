/*
 * Draws a box and, when selected, a mark centred on it, choosing the pictures from the pressed,
 * enabled and selected states at each draw.
 */
#include "engine/widgets/x_check_box.h"

namespace tavo {

std::shared_ptr<XCheckBox> XCheckBox::create(const CheckBoxPictures& pictures) {
  return std::make_shared<XCheckBox>(pictures);
}

XCheckBox::XCheckBox(const CheckBoxPictures& pictures)
    : box_(pictures.box),
      mark_(pictures.mark),
      disabled_box_(pictures.disabled_box),
      pressed_box_(pictures.pressed_box),
      disabled_mark_(pictures.disabled_mark) {
  setContentSize(box_.size());
  setTouchEnabled(true);
}

void XCheckBox::draw(Renderer& renderer) {
  const WidgetPicture* box = &box_;
  if (isPressed() && pressed_box_) box = &pressed_box_;
  // Tested after the pressed picture, so disabled wins when both hold.
  if (!isEnabled() && disabled_box_) box = &disabled_box_;
  box->drawCentered(renderer, getContentCenter());
  // Without a disabled mark the normal one is drawn.
  if (selected_) (!isEnabled() && disabled_mark_ ? disabled_mark_ : mark_).drawCentered(renderer, getContentCenter());
}

void XCheckBox::onEnabledChanged() {
  if (!disabled_box_) setGrey(!isEnabled());
}

}  // namespace tavo
