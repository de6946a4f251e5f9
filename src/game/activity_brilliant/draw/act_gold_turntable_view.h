// The gold multiple wheel of act 38: charging unlocks grades, each grade one draw at its cost; the ten slots are prize
// multiples that change from grade to grade. The pointer lands on the multiple the server picks, and the server-wide
// record of draws lists newest first.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/activity_brilliant/draw/act_turnble_base_view.h"

namespace tavo {

class TurnWheel;
class RecordList;

class ActGoldTurntableView : public ActTurnbleBaseView {
 public:
  static constexpr int kSlots = 10;
  // Slot k stands at wheel position kOrder[k - 1].
  static constexpr std::array<int, kSlots> kOrder = {3, 8, 1, 5, 6, 10, 4, 9, 7, 2};

  ActGoldTurntableView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActGoldTurntableView() override;

  // Where slot k rests: the centre of its position, 18 + 36 × (position − 1) degrees.
  static double SlotAngle(int slot);
  // The pictures of a multiple: its digits, "point" for the dot, then "mult".
  static std::vector<std::string> NumberToList(double multiple);
  void OnClickCZZPHandler();
  TurnWheel& Wheel();
  RecordList& Records();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void StopDrawAnimation() override;
  void OnDrawStarted() override { SetPointerTouch(false); }
  void OnDrawEnded() override;
  void SetPointerTouch(bool touch) const;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
