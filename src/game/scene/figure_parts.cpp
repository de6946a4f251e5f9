/*
 * Helpers that choose the layer, mirroring or body for the parts of a figure, and two small
 * classes that remember what they drew last. That memory lets a part clear the layer it leaves and
 * spares a pet needless restarts.
 */
#include "game/scene/figure_parts.h"

#include "base/lookup.h"
#include "config/wuqi_layer_cfg.h"
#include "game/common/game_math.h"
#include "game/scene/draw_obj.h"
#include "manager/config_manager.h"
#include "protocolcommon/role_enums.h"

namespace tavo {

void FigurePart::Draw(DrawObj& model, int layer, const LayerAnim& request) {
  // The old layer is stopped first; otherwise wings that go from under the body to over it would
  // be seen twice.
  if (last_layer_ != layer) Clear(model);
  last_layer_ = layer;
  model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, layer, request);
}

// Without a remembered layer this does nothing, so it may be called repeatedly.
void FigurePart::Clear(DrawObj& model) {
  if (last_layer_) model.StopLayer(GRQ_SCENE_OBJ, *last_layer_);
  last_layer_.reset();
}

void ShowSelectRing(DrawObj& model, int effect_id) {
  model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Select, {.anim = ResPath::GetEffectAnimPath(effect_id)});
}

// Only a facing listed for the profession and action puts the weapon on top; a missing entry at
// any level means under the body.
int GetWuqiLayer(int prof, std::string_view action, int dir) {
  const auto* actions = FindIn(Config(RoleWuqiLayer), BaseProf(prof));
  const auto* facings = actions ? FindIn(*actions, action) : nullptr;
  return facings && facings->contains(dir) ? InnerLayerType::WuqiUp : InnerLayerType::WuqiDown;
}

int GetChibangLayer(int res_dir) {
  using namespace GameMath;
  // Pure side views are not front views, so their wings go over the body.
  const bool is_front_view = res_dir == DirDown || res_dir == DirDownRight || res_dir == DirDownLeft;
  return is_front_view ? InnerLayerType::ChibangDown : InnerLayerType::ChibangUp;
}

bool IsBackView(int res_dir) {
  using namespace GameMath;
  return res_dir == DirUp || res_dir == DirUpRight || res_dir == DirUpLeft;
}

int GetPlainBodyResId(int sex) { return sex == GameEnum::FEMALE ? 91 : 90; }

bool IsPetFlipped(GameMath::ResDirection facing) {
  return facing.flip || facing.dir == GameMath::DirUp || facing.dir == GameMath::DirDown;
}

void PetFigure::Draw(DrawObj& model, int effect_id, LayerAnim request) {
  // A fresh figure holds 0 and no flip, so asking for no pet at first draws nothing. Other changes
  // to the request alone do not redraw.
  if (effect_id == effect_id_ && request.flip == flip_) return;
  effect_id_ = effect_id;
  flip_ = request.flip;
  if (effect_id != 0) request.anim = ResPath::GetEffectUiAnimPath(effect_id);
  // It is not drawn afresh with each action, so it must not end with one.
  request.loops = COMMON_CONSTS::MAX_LOOPS;
  model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::ZsPetUp, request);
}

}  // namespace tavo
