// The trial's tab on the trial window: a holder of two pages, the chapter page (where the role stands on the ladder,
// the practice earnings and their growth, the floors of the section, the next floor's requirements) and the world
// page (the sections and difficulties, the current one marked).
#pragma once

#include <optional>

#include "game/common/sub_view.h"
#include "game/experiment/experiment_ctrl.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// The tab itself: it only holds the two pages.
class TrialView : public SubView {
 public:
  TrialView();
};

// One floor of the chapter page's list.
class TrialFloorItem : public Render<TrialFloorEntry> {
 protected:
  void OnFlush(const TrialFloorEntry& entry) override;
  void OnFlushEmpty() override;
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  void CreateCurEffect();

  NodePtr cur_effect_;
};

class TrialChildView : public SubView {
 public:
  TrialChildView();
  ~TrialChildView() override;

  // What the page shows now, for its tests.
  double RunningTotal() const { return sum_; }
  bool Flying() const { return static_cast<bool>(fly_timer_); }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void OnTip();
  void OnWorld();
  void OnChallenge();
  void OnReceiveGjAward();
  void OnTextBtn();
  void OnTrialFloor(const TrialFloorEntry& entry);
  void FlushEarnings(const TrialRecord& record);
  void FlushConditions();
  void FlushCheckpointList();
  void FlushAward();
  void FlushCartoon();
  void CreateFlyTimer(int repetitions);
  void CancelTimer();
  void CreateFlyNode(int item_id);
  void PlayFly();
  void ShowTotalMoney();

  Built<Ui> ui_{this};
  std::optional<int> add_award_index_;
  double sum_ = 0;
  double efficiency_ = 0;
  int money_item_ = 0;
  Handle fly_timer_;
};

class TrialWorldView : public SubView {
 public:
  TrialWorldView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  static void OnReturn();
};

}  // namespace tavo
