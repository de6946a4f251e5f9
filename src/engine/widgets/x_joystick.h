// A ring with a ball that follows the touch on it.
#pragma once

#include "engine/widgets/widget.h"
#include "engine/widgets/widget_picture.h"

namespace tavo {

// Its touch listener hears each move after the ball has followed it.
class XJoystick : public Widget {
 public:
  static std::shared_ptr<XJoystick> create(const std::string& ring, const std::string& ball);
  XJoystick(const std::string& ring, const std::string& ball);

  std::string_view getDescription() const override { return "XJoystick"; }

  // From the centre, no farther than the ring's edge; (0, 0) while untouched.
  Vec2 getBallOffset() const { return offset_; }

 protected:
  void draw(Renderer& renderer) override;
  void onTouch(TouchPhase phase, Touch& touch) override;

 private:
  WidgetPicture ring_;
  WidgetPicture ball_;
  Vec2 offset_ = {0, 0};
};

}  // namespace tavo
