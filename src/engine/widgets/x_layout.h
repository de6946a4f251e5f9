// A box that groups other nodes, with an optional background colour.
#pragma once

#include "engine/widgets/widget.h"

namespace tavo {

// It is anchored at its bottom-left corner, and takes no touches until setTouchEnabled.
class XLayout : public Widget {
 public:
  static std::shared_ptr<XLayout> create(float width = 0, float height = 0);
  explicit XLayout(Size size = {0, 0});

  std::string_view getDescription() const override { return "XLayout"; }

  void setBackGroundColor(Color3B color) { background_ = color; }
  // Unlike setOpacity, this leaves the children alone.
  void setBackGroundColorOpacity(int opacity);
  int getBackGroundColorOpacity() const { return background_opacity_; }

 protected:
  void draw(Renderer& renderer) override;

 private:
  std::optional<Color3B> background_;
  uint8_t background_opacity_ = 255;
};

}  // namespace tavo
