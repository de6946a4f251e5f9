// The score-task draw of act 49: everyday tasks earn score up to a cap each, and score pays for draws on a wheel of
// eight prizes, in stages that each have their prizes, price and number of draws. A bar shows the draws made in the
// stage; each task row has a button to where the task is done.
#pragma once

#include <memory>
#include <string>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/draw/score_wheel_page.h"

namespace tavo {

class Act_49_View : public ActBaseView {
 public:
  static constexpr int kSlots = 8;
  static constexpr float kRadius = 158;

  Act_49_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_49_View() override;

  // Where wheel cell i (1 to 8) stands round the centre: cell 1 22.5 degrees left of the top, then clockwise.
  static Vec2 CellPosition(Vec2 centre, int i);
  // The stage is done once `sign` has passed the last stage.
  static bool Finished(int sign, int stages);
  // The bar of the stage: full when done, else the draws made of the stage's draws.
  static double StagePercent(int sign, int stages, int64_t made, int64_t draws);
  // A score equal to the price pays for a draw.
  static bool CanDraw(int64_t score, int64_t price) { return price < score; }
  // The task rows, by ascending task type.
  static std::vector<ScoreTaskRow> TaskRows();
  // The three lines of a task row, as the score wheel's rows have them but with this page's own progress lines.
  static std::string TaskText(const ScoreTaskRow& row, double recharge_rate);
  void OnBtn();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void CreateTaskList();
  void CreateCellList();
  void CreateProg();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
