// A round gauge: a picture revealed by a sweep from twelve o'clock over a dimmed copy of itself, or, with a content,
// that content seen through the swept picture as through a mask.
#pragma once

#include <string>

#include "engine/radial_progress.h"
#include "gameui/widgets/owned_node.h"

namespace tavo {

struct RadialBarOptions {
  std::string picture;
  bool mirrored = false;  // the sweep runs anticlockwise, as in the picture's mirror image
  NodePtr content;        // centred on the picture; it shows only where the sweep has reached
};

class RadialBar {
 public:
  // Centred on the spot, under the placeholder's name.
  void Create(const Placeholder& spot, const RadialBarOptions& options);
  NodePtr GetView() const { return view_.get(); }
  // The sweep itself: with a content, the stencil of the mask.
  const std::shared_ptr<RadialProgress>& GetSweep() const { return sweep_; }

  // 0 to 100; a value beyond either end is held there, and one that is not a number shows empty.
  void SetPercent(double percent);
  double GetPercent() const { return sweep_ ? sweep_->getPercent() : 0; }

 private:
  OwnedNode<> view_;
  std::shared_ptr<RadialProgress> sweep_;
};

}  // namespace tavo
