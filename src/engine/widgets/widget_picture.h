// A picture that a widget draws itself, so that it is not among the widget's children.
#pragma once

#include <optional>
#include <string>

#include "engine/renderer.h"

namespace tavo {

// The part of a nine-slice picture that stretches, from its top-left corner. An empty rectangle leaves
// the choice to the picture; nothing means that the whole picture is stretched.
using CapInsets = std::optional<Rect>;

class WidgetPicture {
 public:
  WidgetPicture() = default;
  // `path` names a frame of a loaded atlas or a picture file. An empty or missing one draws nothing.
  explicit WidgetPicture(std::string path);

  explicit operator bool() const { return static_cast<bool>(frame_); }
  const std::string& path() const { return path_; }
  Size size() const { return frame_.size(); }
  // The size of a widget that shows it: the picture's own, except that a nine-slice keeps one it already has.
  Size sizeFor(Size current, const CapInsets& cap_insets) const {
    return cap_insets && current != Size() ? current : size();
  }

  void draw(Renderer& renderer, const Rect& dest, const CapInsets& cap_insets = {}, const DrawStyle& style = {}) const;
  // At its own size.
  void drawCentered(Renderer& renderer, Vec2 center) const;
  // Only the left `fraction` of it, as a bar that is partly full.
  void drawFilled(Renderer& renderer, const Rect& dest, float fraction, const CapInsets& cap_insets = {}) const;

 private:
  std::string path_;
  SpriteFrame frame_;
};

}  // namespace tavo
