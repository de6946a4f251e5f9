/*
 * Drives a DrawObj through the model of a bare scene object and reads the outcome from its layer
 * nodes: whether they exist, show, scale, tint and sort as asked. Time passes through Wait, so a
 * one-shot has ended once a wait outlasts it. The last two tests cover effects that clean up after
 * themselves and the sprite pool's reuse of detached nodes.
 */
#include "game/scene/draw_obj.h"

#include <limits>

#include "game/scene/animate_sprite_pool.h"
#include "game/scene/scene_effects.h"
#include "game/scene/scene_obj.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

using namespace InnerLayerType;

// Counts the ends of the main layer's animation, which the model reports to its owner through this
// hook.
struct Dummy : SceneObj {
  Dummy() : SceneObj(SceneObjType::Unknown, std::make_shared<BaseVo>()) {}
  void OnMainAnimateStop() override { ++stops; }
  int stops = 0;
};

LayerAnim Burst(int loops = COMMON_CONSTS::MAX_LOOPS) {
  return {.anim = ResPath::GetEffectAnimPath(1), .loops = loops};
}

using DrawObjTest = GameTest;

TEST_F(DrawObjTest, AHiddenModelPlaysNothingButItsActionsStillEnd) {
  Dummy obj;
  DrawObj& model = obj.GetModel();
  model.SetVisible(false);
  EXPECT_EQ(model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, Main, Burst(1)), nullptr);
  // No sprite was made, yet the end must still be reported, or an action waiting for it would hang
  // while the model is hidden.
  Wait(0.6);
  EXPECT_EQ(obj.stops, 1);
  EXPECT_EQ(model.GetLayerNode(GRQ_SCENE_OBJ, Main), nullptr);

  // Asking for the same one-shot again while hidden brings no second end: the count stays at 1.
  model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, Main, Burst(1));
  model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, WuqiUp, Burst());
  model.StopLayer(GRQ_SCENE_OBJ, WuqiUp);
  Wait(0.6);
  EXPECT_EQ(obj.stops, 1);
  EXPECT_TRUE(model.IsClick({25, 100}));
  EXPECT_FALSE(model.IsClick({31, 100}));

  // Showing the model builds the layers recorded while it was hidden. WuqiUp was stopped in the
  // meantime, so it must not appear.
  model.SetVisible(true);
  ASSERT_TRUE(model.GetLayerNode(GRQ_SCENE_OBJ, Main));
  EXPECT_TRUE(model.GetLayerNode(GRQ_SCENE_OBJ, Main)->isShown());
  EXPECT_EQ(model.GetLayerNode(GRQ_SCENE_OBJ, WuqiUp), nullptr);
}

// Lower rows draw in front; a row that a damaged message put out of all range, or made no number, orders as the
// farthest row or as row 0, without overflow.
TEST_F(DrawObjTest, TheDrawOrderFollowsTheRowAndSurvivesRowsOutOfRange) {
  Dummy obj;
  DrawObj& model = obj.GetModel();
  model.SetPos({10, 300});
  EXPECT_EQ(model.GetLocalZOrder(), -300);
  // 2.2e9 exceeds 2147483647, the largest 32-bit int, so the row has to be limited before it is
  // converted.
  model.SetPos({10, -2.2e9f});
  EXPECT_EQ(model.GetLocalZOrder(), 10000000);
  model.SetPos({10, 3e38f});
  EXPECT_EQ(model.GetLocalZOrder(), -10000000);
  model.SetPos({10, std::numeric_limits<float>::quiet_NaN()});
  EXPECT_EQ(model.GetLocalZOrder(), 0);
}

TEST_F(DrawObjTest, EachPropertyReachesOnlyItsLayers) {
  Dummy obj;
  DrawObj& model = obj.GetModel();
  const auto body = model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, Main, Burst());
  const auto ring = model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, Select, Burst());
  const auto shadow = model.ChangeLayerResFrameAnim(GRQ_SHADOW, Shadow, Burst());
  const auto name = model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ_NAME, Name, Burst());

  model.SetScale(2);
  model.SetHeightOffset(30);
  obj.SetModelColor(0x808080);
  EXPECT_EQ(body->getScale(), 2);
  EXPECT_EQ(ring->getScale(), 1);
  EXPECT_EQ(name->getParent()->getScale(), 2);
  EXPECT_EQ(body->getPositionY(), 30);
  EXPECT_EQ(shadow->getPositionY(), 0);
  EXPECT_EQ(body->getColor(), Rgb(0x808080));
  EXPECT_EQ(ring->getColor(), Color3B());
  EXPECT_FALSE(body->isGrey());
  // The tint is there at once, but the grey state needs a frame to follow.
  Wait(0.1);
  EXPECT_TRUE(body->isGrey());

  model.SetVisible(false);
  EXPECT_FALSE(body->isShown() || body->isPlaying());
  EXPECT_TRUE(ring->isShown() && shadow->isShown() && name->isShown());
  model.SetAllVisible(false);
  EXPECT_FALSE(ring->isShown() || shadow->isShown() || name->isShown());

  model.SetZorderOffest(-500);
  model.SetPos({0, 100});
  // The offset adds to the row's order: -500 - 100 = -600.
  EXPECT_EQ(body->getParent()->getLocalZOrder(), -600);
  obj.Remove();
  EXPECT_FALSE(body->isInScene());
}

TEST_F(DrawObjTest, OneShotEffectsRemoveThemselves) {
  const auto on_screen = [] {
    return std::ranges::count(HandleRenderUnit().GetUiNode()->getChildren(), "AnimateSprite", &Node::getDescription);
  };
  int ends = 0;
  const auto on_map = SceneEffects::CreateOnceEffect(1, {100, 100}, GRQ_SCENE_OBJ, [&] { ++ends; });
  SceneEffects::CreateOnceUiEffect(1, {100, 100}, 1, [&] { ++ends; });
  SceneEffects::PlayOneFlyEffect({.on_end = [&] { ++ends; }});
  EXPECT_TRUE(on_map->isInScene());
  // Three effects run, but the one on the map is not a child of the UI node, which leaves two.
  EXPECT_EQ(on_screen(), 2);
  Wait(2);
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(on_map->isInScene());
  EXPECT_EQ(on_screen(), 0);
}

TEST(AnimateSpritePoolTest, ReusesSpritesUntilItIsCleared) {
  AnimateSpritePool pool;
  const NodePtr parent = Node::create();
  const auto first = pool.GetNode("a", *parent);
  first->setScale(3);
  pool.DisposeNode("a");
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  EXPECT_EQ(pool.GetNode("b", *parent), first);
  EXPECT_EQ(first->getScale(), 1);

  pool.ClearPool();
  // A cleared pool has forgotten "b", so disposing of it does nothing and the sprite keeps its
  // parent. That also keeps the old sprite alive, so the next one cannot share its address.
  pool.DisposeNode("b");
  EXPECT_EQ(first->getParent(), parent.get());
  EXPECT_NE(pool.GetNode("b", *parent), first);
}

}  // namespace
}  // namespace tavo
