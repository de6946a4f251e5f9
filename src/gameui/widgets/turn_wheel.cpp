/*
 * Turns the result of a draw into motion. TurnWheel runs one action at a time on its pointer node,
 * built from lists of constant-speed steps, and starting another replaces it. LapSpin and the two
 * ring runs touch no node: their caller ticks them and shows the angle or cell that they give.
 */
#include "gameui/widgets/turn_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavo {
namespace {

double Wrap360(double degrees) {
  // fmod keeps the sign of its argument: -90 stays -90 and becomes 270 below.
  const double wrapped = std::fmod(degrees, 360.0);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

constexpr TurnStep kFastSteps[] = {{0.5, 0.5}, {0.3, 0.5}, {0.2, 0.5}, {1.5, 5}};
// These steps add up to 1.74 s and 2.5 turns, or 900 degrees, and the fast ones to 6.5 turns.
// LandWheelBy's formula uses that 900, so changing a turn count here means changing it there.
constexpr TurnStep kSlowingSteps[] = {{0.18, 0.6}, {0.16, 0.4},  {0.2, 0.4}, {0.25, 0.4},
                                      {0.15, 0.2}, {0.25, 0.25}, {0.4, 0.2}, {0.15, 0.05}};

}  // namespace

double TotalSeconds(const std::vector<TurnStep>& steps) {
  double seconds = 0;
  for (const TurnStep& step : steps) seconds += step.seconds;
  return seconds;
}

double TotalDegrees(const std::vector<TurnStep>& steps) {
  double turns = 0;
  for (const TurnStep& step : steps) turns += step.turns;
  return turns * 360;
}

Action TurnSteps(const std::vector<TurnStep>& steps, std::function<void()> then) {
  std::vector<Action> actions;
  for (const TurnStep& step : steps) {
    actions.push_back(RotateBy(step.seconds, static_cast<float>(step.turns * 360)));
  }
  if (then) actions.push_back(Call(std::move(then)));
  // Keeps the sequence from being empty when there are neither steps nor a callback.
  if (actions.empty()) actions.push_back(Delay(0));
  return Sequence(std::move(actions));
}

// From 300 to a rest of 30 the difference is -270, which wraps to 90 degrees clockwise.
WheelLanding LandWheel(double rotation, double rest) { return LandWheelBy(Wrap360(rest - Wrap360(rotation))); }

WheelLanding LandWheelBy(double offset) {
  WheelLanding landing;
  landing.offset = std::isfinite(offset) ? std::max(offset, 0.0) : 0;
  // An offset of 90 gives k = 1.1. The slowing steps then cover 990 degrees instead of 900, and
  // with the fast 2340 the pointer turns 3330 = 9 * 360 + 90.
  landing.k = (landing.offset + 900) / 900;
  landing.steps.assign(std::begin(kFastSteps), std::end(kFastSteps));
  for (TurnStep step : kSlowingSteps) {
    landing.steps.push_back({step.seconds * landing.k, step.turns * landing.k});
  }
  return landing;
}

double WheelSlotAngle(int slot, int count, double within) {
  if (count <= 0) return 0;
  // Slot 3 of 8 starts at 2 * 45 = 90 degrees. The division is in floating point, so counts that
  // do not divide 360 keep their fraction.
  return Wrap360((slot - 1) * 360.0 / count + within);
}

Vec2 WheelCellPosition(Vec2 centre, double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  // Sine goes with x and cosine with y because the angle starts at straight up: 0 lies above the
  // centre and 90 to its right.
  return {static_cast<float>(centre.x + radius * std::sin(radians)),
          static_cast<float>(centre.y + radius * std::cos(radians))};
}

// The running action's last call captures this object, so it must not outlive it.
TurnWheel::~TurnWheel() { Stop(); }

void TurnWheel::SetPointer(const NodePtr& pointer) {
  // Must come before the change, since running_ belongs to the old node.
  Stop();
  pointer_ = pointer;
}

void TurnWheel::Run(Action action, std::function<void()> on_end) {
  Stop();
  const NodePtr pointer = pointer_.lock();
  if (!pointer) return;
  running_ = pointer->runAction(Sequence(action, Call([this, on_end = std::move(on_end)] {
                                           // Cleared before on_end, so that an on_end which starts
                                           // another turn keeps the new id. A turn that is stopped
                                           // or replaced never gets here, and its on_end is not
                                           // called.
                                           running_ = ActionId::None;
                                           if (on_end) on_end();
                                         })));
}

void TurnWheel::SpinSend(const std::vector<TurnStep>& before, std::function<void()> send,
                         const std::vector<TurnStep>& after, std::function<void()> on_end) {
  Run(Sequence(TurnSteps(before, std::move(send)), TurnSteps(after)), std::move(on_end));
}

void TurnWheel::Land(double rest, std::function<void()> on_end) {
  Run(TurnSteps(LandWheel(Rotation(), rest).steps), std::move(on_end));
}

void TurnWheel::LandBy(double offset, std::function<void()> on_end) {
  Run(TurnSteps(LandWheelBy(offset).steps), std::move(on_end));
}

void TurnWheel::TurnTo(double rest, double seconds, int whole_turns, std::function<void()> on_end) {
  // The difference is not wrapped: from 300 to 30 with two whole turns it is 720 + 30 - 300 = 450
  // degrees.
  const double degrees = whole_turns * 360.0 + rest - Rotation();
  Run(RotateBy(seconds, static_cast<float>(degrees)), std::move(on_end));
}

void TurnWheel::Stop() {
  const NodePtr pointer = pointer_.lock();
  if (pointer && running_ != ActionId::None) pointer->stopAction(running_);
  running_ = ActionId::None;
}

bool TurnWheel::IsSpinning() const {
  const NodePtr pointer = pointer_.lock();
  return pointer && running_ != ActionId::None && pointer->isActionRunning(running_);
}

double TurnWheel::Rotation() const {
  const NodePtr pointer = pointer_.lock();
  return pointer ? Wrap360(pointer->getRotation()) : 0;
}

void LapSpin::Start(std::optional<int> stop_slot) {
  stop_slot_ = stop_slot;
  lap_ = 1;
  running_ = true;
}

bool LapSpin::Tick() {
  if (!running_) return false;
  if (angle_ >= 360) {
    // The tick that closes a lap only takes off 360 and does not advance. Until then the angle may
    // stand at 360 or more, which lets slot 8, at 45 * 8 = 360, be reached.
    angle_ -= 360;
    ++lap_;
  } else {
    angle_ += 25 / lap_;
  }
  if (stop_slot_ && angle_ >= 45 * *stop_slot_ && lap_ >= 5) running_ = false;
  return running_;
}

std::optional<int> SquareRingRun::Tick() {
  if (stopped_ || count_ <= 0) return std::nullopt;
  ++t_;
  // The highlight moves on every tick up to the 24th. With m_ at 25 it needs 625 / 24 ticks and so
  // waits until tick 27.
  if (t_ * 24 < m_ * m_) return std::nullopt;
  ++m_;
  const int cell = m_ % count_ == 0 ? count_ : m_ % count_;
  // With 8 cells and target 3 the run stops at m_ = 19, the first step past 16 that falls on cell
  // 3.
  if (cell == target_ && m_ > 2 * count_) stopped_ = true;
  return cell;
}

std::optional<int> PeriodRingRun::Tick() {
  if (stopped_ || count_ <= 0) return std::nullopt;
  if (next_ > count_ || next_ < 1) next_ = 1;
  const int cell = next_;
  // By default the step is 0.05 in the first period and 0.15 in the second, so passing the target
  // does not stop the run before then.
  if (step_ > 0.1 && (target_ == 0 || target_ == cell)) stopped_ = true;
  ++next_;
  elapsed_ += step_;
  // A period ends once less than 0.1 s of it is left. The small margin keeps rounding from ending
  // it when just 0.1 s remains.
  if (period_ - elapsed_ < 0.1 - 1e-9) {
    step_ += 0.1;
    elapsed_ = 0;
  }
  return cell;
}

}  // namespace tavo
