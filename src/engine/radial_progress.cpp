/*
 * Draws the part of a picture that a sweep has passed, as a fan of triangles from the centre to
 * points on the picture's edge.
 */
#include "engine/radial_progress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/renderer.h"
#include "engine/texture_cache.h"

namespace tavo {

std::shared_ptr<RadialProgress> RadialProgress::create(const std::string& path) {
  return std::make_shared<RadialProgress>(TextureCache::getInstance().getFrame(path));
}

RadialProgress::RadialProgress(SpriteFrame frame) : frame_(std::move(frame)) {
  setAnchorPoint(0.5f, 0.5f);
  setContentSize(frame_.size());
}

// NaN fails the comparison and becomes 0.
void RadialProgress::setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }

void RadialProgress::draw(Renderer& renderer) {
  if (percent_ == 0) return;
  if (percent_ == 100) return renderer.drawFrame(frame_, getContentRect());

  const Vec2 center = getContentCenter();
  const auto onEdge = [&](double turns) {
    const double x = std::sin(turns * 2 * std::numbers::pi), y = std::cos(turns * 2 * std::numbers::pi);
    // Dividing by the larger part moves the point from the unit circle out to a square, which
    // center scales to the picture.
    const double reach = std::max(std::abs(x), std::abs(y));
    return center + Vec2((reverse_ ? -x : x) / reach * center.x, y / reach * center.y);
  };
  const double turns = percent_ / 100;
  std::vector<Vec2> fan = {center, onEdge(0)};
  // Without a point at each corner passed, the fan would cut it off: 0.3 turns passes 0.125 but
  // not 0.375.
  for (double corner = 0.125; corner < turns; corner += 0.25) fan.push_back(onEdge(corner));
  fan.push_back(onEdge(turns));
  renderer.drawFrameFan(frame_, getContentRect(), fan);
}

}  // namespace tavo
