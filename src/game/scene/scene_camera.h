// The view of the map: its zoom, and the decorations that are in it.
#pragma once

#include <optional>

namespace tavo {

class Scene;

class SceneCamera {
 public:
  explicit SceneCamera(Scene& scene) : scene_(scene) {}

  // Zooms smoothly. 1 is the normal size.
  void SetSceneCameraScaleTo(double scale = 1, double seconds = 1);
  // Whether the zoom has changed.
  bool StepZoom(double elapsed);
  void ResetZoom();

  void CheckClientObj();

 private:
  Scene& scene_;
  std::optional<float> camera_end_scale_;  // While it zooms.
  double camera_scale_speed_ = 0;
};

}  // namespace tavo
