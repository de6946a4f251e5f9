/*
 * Plays a sheet's frames by turning elapsed seconds into a frame index, and reports to one
 * listener. setAnimate() resets the state and starts a load; update() counts time meanwhile, then
 * goes on to advance() or the failure events. shown_ is what is drawn and loaded_ what is played,
 * so a picture can outlast its animation. Time comes from update() or from the scene's clock, and
 * leaveClock() switches back. A listener may change the animation during an event, which report()
 * detects through run_.
 */
#include "engine/animate_sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/game_scene.h"
#include "engine/renderer.h"
#include "engine/texture_cache.h"

namespace tavo {
namespace {

constexpr float kShortestFrame = 0.001f;
// Fainter pixels, such as a soft shadow, are no part of a figure's body.
constexpr int kSolidAlpha = 48;

// Trims each row from both ends and unites the rests. With solid pixels at x 12 to 14, left stops
// at 12 and right at 15, a width of 3. A row with nothing solid has width 0, which united()
// ignores.
PixelRect solidPart(const Bitmap& bitmap, const PixelRect& area) {
  const auto solid = [](Color4B pixel) { return pixel.a >= kSolidAlpha; };
  PixelRect part;
  for (int y = area.y; y < area.y + area.height; ++y) {
    const Color4B* row = &bitmap.at(0, y);
    int left = area.x, right = area.x + area.width;
    while (left < right && !solid(row[left])) ++left;
    while (left < right && !solid(row[right - 1])) --right;
    part = part.united({left, y, right - left, 1});
  }
  return part;
}

}  // namespace

std::shared_ptr<AnimateSprite> AnimateSprite::create() { return std::make_shared<AnimateSprite>(); }

std::shared_ptr<AnimateSprite> AnimateSprite::create(const std::string& path, const std::string& name, int loops,
                                                     float frame_seconds, bool flip_x) {
  auto sprite = create();
  sprite->setAnimate(path, name, loops, frame_seconds, flip_x);
  return sprite;
}

void AnimateSprite::setAnimate(const std::string& path, const std::string& name, int loops, float frame_seconds,
                               bool flip_x) {
  if (path.empty() || name.empty()) return setStop();
  ++run_;
  animation_name_ = name;
  loops_ = std::max(loops, 1);
  frame_seconds_ = std::max(frame_seconds, kShortestFrame);
  wanted_flip_x_ = flip_x;
  clock_ = nullptr;
  elapsed_ = 0;
  playing_ = loading_ = true;
  started_ = false;
  setUpdateEnabled(true);
  // The callback may run before loadAnimation() returns, so the state it relies on is set above. A
  // failed load leaves loaded_ null for update() to report.
  load_ = TextureCache::getInstance().loadAnimation(path, name, [this](AnimationPtr animation) {
    loading_ = false;
    loaded_ = std::move(animation);
    shown_ = elapsed_ < 0 ? nullptr : loaded_;
    frame_ = 0;
    flip_x_ = wanted_flip_x_;
  });
}

void AnimateSprite::setStop() {
  shown_ = nullptr;
  if (playing_) finish(0);
}

void AnimateSprite::setElapsed(float seconds) {
  leaveClock();
  elapsed_ = seconds;
  if (seconds < 0 && playing_) shown_ = nullptr;
}

void AnimateSprite::setFrameInterval(float seconds) {
  seconds = std::max(seconds, kShortestFrame);
  // At 0.1 a frame, 0.5 seconds is frame 5; a change to 0.2 makes it 1.0 seconds, still frame 5. A
  // negative delay is kept as it is.
  leaveClock();
  // The animation goes on from the frame it has reached.
  if (elapsed_ > 0) elapsed_ *= seconds / frame_seconds_;
  frame_seconds_ = seconds;
}

void AnimateSprite::setSpriteFrame(const SpriteFrame& frame) {
  setStop();
  if (!frame) return;
  shown_ = std::make_shared<Animation>(Animation{frame.texture, {{frame.rect, frame.size().Center()}}});
  frame_ = 0;
}

void AnimateSprite::setIsUpdateCallback(bool enabled) {
  reports_updates_ = enabled;
  if (enabled) leaveClock();
}

double AnimateSprite::elapsed() const { return clock_ ? clock_->getClock() - clock_start_ : elapsed_; }

int AnimateSprite::shownFrame() const { return clock_ && shown_ == loaded_ ? frameAt(elapsed()) : frame_; }

int AnimateSprite::frameAt(double seconds) const {
  const auto count = std::ssize(loaded_->frames);
  // The addend absorbs rounding in summed times: 0.299995 seconds at 0.1 a frame gives 3.00005, so
  // step 3 and not 2.
  return static_cast<int>(static_cast<int64_t>(seconds / frame_seconds_ + 1e-4) % count);
}

// Nothing is left to report until the animation is changed, so the frame follows the scene's clock.
void AnimateSprite::runOnClock() {
  clock_ = getScene();
  if (!clock_) return;
  clock_start_ = clock_->getClock() - elapsed_;
  setUpdateEnabled(false);
}

void AnimateSprite::leaveClock() {
  if (!clock_) return;
  // Both values are read through clock_, so it is cleared only after them.
  elapsed_ = elapsed();
  frame_ = shownFrame();
  clock_ = nullptr;
  setUpdateEnabled(true);
}

// Out of the scene the animation waits, as it does when its frames are stepped.
void AnimateSprite::onExit() { leaveClock(); }

void AnimateSprite::addEventListener(Listener listener) {
  listener_ = listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
}

void AnimateSprite::update(float dt) {
  elapsed_ += dt;
  if (loading_ || elapsed_ < 0) return;
  if (loaded_) return advance();
  if (!report(AnimateEventType::AsyncLoadFail, 0)) return;
  if (loops_ < kEndless) return finish(1);
  halt();
}

void AnimateSprite::advance() {
  const auto count = std::ssize(loaded_->frames);
  const auto reached = static_cast<int64_t>(elapsed_ / frame_seconds_ + 1e-4);
  // With 4 frames and 2 loops the end is step 8, whose remainder would be frame 0, so the last
  // index, 3, is taken instead.
  const bool over = loops_ < kEndless && reached >= count * loops_;
  const int previous = std::exchange(frame_, static_cast<int>(over ? count - 1 : reached % count));
  if (!shown_) shown_ = loaded_;

  if (!std::exchange(started_, true) && !report(AnimateEventType::Start, 0)) return;
  if (reports_updates_ && frame_ != previous && !report(AnimateEventType::Update, frame_)) return;
  if (loops_ >= kEndless && !reports_updates_) return runOnClock();
  if (!over) return;
  // Cleared before finish(), because the Stop listener may already show something new.
  if (!hold_last_frame_) shown_ = nullptr;
  finish(1);
}

// shown_ is left alone, so that a held last frame stays visible.
void AnimateSprite::halt() {
  ++run_;
  clock_ = nullptr;
  playing_ = loading_ = false;
  loaded_ = nullptr;
  load_.Cancel();
  setUpdateEnabled(false);
}

void AnimateSprite::finish(int value) {
  // Halted first, so that the listener finds isPlaying() false and an animation it sets is not
  // undone.
  halt();
  report(AnimateEventType::Stop, value);
}

bool AnimateSprite::report(AnimateEventType event, int value) {
  // The copies keep the listener and the sprite alive through the call, whatever the listener
  // replaces or removes.
  const auto listener = listener_;
  if (!listener) return true;
  const NodePtr self = shared_from_this();
  const uint32_t run = run_;
  (*listener)(*this, event, value);
  return run == run_;
}

// Where a part of the sheet lies in the sprite's space while the current frame is shown.
Rect AnimateSprite::placed(const PixelRect& part) const {
  // Sheet y runs down and scene y up. For a 40 by 60 frame with pivot (10, 60), the whole frame
  // spans x -10 to 30 and starts at height 0; flipped it spans -30 to 10, mirrored about the
  // pivot.
  const AnimationData::Frame& frame = shown_->frames[shownFrame()];
  const float left = static_cast<float>(part.x - frame.rect.x) - frame.pivot.x;
  const float bottom = frame.pivot.y - static_cast<float>(part.y + part.height - frame.rect.y);
  return Rect(flip_x_ ? -left - static_cast<float>(part.width) : left, bottom, part.width, part.height);
}

std::optional<Rect> AnimateSprite::solidBox() const {
  if (!shown_) return std::nullopt;
  const int frame = shownFrame();
  // A box once found is kept in the Animation, so later calls skip the pixel scan.
  std::vector<PixelRect>& parts = shown_->solid_parts;
  parts.resize(shown_->frames.size());
  if (parts[frame].empty()) parts[frame] = solidPart(shown_->texture->bitmap(), shown_->frames[frame].rect);
  if (parts[frame].empty()) return std::nullopt;
  return Transform{getScaleX(), 0, 0, getScaleY(), 0, 0}.apply(placed(parts[frame]));
}

float AnimateSprite::getHeight() const {
  const auto box = solidBox();
  return box ? box->Top() : 0;
}

bool AnimateSprite::isClick(float x, float y) const {
  const auto box = solidBox();
  return box && box->Contains({x, y});
}

void AnimateSprite::draw(Renderer& renderer) {
  if (!shown_) return;
  frame_ = shownFrame();
  const auto drawFrame = [&] {
    const PixelRect& rect = shown_->frames[frame_].rect;
    renderer.drawTexture(*shown_->texture, rect, placed(rect),
                         {.flip_x = flip_x_, .blend = shown_->additive ? BlendMode::Additive : BlendMode::Normal});
  };
  if (view_rect_) {
    renderer.withClip(*view_rect_, drawFrame);
  } else {
    drawFrame();
  }
}

}  // namespace tavo
