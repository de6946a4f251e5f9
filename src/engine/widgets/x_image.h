// A picture that can be clicked, plain or nine-sliced.
#pragma once

#include "engine/widgets/widget.h"
#include "engine/widgets/widget_picture.h"

namespace tavo {

class XImage : public Widget {
 public:
  // Empty without a path, or when the picture is missing.
  static std::shared_ptr<XImage> create(const std::string& path = {});
  static std::shared_ptr<XImage> create9Sprite(const std::string& path, Rect cap_insets = {});
  XImage(const std::string& path, CapInsets cap_insets);

  std::string_view getDescription() const override { return "XImage"; }

  // The content takes the picture's size, except that a nine-slice keeps a size it already has.
  void loadTexture(const std::string& path);
  const std::string& getTexturePath() const { return picture_.path(); }
  bool hasTexture() const { return static_cast<bool>(picture_); }
  void setCapInsets(CapInsets cap_insets) { cap_insets_ = cap_insets; }

  // Mirrors the picture in place, leaving the children as they are.
  void setFlippedX(bool flipped) { style_.flip_x = flipped; }
  void setFlippedY(bool flipped) { style_.flip_y = flipped; }

 protected:
  void draw(Renderer& renderer) override;

 private:
  WidgetPicture picture_;
  CapInsets cap_insets_;
  DrawStyle style_;
};

}  // namespace tavo
