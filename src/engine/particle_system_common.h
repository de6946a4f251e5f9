// A node that emits particles, as a particle file describes them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace tavo {

class TableReader;

// A particle file is a JSON record with any of these keys.
struct ParticleConfig {
  std::string picture;  // Without one, a soft dot.
  bool additive = true;
  float rate = 30;     // Particles a second.
  float duration = 0;  // Seconds of emission; 0 is for ever.
  Size area;           // Particles start in a box of this size about the node's position.
  Vec2 gravity;

  // Each particle draws a value between the two.
  std::array<float, 2> life = {1, 2};
  std::array<float, 2> speed = {20, 60};
  std::array<float, 2> angle = {80, 100};  // Degrees, anticlockwise from the right.

  // Each particle goes from the first to the second over its life.
  std::array<float, 2> size = {24, 8};
  std::array<float, 2> opacity = {255, 0};
  std::array<Color3B, 2> color = {};

  void Fields(TableReader& r);
};

class ParticleSystemCommon : public Node {
 public:
  static constexpr size_t kMaxParticles = 1000;

  // Null, with a log line, when the file is missing or corrupt.
  static std::shared_ptr<ParticleSystemCommon> create(const std::string& path);
  explicit ParticleSystemCommon(ParticleConfig config);

  std::string_view getDescription() const override { return "ParticleSystemCommon"; }

  // The particles that exist live on.
  void stopEmitting() { emitting_ = false; }
  size_t getParticleCount() const { return particles_.size(); }

 protected:
  void update(float dt) override;
  void draw(Renderer& renderer) override;

 private:
  struct Mote {
    Vec2 start;
    Vec2 velocity;
    float life;
    float age;
  };

  void emit(float age);

  ParticleConfig config_;
  SpriteFrame frame_;
  std::vector<Mote> particles_;
  float elapsed_ = 0;
  float owed_ = 0;  // Particles that are due but not yet emitted.
  bool emitting_ = true;
};

}  // namespace tavo
