/*
 * Moves a bar to its target by a timed tween. SetPercent picks the target and StartTween starts a
 * countdown, whose ticks go through StepTween to Show, which sets the bar and its tail effect.
 * StopTween ends a run or begins the second leg of a wrapped one. Progress is kept as 0 to 100
 * from empty to full, and only Shown reverses it for the covered bar.
 */
#include "gameui/widgets/progress_bar.h"

#include <utility>

#include "base/count_down.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr double kStepSeconds = 0.01;
constexpr double kDropSeconds = 0.1;
constexpr double kTailLingerSeconds = 0.3;
constexpr float kTailFrameSeconds = 0.17f;

}  // namespace

void TweenedBar::SetPercent(double percent, bool tween, bool no_wrap) {
  target_percent_ = percent;
  if (!tween || total_time_ <= 0) {
    cache_target_percent_.reset();
    return Show(percent);
  }
  // From 80 to 30 the bar first runs to 100, while 30 waits in cache_target_percent_; StopTween
  // then restarts it from 0. With a total time of 1 the legs take 0.2 and 0.3 seconds.
  const bool wraps = percent < cur_percent_ && !no_wrap;
  cache_target_percent_ = wraps ? std::optional(percent) : std::nullopt;
  if (wraps) target_percent_ = 100;
  StartTween();
}

void TweenedBar::SetTailEffect(int effect_id, const TailEffectOptions& options) {
  if (!tail_effect_) {
    const NodePtr parent = options.parent ? options.parent : tail_parent_.get();
    tail_effect_ = parent->addChild(AnimateSprite::create(), options.zorder, options.zorder);
    tail_effect_->setScale(options.scale);
  }
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect_id);
  tail_effect_->setAnimate(anim.path, anim.name, AnimateSprite::kEndless, kTailFrameSeconds);
  tail_effect_def_hide_ = options.hide_when_idle;
  tail_effect_->setVisible(!options.hide_when_idle);
  PlaceTail();
}

void TweenedBar::Show(double progress) {
  cur_percent_ = progress;
  bar_->setPercent(Shown(progress));
  PlaceTail();
}

void TweenedBar::PlaceTail() {
  // Uses the progress, not the reversed share, since both bars uncover their fill from the left:
  // 30 on a width of 200 is 60.
  if (tail_effect_) tail_effect_->setPosition(Vec2(cur_percent_ / 100 * size_.width, size_.height / 2) + tail_offset_);
}

void TweenedBar::StartTween() {
  // A hide still pending from the last run would make the tail vanish during this one.
  hide_tail_.Cancel();
  if (tail_effect_def_hide_) tail_effect_->setVisible(true);
  start_percent_ = cur_percent_;
  distance_ = target_percent_ - cur_percent_;
  // A change of 1 or less is shown at once.
  if (std::abs(distance_) <= 1) return StopTween();

  const double seconds = distance_ < 0 && !is_reverse_ ? kDropSeconds : std::abs(distance_) / 100 * total_time_;
  countdown_ = CountDown::Instance().AddCountDown(seconds, kStepSeconds,
                                                  [this](double elapsed, double total) { StepTween(elapsed, total); });
  PlaceTail();
}

void TweenedBar::StepTween(double elapsed, double total) {
  if (elapsed >= total) return StopTween();
  const double progress = start_percent_ + elapsed / total * distance_;
  if (distance_ > 0 ? progress >= target_percent_ : progress <= target_percent_) return StopTween();
  Show(progress);
  // Comes last because the callback may destroy the bar; no member may be touched after it.
  notify(update_callback_, GetCurPercent());
}

void TweenedBar::StopTween() {
  countdown_.Cancel();
  if (tail_effect_def_hide_) {
    hide_tail_ = GlobalTimerQuest().AddDelayTimer([this] { tail_effect_->setVisible(false); }, kTailLingerSeconds);
  }
  // Emptied as it is read, so that the second leg ends normally instead of wrapping again.
  if (const auto real_target = std::exchange(cache_target_percent_, std::nullopt)) {
    target_percent_ = *real_target;
    Show(0);
    // A plain bar that comes round to 0 rests there, and reports no arrival.
    if (target_percent_ > 0 || is_reverse_) StartTween();
    return;
  }
  Show(target_percent_);
  notify(complete_callback_);
}

void ProgressBar::SetView(const std::shared_ptr<XLoadingBar>& bar) {
  bar_ = bar;
  tail_parent_ = bar;
  // Needed before SetPercent, which places the tail by this size.
  size_ = bar_->getContentSize();
  SetPercent(0);
}

void ProgressBar::SetBothSideCoverImg(const std::string& path, Vec2 offset) {
  const float y = size_.height / 2 + offset.y;
  bar_->addChild(XUI::CreateImageView({offset.x, y}, path), 888, 888);
  bar_->addChild(XUI::CreateImageView({size_.width - offset.x, y}, path), 888, 888)->setScaleX(-1);
}

void ProgressEffBar::CreateView(const Placeholder& spot, const ProgressEffOptions& options) {
  if (view_) return;
  size_ = {spot.w > 0 ? spot.w : 10, spot.h > 0 ? spot.h : 10};
  view_ = spot.Add(XUI::CreateLayout({}, size_), options.zorder);
  tail_parent_ = view_.get();
  bar_ = view_->addChild(
      XUI::CreateLoadingBar(size_.Center(), options.cover, options.background, size_, options.cap_insets), 10);
  // Mirrored so that the cover stays at the right: a progress of 30 sets it to 70 and uncovers the
  // left 30.
  bar_->setScaleX(-1);

  if (options.effect_id) {
    const auto window = view_->addChild(XUI::CreateLayout(size_.Center(), size_), -1);
    // Cuts the effect off at the bar's edges.
    window->setClippingEnabled(true);
    eff_pro_ = RenderUnit::CreateEffect(options.effect_id, window,
                                        {.position = size_.Center() + options.effect_offset, .zorder = -1});
  }
  SetPercent(0, false);
}

}  // namespace tavo
