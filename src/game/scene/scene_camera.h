// The view of the map: its zoom, the decorations that are in it, and the blurred picture under the terrain.
#pragma once

#include <memory>
#include <optional>

namespace tavo {

class Scene;
class XImage;
struct SceneConfig;

class SceneCamera {
 public:
  explicit SceneCamera(Scene& scene) : scene_(scene) {}
  ~SceneCamera();

  // Zooms smoothly. 1 is the normal size.
  void SetSceneCameraScaleTo(double scale = 1, double seconds = 1);
  // Whether the zoom has changed.
  bool StepZoom(double elapsed);
  void ResetZoom();

  void ShowSmallMap(const SceneConfig& config);
  void CheckClientObj();

 private:
  Scene& scene_;
  std::optional<float> camera_end_scale_;  // While it zooms.
  double camera_scale_speed_ = 0;
  std::shared_ptr<XImage> small_map_;
};

}  // namespace tavo
