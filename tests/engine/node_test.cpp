/*
 * Checks the tree of nodes: the order of children, the transforms, what happens to actions and
 * callbacks when a node moves or leaves, when layout runs, and how changes are marked up to the
 * root. Tests that need frames or a scene build a test engine, whose frames are 1/60 s, so a move
 * of 60 in a second makes one unit a frame. The last tests cover the camera of the game scene and
 * the clean-up by the director.
 */
#include "engine/node.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "tests/support/log_check.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

using testing::ElementsAre;

std::vector<int> ChildTags(const Node& node) {
  std::vector<int> tags;
  for (const NodePtr& child : node.getChildren()) tags.push_back(child->getTag());
  return tags;
}

// Tags 1 and 3 share the order 5 and keep their order of arrival behind tag 2 at -1.
// resetLocalZOrder counts as a new arrival, which puts tag 1 after tag 3.
TEST(Node, ChildrenGoByZOrderThenArrival) {
  const auto parent = Node::create();
  const auto first = parent->addChild(Node::create(), 5, 1);
  parent->addChild(Node::create(), -1, 2);
  parent->addChild(Node::create(), 5, 3);
  EXPECT_THAT(ChildTags(*parent), ElementsAre(2, 1, 3));
  first->resetLocalZOrder();
  EXPECT_THAT(ChildTags(*parent), ElementsAre(2, 3, 1));
  first->setLocalZOrder(-2);
  parent->removeChildByTag(3);
  EXPECT_THAT(ChildTags(*parent), ElementsAre(1, 2));
}

// The far end lies 40 right of the anchor; turned clockwise it is at (0, -40), and with the
// position (10, -40). The parent's scale makes that (-20, -80), and its own position gives (80,
// 20).
TEST(Node, TransformsGoThroughAnchorMirrorAndRotation) {
  const auto parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(-2, 2);
  const auto child = parent->addChild(Node::create());
  child->setContentWH(40, 10);
  child->setAnchorPoint(0, 0.5);
  child->setPosition(10, 0);
  child->setRotation(90);

  // Turned clockwise, the child's far end hangs below its anchor.
  EXPECT_LT((child->convertToWorldSpace({40, 5}) - Vec2(80, 20)).Length(), 1e-3);
  EXPECT_LT((child->convertToNodeSpace({80, 20}) - Vec2(40, 5)).Length(), 1e-3);
  EXPECT_TRUE(child->hitTest({85, 30}));
  EXPECT_FALSE(child->hitTest({40, 100}));
  // A scale of 0 cannot be undone to find the local point, so even the anchor's own place is no
  // hit.
  child->setScale(0);
  EXPECT_FALSE(child->hitTest({80, 100}));
}

// Adding a node to another parent moves it without clean-up, so its action goes on and makes 20
// units in 20 frames. Removing it for good runs the callback of its child and cancels what it
// holds, once each.
TEST(Node, MovingKeepsActionsAndRemovingCleansUpOnce) {
  TestEngine engine;
  const auto from = engine.Add(Node::create()), to = engine.Add(Node::create());
  // A weak reference, so that the parent is the only lasting owner and removal destroys the node.
  const WeakNode<> node = from->addChild(Node::create());
  int cleanups = 0, cancels = 0;
  node->addChild(Node::create())->onCleanup([&] { ++cleanups; });
  node->hold(OnCancel([&] { ++cancels; }));
  node->runAction(MoveBy(1, {60, 0}));
  engine.StepFrames(10);

  to->addChild(node.lock());
  engine.StepFrames(10);
  EXPECT_EQ(from->getChildrenCount(), 0u);
  EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
  EXPECT_EQ(cleanups + cancels, 0);

  to->removeAllChildren();
  EXPECT_FALSE(node);
  EXPECT_EQ(cleanups, 1);
  EXPECT_EQ(cancels, 1);
}

// Passing false keeps the actions. The 10 frames outside the scene do not count, so only the last
// 5 move the node.
TEST(Node, ActionsPauseOutsideTheScene) {
  TestEngine engine;
  const auto node = engine.Add(Node::create());
  node->runAction(MoveBy(1, {60, 0}));
  node->removeFromParent(false);
  engine.StepFrames(10);
  engine.Add(node);
  engine.StepFrames(5);
  EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
}

TEST(Node, RefusesNullChildrenAndCycles) {
  const ExpectedError error("addChild");
  const auto parent = Node::create();
  parent->addChild(NodePtr());
  // addChild returns the child, so the second call tries to put the parent under its own child.
  // Both it and the null above are logged and refused.
  parent->addChild(Node::create())->addChild(parent);
  EXPECT_EQ(error.count(), 2);
  EXPECT_EQ(parent->getParent(), nullptr);
}

