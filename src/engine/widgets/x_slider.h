// A ball that is dragged along a track to choose a percentage.
#pragma once

#include "engine/widgets/widget.h"
#include "engine/widgets/widget_picture.h"

namespace tavo {

// It is as large as its track. A touch chooses whole percentages.
class XSlider : public Widget {
 public:
  using SliderListener = std::function<void(XSlider& sender, double percent)>;

  static std::shared_ptr<XSlider> create(const std::string& ball, const std::string& progress, const std::string& bar);
  XSlider(const std::string& ball, const std::string& progress, const std::string& bar);

  std::string_view getDescription() const override { return "XSlider"; }

  // Hears every change, whether a touch or a call made it.
  void addSliderEventListener(SliderListener listener) { on_change_ = std::move(listener); }

  void setPercent(double percent);
  double getPercent() const { return percent_; }
  // How far the ball may go; the track always spans 0 to 100. Where the two cross, the maximum holds.
  void setMinPercent(double percent);
  void setMaxPercent(double percent);

 protected:
  void draw(Renderer& renderer) override;
  bool containsPoint(Vec2 local) const override;
  void onTouch(TouchPhase phase, Touch& touch) override;

 private:
  WidgetPicture ball_;
  WidgetPicture progress_;
  WidgetPicture bar_;
  SliderListener on_change_;
  double percent_ = 0;
  double min_percent_ = 0;
  double max_percent_ = 100;
};

}  // namespace tavo
