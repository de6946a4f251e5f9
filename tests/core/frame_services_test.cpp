/*
 * Steps the core services by hand to check work spread over frames: frame-rate sampling against
 * elapsed time, and node cleanup against the number of frames run.
 */
#include <gmock/gmock.h>

#include "core/fps_sample_util.h"
#include "core/node_cleaner.h"
#include "engine/node.h"
#include "tests/support/core_services.h"

namespace tavo {
namespace {

TEST(FpsSampleUtil, SamplesEachSecondExceptWhileSuspended) {
  CoreServices core;
  FpsSampleUtil sampler;
  std::vector<int> samples;
  const Handle callback = sampler.SetFpsCallback([&](int fps) { samples.push_back(fps); });
  // 25 frames of 0.04 s fill one second, hence the sample 25. The suspended 3 s frame adds none
  // and leaves GetFps at 25.
  for (int i = 0; i < 25; ++i) core.Frame(0.04);
  sampler.SetFpsSampleInvalid(true);
  core.Frame(3);
  EXPECT_EQ(sampler.GetFps(), 25);
  sampler.SetFpsSampleInvalid(false);
  core.Wait(1);
  EXPECT_THAT(samples, testing::ElementsAre(25, 60));
}

TEST(NodeCleaner, RemovesAtOnceAndFreesOneViewAFrame) {
  CoreServices core;
  NodeCleaner cleaner;
  const NodePtr parent = Node::create();
  // Weak references let the test see when the cleaner drops its nodes, since a strong one would
  // keep them alive.
  const WeakNode<> effect = parent->addChild(Node::create());
  const WeakNode<> views[] = {parent->addChild(Node::create()), parent->addChild(Node::create())};
  cleaner.AddNode(effect.lock());
  for (const auto& view : views) cleaner.AddViewNode(view.lock());
  EXPECT_EQ(parent->getChildrenCount(), 0);
  EXPECT_TRUE(effect);
  core.Frame();
  EXPECT_TRUE(!effect && !views[0] && views[1]);
  core.Frame();
  EXPECT_FALSE(views[1]);
}

}  // namespace
}  // namespace tavo
