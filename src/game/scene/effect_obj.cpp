/*
 * Places an effect, plays its animation and deletes it when it is over. Loading the vo settles how
 * it ends: at a set time, after a single play or on reaching a target. Update watches the time and
 * moves the flight; the end of a single play is handed to it as a time that has come.
 */
#include "game/scene/effect_obj.h"

#include <numbers>

#include "base/clock.h"
#include "game/scene/character.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene.h"

namespace tavo {
namespace {

constexpr double kDefaultSpeed = 1000;
constexpr Vec2 kFlyStartLift{0, 60};
constexpr Vec2 kFlyEndLift{0, 40};

}  // namespace

void EffectObj::LoadInfoFromVo() {
  EffectObjVo& vo = GetVo();
  const bool flies = vo.effect_type == EffectType::Throw || vo.effect_type == EffectType::Fly;
  const bool continues = vo.effect_type == EffectType::FootContinue || vo.effect_type == EffectType::Continue;
  // The main role has id 0 until the server has given it one.
  const SceneObj* deliverer = vo.deliverer_obj_id ? Scene::Instance().GetObjectByObjId(vo.deliverer_obj_id) : nullptr;

  real_effect_id_ = vo.effect_id;
  if (deliverer) FaceAs(*deliverer);
  if (deliverer && flies) {
    vo.pos_x = deliverer->GetLogicPos().x;
    vo.pos_y = deliverer->GetLogicPos().y;
  } else if (deliverer ? continues : vo.remain_time > 0) {
    // The remaining time is in milliseconds: 2500 ends the effect 2.5 seconds from now.
    end_time_ = NOW_TIME + vo.remain_time / 1000.0;
  } else {
    plays_once_ = true;
  }

  SceneObj::LoadInfoFromVo();
  if (vo.effect_type == EffectType::Fly) SetRealPos(GetRealPos() + kFlyStartLift);
  if (flies) CalcMoveParam();
}

void EffectObj::FaceAs(const SceneObj& deliverer) {
  if (real_effect_id_ < ResPath::DirEffectBegin || !deliverer.IsCharacter()) return;
  const auto [dir, flip] = static_cast<const Character&>(deliverer).GetResDirNumAndFlipFlag();
  // Directional effects have consecutive ids, one per drawn direction: direction 2 plays the base
  // id plus 2.
  real_effect_id_ += dir;
  is_flip_x_ = flip;
}

void EffectObj::InitAnimation() {
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main,
                                     {.anim = ResPath::GetEffectAnimPath(real_effect_id_),
                                      .flip = is_flip_x_,
                                      .frame_time = FrameTime::Effect,
                                      .loops = plays_once_ ? 1 : COMMON_CONSTS::MAX_LOOPS});
}

void EffectObj::CalcMoveParam() {
  const EffectObjVo& vo = GetVo();
  Vec2 target = RenderUnit::LogicToWorld({vo.target_pos_x, vo.target_pos_y});
  if (vo.effect_type == EffectType::Fly) target += kFlyEndLift;
  const Vec2 way = target - GetRealPos();
  // The picture points up.
  GetModel().SetRotation(90 - std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
  // A way of 600 with 500 milliseconds left gives a speed of 1200 per second; without a time it
  // takes 0.6 seconds at the default speed.
  flight_ = {.target = target,
             .direction = way.Normalized(),
             .distance_left = way.Length(),
             .speed = vo.remain_time > 0 ? way.Length() / (vo.remain_time / 1000.0) : kDefaultSpeed};
}

void EffectObj::Update(double now, double elapsed) {
  if (end_time_) {
    if (now >= *end_time_) Scene::Instance().DeleteObj(GetObjId());
  } else if (flight_) {
    MoveUpdate(elapsed);
  }
}

void EffectObj::MoveUpdate(double elapsed) {
  const double step = elapsed * flight_->speed;
  flight_->distance_left -= step;
  // A step past the end is not drawn: with 5 left and a step of 16, the effect is put exactly on
  // the target and deleted.
  if (flight_->distance_left > 0) return SetRealPos(GetRealPos() + flight_->direction * step);
  SetRealPos(flight_->target);
  flight_.reset();
  Scene::Instance().DeleteObj(GetObjId());
}

void EffectObj::OnMainAnimateStop() {
  // Leaves the deletion to the next Update, so the object is not deleted from within its own
  // animation's callback.
  if (plays_once_) end_time_ = NOW_TIME;
}

}  // namespace tavo
