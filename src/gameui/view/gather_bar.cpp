#include "gameui/view/gather_bar.h"

#include "engine/widgets/x_text.h"
#include "game/common/common_strings.h"
#include "game/common/events/object_event_type.h"
#include "gameui/widgets/progress_bar.h"

namespace tavo {
namespace {

// A bar is full this long before its time is up.
constexpr double kLeadTime = 0.2;
constexpr int kRewardTailEffect = 991;

void Fill(ProgressBar& bar, double seconds) {
  bar.SetPercent(0, false);
  bar.SetTotalTime(std::max(seconds - kLeadTime, 0.0));
  bar.SetPercent(100);
}

}  // namespace

struct GatherBar::Ui {
  ProgressBar progressbar;
};

GatherBar::GatherBar() {
  config_tab_ = {{"progress_ui_cfg", 1}};
  zorder_ = -1000;
  root_node_off_pos_ = {0, -160};
  is_async_load_ = false;
  can_penetrate_ = true;
}

void GatherBar::SetGatherTime(double seconds) {
  if (!IsOpen() || !IsLoaded()) {
    time_ = seconds;
    return;
  }
  time_.reset();
  // With 0.2 s or less the bar is full at once and never completes: it waits for a step of the role or its owner.
  Fill(ui_->progressbar, seconds);
}

void GatherBar::OpenCallBack() {
  OwnWhileOpen(GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this] { Close(); }));
}

void GatherBar::LoadCallBack() {
  ui_->progressbar.SetView(Get<XLoadingBar>("gather_progress"));
  ui_->progressbar.SetCompleteCallback([this] { CompleteLoading(); });
  // The caption stands over the scene, whose ground may be as light as it: a dark edge keeps it readable.
  if (const auto tip = Get<XText>("tip_txt")) tip->enableOutline({0, 0, 0, 255}, 2);
}

void GatherBar::ShowIndexCallBack(int) {
  SetTipString(Language::Common::Gathering);
  if (const auto waiting = std::exchange(time_, {})) SetGatherTime(*waiting);
}

void GatherBar::CloseCallBack() { ui_->progressbar.RemoveCountDown(); }

void GatherBar::CompleteLoading() {
  const Lifetime lifetime = GetLifetime();
  notify(std::exchange(special_callback_, {}));
  if (!lifetime.expired()) Close();
}

// --- RewardBar

struct RewardBar::Ui {
  ProgressBar progressbar;
};

RewardBar::RewardBar() {
  config_tab_ = {{"progress_ui_cfg", 2}};
  root_node_off_pos_ = {-30, -195};
  is_async_load_ = false;
  can_penetrate_ = true;
}

void RewardBar::SetGatherTime(double seconds) { Fill(ui_->progressbar, seconds); }

void RewardBar::OpenCallBack() {
  SetTipString(Language::Common::Gathering);
  InitShowCallback();
  notify(special_callback_, true);
}

void RewardBar::LoadCallBack() {
  ProgressBar& bar = ui_->progressbar;
  bar.SetView(Get<XLoadingBar>("gather_progress"));
  bar.SetEffectOffsetX(-19);
  bar.SetEffectOffsetY(2);
  bar.SetTailEffect(kRewardTailEffect, {.hide_when_idle = true});
  bar.SetCompleteCallback([this] { Close(); });
}

void RewardBar::CloseCallBack() {
  ui_->progressbar.RemoveCountDown();
  notify(std::exchange(special_callback_, {}), false);
}

}  // namespace tavo
