/*
 * Moves the map's zoom towards a target step by step, and keeps objects for the decorations near
 * the screen. SetSceneCameraScaleTo sets a target and a speed, and StepZoom applies them as time
 * passes until the target is reached and emptied. CheckClientObj compares the scene's decoration
 * table with the screen and makes or deletes objects to match.
 */
#include "game/scene/scene_camera.h"

#include "base/log.h"
#include "config/scene_config.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "game/common/game_vo_manager.h"
#include "game/scene/scene.h"

namespace tavo {

void SceneCamera::SetSceneCameraScaleTo(double scale, double seconds) {
  const float current = GameMapHelper::Instance().GetCameraScale();
  if (scale <= 0 || static_cast<float>(scale) == current) return;
  Log("场景缩放到:{} {}", seconds, scale);
  camera_end_scale_ = static_cast<float>(scale);
  // From 1 to 1.5 in 2 seconds is 0.25 a second; without a time the speed is infinite and the next
  // step arrives.
  camera_scale_speed_ = seconds > 0 ? std::abs(scale - current) / seconds : HUGE_VAL;
}

bool SceneCamera::StepZoom(double elapsed) {
  if (!camera_end_scale_) return false;
  const double current = GameMapHelper::Instance().GetCameraScale();
  const double rest = *camera_end_scale_ - current;
  const double step = camera_scale_speed_ * elapsed;
  // Negated so that NaN, which an infinite speed gives for an elapsed time of 0, also counts as
  // arriving.
  const bool arrives = !(step < std::abs(rest));
  GameMapHelper::Instance().SetCameraScale(arrives ? *camera_end_scale_
                                                   : static_cast<float>(current + std::copysign(step, rest)));
  if (arrives) camera_end_scale_.reset();
  return true;
}

void SceneCamera::ResetZoom() {
  GameMapHelper::Instance().SetCameraScale(1);
  camera_end_scale_.reset();
}

void SceneCamera::CheckClientObj() {
  const SceneConfig* config = scene_.GetSceneConfig();
  if (!config) return;
  const RenderUnit& stage = HandleRenderUnit();
  // A decoration is made before its foot comes into view, since its picture reaches much further.
  constexpr float kMargin = 300;
  const Rect view(-kMargin, -kMargin, stage.GetWidth() + 2 * kMargin, stage.GetHeight() + 2 * kMargin);

  // Walks a copy, so the table may change while objects come and go.
  for (const SceneDecoration& entry : std::vector(config->decorations)) {
    if (!view.Contains(stage.WorldToScreen(RenderUnit::LogicToWorld({entry.x, entry.y})))) {
      scene_.DeleteObjByTypeAndKey(SceneObjType::Decoration, entry.key);
    } else if (!scene_.GetObjectByTypeAndKey(SceneObjType::Decoration, entry.key)) {
      auto vo = GameVoManager::CreateVo<DecorationVo>();
      // The next check finds the object by this key and does not make it twice.
      vo->obj_key = entry.key;
      vo->decoration_id = entry.id;
      vo->name = entry.name;
      vo->pos_x = entry.x;
      vo->pos_y = entry.y;
      scene_.CreateDecoration(std::move(vo));
    }
  }
}

}  // namespace tavo
