// The task-score wheel (act 102) and the explore wheel (act 85): one design that differs in what pays for a draw.
// The task-score wheel costs the score of the lowest prize not yet won and lists the daily tasks that earn score;
// the explore wheel is unlocked by treasure hunts, runs in cycles and lists the server-wide record. Won prizes stay
// grey with a tick. Both offer the skip, not the automatic draw.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/activity_brilliant/draw/act_turnble_base_view.h"

namespace tavo {

class TurnWheel;
class BaseCell;
struct WheelTaskRow;

// What a page of the pair has of its own.
struct TurnbleGiftPageSpec {
  int slots = 8;
  const char* root = "";
  const char* draw_button = "";
  const char* tip_button = "";
  const char* cell_prefix = "";
  float cell_scale = 0.8f;
  const char* list = "";
  const char* row = "";
};

class TurnbleGiftPageBase : public ActTurnbleBaseView {
 public:
  TurnbleGiftPageBase(ActivityBrilliantView& window, NodePtr panel, int act_id, const TurnbleGiftPageSpec& spec);
  ~TurnbleGiftPageBase() override;

  void OnClickTurntableHandler() override;
  // Where slot k of n rests: (360 / n) / 2 + (360 / n) × (k − 1) − 18 degrees.
  static double SlotAngle(int slot, int slots);
  TurnWheel& Wheel();
  BaseCell* CellAt(int slot);
  int ListRows() const;

 protected:
  // Says why the page may not draw, or nothing.
  virtual std::optional<std::string> Gate() const = 0;
  virtual bool AutoDrawAllowed() const = 0;
  virtual void RefreshHeader() = 0;
  virtual void ReloadList() = 0;
  virtual int WonBits() const = 0;
  virtual const Value& PrizeList() const = 0;
  virtual void InitExtras() {}
  const TurnbleGiftPageSpec& Spec() const { return spec_; }
  struct Ui;
  std::unique_ptr<Ui> ui_;

 private:
  void InitView() override;
  void RefreshView(const Value& params) override;
  void StopDrawAnimation() override;
  void FlushRewardCell();
  void FillCells();
  void UpdateSpareFFTime();
  void OnClickTSMBHandler();

  TurnbleGiftPageSpec spec_;
};

class TurnbleGiftPage : public TurnbleGiftPageBase {
 public:
  TurnbleGiftPage(ActivityBrilliantView& window, NodePtr panel, int act_id);
  // A task's name and where its link leads: a view, or a teleport point.
  struct TaskGo {
    std::optional<int> fly;
    std::string view;
  };
  static TaskGo TaskGoOf(int index);

 private:
  std::optional<std::string> Gate() const override;
  bool AutoDrawAllowed() const override;
  void RefreshHeader() override;
  void ReloadList() override;
  int WonBits() const override;
  const Value& PrizeList() const override;
  void InitExtras() override;
};

class ExploreTurnblePage : public TurnbleGiftPageBase {
 public:
  ExploreTurnblePage(ActivityBrilliantView& window, NodePtr panel, int act_id);
  // A record row: the name in brackets as a link to the player (its text never markup), the prize as a link to its
  // tip and its count.
  static std::string RecordText(const std::string& name, int cycle, int slot);

 private:
  std::optional<std::string> Gate() const override;
  bool AutoDrawAllowed() const override { return true; }
  void RefreshHeader() override;
  void ReloadList() override;
  int WonBits() const override;
  const Value& PrizeList() const override;
  void InitExtras() override;
};

}  // namespace tavo
