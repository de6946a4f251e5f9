// The score wheel of act 57: tasks of sixteen kinds earn score, and each draw costs more score the more prizes are
// won; a prize is won once and then stamped. The page shows the wheel, the next draw's cost against the score, how
// many draws the score pays for and the tasks with a button to where each is done. Every draw animates.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/activity_brilliant/draw/act_turnble_base_view.h"

namespace tavo {

class PointerWheelKit;

// A task of the score wheel, by its type from 1 to 16.
struct ScoreTaskRow {
  int type = 0;
  int64_t progress = 0;
  int64_t gained = 0;
  Value cfg;
};

class Act_57_View : public ActTurnbleBaseView {
 public:
  static constexpr int kSlots = 8;

  Act_57_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_57_View() override;

  void OnClickTurntableHandler() override;
  bool UpdateSpareTime(int64_t end_time) override;
  // Where slot r rests: 4.5 degrees past 45 × (r − 1).
  static double SlotAngle(int slot) { return 45.0 * (slot - 1) + 4.5; }
  // The patterns of a task row's progress line and score line.
  struct TaskLines {
    const char* progress;
    const char* score;
  };
  static const TaskLines kTaskLines;
  // The three lines of a task row; a type outside 1 to 16 has an empty first line.
  static std::string TaskText(const ScoreTaskRow& row, double recharge_rate, const TaskLines& lines = kTaskLines);
  // Where a task's button goes: a teleport index, or a view.
  struct TaskGo {
    std::optional<int> fly;
    std::string view;
  };
  static TaskGo TaskGoOf(int type);
  // The cost line: the count green while the score pays for the draw (a score equal to the cost does).
  static std::string CostText(int64_t score, int64_t cost);
  void ShowCost(int64_t score, int64_t cost);
  PointerWheelKit& Kit() { return *kit_; }
  int TaskRows() const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void StopDrawAnimation() override;
  void FulshAwardImg();

  std::unique_ptr<PointerWheelKit> kit_;
  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
