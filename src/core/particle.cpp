/*
 * Moves sprites a step each frame and ends them when they leave their band, when their timer runs
 * out or when told to. Emited places the sprite, starts its named action and registers the frame
 * callback; the endings all run through LiefEnd, which undoes this and then calls back. Unless
 * auto-destroy is off, ParticleEffectSys holds a strong reference in between.
 */
#include "core/particle.h"

#include "base/lookup.h"
#include "base/runner.h"
#include "base/timer_quest.h"
#include "engine/texture_cache.h"

namespace tavo {
namespace {

constexpr double kLifeSeconds = 10;
constexpr float kFrameTime = 0.1f;
constexpr int kEndlessFrom = 10;
constexpr int kRunPriority = 1;

}  // namespace

void Particle::SetAnimation(const ResPath::Anim& anim, int loops) {
  sprite_->setAnimate(anim.path, anim.name, loops >= kEndlessFrom ? AnimateSprite::kEndless : loops, kFrameTime);
  life_timer_ = GlobalTimerQuest().AddDelayTimer([this] { LiefEnd(); }, kLifeSeconds);
}

void Particle::SetTexture(const std::string& path) {
  sprite_->setSpriteFrame(TextureCache::getInstance().getFrame(path));
}

void Particle::SetMoveType(MoveType type, std::optional<Sway> sway) {
  move_type_ = type;
  if (sway) sway_ = *sway;
}

void Particle::SetIsAutoDestory(bool is_auto_destory) {
  is_auto_destory_ = is_auto_destory;
  if (is_auto_destory) ParticleEffectSys::Instance().AddFreeParticle(shared_from_this());
}

void Particle::Emited(Vec2 position) {
  SetIsAutoDestory(is_auto_destory_);
  position_ = position;
  sprite_->setPosition(position);
  sprite_->stopAllActions();
  if (const Action* action = ParticleEffectSys::Instance().FindAction(act_name_)) sprite_->runAction(*action);
  StartMove();
}

void Particle::StartMove() {
  if (!moving_) moving_ = Runner::Instance().AddRunObj([this](double, double) { Update(); }, kRunPriority);
}

void Particle::Update() {
  // The division needs a nonzero `param2`. The sway adds to x and uses the height from before this
  // frame's step.
  if (move_type_ == MoveType::sinx_line && sway_.param2 != 0) {
    position_.x += sway_.param1 * std::sin(position_.y / sway_.param2);
  }
  if (move_type_ != MoveType::None) position_.y += move_speed_;
  sprite_->setPosition(position_);
  if (!band_) return;
  // Only the edge ahead counts, so a particle may start outside the band: rising, it may begin
  // below the bottom.
  if ((move_speed_ < 0 && position_.y < band_->first) || (move_speed_ > 0 && position_.y > band_->second)) LiefEnd();
}

void Particle::LiefEnd() {
  // ParticleEffectSys may hold the last reference, and dropping it below would destroy the
  // particle before the callback.
  const auto keep_alive = shared_from_this();
  StopMove();
  ClearDelayLifeEnd();
  sprite_->setStop();
  sprite_->removeFromParent();
  // Before the callback, which may emit it again.
  ParticleEffectSys::Instance().RemoveFreeParticle(*this);
  // Called through a copy, so the callback may replace itself.
  if (const auto callback = lief_end_callback_) callback(*this);
}

void Particle::KillForever() {
  // A later Emited then no longer hands the particle to ParticleEffectSys.
  is_auto_destory_ = false;
  lief_end_callback_ = nullptr;
  LiefEnd();
}

void ParticleEffectSys::AddFreeParticle(const std::shared_ptr<Particle>& particle) {
  if (std::ranges::count(free_particles_, particle) == 0) free_particles_.push_back(particle);
}

void ParticleEffectSys::RemoveFreeParticle(const Particle& particle) {
  std::erase_if(free_particles_, [&](const auto& kept) { return kept.get() == &particle; });
}

void ParticleEffectSys::StopEffect(std::string_view name) {
  // Loops over a copy, since KillForever erases from the list.
  for (const auto& particle : std::vector(free_particles_)) {
    if (particle->GetParticleName() == name) particle->KillForever();
  }
}

const Action* ParticleEffectSys::FindAction(const std::string& name) const { return FindIn(actions_, name); }

}  // namespace tavo
