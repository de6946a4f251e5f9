// A 2D affine transform.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace tavo {

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright rectangle around the transformed one.
  Rect apply(const Rect& rect) const;
  bool isUpright() const { return b == 0 && c == 0; }
  // Nothing for a transform that flattens the plane, such as a scale of 0.
  std::optional<Transform> inverse() const;

  // `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

}  // namespace tavo
