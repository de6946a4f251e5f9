// A picture revealed by a sweep from twelve o'clock: a cool-down, or the stencil of a round gauge.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace tavo {

// It has the picture's size and is anchored at its centre. Animate it with Tween.
class RadialProgress : public Node {
 public:
  static std::shared_ptr<RadialProgress> create(const std::string& path);
  explicit RadialProgress(SpriteFrame frame);

  std::string_view getDescription() const override { return "RadialProgress"; }

  // 0 to 100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  // Sweeps anticlockwise.
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

 protected:
  void draw(Renderer& renderer) override;

 private:
  SpriteFrame frame_;
  float percent_ = 0;
  bool reverse_ = false;
};

}  // namespace tavo
