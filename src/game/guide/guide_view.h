// The overlay of a running guide: a layer over every view with a hole at the step's target, mask panels around it
// on a modal step, a pulsing ring in the hole, an arrow with its text and an effect. Taps and drags in the hole reach
// the node below it, and are reported to the guide.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "config/guide_cfg.h"

namespace tavo {

class Node;
class XLayout;
class XButton;
class AnimateSprite;

class GuideView {
 public:
  struct Reports {
    std::function<void()> on_click;  // an accepted tap in the hole
    std::function<void()> on_touch;  // every move of a touch in the hole
  };

  explicit GuideView(Reports reports) : reports_(std::move(reports)) {}
  ~GuideView();

  void Open(const GuideStep& step);
  // The hole's lower-left corner and size, in screen points. Nothing while closed.
  void SetCenterRect(float x, float y, float w, float h);
  void Close();
  bool IsOpen() const { return root_node_ != nullptr; }
  // The mask panels of a modal step keep taps from everything but the hole only while the step's target is there,
  // so that a target that is gone never holds the player behind the overlay.
  void SetTargetPresent(bool present);

  // For tests and the driver.
  const std::shared_ptr<XLayout>& hole() const { return layout_center_; }
  bool MasksShown() const;
  bool MasksCatchTaps() const;
  bool ArrowShown() const;
  bool ArrowFrameShown() const;
  const std::shared_ptr<XButton>& arrow_frame() const { return arrow_frame_; }
  const std::string& arrow() const { return arrow_; }
  // Where the arrow's pointer sits, and its turn in degrees; nothing without an arrow.
  std::optional<std::pair<Vec2, float>> ArrowPlace() const;
  std::optional<int> EffectId() const;

 private:
  void DrawArrow();
  void PlaceArrow();
  void OnHoleTouch(int phase, Vec2 location);

  Reports reports_;
  bool is_modal_ = true;
  bool target_present_ = true;
  std::string arrow_;
  std::shared_ptr<Node> root_node_;
  std::shared_ptr<XLayout> layout_left_, layout_right_, layout_top_, layout_bottom_, layout_center_;
  std::shared_ptr<Node> arrow_root_, arrow_node_, arrow_point_;
  std::shared_ptr<XButton> arrow_frame_;
  std::shared_ptr<Node> remind_img_;
  std::shared_ptr<AnimateSprite> effect_;
  int effect_id_ = 0;
  std::optional<double> next_click_time_;
  Vec2 touch_begin_, touch_end_;
  Rect hole_rect_;
};

}  // namespace tavo
