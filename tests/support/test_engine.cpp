/*
 * Steps a headless director by fixed frames and answers its asset requests from maps in memory.
 * The test fills those maps, then touches and steps the scene; touches go straight to the
 * director's input, and the frames after them let nodes react. Pixels are read from a new capture,
 * so they show the scene as it stands then.
 */
#include "tests/support/test_engine.h"

#include <cmath>
#include <utility>

namespace tavo {
namespace {

template <class T>
std::optional<T> CopyOf(const std::map<std::string, T>& items, const std::string& key) {
  const auto found = items.find(key);
  return found == items.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<PictureData> FakeAssets::loadPicture(const std::string& path) {
  ++loads;
  if (missing_pictures.contains(path)) return std::nullopt;
  return CopyOf(pictures, path).value_or(PictureData{Bitmap(40, 40, {255, 255, 255, 255})});
}

Handle FakeAssets::loadAnimation(const std::string&, const std::string& name, AnimationCallback done) {
  ++loads;
  // The name is looked up when the load is delivered, so a test can fill `animations` while loads
  // are held.
  Handle load(held_.emplace_back(std::make_shared<Callback<>>([=, this] { done(CopyOf(animations, name)); })));
  if (!hold_animations) DeliverAnimations();
  return load;
}

std::optional<std::string> FakeAssets::loadFile(const std::string& path) { return CopyOf(files, path); }

void FakeAssets::AddPicture(const std::string& path, int width, int height, Color4B color) {
  pictures[path] = {Bitmap(width, height, color)};
}

void FakeAssets::DeliverAnimations() {
  // Emptying held_ first lets a callback ask for another animation without changing the list being
  // walked.
  for (const auto& load : std::exchange(held_, {})) load->CallOnce();
}

TestEngine::TestEngine(Size screen) : director_(Director::create({.headless = true, .frame_size = screen})) {
  director_->setAssetSource(&assets);
}

void TestEngine::StepFrames(int count) {
  for (int i = 0; i < count; ++i) director_->step(kFrameSeconds);
}

// Rounds to the nearest frame: 0.25 s is 15 frames, 0.008 s is none.
void TestEngine::Wait(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

void TestEngine::Tap(Vec2 point) {
  input().touchBegan(0, point);
  StepFrames();
  input().touchEnded(0, point);
  StepFrames();
}

void TestEngine::Drag(Vec2 from, Vec2 to, int frames, bool release) {
  input().touchBegan(0, from);
  for (int i = 1; i <= frames; ++i) {
    // The last move lands on `to`: over 10 frames from x 0 to 100 the finger visits 10, 20 and so
    // on to 100.
    input().touchMoved(0, from + (to - from) * i / frames);
    StepFrames();
  }
  if (release) input().touchEnded(0, to);
}

Color3B TestEngine::Pixel(Vec2 point) {
  const Bitmap screen = director_->capture();
  // Bitmap rows count from the top: of 300 rows, y 0 reads row 299.
  const Color4B pixel = screen.at(static_cast<int>(point.x), screen.height() - 1 - static_cast<int>(point.y));
  return {pixel.r, pixel.g, pixel.b};
}

bool IsNear(Color3B a, Color3B b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The unary plus makes each channel print as a number, not as a character.
void PrintTo(const Color3B& color, std::ostream* out) {
  *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

void PrintTo(const Vec2& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

}  // namespace tavo
