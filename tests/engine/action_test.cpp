/*
 * Runs actions on nodes in a test engine's scene, moves its clock by seconds or by frames, and
 * checks where the nodes end up and how often a callback ran. The fixture gives each test a fresh
 * node and a counting action that can stand anywhere in a sequence, so a count of 0 shows that a
 * sequence was cut short. The later tests cover callbacks that drop the node, replace its actions
 * or throw while the actions are being stepped.
 */
#include "engine/action.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/test_engine.h"

namespace tavo {
namespace {

class ActionTest : public testing::Test {
 protected:
  TestEngine engine_;
  NodePtr node_ = engine_.Add(Node::create());
  int calls_ = 0;
  const Action count_ = Call([this] { ++calls_; });
};

// Halfway, the jump is at its full height of 50 above x 50, the scale is 2 between 1 and 3, and
// the opacity is about half of 255. The turn from 350 to 10 takes the short way up, so its middle
// is 360 and not 180.
TEST_F(ActionTest, TweensPassTheirMiddleAndLandOnTheirEnd) {
  node_->setRotation(350);
  node_->runAction(
      Spawn(JumpTo(1, {100, 0}, 50), ScaleTo(1, 3, -1), RotateTo(1, 10), FadeOut(1), TintTo(1, {55, 255, 0})));
  engine_.Wait(0.5);
  EXPECT_LT((node_->getPosition() - Vec2(50, 50)).Length(), 1e-2);
  EXPECT_NEAR(node_->getScaleX(), 2, 1e-3);
  EXPECT_NEAR(node_->getRotation(), 360, 1e-3);
  EXPECT_NEAR(node_->getOpacity(), 128, 1);
  engine_.Wait(0.5);
  EXPECT_EQ(node_->getPosition(), Vec2(100, 0));
  EXPECT_EQ(node_->getScaleY(), -1);
  EXPECT_EQ(node_->getColor(), (Color3B{55, 255, 0}));
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Both moves on the node add to its position rather than set it: 100 to the right and the curve's
// end of (0, 40) make (100, 40). The same action object runs on two nodes at once, so progress
// must be kept per run and not in the action.
TEST_F(ActionTest, MovesAddUpAndOneActionServesManyNodes) {
  const Action right = MoveBy(1, {100, 0});
  const auto other = engine_.Add(Node::create(), {5, 5});
  node_->runAction(right);
  node_->runAction(BezierTo(0.5, {30, 0}, {-30, 0}, {0, 40}));
  other->runAction(right);
  engine_.Wait(1);
  EXPECT_LT((node_->getPosition() - Vec2(100, 40)).Length(), 1e-2);
  EXPECT_EQ(other->getPosition(), Vec2(105, 5));
}

// One frame of 3 s has to cover five moves of 0.1 s with their calls, which leaves 2.5 s for the
// endless move: at 10 a second that is y 25.
TEST_F(ActionTest, ALongFrameSkipsNoStepAndLosesNoTime) {
  node_->runAction(Sequence(Repeat(Sequence(MoveBy(0.1, {1, 0}), count_), 5), RepeatForever(MoveBy(1, {0, 10}))));
  engine_.director().step(3);
  EXPECT_EQ(calls_, 5);
  EXPECT_LT((node_->getPosition() - Vec2(5, 25)).Length(), 1e-3);
}

// An instant takes no time, so repeating it until the frame's time is used up would never end.
TEST_F(ActionTest, RepeatingAnInstantForEverRunsItOnceAFrame) {
  const ActionId id = node_->runAction(RepeatForever(count_));
  engine_.StepFrames(3);
  node_->stopAction(id);
  engine_.StepFrames(3);
  EXPECT_EQ(calls_, 3);
}

// The ease bends the whole sequence, and Place puts the node back to 0 for each case. Sine-in at
// half time gives 1 - cos(45°) = 0.2929, hence 29.29; the back and elastic eases overshoot 100 on
// the way.
TEST_F(ActionTest, EasesBendTheMiddleAndKeepTheEnd) {
  const Action move = Sequence(Place({0, 0}), MoveTo(1, {100, 0}));
  const std::pair<Action, float> cases[] = {{EaseSineIn(move), 29.29f},
                                            {EaseExponentialIn(move), 3.125f},
                                            {EaseExponentialOut(move), 96.88f},
                                            {EaseBackOut(move), 108.77f},
                                            {EaseElasticOut(move, 1), 103.13f}};
  for (const auto& [action, halfway] : cases) {
    node_->runAction(action);
    engine_.Wait(0.5);
    EXPECT_NEAR(node_->getPositionX(), halfway, 0.01);
    engine_.Wait(0.5);
    EXPECT_EQ(node_->getPositionX(), 100);
  }
}

// The exchange empties the fixture's pointer first, so the removal lets go of the parent and its
// child while the child's own sequence is running. Neither the rest of that sequence nor the
// second action, due at the same moment, may run.
TEST_F(ActionTest, ACallbackMayDropItsNodeWhichEndsTheSequence) {
  const WeakNode<> child = node_->addChild(Node::create());
  child->runAction(Sequence(Delay(0.1), Call([this] { std::exchange(node_, nullptr)->removeFromParent(); }), count_));
  child->runAction(Sequence(Delay(0.1), count_));
  engine_.Wait(1);
  EXPECT_FALSE(child);
  EXPECT_EQ(calls_, 0);
}

// The first frame only makes the call; the new move starts on the next one, so 11 frames give 10
// steps of 1. The upward move left in the old sequence must not run.
TEST_F(ActionTest, ACallbackMayReplaceTheActions) {
  node_->runAction(Sequence(Call([this] {
                              node_->stopAllActions();
                              node_->runAction(MoveBy(1, {60, 0}));
                            }),
                            MoveBy(1, {0, 60})));
  engine_.StepFrames(11);
  EXPECT_LT((node_->getPosition() - Vec2(10, 0)).Length(), 1e-3);
}

TEST_F(ActionTest, ACallRightAfterRemoveSelfStillRuns) {
  node_->runAction(Sequence(FadeOut(0.1), RemoveSelf(), count_));
  engine_.Wait(0.1);
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(node_->getParent(), nullptr);
}

// The exception leaves StepFrames, yet the next frames go on: the throwing sequence is gone and
// the other node still finishes its move.
TEST_F(ActionTest, ACallbackThatThrowsEndsOnlyItsOwnAction) {
  node_->runAction(Sequence(Call([] { throw std::runtime_error("broken"); }), count_));
  const auto other = engine_.Add(Node::create());
  other->runAction(MoveBy(0.5, {60, 0}));
  EXPECT_THROW(engine_.StepFrames(1), std::runtime_error);
  engine_.Wait(1);
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(other->getPosition(), Vec2(60, 0));
}

}  // namespace
}  // namespace tavo
