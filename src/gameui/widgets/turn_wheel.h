// The draws' wheels: a pointer that spins while the draw is sent, spins on until the result comes and lands on the won
// slot; and the slow-downs of the rings whose highlight runs from cell to cell.
//
//   TurnWheel wheel;  // in Ui
//   wheel.SetPointer(Get("img_pointer"));
//   wheel.SpinSend({{2, 5}}, [] { Send(draw); }, {{4, 10}}, [this] { EnableDraw(); });
//   wheel.Land(WheelSlotAngle(result, 8), [this] { OnLanded(); });
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace tavo {

// One clockwise rotation at constant speed.
struct TurnStep {
  double seconds = 0;
  double turns = 0;
};
double TotalSeconds(const std::vector<TurnStep>& steps);
double TotalDegrees(const std::vector<TurnStep>& steps);
// The steps one after another, then `then` where given.
Action TurnSteps(const std::vector<TurnStep>& steps, std::function<void()> then = {});

// The landing that most wheels share: four steps up to speed (2.5 s, 6.5 turns), then eight slowing ones stretched by
// k = (offset + 900) / 900, so that the pointer makes nine whole turns plus the offset and rests at `rest` degrees.
// It lasts 2.5 + 1.74 k seconds, from 4.24 s to under 4.94 s.
struct WheelLanding {
  double offset = 0;  // the clockwise way beyond the nine turns, in degrees
  double k = 1;
  std::vector<TurnStep> steps;
};
// The way from `rotation` to `rest` is the offset, in [0, 360).
WheelLanding LandWheel(double rotation, double rest);
// For the pages whose formula gives an offset of its own, which may pass 360 ("the way to the slot plus 15 degrees",
// "720 − r + ..."): the pointer turns nine times plus that offset, and the landing is as long as its k makes it.
// A negative offset counts as 0.
WheelLanding LandWheelBy(double offset);

// Where slot `slot` (from 1) of `count` points, clockwise from straight up, `within` degrees into the slot. A wheel of
// no slots points up.
double WheelSlotAngle(int slot, int count, double within = 0);
// The centre of a cell on a circle round `centre`, at that angle.
Vec2 WheelCellPosition(Vec2 centre, double radius, double degrees);

// A pointer node and what it is doing. The node is held weakly, since the page may drop it first.
class TurnWheel {
 public:
  TurnWheel() = default;
  TurnWheel(const TurnWheel&) = delete;
  TurnWheel& operator=(const TurnWheel&) = delete;
  ~TurnWheel();

  void SetPointer(const NodePtr& pointer);

  // Turns `before`, calls `send`, turns `after` (the wait for the result), and calls `on_end` when a result has not
  // replaced the spin by then: the draw control works again even when no answer comes.
  void SpinSend(const std::vector<TurnStep>& before, std::function<void()> send, const std::vector<TurnStep>& after,
                std::function<void()> on_end = {});
  // Replaces what runs by the shared landing on `rest` degrees.
  void Land(double rest, std::function<void()> on_end = {});
  // The same with the offset that the page's formula gives (LandWheelBy).
  void LandBy(double offset, std::function<void()> on_end = {});
  // Replaces what runs by one turn of `whole_turns` turns plus the way to `rest`, in `seconds`: the quick landing.
  void TurnTo(double rest, double seconds, int whole_turns, std::function<void()> on_end = {});
  // Leaves the pointer where it is.
  void Stop();

  bool IsSpinning() const;
  // The pointer's rotation in [0, 360).
  double Rotation() const;

 private:
  void Run(Action action, std::function<void()> on_end);

  std::weak_ptr<Node> pointer_;
  ActionId running_ = ActionId::None;
};

// The spin that counts laps: each 0.01 s tick the angle grows by floor(25 / lap), so the pointer slows lap by lap and
// stands still from lap 26 on. Stopping, it ends once the angle reaches 45 × slot from lap 5 on. The angle carries
// over from one spin to the next.
class LapSpin {
 public:
  static constexpr double kTick = 0.01;

  // A free spin turns until a stopping one replaces it.
  void Start(std::optional<int> stop_slot);
  // False once the spin has ended.
  bool Tick();
  bool IsRunning() const { return running_; }
  int Angle() const { return angle_; }
  int Lap() const { return lap_; }

 private:
  int angle_ = 0;
  int lap_ = 1;
  std::optional<int> stop_slot_;
  bool running_ = false;
};

// How a ring's highlight runs: each tick either stays or moves on to a cell, from 1, until it says it has stopped.
class RingRun {
 public:
  virtual ~RingRun() = default;
  // Seconds to the next tick.
  virtual double Interval() const = 0;
  // The cell to highlight now, or none to stay.
  virtual std::optional<int> Tick() = 0;
  virtual bool Stopped() const = 0;
};

// Ever slower by the square of the steps: the m-th step waits for tick m² / 24, and the run stops on the target in its
// third pass round `count` cells. Ticks are 0.05 s.
class SquareRingRun : public RingRun {
 public:
  SquareRingRun(int count, int target) : count_(count), target_(target) {}
  double Interval() const override { return 0.05; }
  std::optional<int> Tick() override;
  bool Stopped() const override { return stopped_; }

 private:
  int count_;
  int target_;
  int m_ = 1;
  int t_ = 0;
  bool stopped_ = false;
};

// Fast steps for a period, then 0.1 s slower each period; after the first period it stops the first time it lands on
// the target (or at once, with no target). Starts on `from`.
class PeriodRingRun : public RingRun {
 public:
  PeriodRingRun(int count, int from, int target, double step = 0.05, double period = 1.5)
      : count_(count), next_(from), target_(target), step_(step), period_(period) {}
  double Interval() const override { return step_; }
  std::optional<int> Tick() override;
  bool Stopped() const override { return stopped_; }
  // Where the next run goes on from.
  int Next() const { return next_; }

 private:
  int count_;
  int next_;
  int target_;
  double step_;
  double period_;
  double elapsed_ = 0;
  bool stopped_ = false;
};

}  // namespace tavo
