// Points, sizes, rectangles and colours. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavo {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any mix of number types, so that layout arithmetic needs no casts.
  constexpr Vec2(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  // Multiplied in double and rounded to float by the constructor.
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  // The divisor must not be zero; Normalized checks the length before it divides.
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Compares exactly, so two points reached by different sums may differ in the last bit.
  constexpr bool operator==(const Vec2&) const = default;

  // Enough for comparing distances without a root: (3, 4) gives 25, where Length gives 5.
  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // The zero vector stays zero.
  Vec2 Normalized() const { return LengthSquared() > 0 ? *this / Length() : Vec2(); }
};

// The point a fraction `t` of the way from `from` to `to`.
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(double width, double height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  // Measured from the size's own corner, as a Size has no position; Rect::Center adds the origin.
  constexpr Vec2 Center() const { return {width / 2, height / 2}; }
  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

// (x, y) is the corner with the lowest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
  constexpr Rect(double x, double y, double width, double height) : Rect(Vec2(x, y), Size(width, height)) {}

  constexpr float Right() const { return x + width; }
  constexpr float Top() const { return y + height; }
  constexpr Vec2 Origin() const { return {x, y}; }
  constexpr Size Extent() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  // A negative width or height counts as empty too, since the constructors take any sign.
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

  // All four edges belong to the rectangle, so a point on the border shared by two neighbours is
  // in both: x = 10 lies in 0..10 and in 10..20.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
  }
  // Strict, unlike Contains: rectangles that only touch, such as 0..10 and 10..20, do not
  // intersect. A rectangle of zero width strictly inside another still does, so this does not
  // replace IsEmpty.
  constexpr bool Intersects(const Rect& other) const {
    return x < other.Right() && other.x < Right() && y < other.Top() && other.y < Top();
  }
  // Spans 0..10 and 6..16 give left 6 and width 4. For 0..10 and 12..20 the width would be 10 - 12
  // = -2 and is held at 0, so rectangles apart give an empty result, not a negative one.
  constexpr Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(Right(), other.Right()) - left),
            std::max(0.f, std::min(Top(), other.Top()) - bottom)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// White unless set, where Color4B starts as opaque black.
struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  constexpr bool operator==(const Color4B&) const = default;
};

// Rgb(0xccaf8d)
constexpr Color3B Rgb(uint32_t rrggbb) {
  // Each cast keeps the low 8 bits: 0xccaf8d >> 8 is 0xccaf, which leaves g = 0xaf. Bits above the
  // lowest 24 are dropped.
  return {static_cast<uint8_t>(rrggbb >> 16), static_cast<uint8_t>(rrggbb >> 8), static_cast<uint8_t>(rrggbb)};
}

constexpr Color4B WithAlpha(Color3B color, uint8_t alpha = 255) { return {color.r, color.g, color.b, alpha}; }

}  // namespace tavo
