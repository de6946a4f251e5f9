// A figure of rounded solids on nested joints, seen from the slant of the world's camera. One model thereby gives all
// eight directions, and layers that hang on the same joints line up.
#pragma once

#include <string>
#include <vector>

#include "standin/expression.h"

namespace tavo::standin {

// In a figure's own space x is to its right, y ahead and z up, with the feet at the origin.
class Figure {
 public:
  struct Shape {
    double depth = 0;
    Scope attributes;  // Of an SVG path, drawn about the feet.
  };

  // What is added until the matching pop is placed by `at`, `yaw`, `roll`, `pitch` and `scale`.
  void PushJoint(const Scope& joint);
  void PopJoint();
  // The hull around `points`, each a ball "x y z r" or a level ring "x y z rx ry".
  void AddSolid(const Scope& solid);
  // A flat polygon through `points`, each "x y z".
  void AddPlate(const Scope& plate);

  // Farthest first.
  std::vector<Shape> TakeShapes();

 private:
  struct Vec3 {
    double x = 0, y = 0, z = 0;
  };
  // Where a joint's origin and axes lie in the world.
  struct Frame {
    Vec3 origin;
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    double scale = 1;
  };
  struct Point {
    double x = 0, y = 0;
    auto operator<=>(const Point&) const = default;
  };

  static Point Project(Vec3 point);
  static double Depth(Vec3 point);
  static std::vector<Point> Hull(std::vector<Point> points);

  Vec3 ToWorld(double x, double y, double z) const;
  void AddShape(const Scope& element, const std::vector<Point>& outline, double depth);

  std::vector<Frame> frames_{Frame{}};
  std::vector<Shape> shapes_;
};

}  // namespace tavo::standin
