// The ticket wheel (act 101): it opens for the day once today's charge reaches a set amount; a draw takes charge
// tickets (one per set amount charged today) and consumption tickets (one per set amount consumed), a fixed number of
// each. An arrow spins over eight prizes and lands on the won one; the draws of all players are listed.
#pragma once

#include <memory>

#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/draw/act_turnble_base_view.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class ActivityDZPLogRender : public Render<ActRecord> {
 public:
  // The line of a draw {name, slot}; none without a configuration.
  static std::optional<std::string> LineOf(const ActRecord& row);

 private:
  void OnFlush(const ActRecord& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class ActZhanPanView : public ActTurnbleBaseView {
 public:
  static constexpr int kSlots = 8;
  static constexpr double kAutoDrawWait = 5;

  struct Tickets {
    bool open = false;
    double charge = 0;  // charge tickets, not floored
    double consume = 0;
    int64_t need_charge = 0;
    int64_t need_consume = 0;
  };

  ActZhanPanView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActZhanPanView() override;

  static Tickets GetTickets();
  // Where slot `slot` lies, clockwise from straight up: the middle of its 45 degrees.
  static double SlotAngle(int slot) { return 22.5 + 45.0 * (slot - 1); }
  // The cells' centres round the arrow.
  static Vec2 CellPosition(Vec2 arrow, int slot);
  void OnClickTurntableHandler() override;
  double ArrowRotation() const;
  bool ArrowTurning() const;
  // The item that prize cell `slot` (from 1) shows; 0 for none.
  int CellItem(int slot) const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void StopDrawAnimation() override;
  void FlushLog();
  void FlushOpenLimit();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
