/*
 * Emits short-lived motes from a JSON description and draws each as a picture that moves, resizes
 * and changes colour with age. `update` ages them, emits what the rate has come to owe and drops
 * the expired; `draw` works out place and look from age alone, so nothing else is stored per
 * frame. Once emission has ended and the last mote is gone, updates switch themselves off.
 */
#include "engine/particle_system_common.h"

#include <numbers>

#include "base/log.h"
#include "base/random.h"
#include "base/table_reader.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/texture_cache.h"

namespace tavo {
namespace {

SpriteFrame softDot() {
  constexpr int kSide = 32;
  // Weak, so emitters share one texture while any of them uses it, and it is built anew after the
  // last lets go.
  static std::weak_ptr<Texture> shared;
  if (TexturePtr texture = shared.lock()) return SpriteFrame(texture);
  Bitmap dot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measured from the centre to the middle of the pixel, with 1 at the edge. Pixel (15, 15)
      // lies at about 0.04 and gets alpha 243; the corners lie beyond 1 and are clamped to 0.
      const float distance = Vec2(2 * x + 1 - kSide, 2 * y + 1 - kSide).Length() / kSide;
      dot.at(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * std::max(0.f, 1 - distance))};
    }
  }
  const TexturePtr texture = Texture::create(std::move(dot));
  shared = texture;
  return SpriteFrame(texture);
}

double between(std::array<float, 2> range) { return range[0] + (range[1] - range[0]) * Random::Real(); }

}  // namespace

void ParticleConfig::Fields(TableReader& r) {
  r.Opt("picture", picture).Opt("additive", additive).Opt("rate", rate).Opt("duration", duration);
  r.Opt("area", area).Opt("gravity", gravity).Opt("life", life).Opt("speed", speed).Opt("angle", angle);
  r.Opt("size", size).Opt("opacity", opacity).Opt("color", color);
}

std::shared_ptr<ParticleSystemCommon> ParticleSystemCommon::create(const std::string& path) {
  AssetSource* source = Director::getInstance().getAssetSource();
  const auto text = source ? source->loadFile(path) : std::nullopt;
  const auto value = text ? Value::ParseJson(*text) : std::nullopt;
  // No asset source, no file and bad JSON all end here. Callers must expect null, also when the
  // table cannot be read.
  if (!value) {
    ErrorLog("particle file missing or corrupt: {}", path);
    return nullptr;
  }
  auto config = ReadTable<ParticleConfig>(*value, path);
  return config ? std::make_shared<ParticleSystemCommon>(std::move(*config)) : nullptr;
}

ParticleSystemCommon::ParticleSystemCommon(ParticleConfig config)
    : config_(std::move(config)),
      frame_(config_.picture.empty() ? softDot() : TextureCache::getInstance().getFrame(config_.picture)) {
  setUpdateEnabled(true);
}

void ParticleSystemCommon::update(float dt) {
  for (Mote& particle : particles_) particle.age += dt;
  elapsed_ += dt;
  if (config_.duration > 0 && elapsed_ > config_.duration) emitting_ = false;
  // The fraction carries over: at a rate of 25, a frame of 0.1 owes 2.5, so two leave, aged 0.06
  // and 0.02, and 0.5 stays. The cap bounds the loop after a very long frame.
  if (emitting_) owed_ = std::min(owed_ + config_.rate * dt, static_cast<float>(kMaxParticles));
  // Each is as old as if it had left on time, so a long frame makes no clump.
  for (; owed_ >= 1; --owed_) emit((owed_ - 1) / config_.rate);
  // Comes after emitting, so a mote already past its life is never drawn. It also removes those
  // with a life of 0, by which `draw` would divide.
  std::erase_if(particles_, [](const Mote& particle) { return particle.age >= particle.life; });
  if (!emitting_ && particles_.empty()) setUpdateEnabled(false);
}

void ParticleSystemCommon::emit(float age) {
  // A mote refused here is still paid for, so none are made up later when room appears.
  if (particles_.size() >= kMaxParticles) return;
  const double angle = between(config_.angle) * std::numbers::pi / 180;
  particles_.push_back({{config_.area.width * Random::Real(-0.5, 0.5), config_.area.height * Random::Real(-0.5, 0.5)},
                        Vec2(std::cos(angle), std::sin(angle)) * between(config_.speed),
                        static_cast<float>(between(config_.life)),
                        age});
}

void ParticleSystemCommon::draw(Renderer& renderer) {
  const auto [from, to] = config_.color;
  for (const Mote& particle : particles_) {
    const float t = particle.age / particle.life;
    const auto channel = [t](float a, float b) {
      return static_cast<uint8_t>(std::clamp(a + (b - a) * t, 0.f, 255.f));
    };
    // Start plus velocity times age plus half the gravity times age squared. With a velocity of
    // 100 up, gravity of 50 down and an age of 2, the mote is 100 above its start.
    const Vec2 center = particle.start + (particle.velocity + config_.gravity * (particle.age / 2)) * particle.age;
    const float size = std::lerp(config_.size[0], config_.size[1], t);
    renderer.drawFrame(frame_, {center.x - size / 2, center.y - size / 2, size, size},
                       {.color = {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
                                  channel(config_.opacity[0], config_.opacity[1])},
                        .blend = config_.additive ? BlendMode::Additive : BlendMode::Normal});
  }
}

}  // namespace tavo
