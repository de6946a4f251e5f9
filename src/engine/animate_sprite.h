// A node that plays a frame animation from a sheet.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace tavo {

struct Animation;

// The value that comes with Update is the frame's index. With Stop it is 1 when the animation ran to its
// end and 0 when it was stopped.
enum class AnimateEventType { AsyncLoadFail = -1, Start = 0, Update = 1, Stop = 2 };

// It has no size of its own: each frame's pivot stands on the sprite's position. The sheet loads in the
// background while the clock runs, and what was shown before stays until it has come. Start and the other
// events arrive from the frame loop, so a listener may be added after the animation is set. An endless
// animation that reports no frames leaves the frame loop once it has started, and reads its scene's clock.
class AnimateSprite : public Node {
 public:
  using Listener = std::function<void(AnimateSprite& sprite, AnimateEventType event, int value)>;

  // This many loops, or more, never end.
  static constexpr int kEndless = 9999;

  static std::shared_ptr<AnimateSprite> create();
  static std::shared_ptr<AnimateSprite> create(const std::string& path, const std::string& name, int loops,
                                               float frame_seconds, bool flip_x = false);

  std::string_view getDescription() const override { return "AnimateSprite"; }

  // Starts over with this animation. One that fails to load reports AsyncLoadFail and, unless it is
  // endless, then Stop, so that whoever waits for its end goes on.
  void setAnimate(const std::string& path, const std::string& name, int loops, float frame_seconds,
                  bool flip_x = false);
  // Stops and shows nothing.
  void setStop();
  bool isPlaying() const { return playing_; }
  const std::string& getAnimateName() const { return animation_name_; }

  // Whether the last frame stays after the end.
  void setIsPauseLastFrame(bool hold) { hold_last_frame_ = hold; }
  // Jumps to that far into the animation. A negative time delays its start.
  void setElapsed(float seconds);
  void setFrameInterval(float seconds);
  void setFlippedX(bool flipped) { flip_x_ = wanted_flip_x_ = flipped; }
  bool isFlippedX() const { return flip_x_; }
  // Shows a still picture, centred, in place of an animation.
  void setSpriteFrame(const SpriteFrame& frame);

  // Clips the frames to a rectangle about the sprite's position.
  void setViewRect(const Rect& rect) { view_rect_ = rect; }
  void cancelUseViewRect() { view_rect_.reset(); }

  // Replaces the one listener. It hears Update only after setIsUpdateCallback(true).
  void addEventListener(Listener listener);
  void setIsUpdateCallback(bool enabled);

  // How far the frame reaches above the sprite's position, and whether a point given relative to that
  // position is on the frame. Both count the sprite's scale and leave out transparent margins.
  float getHeight() const;
  bool isClick(float x, float y) const;

 protected:
  void update(float dt) override;
  void draw(Renderer& renderer) override;
  void onExit() override;

 private:
  // The seconds played, and the frame reached, also while it runs on the clock.
  double elapsed() const;
  int shownFrame() const;
  int frameAt(double seconds) const;
  void runOnClock();
  void leaveClock();
  void advance();
  void halt();
  void finish(int value);
  // False when the listener has stopped or replaced the animation.
  bool report(AnimateEventType event, int value);
  Rect placed(const PixelRect& part) const;
  std::optional<Rect> solidBox() const;

  std::shared_ptr<const Animation> shown_;
  std::shared_ptr<const Animation> loaded_;  // What was last asked for, once it has come.
  int frame_ = 0;
  int loops_ = 1;
  double elapsed_ = 0;
  const GameScene* clock_ = nullptr;  // While on the clock; elapsed_ then counts from clock_start_.
  double clock_start_ = 0;
  float frame_seconds_ = 0.1f;
  uint32_t run_ = 0;  // Counts the animations set and stopped.
  bool playing_ = false;
  bool loading_ = false;
  bool started_ = false;
  bool flip_x_ = false;
  bool wanted_flip_x_ = false;
  bool hold_last_frame_ = false;
  bool reports_updates_ = false;
  std::optional<Rect> view_rect_;
  std::shared_ptr<const Listener> listener_;
  std::string animation_name_;
  Handle load_;
};

}  // namespace tavo
