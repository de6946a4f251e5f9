// Actions change a node over time:
//
//   node->runAction(Sequence(Delay(1), FadeOut(0.3), Call([this] { Close(); })));
//
// An Action is an immutable recipe. Copy it, keep it, run it on any number of nodes.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "base/geometry.h"

namespace tavo {

class Node;
class ActionRun;

class Action {
 public:
  using Starter = std::function<std::unique_ptr<ActionRun>(Node&)>;

  // Does nothing and takes no time.
  Action();
  Action(double duration, Starter starter);

  // Seconds; infinite for an action that never ends.
  double getDuration() const { return duration_; }
  std::unique_ptr<ActionRun> start(Node& node) const;

 private:
  double duration_;
  std::shared_ptr<const Starter> starter_;
};

// Moves and jumps that run at the same time add up, with each other and with setPosition.
Action MoveTo(double seconds, Vec2 position);
Action MoveBy(double seconds, Vec2 offset);
Action JumpTo(double seconds, Vec2 position, float height, int jumps = 1);
Action JumpBy(double seconds, Vec2 offset, float height, int jumps = 1);
Action BezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
// To the point `offset` of a node's own space, read again on every frame, so that a flight lands where its target is as
// it lands, though that moves meanwhile (a HUD icon whose view still drops into place). Where the target has gone, to
// where it was last. The path is in the moving node's parent's space.
Action MoveToNode(double seconds, const std::shared_ptr<Node>& target, Vec2 offset = {});
Action BezierToNode(double seconds, Vec2 control1, Vec2 control2, const std::shared_ptr<Node>& target,
                    Vec2 offset = {});
Action ScaleTo(double seconds, float scale);
Action ScaleTo(double seconds, float scale_x, float scale_y);
Action ScaleBy(double seconds, float factor);
// Degrees, clockwise. RotateTo goes the short way round.
Action RotateTo(double seconds, float degrees);
Action RotateBy(double seconds, float degrees);
Action FadeTo(double seconds, int opacity);
Action FadeIn(double seconds);
Action FadeOut(double seconds);
Action TintTo(double seconds, Color3B color);
Action Delay(double seconds);
// Calls `step` every frame with the progress, 0 to 1.
Action Tween(double seconds, std::function<void(float progress)> step);
// Calls `update` every frame until it is stopped.
Action EveryFrame(std::function<void(float dt)> update);

// The callback may stop the action, or remove or drop the node.
Action Call(std::function<void()> callback);
Action Place(Vec2 position);
Action ShowSelf();
Action HideSelf();
// Calls that follow it at once in a sequence still run.
Action RemoveSelf();

Action Sequence(std::vector<Action> steps);
Action Spawn(std::vector<Action> together);
Action Sequence(const std::same_as<Action> auto&... steps) { return Sequence(std::vector<Action>{steps...}); }
Action Spawn(const std::same_as<Action> auto&... together) { return Spawn(std::vector<Action>{together...}); }
Action Repeat(Action action, int times);
Action RepeatForever(Action action);

// Runs `action` along a curve that maps 0 to 0 and 1 to 1.
Action Ease(Action action, std::function<double(double)> curve);
Action EaseIn(Action action, float rate = 2);
Action EaseOut(Action action, float rate = 2);
Action EaseSineIn(Action action);
Action EaseSineOut(Action action);
Action EaseSineInOut(Action action);
Action EaseExponentialIn(Action action);
Action EaseExponentialOut(Action action);
Action EaseBackIn(Action action);
Action EaseBackOut(Action action);
Action EaseElasticOut(Action action, float period = 0.3f);

}  // namespace tavo
