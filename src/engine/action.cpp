/*
 * Builds the recipes that change a node over time and the runs that play them. An Action wraps a
 * starter; starting it on a node yields a run that holds the state of that one playing, so a
 * recipe can play on several nodes at once. Seeking then sets the run to a time, and `last` marks
 * its closing call. Tweens turn the time into a progress, combined actions pass it on to the
 * actions inside them, and an ease bends it first.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/action_run.h"
#include "engine/node.h"

namespace tavo {
namespace {

// Stays infinite when Sequence adds to it or Spawn takes the maximum, so anything that contains an
// endless action is endless too.
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

// Adapts a callable to ActionRun, so that each kind of action can be a lambda with its state in
// the captures.
template <class Seek>
class LambdaRun final : public ActionRun {
 public:
  explicit LambdaRun(Seek seek) : seek_(std::move(seek)) {}
  void seek(ActionContext& context, double time, bool last) override { seek_(context, time, last); }

 private:
  Seek seek_;
};

// `begin` looks at the node as the action starts and answers the function that seeks, which holds the
// run's state. A run never outlives its action, so that function may refer to what `begin` captured.
template <class Begin>
Action makeAction(double duration, Begin begin) {
  return Action(duration, [begin = std::move(begin)](Node& node) -> std::unique_ptr<ActionRun> {
    // `begin` runs once for each start, which gives every run fresh state.
    return std::make_unique<LambdaRun<decltype(begin(node))>>(begin(node));
  });
}

// As makeAction, for a function of the node and the progress.
template <class Begin>
Action makeTween(double seconds, Begin begin) {
  return makeAction(seconds, [seconds, begin = std::move(begin)](Node& node) {
    return [seconds, apply = begin(node)](ActionContext& context, double time, bool last) mutable {
      // The closing call gives exactly 1, whatever rounding did to the time. A duration of zero,
      // below zero or NaN also gives 1 and avoids the division. Under an ease the progress can
      // leave the range 0 to 1.
      apply(context.node, last || !(seconds > 0) ? 1.f : static_cast<float>(time / seconds));
    };
  });
}

template <class Effect>
Action makeInstant(Effect effect) {
  return makeAction(0, [effect = std::move(effect)](Node&) {
    return [&effect](ActionContext& context, double, bool last) {
      // Acts on the closing call alone, so an instant that is sought earlier does not fire twice.
      if (last) effect(context);
    };
  });
}

// `begin` takes the start position and answers the position for a progress. Whatever else moves the node
// meanwhile shifts the whole path.
template <class Begin>
Action makeMove(double seconds, Begin begin) {
  return makeTween(seconds, [begin](Node& start) {
    return [path = begin(start.getPosition()), previous = start.getPosition(), shift = Vec2{0, 0}](Node& node,
                                                                                                   float t) mutable {
      // The gap between where the node is and where this run left it is what others did. If the
      // run left it at x = 10 and it is now at 13, the shift grows by 3, and a path value of 20
      // puts the node at 23.
      shift = shift + (node.getPosition() - previous);
      previous = path(t) + shift;
      node.setPosition(previous);
    };
  });
}

uint8_t mixChannel(int from, int to, float t) {
  // An ease can push `t` past 1: from 0 to 255 at 1.1 is about 280, which would wrap round to a
  // dark 24 without the clamp.
  return static_cast<uint8_t>(std::clamp(std::lround(static_cast<float>(from) + (to - from) * t), 0L, 255L));
}

auto jumpPath(Vec2 from, Vec2 to, float height, int jumps) {
  return [=](float t) {
    // Each jump runs its phase from 0 to 1, and 4 * phase * (1 - phase) peaks at 1 halfway. With
    // two jumps, t = 0.25 is phase 0.5, the top of the first. At t = 1 the phase is 0, so the node
    // lands exactly on `to`.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return Lerp(from, to, t) + Vec2{0, 4 * height * phase * (1 - phase)};
  };
}

auto scaling(const Node& start, Vec2 to) {
  // Sets absolute values, unlike makeMove: of two scalings on one node, the one that runs later in
  // the frame wins.
  return [from = Vec2{start.getScaleX(), start.getScaleY()}, to](Node& node, float t) {
    const Vec2 scale = Lerp(from, to, t);
    node.setScale(scale.x, scale.y);
  };
}

auto turning(const Node& start, float degrees) {
  return [from = start.getRotation(), degrees](Node& node, float t) { node.setRotation(from + degrees * t); };
}

// Runs `count` actions one after another; `nth` answers each. A negative count never ends.
template <class Nth>
auto inTurn(long count, Nth nth) {
  return [count, nth, index = 0L, offset = 0.0, run = std::unique_ptr<ActionRun>()](ActionContext& context, double time,
                                                                                    bool last) mutable {
    // One call may finish several steps. With steps of 0.1 and 0.3 seconds, a time of 0.15 closes
    // the first and gives the second 0.05. A callback inside a step may stop the action, and then
    // no further step may touch the node.
    while (index != count && !context.stopped) {
      const Action& step = nth(index);
      // Started only when its turn comes, so a step reads the node as the steps before it left it.
      if (!run) run = step.start(context.node);
      // The final step is left open, so that an ease can carry it past its end and back.
      const bool over = last || (index + 1 != count && time - offset >= step.getDuration() - kActionTimeSlack);
      // A finished step is sought to its exact end, not to the later frame time.
      run->seek(context, over ? step.getDuration() : time - offset, over);
      if (!over) return;
      run.reset();
      // Advances by the nominal duration rather than the frame time, so lateness does not pile up
      // over many repeats.
      offset += step.getDuration();
      ++index;
      // Repeating for ever what takes no time means once a frame.
      if (count < 0 && step.getDuration() < 1e-3) return;
    }
  };
}

Action repeated(Action action, long count, double duration) {
  // Each pass starts the action anew: a repeated MoveBy goes on from where the last pass ended.
  return makeAction(duration, [action = std::move(action), count](Node&) {
    return inTurn(count, [&action](long) -> const Action& { return action; });
  });
}

double backIn(double t) {
  constexpr double kOvershoot = 1.70158;
  // Dips below zero before it rises: 0.5 gives about -0.1, and 1 gives 1.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

// Even an empty action has a starter, which Repeat with no times and Call without a callback rely
// on.
Action::Action() : Action(Delay(0)) {}

// A negative or NaN duration becomes zero, so sums and maxima stay valid. Copies share one
// starter.
Action::Action(double duration, Starter starter)
    : duration_(duration > 0 ? duration : 0), starter_(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<ActionRun> Action::start(Node& node) const { return (*starter_)(node); }

// A jump of height zero is a straight line.
Action MoveTo(double seconds, Vec2 position) { return JumpTo(seconds, position, 0); }
Action MoveBy(double seconds, Vec2 offset) { return JumpBy(seconds, offset, 0); }

Action JumpTo(double seconds, Vec2 position, float height, int jumps) {
  return makeMove(seconds, [=](Vec2 from) { return jumpPath(from, position, height, jumps); });
}

Action JumpBy(double seconds, Vec2 offset, float height, int jumps) {
  return makeMove(seconds, [=](Vec2 from) { return jumpPath(from, from + offset, height, jumps); });
}

Action BezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return makeMove(seconds, [=](Vec2 from) {
    return [=](float t) {
      // Repeated Lerps give the cubic Bezier curve; this middle one serves both halves.
      const Vec2 middle = Lerp(control1, control2, t);
      return Lerp(Lerp(Lerp(from, control1, t), middle, t), Lerp(middle, Lerp(control2, end, t), t), t);
    };
  });
}

namespace {

// `curve` takes the start, the end and the progress. The end is where the target's point is on the screen, in the
// space of the node's parent.
template <class Curve>
Action makeChase(double seconds, const std::shared_ptr<Node>& target, Vec2 offset, Curve curve) {
  return makeTween(seconds, [weak = std::weak_ptr<Node>(target), offset, curve](Node& start) {
    const auto where = [weak, offset](const Node& node, Vec2 last) {
      // The weak pointer lets the target be freed in mid-flight; the last known end is then kept.
      const auto held = weak.lock();
      if (!held) return last;
      const Vec2 world = held->convertToWorldSpace(offset);
      // The target may hang under another parent, so its point goes through world space. A node
      // without a parent uses world space itself.
      return node.getParent() ? node.getParent()->convertToNodeSpace(world) : world;
    };
    // If the target has already gone at the start, the end is the node's own position.
    return [where, curve, from = start.getPosition(), end = where(start, start.getPosition())](Node& node,
                                                                                               float t) mutable {
      end = where(node, end);
      // Set outright, without the shift of makeMove, so other changes to the position since the
      // last frame are overwritten.
      node.setPosition(curve(from, end, t));
    };
  });
}

}  // namespace

Action MoveToNode(double seconds, const std::shared_ptr<Node>& target, Vec2 offset) {
  return makeChase(seconds, target, offset, [](Vec2 from, Vec2 end, float t) { return Lerp(from, end, t); });
}

Action BezierToNode(double seconds, Vec2 control1, Vec2 control2, const std::shared_ptr<Node>& target, Vec2 offset) {
  return makeChase(seconds, target, offset, [=](Vec2 from, Vec2 end, float t) {
    const Vec2 middle = Lerp(control1, control2, t);
    return Lerp(Lerp(Lerp(from, control1, t), middle, t), Lerp(middle, Lerp(control2, end, t), t), t);
  });
}

Action ScaleTo(double seconds, float scale) { return ScaleTo(seconds, scale, scale); }

Action ScaleTo(double seconds, float scale_x, float scale_y) {
  return makeTween(seconds, [=](Node& node) { return scaling(node, {scale_x, scale_y}); });
}

Action ScaleBy(double seconds, float factor) {
  return makeTween(seconds, [=](Node& node) {
    // The goal is fixed at the start, so the factor applies once and does not compound from frame
    // to frame.
    return scaling(node, {node.getScaleX() * factor, node.getScaleY() * factor});
  });
}

Action RotateTo(double seconds, float degrees) {
  return makeTween(seconds,
                   [=](Node& node) { return turning(node, std::remainder(degrees - node.getRotation(), 360.f)); });
}

Action RotateBy(double seconds, float degrees) {
  return makeTween(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action FadeTo(double seconds, int opacity) {
  return makeTween(seconds, [=](Node& start) {
    return [=, from = start.getOpacity()](Node& node, float t) { node.setOpacity(mixChannel(from, opacity, t)); };
  });
}

Action FadeIn(double seconds) { return FadeTo(seconds, 255); }
Action FadeOut(double seconds) { return FadeTo(seconds, 0); }

Action TintTo(double seconds, Color3B color) {
  return makeTween(seconds, [=](Node& start) {
    return [=, from = start.getColor()](Node& node, float t) {
      node.setColor({mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
    };
  });
}

Action Delay(double seconds) {
  return makeAction(seconds, [](Node&) { return [](ActionContext&, double, bool) {}; });
}

Action Tween(double seconds, std::function<void(float)> step) {
  return makeTween(seconds, [step = std::move(step)](Node&) { return [&step](Node&, float t) { step(t); }; });
}

Action EveryFrame(std::function<void(float)> update) {
  return makeAction(kForever, [update = std::move(update)](Node&) {
    return [&update, previous = 0.0](ActionContext&, double time, bool) mutable {
      // Turns running time into a step: calls at 0.016 and 0.033 pass 0.016 and 0.017.
      update(static_cast<float>(time - std::exchange(previous, time)));
    };
  });
}

Action Call(std::function<void()> callback) {
  if (!callback) return {};
  return makeInstant([callback = std::move(callback)](ActionContext&) { callback(); });
}

Action Place(Vec2 position) {
  return makeInstant([position](ActionContext& context) { context.node.setPosition(position); });
}

Action ShowSelf() {
  return makeInstant([](ActionContext& context) { context.node.setVisible(true); });
}

Action HideSelf() {
  return makeInstant([](ActionContext& context) { context.node.setVisible(false); });
}

Action RemoveSelf() {
  // Only sets a flag, so the steps after it in the same pass still have their node.
  return makeInstant([](ActionContext& context) { context.remove_node = true; });
}

Action Sequence(std::vector<Action> steps) {
  double total = 0;
  // An empty list gives a duration of zero and a run that does nothing.
  for (const Action& step : steps) total += step.getDuration();
  return makeAction(total, [steps = std::move(steps)](Node&) {
    return inTurn(std::ssize(steps), [&steps](long index) -> const Action& { return steps[index]; });
  });
}

Action Spawn(std::vector<Action> together) {
  double total = 0;
  for (const Action& action : together) total = std::max(total, action.getDuration());
  return makeAction(total, [together = std::move(together), total](Node& node) {
    std::vector<std::unique_ptr<ActionRun>> runs;
    // All start before any is sought, so each reads the node as it was before the others changed
    // it.
    for (const Action& action : together) runs.push_back(action.start(node));
    return [&together, total, runs = std::move(runs)](ActionContext& context, double time, bool last) mutable {
      for (size_t i = 0; i < runs.size() && !context.stopped; ++i) {
        if (!runs[i]) continue;
        const double duration = together[i].getDuration();
        // Shorter actions close at their own end: beside one of 0.5 seconds, one of 0.2 is closed
        // there on the first frame past it. The longest stay open until the closing call, so an
        // ease can overshoot them too.
        const bool over = last || (duration < total && time >= duration - kActionTimeSlack);
        runs[i]->seek(context, over ? duration : time, over);
        // An emptied slot is skipped from then on, so a finished action is not closed twice.
        if (over) runs[i].reset();
      }
    };
  });
}

Action Repeat(Action action, int times) {
  if (times <= 0) return {};
  const double total = action.getDuration() * times;
  return repeated(std::move(action), times, total);
}

// The index counts up from 0 and does not meet -1, so the loop has no final step.
Action RepeatForever(Action action) { return repeated(std::move(action), -1, kForever); }

Action Ease(Action action, std::function<double(double)> curve) {
  const double total = action.getDuration();
  // Neither can be eased: zero would divide by zero, and infinity times a curve value of 0 is NaN.
  if (total == 0 || total == kForever) return action;
  return makeAction(total, [action = std::move(action), curve = std::move(curve), total](Node& node) {
    return [&curve, total, run = action.start(node)](ActionContext& context, double time, bool last) {
      // The input is clamped but not the curve's result, which may overshoot. The closing call
      // skips the curve, so one that ends slightly off 1 still finishes exactly.
      run->seek(context, last ? total : total * curve(std::clamp(time / total, 0.0, 1.0)), last);
    };
  });
}

Action EaseIn(Action action, float rate) {
  return Ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action EaseOut(Action action, float rate) {
  // EaseIn mirrored: at rate 2, half the time covers three quarters of the way instead of one
  // quarter.
  return Ease(std::move(action), [rate](double t) { return 1 - std::pow(1 - t, rate); });
}

Action EaseSineIn(Action action) {
  return Ease(std::move(action), [](double t) { return 1 - std::cos(t * kPi / 2); });
}

Action EaseSineOut(Action action) {
  return Ease(std::move(action), [](double t) { return std::sin(t * kPi / 2); });
}

Action EaseSineInOut(Action action) {
  return Ease(std::move(action), [](double t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action EaseExponentialIn(Action action) {
  // The formula gives about 0.001 at 0, hence the special case.
  return Ease(std::move(action), [](double t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); });
}

Action EaseExponentialOut(Action action) {
  // Reaches only about 0.999 at 1; the closing call of Ease covers the rest.
  return Ease(std::move(action), [](double t) { return 1 - std::exp2(-10 * t); });
}

Action EaseBackIn(Action action) { return Ease(std::move(action), backIn); }

Action EaseBackOut(Action action) {
  // The mirrored dip becomes an overshoot: halfway through the time it is already at about 1.1,
  // and it then settles back to 1.
  return Ease(std::move(action), [](double t) { return 1 - backIn(1 - t); });
}

Action EaseElasticOut(Action action, float period) {
  return Ease(std::move(action),
              [period](double t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); });
}

}  // namespace tavo
