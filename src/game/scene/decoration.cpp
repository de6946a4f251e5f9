/*
 * Looks a piece of scenery up in the decoration table and draws it as a particle system, an effect
 * or a decoration animation, tried in that order. InitAnimation works from the ids that
 * LoadInfoFromVo stores.
 */
#include "game/scene/decoration.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "config/scenery_cfg.h"
#include "engine/particle_system_common.h"
#include "game/scene/draw_obj.h"
#include "manager/config_manager.h"

namespace tavo {

void Decoration::LoadInfoFromVo() {
  SceneObj::LoadInfoFromVo();
  const int id = GetVo().decoration_id;
  const DecorationConfig* config = FindIn(Config(kDecorationTable), id);
  // Without an entry the defaults stay: resource 1, no effect.
  if (!config) return ErrorLog("decoration_config not find, decoration_id:{}", id);

  if (!config->id.value) ErrorLog("decoration_config resid == nil decoration_id:{}", id);
  res_id_ = static_cast<int>(Truncate(config->id.value.value_or(1)));
  effect_id_ = config->effect_id;
  SetName(config->name);
  if (config->scale.value) GetModel().SetScale(static_cast<float>(*config->scale.value));
}

void Decoration::InitAnimation() {
  // Tested first, so a particle system wins over an effect id. 10001 is one, 10000 is not.
  if (IsParticleSystem(res_id_)) {
    const auto particles = ParticleSystemCommon::create(ResPath::GetParticleSystemPath(res_id_));
    if (!particles) return ErrorLog("Decoration:LoadInfoFromVo ps not find. res_id:{}", res_id_);
    return GetModel().AttachNode(particles, Vec2());
  }
  const ResPath::Anim anim =
      effect_id_ != 0 ? ResPath::GetEffectAnimPath(effect_id_) : ResPath::GetDecorationAnimPath(res_id_);
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main,
                                     {.anim = anim, .frame_time = FrameTime::Decoration});
}

}  // namespace tavo
