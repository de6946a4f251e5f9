// The dungeon window with its material page, and the window of a sweep's awards.
#pragma once

#include <optional>
#include <vector>

#include "config/award.h"
#include "config/fuben_cfg.h"
#include "game/common/base_view.h"
#include "game/common/hud_tracker.h"
#include "game/common/sub_view.h"

namespace tavo {

class DungeonClView;
class LianYuView;
class DungeonJyView;

class DungeonView : public BaseView {
 public:
  DungeonView();
  ~DungeonView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  std::unique_ptr<DungeonClView> material_;
  std::unique_ptr<LianYuView> purgatory_;
  std::unique_ptr<DungeonJyView> experience_;
};

// The experience dungeon's page: its difficulty levels, the rules, the runs left and the fight, sweep and buy.
class DungeonJyView : public SubView {
 public:
  DungeonJyView();
  ~DungeonJyView() override;

  // The highest level reached, less one while its 15 waves are not all done.
  static int SweepLevel();
  static int TotalEntries();
  static int EntriesLeft();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void FlushSide();
  void OnSelect(int index);
  void Sweep();
  void Fight();

  Built<Ui> ui_{this};
  int level_ = 1;
};

// Inside the experience dungeon: the difficulty, the wave, the reward so far, the monsters left and the time.
class ExpShowTipView : public BaseView {
 public:
  ExpShowTipView();
  ~ExpShowTipView() override;

 private:
  struct Ui;

  // It takes the task tracker's room while it is open.
  void OpenCallBack() override { HudTracker::TakeRoom(*this, true); }
  void CloseCallBack() override { HudTracker::TakeRoom(*this, false); }
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void Tick();
  void FlushWave();
  void FlushMonsters();

  Built<Ui> ui_{this};
  double end_time_ = 0;
};

// The experience dungeon's waiting reward at a chosen multiple; it goes when no reward waits.
class ExpGetRewardView : public BaseView {
 public:
  ExpGetRewardView();
  ~ExpGetRewardView() override;

  // The score level of the run, its waves taken as 1 when none was done.
  static int ScoreLevel();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// The purgatory's page: the awards of its first wave, the runs left, and the fight, sweep, buy and collect.
class LianYuView : public SubView {
 public:
  LianYuView();
  ~LianYuView() override;

  // Runs bought and free, with those that the privilege of act 105 adds; and those left, never below 0.
  static int TotalEntries();
  static int EntriesLeft();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void FlushCounts();
  void Fight();
  void Buy(bool from_link);
  void Sweep();

  Built<Ui> ui_{this};
  int tab_ = 1;
};

class DungeonClView : public SubView {
 public:
  DungeonClView();
  ~DungeonClView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnSelect(int index);
  void FlushCounts();
  void FlushAwards();
  void FlushLimit();
  void FlushCost();
  void MoveTier(int step);
  void SweepOrCollect();

  Built<Ui> ui_{this};
  int select_index_ = 0;  // in the list, from 0
  std::optional<FubenZongGuanTable::Row> row_;
  int tier_ = 1;
  Handle sweep_countdown_;
};

// Inside the purgatory: the waves done, the monsters left, the awards of the waves, the time and the way out.
class LianYuGuideShowTipView : public BaseView {
 public:
  LianYuGuideShowTipView();
  ~LianYuGuideShowTipView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  // It takes the task tracker's room while it is open.
  void OpenCallBack() override { HudTracker::TakeRoom(*this, true); }
  void CloseCallBack() override {
    warned_ = false;
    HudTracker::TakeRoom(*this, false);
  }
  void Tick();
  void FlushMonsters();
  void FlushProgress();

  Built<Ui> ui_{this};
  double end_time_ = 0;
  bool warned_ = false;  // the leave countdown is shown
};

// The waiting wave rewards, at a chosen multiple.
class LianYuRewardView : public BaseView {
 public:
  LianYuRewardView();
  ~LianYuRewardView() override;

  // The waves done, 1 while none is.
  static int Waves();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

class SweepResultView : public BaseView {
 public:
  SweepResultView();
  ~SweepResultView() override;

  // The awards, and the dungeon whose scene that is: a scene that no dungeon has leaves none, and nothing collects.
  void SetData(std::vector<Award> awards, std::optional<int> scene_id);
  // Stacks of at most ten of an item; a currency stays one.
  // (Split as the rows come, so that a sweep of a hundred thousand coins is one cell and not ten thousand.)
  static std::vector<Award> PraseAward(const std::vector<Award>& awards);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override { awards_.reset(); }

  Built<Ui> ui_{this};
  std::optional<std::vector<Award>> awards_;
  int static_id_ = 0;
};

}  // namespace tavo
