/*
 * Reveals part of a node by changing the height of the stencil that clips it. setProgressPercent
 * stores the target and starts a per-frame run; Update moves the height towards it and cancels the
 * run at the end. Until then percent_ stays at the last settled fraction, so each frame is worked
 * out from the start of the move and not from the frame before.
 */
#include "gameui/widgets/mask_progress_bar.h"

#include <utility>

#include "base/clock.h"
#include "base/runner.h"
#include "engine/clipping_node.h"

namespace tavo {
namespace {

constexpr double kMoveSeconds = 1;
constexpr double kAtOnceSeconds = 0.0001;

// A hair over 1, so that a whole number is a full bar and not an empty one.
double Wrapped(double fraction) { return fraction > 1 ? std::fmod(fraction, 1.00000000001) : fraction; }

}  // namespace

void MaskProgressBar::Create(const NodePtr& parent, MaskProgressOptions options) {
  if (clip_node_ || !parent) return;
  is_flipped_y_ = options.flipped;
  percent_change_func_ = std::move(options.on_change);
  self_stencil_ = options.stencil;
  self_stencil_->setAnchorPoint(0, 0);
  self_stencil_->setContentWH(options.size.width, 0);
  // Mirrored about its lower edge and moved to the top by resize, the stencil grows downwards.
  if (is_flipped_y_) self_stencil_->setScaleY(-1);

  clip_node_ = parent->addChild(ClippingNode::create(options.stencil), 100);
  clip_node_->setAnchorPoint(0, 0);
  resize(options.size);
  setBg(options.content);
}

void MaskProgressBar::resize(Size size) {
  clip_node_->setContentSize(size);
  if (is_flipped_y_) self_stencil_->setPositionY(size.height);
}

void MaskProgressBar::setBg(const NodePtr& content) {
  if (content == self_bg_.get()) return;
  self_bg_ = content;
  self_bg_->setAnchorPoint(0, 0);
  clip_node_->addChild(self_bg_.get());
}

void MaskProgressBar::setProgressPercent(double fraction, bool animate) {
  if (fraction == std::exchange(target_percent_, fraction) || fraction == percent_) return;
  space_percent_ = fraction - percent_;
  target_time_ = Status::NowTime + (animate ? kMoveSeconds : kAtOnceSeconds);
  run_ = Runner::Instance().AddRunObj([this](double now, double) { Update(now); });
}

void MaskProgressBar::Update(double now) {
  if (target_time_ > now) {
    // From 0.2 to 0.6, half a second in, 0.2 + 0.4 * 0.5 = 0.4 is shown.
    const double moved = space_percent_ * (1 - (target_time_ - now) / kMoveSeconds);
    return ShowFraction(percent_ + Wrapped(moved));
  }
  run_.Cancel();
  // The target is folded too: after 1.3 both hold about 0.3, so asking for 1.3 again starts a new
  // move.
  percent_ = target_percent_ = Wrapped(target_percent_);
  ShowFraction(percent_);
}

void MaskProgressBar::ShowFraction(double fraction) {
  const Size size = clip_node_->getContentSize();
  const auto height = static_cast<float>(size.height * std::max(fraction, 0.0));
  self_stencil_->setContentWH(size.width, height);
  notify(percent_change_func_, height);
}

}  // namespace tavo
