// A headless director for tests of nodes: step frames, touch the screen, read its pixels.
#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/asset_source.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/input.h"

namespace tavo {

// Any picture that is not listed is a white square of 40 pixels; any animation is missing.
class FakeAssets : public AssetSource {
 public:
  std::optional<PictureData> loadPicture(const std::string& path) override;
  Handle loadAnimation(const std::string& path, const std::string& name, AnimationCallback done) override;
  std::optional<std::string> loadFile(const std::string& path) override;

  void AddPicture(const std::string& path, int width, int height, Color4B color = {255, 255, 255, 255});
  // Answers the animations that were asked for while `hold_animations` was set.
  void DeliverAnimations();

  std::map<std::string, PictureData> pictures;
  std::map<std::string, AnimationData> animations;  // By name.
  std::map<std::string, std::string> files;
  std::set<std::string> missing_pictures;
  bool hold_animations = false;
  int loads = 0;

 private:
  std::vector<std::shared_ptr<Callback<>>> held_;
};

class TestEngine {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  explicit TestEngine(Size screen = {400, 300});

  Director& director() { return *director_; }
  GameScene& scene() { return director_->getScene(); }
  Input& input() { return director_->getInput(); }

  // Puts a node into the UI group.
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> node, Vec2 position) {
    node->setPosition(position);
    return Add(std::move(node));
  }
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> node) {
    return scene().addChildToRenderGroup(std::move(node), GRQ_UI);
  }

  // These step the scene alone, and draw nothing.
  void StepFrames(int count = 1);
  void Wait(double seconds);
  void Tap(Vec2 point);
  // One move a frame. The finger stays down when `release` is false.
  void Drag(Vec2 from, Vec2 to, int frames = 10, bool release = true);

  // Draws the scene and answers the colour at a screen point (y up).
  Color3B Pixel(Vec2 point);

  FakeAssets assets;

 private:
  std::unique_ptr<Director> director_;
};

// Whether no channel differs by more than blending may round away.
bool IsNear(Color3B a, Color3B b, int tolerance = 4);

void PrintTo(const Color3B& color, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);

}  // namespace tavo
