/*
 * Starts looping or single animations on a node and keeps what they need as attachments on that
 * node. The jump, move and scale effects are engine actions that first return the node to its
 * remembered rest. The shake is stepped by the runner instead, from its own remembered centre.
 */
#include "gameui/common/common_action.h"

#include <utility>

#include "base/clock.h"
#include "base/random.h"
#include "base/runner.h"

namespace tavo::CommonAction {
namespace {

constexpr double BOX_JUMP_TIME = 0.8;
constexpr float BOX_JUMP_HEIGHT = 160;
constexpr float BOX_SCALE_BIG = 2;
constexpr double BOX_SCALE_BIG_TIME = 0.5;
constexpr double BOX_SCALE_SMALL_TIME = 0.2;
constexpr int kShakePriority = 1;

// Starting again from here keeps an action that was cut short from moving the node for good.
struct Rest {
  std::optional<Vec2> position;
  std::optional<float> scale;
};

struct Shake {
  ShakeOptions options;
  Vec2 center;
  double end_time = 0;
  double prve_time = 0;
  // Counts the moves made so far, to be held against options.times.
  int steps = 0;
  HandleRef run;
};

void RestartFromRest(Node& node, const Action& action) {
  std::optional<Vec2>& rest = node.attachment<Rest>().position;
  // Remembered at the first call only; a later call may find the node in mid-jump, where its
  // position is not its rest.
  if (!rest) rest = node.getPosition();
  node.stopAllActions();
  node.setPosition(*rest);
  node.runAction(action);
}

void StepShake(Node& node) {
  Shake& shake = node.attachment<Shake>();
  if (NOW_TIME - shake.prve_time <= shake.options.interval) return;
  shake.prve_time = NOW_TIME;
  // With times 15, steps 0 to 14 move the node and the next call ends the shake. Passing end_time
  // ends it sooner.
  if (shake.steps++ < shake.options.times && NOW_TIME <= shake.end_time) {
    const int reach = shake.options.strength;
    const int x = Random::Int(-reach, reach);
    return node.setPosition(shake.center + Vec2(x, Random::Int(-reach, reach)));
  }
  node.setPosition(shake.center);
  shake.run.Cancel();
  // The callback comes last and is moved out first, so it can start a new shake on this node: the
  // old run is already cancelled, and replacing the options does not destroy the function being
  // called.
  if (const auto end_func = std::exchange(shake.options.end_func, {})) end_func();
}

}  // namespace

void ShowJumpAction(const NodePtr& node, float height, double duration) {
  if (node) RestartFromRest(*node, RepeatForever(JumpBy(duration, {}, height)));
}

void ShowScaleAction(const NodePtr& node, float scale) {
  if (!node) return;
  std::optional<float>& rest = node->attachment<Rest>().scale;
  if (!rest) rest = node->getScale();
  node->stopAllActions();
  node->setScale(*rest);
  // Half a second to the new scale and half a second back, so a cycle lasts one second.
  node->runAction(RepeatForever(Sequence(ScaleTo(0.5, scale), ScaleTo(0.5, *rest))));
}

void ShowMoveAction(const NodePtr& node, Vec2 offset) {
  if (node) RestartFromRest(*node, RepeatForever(Sequence(MoveBy(1, offset), MoveBy(1, -offset))));
}

void ShowBoxJumpAction(const NodePtr& node, std::function<void()> callback) {
  if (!node) return;
  // The swelling takes 0.5 + 0.2 seconds and so ends before the 0.8 second jump does. The callback
  // follows 0.1 seconds after the landing, 0.9 from the start.
  const Action jump = Spawn(JumpBy(BOX_JUMP_TIME, {}, BOX_JUMP_HEIGHT),
                            Sequence(ScaleBy(BOX_SCALE_BIG_TIME, BOX_SCALE_BIG), ScaleTo(BOX_SCALE_SMALL_TIME, 1)));
  RestartFromRest(*node, callback ? Sequence(jump, Delay(BOX_SCALE_SMALL_TIME / 2), Call(std::move(callback))) : jump);
}

void ShowRemindBlinkAction(const NodePtr& node) {
  // Joins the node's running actions without stopping them, unlike the effects above.
  if (node) node->runAction(RepeatForever(Sequence(FadeIn(0.3), FadeOut(0.7))));
}

// It runs from the runner, so that stopping the node's actions cannot leave the node off its place.
void ShowShakeAction(const NodePtr& node, ShakeOptions options) {
  if (!node) return;
  Shake& shake = node->attachment<Shake>();
  // During a shake the node stands off its place, so the old centre is kept; otherwise repeated
  // shakes would make it drift.
  const Vec2 center = shake.run ? shake.center : node->getPosition();
  const double end_time = NOW_TIME + options.duration.value_or(options.times);
  shake.run.Cancel();
  shake = {.options = std::move(options), .center = center, .end_time = end_time};
  // The step refers to the node without owning it, and the node is given the run to hold.
  shake.run = node->hold(
      Runner::Instance().AddRunObj([&shaken = *node](double, double) { StepShake(shaken); }, kShakePriority));
}

}  // namespace tavo::CommonAction
