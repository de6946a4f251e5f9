/*
 * Checks the conversions between tiles and map pixels on their own, then uses a started client's
 * stage to check where effects are placed and how keys reach the event system.
 */
#include <gmock/gmock.h>

#include "core/render_unit.h"
#include "engine/key_code.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/global_data.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

TEST(RenderUnitTiles, ConvertBetweenTilesAndMapPixels) {
  constexpr float kW = SCENE_TILE_WIDTH, kH = SCENE_TILE_HEIGHT;
  // A whole tile maps to its centre, so tile 2 gives two and a half tile widths.
  EXPECT_EQ(RenderUnit::LogicToWorld({2, 3}), Vec2(2 * kW + kW / 2, 3 * kH + kH / 2));
  EXPECT_EQ(RenderUnit::WorldToLogic({2 * kW, 0}), (Tile{2, 0}));
  // Conversion rounds down, and a shared edge belongs to the higher tile. Cutting off the fraction
  // instead would put -1 in tile 0.
  EXPECT_EQ(RenderUnit::WorldToLogic({2 * kW - 0.5f, kH - 0.5f}), (Tile{1, 0}));
  EXPECT_EQ(RenderUnit::WorldToLogic({-1, -1}), (Tile{-1, -1})) << "left of and below the map, not tile 0";
  EXPECT_EQ(RenderUnit::WorldToLogicEx({kW / 2, kH / 2}), Vec2(0.5, 0.5));
  // The Ex pair keeps fractions and adds no half tile, so 1.5 gives exactly 1.5 widths.
  EXPECT_EQ(RenderUnit::LogicToWorldEx({1.5, 2}), Vec2(1.5 * kW, 2 * kH));
}

// The stage of a started client: its size, its effects and the keys that no control takes.
TEST_F(GameTest, TheStageMakesEffectsAndPassesOnKeys) {
  const RenderUnit& stage = HandleRenderUnit();
  EXPECT_EQ(std::pair(GlobalData::screen_w, GlobalData::screen_h), std::pair(stage.GetWidth(), stage.GetHeight()));

  const NodePtr parent = stage.GetUiNode()->addChild(Node::create());
  parent->setContentSize({200, 100});
  const auto centred = RenderUnit::CreateEffect(1222, parent);
  // Without a position the effect goes to the middle of its 200 by 100 parent.
  EXPECT_EQ(centred->getPosition(), Vec2(100, 50));
  EXPECT_EQ(std::pair(centred->getLocalZOrder(), centred->getTag()), std::pair(100, 100));
  const auto empty = RenderUnit::CreateEffect(std::nullopt, parent, {.position = Vec2(7, 8), .zorder = 3});
  EXPECT_EQ(empty->getPosition(), Vec2(7, 8));
  // The tag follows the z-order given.
  EXPECT_EQ(std::pair(empty->getLocalZOrder(), empty->getTag()), std::pair(3, 3));
  EXPECT_EQ(RenderUnit::CreateEffect(1222)->getParent(), nullptr);
  EXPECT_EQ(RenderUnit::PlayEffectOnce(1222, nullptr), nullptr);
  parent->removeFromParent();

  std::vector<KeyPhase> phases;
  const Handle keys = GlobalEventSystem().Bind(LayerEventType::KEYBOARD_RELEASED,
                                               [&](KeyCode, KeyPhase phase) { phases.push_back(phase); });
  // One key stroke reports both phases through the same event.
  Key(KeyCode::Q);
  EXPECT_THAT(phases, testing::ElementsAre(KeyPhase::Pressed, KeyPhase::Released));
}

}  // namespace
}  // namespace tavo
