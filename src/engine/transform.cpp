/*
 * Computes the bounds of a transformed rectangle and the inverse directly from the coefficients.
 */
#include "engine/transform.h"

#include <algorithm>
#include <cmath>

namespace tavo {

Rect Transform::apply(const Rect& rect) const {
  const Vec2 origin = apply(Vec2{rect.x, rect.y});
  const float ax = a * rect.width, ay = b * rect.width, bx = c * rect.height, by = d * rect.height;
  // Negative edges move the corner: ax = -10 lowers x by 10, and the width stays positive.
  return {origin.x + std::min(ax, 0.f) + std::min(bx, 0.f), origin.y + std::min(ay, 0.f) + std::min(by, 0.f),
          std::abs(ax) + std::abs(bx), std::abs(ay) + std::abs(by)};
}

std::optional<Transform> Transform::inverse() const {
  const float det = a * d - b * c;
  // Also refuses subnormal, infinite and NaN determinants.
  if (!std::isnormal(det)) return std::nullopt;
  return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace tavo
