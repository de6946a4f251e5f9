// A node that shows lines and filled shapes.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace tavo {

// Shapes stay until clear().
class DrawNode : public Node {
 public:
  static std::shared_ptr<DrawNode> create();

  std::string_view getDescription() const override { return "DrawNode"; }

  void drawSegment(Vec2 from, Vec2 to, float thickness, Color4B color);
  void drawDot(Vec2 center, float radius, Color4B color);
  void drawSolidRect(const Rect& rect, Color4B color);
  void drawConvexPolygon(std::vector<Vec2> points, Color4B color);
  void clear() { shapes_.clear(); }

 protected:
  void draw(Renderer& renderer) override;

 private:
  std::vector<std::function<void(Renderer&)>> shapes_;
};

}  // namespace tavo
