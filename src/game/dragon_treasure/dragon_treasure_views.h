// The dragon treasure's windows. The jackpot window opens one treasure and shows the item won jump out of the box,
// beside the log of every player's treasure wins; the times-award window lists one times award and claims it; the
// preview lists what a treasure may hold.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "base/value.h"
#include "game/activity_brilliant/draw/dragon_treasure_data.h"
#include "game/common/base_view.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class BaseCell;

class TreasureJackpotView : public BaseView {
 public:
  static constexpr double kJumpSeconds = 0.5;
  static constexpr double kHoldSeconds = 5;  // the bag lets go by itself after this

  // A line of the log: a player's win, the player's name as plain text.
  class LogItem : public Render<DragonLogRow> {
   public:
    // The line of a log entry; none when the configuration has no such treasure, award or item.
    static std::optional<std::string> LineOf(const DragonLogRow& row);

   private:
    void OnFlush(const DragonLogRow& row) override;
    void OnFlushEmpty() override;
    NodePtr CreateSelectEffect() override { return nullptr; }
  };

  TreasureJackpotView();
  ~TreasureJackpotView() override;

  int Index() const { return index_; }
  bool Shaking() const;
  bool Jumping() const { return jumping_; }
  int LogRows() const;
  // How many times the log list was given a new list.
  int LogFills() const { return log_fills_; }
  void OnOpenClick();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void FlushOpen();
  void FlushLeftTimes();
  void FlushLog();
  void StartShake();
  void StopShake();
  void RunCellAction();
  void OnJumpEnd();
  void OnRecordChange();

  Built<Ui> ui_{this};
  int index_ = 1;
  std::shared_ptr<const std::vector<DragonLogRow>> log_list_;
  bool jumping_ = false;
  int log_fills_ = 0;
  Handle refused_timer_;
};

class TimesTreasureView : public BaseView {
 public:
  static constexpr float kCellStep = 85;
  static constexpr float kCentre = 346;

  TimesTreasureView();
  ~TimesTreasureView() override;

  int Index() const { return index_; }
  // The award cells shown, left to right, and where the row starts.
  int ShownCells() const;
  void OnGet();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;

  Built<Ui> ui_{this};
  int index_ = 1;
  int64_t buy_times_ = 0;
  Value cfg_;
};

class TreasureAwardPreviewView : public BaseView {
 public:
  static constexpr int kMostShown = 16;

  class CellItem : public Render<Value> {
   private:
    void CreateChildCallBack() override;
    void OnFlush(const Value& award) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
    std::unique_ptr<BaseCell> cell_;

   public:
    CellItem();
    ~CellItem() override;
  };

  TreasureAwardPreviewView();
  ~TreasureAwardPreviewView() override;

  int ShownAwards() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
