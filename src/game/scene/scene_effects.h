// Animations that are no scene objects: each plays once and removes itself.
#pragma once

#include <functional>
#include <optional>

#include "core/render_unit.h"
#include "game/scene/scene_def.h"

namespace tavo::SceneEffects {

// At a map pixel: a map effect by its id, or any animation.
std::shared_ptr<AnimateSprite> CreateOnceEffect(int effect_id, Vec2 position, int group = GRQ_SCENE_OBJ,
                                                std::function<void()> on_end = {});
std::shared_ptr<AnimateSprite> CreateOnceEffect(const ResPath::Anim& anim, Vec2 position, int group = GRQ_SCENE_OBJ,
                                                std::function<void()> on_end = {});
// At a point of the screen.
std::shared_ptr<AnimateSprite> CreateOnceUiEffect(int effect_id, Vec2 position,
                                                  int zorder = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT,
                                                  std::function<void()> on_end = {});
// Nothing for a hidden role.
void CreateFootPrint(const Role& role, int effect_id);

struct FlyEffect {
  int effect_id = 918;
  float seconds = 1.4f;
  std::optional<Vec2> from;  // The middle of the screen when absent.
  int zorder = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT;
  std::function<void()> on_end;
};
// A sparkle flies along a random curve to the bottom of the screen.
void PlayOneFlyEffect(const FlyEffect& effect = {});
// Ten sparkles fly to the HUD's portrait, if there is one.
void FlyToRolePhoto();

}  // namespace tavo::SceneEffects
