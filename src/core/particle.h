// Sprites that drift up or down until they leave a band of heights, and the module that keeps those nobody else does.
#pragma once

#include <map>

#include "base/singleton.h"
#include "engine/animate_sprite.h"
#include "game/common/res_path.h"

namespace tavo {

// Always owned by a shared_ptr. Its owner puts the sprite in a parent, configures it and emits it.
class Particle : public std::enable_shared_from_this<Particle> {
 public:
  enum class MoveType { None, liney, sinx_line };
  // Of a sinx_line: each frame it also goes `param1` * sin(y / `param2`) pixels sideways.
  struct Sway {
    float param1 = 5;
    float param2 = 3;
  };

  ~Particle() { sprite_->removeFromParent(); }

  const std::shared_ptr<AnimateSprite>& GetSprite() const { return sprite_; }
  const std::string& GetParticleName() const { return particle_name_; }
  void SetParticleName(std::string name) { particle_name_ = std::move(name); }
  int GetParticleId() const { return particle_id_; }
  void SetParticleId(int id) { particle_id_ = id; }

  // Ten loops or more never end. Its life ends ten seconds from now at the latest.
  void SetAnimation(const ResPath::Anim& anim, int loops = 1);
  void SetTexture(const std::string& path);
  void SetRotation(float degrees) { sprite_->setRotation(degrees); }
  void SetScale(float scale) { sprite_->setScale(scale); }
  void SetOpacity(int opacity) { sprite_->setOpacity(opacity); }

  void SetMoveType(MoveType type, std::optional<Sway> sway = {});
  // Pixels a frame; positive is up.
  void SetMoveSpeed(float speed) { move_speed_ = speed; }
  // Without a band only time ends its life.
  void SetMoveBand(float bottom, float top) { band_ = {bottom, top}; }
  // Of an action that ParticleEffectSys knows, to run when it is emitted.
  void SetParticleActName(std::string name) { act_name_ = std::move(name); }
  void SetLiefEndCallback(std::function<void(Particle&)> callback) { lief_end_callback_ = std::move(callback); }
  // Whether ParticleEffectSys keeps it until its life ends, so that nobody else need. It does by default.
  void SetIsAutoDestory(bool is_auto_destory);

  void Emited(Vec2 position);
  void StartMove();
  void StopMove() { moving_.Cancel(); }
  void LiefEnd();
  // Ends it without calling back.
  void KillForever();
  void ClearDelayLifeEnd() { life_timer_.Cancel(); }

 private:
  void Update();

  const std::shared_ptr<AnimateSprite> sprite_ = AnimateSprite::create();
  std::string particle_name_;
  int particle_id_ = 0;
  MoveType move_type_ = MoveType::None;
  float move_speed_ = 0;
  Sway sway_;
  std::optional<std::pair<float, float>> band_;
  std::string act_name_;
  bool is_auto_destory_ = true;
  Vec2 position_;
  std::function<void(Particle&)> lief_end_callback_;
  Handle moving_;
  Handle life_timer_;
};

class ParticleEffectSys : public Singleton<ParticleEffectSys> {
 public:
  void AddFreeParticle(const std::shared_ptr<Particle>& particle);
  void RemoveFreeParticle(const Particle& particle);
  // Ends the free particles of that name.
  void StopEffect(std::string_view name);

  // Null for a name that was not defined.
  const Action* FindAction(const std::string& name) const;

 private:
  std::vector<std::shared_ptr<Particle>> free_particles_;
  std::map<std::string, Action> actions_;
};

}  // namespace tavo
