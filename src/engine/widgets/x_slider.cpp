/*
 * Maps a touch along the track to a percentage and draws the fill and the ball from it. Touches,
 * calls and changed limits all go through setPercent, which clamps the value and tells the
 * listener only when it changes.
 */
#include "engine/widgets/x_slider.h"

namespace tavo {

std::shared_ptr<XSlider> XSlider::create(const std::string& ball, const std::string& progress, const std::string& bar) {
  return std::make_shared<XSlider>(ball, progress, bar);
}

XSlider::XSlider(const std::string& ball, const std::string& progress, const std::string& bar)
    : ball_(ball), progress_(progress), bar_(bar) {
  setContentSize(bar_.size());
  setTouchEnabled(true);
}

void XSlider::setPercent(double percent) {
  // The maximum is applied last and so wins: with limits of 60 and 40, a value of 50 becomes 60
  // and then 40.
  percent = std::min(std::max(min_percent_, percent), max_percent_);
  if (percent == percent_) return;
  percent_ = percent;
  notify(on_change_, *this, percent);
}

void XSlider::setMinPercent(double percent) {
  min_percent_ = std::min(std::max(0.0, percent), 100.0);
  setPercent(percent_);
}

void XSlider::setMaxPercent(double percent) {
  max_percent_ = std::min(std::max(0.0, percent), 100.0);
  setPercent(percent_);
}

void XSlider::draw(Renderer& renderer) {
  const Rect track = getContentRect();
  const auto fraction = static_cast<float>(percent_ / 100);
  // The fill stays narrower than the track by the difference of the two pictures: 200 and 190 wide
  // on a track of 300 give 290.
  const Size fill(track.width - std::max(0.f, bar_.size().width - progress_.size().width), progress_.size().height);
  bar_.draw(renderer, track);
  progress_.drawFilled(renderer, {track.Center() - fill.Center(), fill}, fraction);
  ball_.drawCentered(renderer, {track.width * fraction, track.height / 2});
}

// The ball sticks out of the track on every side.
bool XSlider::containsPoint(Vec2 local) const {
  const Size track = getContentSize();
  // Half a ball is added at each end: a track of 200 with a ball of 40 is hit from -20 to 220.
  const Size reach(track.width + ball_.size().width, std::max(track.height, ball_.size().height));
  return Rect(track.Center() - reach.Center(), reach).Contains(local);
}

void XSlider::onTouch(TouchPhase phase, Touch& touch) {
  const float width = getContentSize().width;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled || width <= 0) return;
  if (phase == TouchPhase::Moved) touch.capture(*this);
  // At 50 on a track of 200 this gives 25. A finger beyond either end is clamped by setPercent.
  setPercent(std::round(convertToNodeSpace(touch.getLocation()).x / width * 100));
}

}  // namespace tavo
