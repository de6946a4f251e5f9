/*
 * Records each shape as a closure and replays them in the order added whenever the node is drawn,
 * so later shapes cover earlier ones. The closures hold copies, so the caller's arguments need not
 * outlive the call.
 */
#include "engine/draw_node.h"

#include <cmath>
#include <numbers>

#include "engine/renderer.h"

namespace tavo {

std::shared_ptr<DrawNode> DrawNode::create() { return std::make_shared<DrawNode>(); }

void DrawNode::drawSegment(Vec2 from, Vec2 to, float thickness, Color4B color) {
  shapes_.push_back([=](Renderer& renderer) { renderer.drawLine(from, to, thickness, color); });
}

void DrawNode::drawDot(Vec2 center, float radius, Color4B color) {
  constexpr int kSides = 32;
  std::vector<Vec2> points;
  for (int i = 0; i < kSides; ++i) {
    // The dot is a polygon with corners 11.25 degrees apart: with radius 10 they start at (10, 0)
    // from the centre and reach (0, 10) at i = 8.
    const double angle = 2 * std::numbers::pi * i / kSides;
    points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  drawConvexPolygon(std::move(points), color);
}

void DrawNode::drawSolidRect(const Rect& rect, Color4B color) {
  shapes_.push_back([=](Renderer& renderer) { renderer.fillRect(rect, color); });
}

void DrawNode::drawConvexPolygon(std::vector<Vec2> points, Color4B color) {
  shapes_.push_back(
      [points = std::move(points), color](Renderer& renderer) { renderer.fillConvexPolygon(points, color); });
}

void DrawNode::draw(Renderer& renderer) {
  for (const auto& shape : shapes_) shape(renderer);
}

}  // namespace tavo
