// Shows a fraction of a node through a stencil whose height follows it: the HP globe, a skill's cool-down.
#pragma once

#include "gameui/widgets/owned_node.h"

namespace tavo {

struct MaskProgressOptions {
  NodePtr content;
  NodePtr stencil;  // must stretch with its content size, as a nine-slice image does
  Size size;
  bool flipped = false;  // fills from the top down
  std::function<void(float height)> on_change;
};

class MaskProgressBar {
 public:
  // It starts empty, with its bottom-left corner on the parent's origin.
  void Create(const NodePtr& parent, MaskProgressOptions options);
  NodePtr GetView() const { return clip_node_.get(); }

  // Shows at the next frame, or over one second. A fraction above 1 fills up and settles on what is left over.
  void setProgressPercent(double fraction, bool animate = false);
  double GetTargetPercent() const { return target_percent_; }

  void resize(Size size);
  void setBg(const NodePtr& content);

 private:
  void Update(double now);
  void ShowFraction(double fraction);

  OwnedNode<> clip_node_;
  OwnedNode<> self_bg_;
  NodeRef<> self_stencil_;
  bool is_flipped_y_ = false;
  double percent_ = 0;
  double target_percent_ = 0;
  double space_percent_ = 0;
  double target_time_ = 0;
  Handle run_;
  std::function<void(float)> percent_change_func_;
};

}  // namespace tavo
