// A bar that fills from the left. Mirror or rotate it for another direction.
#pragma once

#include "engine/widgets/widget.h"
#include "engine/widgets/widget_picture.h"

namespace tavo {

// It starts full.
class XLoadingBar : public Widget {
 public:
  static std::shared_ptr<XLoadingBar> create(const std::string& path = {});

  std::string_view getDescription() const override { return "XLoadingBar"; }

  // The content takes the picture's size, except that a nine-slice keeps a size it already has.
  void loadTexture(const std::string& path);
  // Centred behind the bar. A background larger than the bar's picture keeps that margin at any size.
  void loadBgTexture(const std::string& path) { background_ = WidgetPicture(path); }
  void setScale9Enabled(bool enabled);
  // Turns nine-slicing on.
  void setCapInsets(Rect cap_insets) { cap_insets_ = cap_insets; }

  const std::string& getTexturePath() const { return bar_.path(); }
  const std::string& getBgTexturePath() const { return background_.path(); }
  const CapInsets& getCapInsets() const { return cap_insets_; }
  // Where the background is drawn, in the bar's own space: centred on it, and at least as large.
  Rect getBgRect() const;

  // Kept within 0 to 100.
  void setPercent(double percent);
  double getPercent() const { return percent_; }

 protected:
  void draw(Renderer& renderer) override;

 private:
  WidgetPicture bar_;
  WidgetPicture background_;
  CapInsets cap_insets_;
  double percent_ = 100;
};

}  // namespace tavo
