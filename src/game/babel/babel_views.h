// The tower's page on the trial window, and its windows: the floor panel, the win, the wheel, the ranking and the
// sweep.
#pragma once

#include <vector>

#include "config/award.h"
#include "game/common/base_view.h"
#include "game/common/hud_tracker.h"
#include "game/common/sub_view.h"

namespace tavo {

class BabelView : public SubView {
 public:
  BabelView();
  ~BabelView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams& params) override;
  void FlushLevel();
  void FlushStack();
  void FlushBoss();
  void FlushRanking();
  // The purchase of a fight, which no control of the page offers.
  void BuyFight();

  Built<Ui> ui_{this};
};

class BabelFubenInfoView : public BaseView {
 public:
  BabelFubenInfoView();
  ~BabelFubenInfoView() override;

 private:
  struct Ui;

  // It takes the task tracker's room while it is open.
  void OpenCallBack() override { HudTracker::TakeRoom(*this, true); }
  void CloseCallBack() override { HudTracker::TakeRoom(*this, false); }
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// Three seconds, then on to the next floor; or out at once.
class BabelSuccessView : public BaseView {
 public:
  static constexpr int kSeconds = 3;

  BabelSuccessView();
  ~BabelSuccessView() override;

  // The drops that were picked up: an id of 0 is money.
  void SetReward(std::vector<Award> drops) { drops_ = std::move(drops); }
  void OnContinue();
  static void OnExitFuben();
  // Stops the count.
  void ClearOther() { timer_ = {}; }
  int SecondsLeft() const { return time_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override { timer_ = {}; }
  void ReleaseCallBack() override { timer_ = {}; }
  // Counts on from `time_`, unless the exit's question is open.
  void StartCount();
  void Tick();

  Built<Ui> ui_{this};
  std::vector<Award> drops_;
  int time_ = kSeconds;
  Handle timer_;
};

class BabelTurnTableView : public BaseView {
 public:
  BabelTurnTableView();
  ~BabelTurnTableView() override;

  // The way the arrow turns from `rotation` to rest in slot `slot`, before the nine turns of the landing.
  static double SpinOffset(int slot, double rotation);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { FlushCellShow(); }
  void CloseCallBack() override;
  void OnZhuanPan();
  void OnIndexChange(int slot);
  void OnBabelDataChange();
  void AfterRotate();
  void FlushCellShow();

  Built<Ui> ui_{this};
};

class BabelRankView : public BaseView {
 public:
  BabelRankView();
  ~BabelRankView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;

  Built<Ui> ui_{this};
};

class BabelEveryView : public BaseView {
 public:
  BabelEveryView();
  ~BabelEveryView() override;

  static void SweepFuben();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
