// The consumption wheel of act 27: spending yuanbao or diamonds today earns turns, up to a daily cap. A draw runs a
// highlight round fourteen prize cells, ever slower, until it stops on the won one. It offers both the skip and the
// automatic draw, which draws every 4 s.
#pragma once

#include <memory>
#include <optional>

#include "game/activity_brilliant/draw/act_turnble_base_view.h"

namespace tavo {

class Act_27_View : public ActTurnbleBaseView {
 public:
  static constexpr int kCells = 14;
  static constexpr double kAutoDrawWait = 4;

  Act_27_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_27_View() override;

  void OnClickTurntableHandler() override;
  // Turns still possible today: cap - (min(floor(spent / per turn), cap) - turns left); 0 per turn earns none.
  static int64_t GetDrawNum(int64_t spent, int64_t per_turn, int64_t cap, int64_t draw_num);
  // The cell the highlight is on, 0 while hidden; whether it is running.
  int HighlightedCell() const;
  bool IsRunning() const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void StopDrawAnimation() override;
  void OnDrawEnded() override;
  void OnClickDrawHandler();
  // A run to `target`; the run to the won cell ends the draw, the one that fills the wait does not.
  void CreateMoveTimer(int target, bool ends_draw);
  void UpdateXfZp();
  void DeleteMoveTimer();
  void MoveHighlight(int cell);
  void SetGoEnabled(bool enabled) const;
  int64_t DrawsLeft() const;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
