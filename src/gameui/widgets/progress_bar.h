// Bars that run to their value rather than jump. A decrease goes round the end: up to full, then on from empty.
#pragma once

#include "engine/animate_sprite.h"
#include "engine/widgets/x_loading_bar.h"
#include "gameui/widgets/owned_node.h"

namespace tavo {

struct TailEffectOptions {
  float scale = 1;
  bool hide_when_idle = false;
  NodePtr parent;  // the bar when absent; the position is the same in either
  int zorder = 999;
};

// The tween that the two bars share. A callback may destroy the bar.
class TweenedBar {
 public:
  // For a sweep from 0 to 100. With 0 every change shows at once.
  void SetTotalTime(double seconds) { total_time_ = seconds; }
  // Without `tween` it calls nothing back. `no_wrap` lets a decrease run straight down.
  void SetPercent(double percent, bool tween = true, bool no_wrap = false);
  double GetCurPercent() const { return Shown(cur_percent_); }
  // Stops where it stands, without calling back.
  void RemoveCountDown() { countdown_.Cancel(); }

  void SetCompleteCallback(std::function<void()> callback) { complete_callback_ = std::move(callback); }
  void SetUpdateCallback(std::function<void(double percent)> callback) { update_callback_ = std::move(callback); }

  // A looping UI effect at the end of the fill. Only the first call's scale and place count.
  void SetTailEffect(int effect_id, const TailEffectOptions& options = {});

 protected:
  TweenedBar(bool is_reverse, Vec2 tail_offset) : tail_offset_(tail_offset), is_reverse_(is_reverse) {}
  ~TweenedBar() = default;

  NodeRef<XLoadingBar> bar_;
  NodeRef<> tail_parent_;
  Size size_;
  Vec2 tail_offset_;

 private:
  double Shown(double progress) const { return is_reverse_ ? 100 - progress : progress; }
  void Show(double progress);
  void PlaceTail();
  void StartTween();
  void StepTween(double elapsed, double total);
  void StopTween();

  OwnedNode<AnimateSprite> tail_effect_;
  double start_percent_ = 0;
  double cur_percent_ = 0;
  double target_percent_ = 0;
  double distance_ = 0;
  std::optional<double> cache_target_percent_;
  double total_time_ = 1;
  bool is_reverse_;
  bool tail_effect_def_hide_ = false;
  Handle countdown_;
  Handle hide_tail_;
  std::function<void()> complete_callback_;
  std::function<void(double)> update_callback_;
};

// Drives a loading bar that the screen already has: `bar.SetView(Get<XLoadingBar>("prog_exp"))`.
class ProgressBar : public TweenedBar {
 public:
  ProgressBar() : TweenedBar(false, {-10, 0}) {}

  void SetView(const std::shared_ptr<XLoadingBar>& bar);
  // A stand-in while no bar is bound, so never null: ask `IsBound` whether it is on the screen.
  std::shared_ptr<XLoadingBar> GetView() const { return bar_.get(); }
  bool IsBound() const { return static_cast<bool>(bar_); }

  void SetEffectOffsetX(float x) { tail_offset_.x = x; }
  void SetEffectOffsetY(float y) { tail_offset_.y = y; }
  // An ornament on the left end and its mirror image on the right.
  void SetBothSideCoverImg(const std::string& path, Vec2 offset = {});
};

struct ProgressEffOptions {
  std::string cover;  // hides the part that is still to go
  std::string background;
  Rect cap_insets;
  std::optional<int> effect_id;
  Vec2 effect_offset;
  std::optional<int> zorder;
};

// Its fill is an effect that a cover gives up from the left. SetPercent takes the progress, but GetCurPercent and
// the update callback give the cover's share: 100 minus the progress.
class ProgressEffBar : public TweenedBar {
 public:
  ProgressEffBar() : TweenedBar(true, {10, 0}) {}

  void CreateView(const Placeholder& spot, const ProgressEffOptions& options);
  std::shared_ptr<XLayout> GetView() const { return view_.get(); }

  // Of the tail, from the end of the fill.
  void SetEffectOffset(Vec2 offset) { tail_offset_ = offset; }
  void SetEfficeBgScale(float x = 1, std::optional<float> y = {}) { eff_pro_->setScale(x, y.value_or(x)); }

 private:
  OwnedNode<XLayout> view_;
  NodeRef<AnimateSprite> eff_pro_;
};

}  // namespace tavo
