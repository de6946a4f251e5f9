/*
 * Moves a flame after its owner and plays its attacks. Twice a second, and at the end of a move,
 * CheckMove compares the two positions and jumps, follows or plans a stroll. An attack runs
 * through timers: the hidden flame fades in, the attack animation plays once while a bolt flies,
 * and the end of that animation starts the fade-out. The owner is looked up afresh each time
 * because it may have left the scene.
 */
#include "game/scene/fire_obj.h"

#include <utility>

#include "base/random.h"
#include "game/common/game_vo_manager.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene.h"

namespace tavo {
namespace {

constexpr double kCheckInterval = 0.5;
constexpr Tile kBesideOwner{-1, 1};
// Distances from the owner in tiles, and speeds in tiles a second.
constexpr int kStrollDistance = 3, kHurryDistance = 6, kJumpDistance = 12;
constexpr int kStrollSpeed = 2, kFollowSpeed = 3, kHurrySpeed = 5;

constexpr int kAttackEffect = 100;
constexpr int kBoltEffect = 104;
constexpr int kBlastEffect = 105;
constexpr int kShotMs = 200;

// The move speed is a time for each tile: 2 tiles a second give 500 ms, 5 give 200 ms.
constexpr double MsPerTile(int tiles_a_second) { return 1000.0 / tiles_a_second; }

void CreateEffectAt(Tile tile, int effect_type, int effect_id, ObjId deliverer) {
  auto vo = GameVoManager::CreateVo<EffectObjVo>();
  vo->entity_type = EntityType::Effect;
  vo->deliverer_obj_id = deliverer;
  vo->effect_type = effect_type;
  vo->effect_id = effect_id;
  vo->pos_x = vo->target_pos_x = tile.x;
  vo->pos_y = vo->target_pos_y = tile.y;
  vo->remain_time = kShotMs;
  Scene::Instance().CreateEffectObj(std::move(vo));
}

}  // namespace

FireObj::FireObj(std::shared_ptr<FireObjVo> vo) : Character(SceneObjType::FireObj, std::move(vo)) {
  SetMoveSpeed(MsPerTile(kStrollSpeed));
}

SceneObj* FireObj::Owner() const { return Scene::Instance().GetObjectByObjId(GetOwerRoleId()); }

void FireObj::LoadInfoFromVo() {
  SceneObj::LoadInfoFromVo();
  InitResId();
}

void FireObj::InitAnimation() {
  DoStand();
  RefreshAnimation();
}

void FireObj::InitResId() {
  const SceneObj* owner = Owner();
  // Without its owner in the scene the flame keeps the look it had.
  if (!owner) return;
  const int res_id = static_cast<int>(owner->GetAttr(OBJ_ATTR::ACTOR_FLAMINTAPPEARANCEID));
  if (std::exchange(res_id_, res_id) != res_id) res_is_change_ = true;
}

void FireObj::OnRoleDataChange(OBJ_ATTR key) {
  if (key != OBJ_ATTR::ACTOR_FLAMINTAPPEARANCEID) return;
  InitResId();
  RefreshAnimation();
}

void FireObj::RefreshAnimation() {
  // The flag is used up here, so further calls neither restart the flame nor hide it in the middle
  // of an attack.
  if (!std::exchange(res_is_change_, false)) return;
  fire_animation_ = GetModel().ChangeLayerResFrameAnim(
      GRQ_SCENE_OBJ, InnerLayerType::Main,
      {.anim = ResPath::GetEffectUiAnimPath(res_id_), .frame_time = FrameTime::Stand, .position = Vec2(0, 80)});
  if (!fire_animation_) return;
  // A new drawing starts hidden; ReadyDoFireAttack brings it into view.
  fire_animation_->setOpacity(0);
  fire_animation_->setVisible(false);
}

void FireObj::Update(double now, double elapsed) {
  Character::Update(now, elapsed);
  if (now < next_check_time_) return;
  next_check_time_ = now + kCheckInterval;
  CheckMove();
}

bool FireObj::CheckMove() {
  const SceneObj* owner = Owner();
  if (!owner) return false;
  const Tile gap = owner->GetLogicPos() - GetLogicPos();
  // The longer axis counts, so a gap of (4, -7) is 7 tiles. Up to 3 tiles it strolls, at 4 to 6 it
  // follows, at 7 to 12 it hurries, and from 13 it jumps.
  const int distance = std::max(std::abs(gap.x), std::abs(gap.y));

  if (distance > kJumpDistance) {
    ClearAction(true);
    SetLogicPos(owner->GetLogicPos() + kBesideOwner);
  } else if (distance > kStrollDistance) {
    ClearAction();
    SetMoveSpeed(MsPerTile(distance > kHurryDistance ? kHurrySpeed : kFollowSpeed));
    DoMove(owner->GetLogicPos() + kBesideOwner);
    // Testing the flag also sets it. The checks come every half second but the delay lasts up to
    // 1.8 s, so strolls would pile up without it.
    return true;
  } else if (IsStand() && !std::exchange(is_stroll_pending_, true)) {
    AddDelayTimer([this] { Stroll(); }, Random::Real(0.8, 1.8));
  }
  return false;
}

void FireObj::Stroll() {
  // Cleared before the early return, or one missed stroll would prevent all later ones.
  is_stroll_pending_ = false;
  const SceneObj* owner = Owner();
  if (!owner || !IsStand()) return;
  Tile offset;
  while (offset == Tile()) offset = {Random::Int(-2, 2), Random::Int(-2, 2)};
  SetMoveSpeed(MsPerTile(kStrollSpeed));
  DoMove(owner->GetLogicPos() + offset);
}

void FireObj::ReadyDoFireAttack(ObjRef<> target) {
  constexpr double kFadeSeconds = 1.5;
  // A second call during the fade replaces the first, so only the later target is shot at.
  ready_timer_.Cancel();
  ready_timer_ = AddDelayTimer([this, target] { DoFireAttack(target); }, kFadeSeconds);
  if (!fire_animation_) return;
  // A fade-out left from the last attack would otherwise go on and hide the flame again.
  fire_animation_->stopAllActions();
  fire_animation_->setOpacity(0);
  fire_animation_->setVisible(true);
  fire_animation_->runAction(FadeIn(kFadeSeconds));
}

void FireObj::DoFireAttack(ObjRef<> target) {
  if (!attack_sprite_) CreateAttackSprite();
  const ResPath::Anim anim = ResPath::GetEffectAnimPath(kAttackEffect);
  if (attack_sprite_) attack_sprite_->setAnimate(anim.path, anim.name, 1, FrameTime::Atk);
  if (target) Shoot(target);
}

void FireObj::CreateAttackSprite() {
  const auto sprite = AnimateSprite::create();
  // The event can arrive after the flame spirit is gone, so the listener holds a reference that it
  // can test instead of a bare pointer.
  sprite->addEventListener([self = ObjRef<FireObj>(this)](AnimateSprite&, AnimateEventType event, int) {
    if (event != AnimateEventType::Stop || !self || !self->fire_animation_) return;
    self->fire_animation_->runAction(Sequence(Delay(2), FadeOut(4), HideSelf()));
  });
  GetModel().AttachNode(sprite, Vec2(0, 65), GRQ_SCENE_OBJ, InnerLayerType::AttackEffect);
  attack_sprite_ = sprite;
}

// A target that leaves meanwhile is hit where it stood.
void FireObj::Shoot(const ObjRef<>& target) {
  const Tile aim = target->GetLogicPos();
  CreateEffectAt(aim, EffectType::Fly, kBoltEffect, GetObjId());
  // The delay equals the lifetime given to the bolt, so the blast comes as the bolt's time runs
  // out. The target is captured by copy, since the parameter is a reference, and a target that
  // moved is hit at its new tile.
  AddDelayTimer(
      [target, aim] { CreateEffectAt(target ? target->GetLogicPos() : aim, EffectType::Explode, kBlastEffect, 0); },
      kShotMs / 1000.0);
}

}  // namespace tavo
