// The super-value wheel of act 78: draw points buy turns of an eight-slot pointer wheel, which lands on the prize the
// server picks; the server-wide record of prizes lists newest first. It offers the skip and the automatic draw.
#pragma once

#include <memory>

#include "game/activity_brilliant/draw/act_turnble_base_view.h"

namespace tavo {

class TurnWheel;
class RecordList;

class ChaozhiTurntableView : public ActTurnbleBaseView {
 public:
  static constexpr int kSlots = 8;
  static constexpr int64_t kDrawPoints = 100;
  static constexpr double kWait = 6;

  ChaozhiTurntableView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ChaozhiTurntableView() override;

  void OnClickTurntableHandler() override;
  bool UpdateSpareTime(int64_t end_time) override;
  // Where slot k rests: 45 × (k − 1) degrees.
  static double SlotAngle(int slot) { return 45.0 * (slot - 1); }
  TurnWheel& Wheel();
  RecordList& Records();
  int FilledCells() const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void StopDrawAnimation() override;
  void OnDrawStarted() override;
  void OnDrawEnded() override;
  void FillCells();
  void ReloadRecords();
  void ShowHint();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
