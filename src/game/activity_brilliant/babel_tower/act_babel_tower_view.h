// The tower draw (act 64): six rows of prizes, one a level, each with its special prize; a draw on the current level
// costs gold, and the server says which level the player stands on. The rows below it show as obtained. One draw or
// ten, 0.2 s apart, each at the level known when it goes.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class ActBabelTowerView : public ActBaseView {
 public:
  static constexpr int kRows = 6;
  static constexpr int kRunLength = 10;
  static constexpr double kRunTick = 0.2;

  ActBabelTowerView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActBabelTowerView() override;

  // The row that shows a level: levels above the top show as the top row.
  static int RowOfLevel(int level);
  int CurrentIndex() const { return current_index_; }
  bool IsRunning() const;

 private:
  struct Ui;

  void InitView() override;
  void AddActCommonClickEventListener() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;

  void ShowSpareTime();
  void DrawStep();
  void OnDrawOne();
  void OnDrawTen();
  void MoveHighlight();
  void RefreshNextLevel();

  int current_index_ = 1;
  int draw_count_ = 0;
  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
