/*
 * Follows one finger until it lifts and then decides what it meant: a brief touch is a tap if it
 * hardly moved and a swipe if it went far, and a long one is nothing. A touch that the HUD took is
 * dropped instead. A tap casts the armed area skill, else selects the object under it, else sends
 * the main role that way.
 */
#include "game/scene/scene_touch.h"

#include "base/clock.h"
#include "base/direction.h"
#include "core/render_unit.h"
#include "game/common/auto_play.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_skills.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"

namespace tavo {
namespace {

constexpr double kTapTime = 0.5;
constexpr float kTapDistance = 50;
constexpr float kSwipeDistance = 100;
constexpr int kNpcBonus = 20000;

int SwipeDirection(Vec2 moved) {
  // Exact diagonals go to the first test that fits: (120, -120) is right, (-120, -120) is down and
  // (-120, 120) is left.
  if (moved.x >= std::abs(moved.y)) return GameMath::DirRight;
  if (-moved.y >= std::abs(moved.x)) return GameMath::DirDown;
  if (-moved.x >= std::abs(moved.y)) return GameMath::DirLeft;
  return GameMath::DirUp;
}

}  // namespace

SceneTouch::SceneTouch(Scene& scene) : scene_(scene) {
  Bind(OtherEventType::AREA_SKILL_ID_CHANGE, [this](int skill_id) { area_skill_id_ = skill_id; });
  Bind(LayerEventType::TOUCH_BEGAN, [this](const Touch& touch) {
    if (!tracked_) tracked_ = Info{touch.getId(), touch.getLocation(), NOW_TIME};
  });
  Bind(LayerEventType::TOUCH_MOVED, [this](const Touch& touch) {
    if (IsTracked(touch)) tracked_->point = touch.getLocation();
  });
  Bind(LayerEventType::TOUCH_ENDED, [this](const Touch& touch) { OnTouchEnded(touch); });
  Bind(LayerEventType::TOUCH_CANCELLED, [this](const Touch& touch) {
    if (taken_ == touch.getId()) taken_.reset();
    if (IsTracked(touch)) tracked_.reset();
  });
  Bind(LayerEventType::TOUCH_TAKEN, [this](int touch_id) { taken_ = touch_id; });
}

bool SceneTouch::IsTracked(const Touch& touch) const { return tracked_ && tracked_->id == touch.getId(); }

void SceneTouch::OnTouchEnded(const Touch& touch) {
  // A finger that the HUD took may also be the tracked one. Both marks must go then, or no later
  // finger could be tracked.
  if (taken_ == touch.getId()) {
    taken_.reset();
    if (IsTracked(touch)) tracked_.reset();
    return;
  }
  if (!IsTracked(touch)) return;
  const double held = NOW_TIME - tracked_->began_time;
  tracked_.reset();
  if (held > kTapTime + kTimeEpsilon) return;

  const Vec2 moved = touch.getLocation() - touch.getStartLocation();
  const float distance = std::max(std::abs(moved.x), std::abs(moved.y));
  // Between the two distances nothing happens: a move of (30, 80) counts as 80, too far for a tap
  // and too short for a swipe.
  if (distance <= kTapDistance) {
    OnTap(HandleRenderUnit().ScreenToWorld(touch.getLocation()));
  } else if (distance > kSwipeDistance) {
    Fire(LayerEventType::LINE_GESTURE, SwipeDirection(moved));
  }
}

void SceneTouch::OnTap(Vec2 world_point) const {
  if (!scene_.GetSceneConfig()) return;
  // A skill that is still cooling down is passed over, and the tap selects or walks as usual.
  if (area_skill_id_ > 0 && HudSkills::CoolDown(area_skill_id_) < NOW_TIME) {
    AutoPlay::CastAt(area_skill_id_, RenderUnit::WorldToLogic(world_point));
  } else if (SceneObj* obj = GetClickObj(world_point)) {
    Fire(ObjectEventType::BE_SELECT, *obj, SelectSource::Scene);
  } else {
    MainRole& role = scene_.GetMainRole();
    const Vec2 offset = world_point - role.GetRealPos();
    role.DoMoveByDir(GameMath::GetDirectionNumber(offset.x, offset.y));
  }
}

SceneObj* SceneTouch::GetClickObj(Vec2 world_point) const {
  SceneObj* front = nullptr;
  int front_depth = 0;
  for (SceneObj* obj : scene_.GetObjList()) {
    if (!obj->IsClick(world_point)) continue;
    const int depth = obj->GetLocalZOrder() + (obj->GetType() == SceneObjType::Npc ? kNpcBonus : 0);
    // Without the test of `front`, a first object at depth 0 or below would lose to the initial 0.
    // On a tie the earlier object stays.
    if (front && depth <= front_depth) continue;
    front = obj;
    front_depth = depth;
  }
  return front;
}

}  // namespace tavo
