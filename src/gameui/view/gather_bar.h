// The bars below the middle of the screen that fill over a given time. Their owners open and close them.
#pragma once

#include "base/singleton.h"
#include "game/common/base_view.h"
#include "game/common/xui_base_view.h"

namespace tavo {

// Shown while the main role gathers something. A step of the role cancels it.
class GatherBar : public BaseView, public Singleton<GatherBar> {
 public:
  GatherBar();

  // Starts the fill, now or when the bar next shows; it is full 0.2 s before the time is up.
  void SetGatherTime(double seconds);
  // Runs once, when the bar is full, and is then cleared. A cancelled gather keeps it for the next completion.
  void SetEndCallback(std::function<void()> callback) { special_callback_ = std::move(callback); }
  // Until the next showing.
  void SetTipString(std::string text) { SetText("tip_txt", std::move(text)); }

 private:
  struct Ui;

  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void CompleteLoading();

  std::optional<double> time_;
  std::function<void()> special_callback_;
  Built<Ui> ui_{this};
};

// Fills once, with a glowing tail, and closes. UiInstanceMgr::OpenRewardBar shows it.
class RewardBar : public XuiBaseView {
 public:
  RewardBar();

  // With 0.2 s or less the bar is full at once, and stays until it is closed.
  void SetGatherTime(double seconds);
  // Told true at an opening, and false, for the last time, at the close.
  void SetShowCallback(std::function<void(bool shown)> callback) { special_callback_ = std::move(callback); }
  // The bar's text, which it keeps hidden.
  void SetTipString(std::string text) { SetText("tip_txt", std::move(text)); }
  // Run at each opening; the bar has nothing to prepare there.
  void InitShowCallback() {}

 private:
  struct Ui;

  void OpenCallBack() override;
  void LoadCallBack() override;
  void CloseCallBack() override;

  std::function<void(bool)> special_callback_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
