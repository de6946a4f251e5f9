// The trial's five dialogs: a floor's info, a floor's extra award, the win with its countdown to the next floor, the
// loss with the ways to grow stronger, and the practice earnings, which are claimed when it closes.
#pragma once

#include <functional>
#include <optional>

#include "game/common/base_view.h"
#include "game/experiment/experiment_ctrl.h"

namespace tavo {

// The win's and the loss's three seconds, shown as "(3)", then what the dialog does at their end.
class TrialCountdown {
 public:
  static constexpr int kSeconds = 3;

  void Start(std::function<void(int seconds)> show, std::function<void()> at_end);
  void Stop() { timer_ = {}; }

 private:
  int time_ = kSeconds;
  Handle timer_;
};

class TrialInfoView : public BaseView {
 public:
  TrialInfoView();
  ~TrialInfoView() override;

  // The floor that the next opening shows; each opening needs a new one.
  void SetData(TrialFloorEntry entry) { entry_ = std::move(entry); }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;

  Built<Ui> ui_{this};
  std::optional<TrialFloorEntry> entry_;
};

class TrialAddAwardsView : public BaseView {
 public:
  TrialAddAwardsView();
  ~TrialAddAwardsView() override;

  void SetData(TrialFloorEntry entry) { entry_ = std::move(entry); }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  std::optional<TrialFloorEntry> entry_;
};

// Three seconds, then on to the next floor where the role still stands in the trial's scene; or out at once.
class TrialWinView : public BaseView {
 public:
  static constexpr int kSeconds = TrialCountdown::kSeconds;

  TrialWinView();
  ~TrialWinView() override;

  void OnReceive();
  void OnContinue();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { countdown_.Stop(); }
  void FlushView();

  Built<Ui> ui_{this};
  TrialCountdown countdown_;
};

// Where to grow stronger after a lost floor; it closes itself after three seconds.
class TrialLoseView : public BaseView {
 public:
  static constexpr int kSeconds = TrialCountdown::kSeconds;

  struct Way {
    const char* name;
    const char* link;
    const char* icon;  // in the HUD's folder
  };

  TrialLoseView();
  ~TrialLoseView() override;

  // The rows of the list: the first recharge gives way to the daily one once every first-recharge reward is taken.
  static std::vector<Way> Ways();
  static void OnExit();

 private:
  struct Ui;
  class Item;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { countdown_.Stop(); }
  static void ListSelect(const Way& way);

  Built<Ui> ui_{this};
  TrialCountdown countdown_;
};

class TrialTipView : public BaseView {
 public:
  TrialTipView();
  ~TrialTipView() override;

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void FlushEarnings(const TrialRecord& record);
};

}  // namespace tavo