TEST(Node, ManyLayoutRequestsCostOneLayout) {
  struct Lazy : Node {
    using Node::requestLayout;
    // The width is the number of layouts so far, so a reader of the size sees which layout it got.
    void doLayout() override { setContentWH(static_cast<float>(++layouts), 1); }
    int layouts = 0;
  };
  TestEngine engine;
  const auto node = engine.Add(std::make_shared<Lazy>());
  node->requestLayout();
  node->requestLayout();
  // Reading the size carries out the pending layout at once, and the two requests count as one.
  // The third request waits for a frame, and the frames after that find nothing to do.
  EXPECT_EQ(node->getContentSize().width, 1);
  node->requestLayout();
  engine.StepFrames(3);
  EXPECT_EQ(node->layouts, 2);
}

// A change deep in a branch marks every node above it, up to the one that looks, and only a real change does.
TEST(Node, AChangeMarksItsBranchUntilTheBranchIsCleared) {
  const auto root = Node::create();
  const auto board = root->addChild(Node::create());
  const auto line = board->addChild(Node::create());
  line->setPosition(0, 8);
  line->setContentWH(200, 22);
  // The changes run in this order on the same node and are not undone. From "hidden" on, the node
  // is invisible, and its changes must still be marked.
  const auto changes = std::to_array<std::pair<const char*, std::function<void()>>>({
      {"moved", [&] { line->setPositionY(9); }},
      {"resized", [&] { line->setContentWH(180, 22); }},
      {"hidden", [&] { line->setVisible(false); }},
      {"made clear", [&] { line->setOpacity(0); }},
      {"scaled", [&] { line->setScale(2); }},
      {"turned", [&] { line->setRotation(90); }},
      {"anchored elsewhere", [&] { line->setAnchorPoint(0.5, 0.5); }},
      {"given a child", [&] { line->addChild(Node::create()); }},
      {"stripped of its children", [&] { line->removeAllChildren(); }},
  });
  for (const auto& [what, change] : changes) {
    root->clearChanges();
    ASSERT_FALSE(root->hasChanged());
    change();
    EXPECT_TRUE(line->hasChanged()) << what;
    EXPECT_TRUE(board->hasChanged()) << what;
    EXPECT_TRUE(root->hasChanged()) << what;
  }

  // Going from clear to visible is a change, so it is made before the marks are cleared; from 128
  // to 100 the node stays visible.
  line->setOpacity(128);
  root->clearChanges();
  line->setPositionY(line->getPositionY());
  line->setOpacity(100);
  line->setColor({255, 0, 0});
  EXPECT_FALSE(root->hasChanged()) << "the same place, a fainter look and a colour cover the same screen";
  // A branch cleared on its own leaves the marks above it, and the next change below marks it again.
  line->setPositionX(5);
  board->clearChanges();
  EXPECT_TRUE(root->hasChanged());
  line->setPositionX(6);
  EXPECT_TRUE(board->hasChanged());
}

TEST(GameScene, TheCameraMovesTheWorldGroupsOnly) {
  TestEngine engine;
  GameScene& scene = engine.scene();
  EXPECT_EQ(scene.worldToScreen({7, 9}), Vec2(7, 9));
  scene.setCameraCenter({1000, 500});
  scene.setCameraScale(2);
  // The camera's centre is drawn at (200, 150), so a point 10 to its right at scale 2 is at 220.
  // The other way, 20 pixels up is 10 in the world.
  EXPECT_EQ(scene.worldToScreen({1010, 500}), Vec2(220, 150));
  EXPECT_EQ(scene.screenToWorld({200, 170}), Vec2(1000, 510));
  EXPECT_EQ(scene.getRenderGroup(GRQ_SCENE_OBJ + 3)->convertToWorldSpace({1000, 500}), Vec2(200, 150));
  EXPECT_EQ(scene.getRenderGroup(GRQ_UI)->convertToWorldSpace({5, 5}), Vec2(5, 5));
}

TEST(Director, ResetLeavesNoNodeBehind) {
  TestEngine engine;
  // Counted with the engine running, so its own nodes are included and the reset must come back to
  // the same number.
  const size_t before = Node::getLiveCount();
  // A raw pointer, so that the test itself does not keep the node alive.
  const auto node = engine.Add(Node::create()).get();
  // The action holds its own node, which only clean-up can undo.
  node->runAction(RepeatForever(Call([self = node->shared_from_this()] {})));
  engine.StepFrames();
  engine.director().reset();
  engine.StepFrames();
  EXPECT_EQ(Node::getLiveCount(), before);
}

}  // namespace
}  // namespace tavo
