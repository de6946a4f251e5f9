/*
 * Flattens a jointed figure into outlines that can be painted one over another. Joints form a
 * stack of frames, and the top one places each point in the world before it is projected to the
 * picture and given a depth. A push therefore has to come before the shapes of its joint and a pop
 * after them, and the stack must not run empty. Shapes gather until they are taken, sorted by
 * depth.
 */
#include "standin/figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "standin/words.h"

namespace tavo::standin {
namespace {

constexpr double kSlant = 0.42;  // How far up the screen a step into the distance leads.
constexpr double kTurn = 2 * std::numbers::pi;

std::vector<std::vector<double>> ReadPoints(const Scope& element, size_t least, size_t most) {
  const std::string text = Require(element, "points").Text();
  std::vector<std::vector<double>> points;
  for (std::string_view word : Words(text, ',')) {
    const size_t count = points.emplace_back(ParseNumbers(word)).size();
    if (count < least || count > most) throw StyleError(fmt::format("\"{}\" is not a point", word));
  }
  if (points.empty()) throw StyleError("a shape has no points");
  return points;
}

// Calls `visit(x, y)` round the unit circle, often enough for a circle of that radius to look round.
void GoRound(double radius, auto visit) {
  // Radius 9 gives 4 * (3 + 1) = 16 steps, within limits of 8 and 32. A multiple of four meets the
  // outermost points on both axes.
  const int steps = 4 * static_cast<int>(std::clamp(std::sqrt(std::abs(radius)) + 1, 2.0, 8.0));
  for (int step = 0; step < steps; ++step) visit(std::cos(kTurn * step / steps), std::sin(kTurn * step / steps));
}

}  // namespace

void Figure::PushJoint(const Scope& joint) {
  Frame frame = frames_.back();
  const auto at = ParseNumbers(Lookup(joint, "at", std::string("0 0 0")).Text());
  if (at.size() != 3) throw StyleError("a joint is not at a point");
  // Measured in the parent's frame, which is still on top of the stack until the push below.
  frame.origin = ToWorld(at[0], at[1], at[2]);
  frame.scale *= Lookup(joint, "scale", 1).Number();

  // Turns two axes in their plane: at 90 degrees "from" becomes the old "toward", and "toward" the
  // old "from" reversed.
  const auto turn = [&](std::string_view name, Vec3& from, Vec3& toward) {
    const double angle = Lookup(joint, name).Number() * kTurn / 360;
    const double c = std::cos(angle), s = std::sin(angle);
    const Vec3 a = from, b = toward;
    from = {a.x * c + b.x * s, a.y * c + b.y * s, a.z * c + b.z * s};
    toward = {b.x * c - a.x * s, b.y * c - a.y * s, b.z * c - a.z * s};
  };
  // The order counts, as each turn works on axes that the turns before it have moved.
  turn("yaw", frame.y, frame.x);    // Turns to the right.
  turn("roll", frame.z, frame.x);   // Tips the top to the right.
  turn("pitch", frame.y, frame.z);  // Lifts the front, and so swings a hanging limb forward.
  frames_.push_back(frame);
}

void Figure::PopJoint() { frames_.pop_back(); }

void Figure::AddSolid(const Scope& solid) {
  const auto points = ReadPoints(solid, 4, 5);
  std::vector<Point> rim;
  double depth = 0;
  for (const auto& p : points) {
    const Vec3 centre = ToWorld(p[0], p[1], p[2]);
    const Point seen = Project(centre);
    const double radius = p[3] * frames_.back().scale;
    depth += Depth(centre);
    // Four numbers are a ball, whose rim is a circle in the picture from any side; five are a flat
    // ellipse in the joint's x-y plane, tilted with it. The hull then encloses all the rims, so
    // two balls make a limb.
    GoRound(radius, [&](double x, double y) {
      rim.push_back(p.size() == 5 ? Project(ToWorld(p[0] + x * p[3], p[1] + y * p[4], p[2]))
                                  : Point{seen.x + x * radius, seen.y + y * radius});
    });
  }
  AddShape(solid, Hull(std::move(rim)), depth / static_cast<double>(points.size()));
}

void Figure::AddPlate(const Scope& plate) {
  std::vector<Point> outline;
  double depth = 0;
  for (const auto& p : ReadPoints(plate, 3, 3)) {
    const Vec3 corner = ToWorld(p[0], p[1], p[2]);
    outline.push_back(Project(corner));
    depth += Depth(corner);
  }
  AddShape(plate, outline, depth / static_cast<double>(outline.size()));
}

std::vector<Figure::Shape> Figure::TakeShapes() {
  // Greatest depth comes first; shapes of equal depth keep the order in which they were added.
  std::ranges::stable_sort(shapes_, std::greater(), &Shape::depth);
  return std::move(shapes_);
}

// SVG's y grows downward, hence the minus: y = 10 and z = 20 land at -(20 + 4.2) = -24.2.
Figure::Point Figure::Project(Vec3 point) { return {point.x, -(point.z + point.y * kSlant)}; }

// Height counts for a little, so that a head covers its shoulders.
double Figure::Depth(Vec3 point) { return point.y - point.z * 0.25; }

// Andrew's monotone chain.
std::vector<Figure::Point> Figure::Hull(std::vector<Point> points) {
  std::sort(points.begin(), points.end());
  std::vector<Point> hull;
  for (int side = 0; side < 2; ++side) {
    // Keeps the second side from popping points of the first.
    const size_t start = hull.size();
    for (const Point& point : points) {
      while (hull.size() >= start + 2) {
        const Point &a = hull[hull.size() - 2], &b = hull.back();
        // Points on a straight line, and repeated ones, are popped too, so that corners alone
        // remain.
        if ((b.x - a.x) * (point.y - a.y) > (b.y - a.y) * (point.x - a.x)) break;
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of one side begins the other, so it is dropped here.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

Figure::Vec3 Figure::ToWorld(double x, double y, double z) const {
  const Frame& f = frames_.back();
  return {f.origin.x + f.scale * (x * f.x.x + y * f.y.x + z * f.z.x),
          f.origin.y + f.scale * (x * f.x.y + y * f.y.y + z * f.z.y),
          f.origin.z + f.scale * (x * f.x.z + y * f.y.z + z * f.z.z)};
}

// Lit from the upper left and inked round, unless it is `flat`. `lift` brings it that much nearer.
void Figure::AddShape(const Scope& element, const std::vector<Point>& outline, double depth) {
  // Points are written in whole tenths: 3.14 becomes 31, and scale(0.1) undoes the factor.
  std::string path = "M";
  for (const Point& point : outline)
    fmt::format_to(std::back_inserter(path), "{} {} ", std::lround(point.x * 10), std::lround(point.y * 10));

  const double scale = frames_.back().scale;
  const Color4B color = ParseColor(Require(element, "fill").Text());
  Shape shape{.depth = depth - Lookup(element, "lift").Number() * scale,
              .attributes = {{"d", path + "Z"}, {"transform", std::string("scale(0.1)")}}};
  if (Lookup(element, "flat").IsTrue()) {
    shape.attributes["fill"] = ColorText(color);
  } else {
    shape.attributes["fill"] =
        fmt::format("slant({} {} {})", ColorText(Shade(color, 1.3)), ColorText(color), ColorText(Shade(color, 0.6)));
    shape.attributes["stroke"] = ColorText(Shade(color, 0.28));
    shape.attributes["stroke-width"] = 10 * std::sqrt(std::abs(scale));
    shape.attributes["stroke-linejoin"] = std::string("round");
  }
  shapes_.push_back(std::move(shape));
}

}  // namespace tavo::standin
