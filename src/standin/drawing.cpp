/*
 * Turns a style's tree of elements into the SVG text and the label list of one picture. The size
 * is settled first, because labels fall back on it, and then the tree is walked in order. One
 * scope is shared by reference along the walk, so what "let" and "repeat" set stays set for the
 * elements after them, while an include works on its own copy. Shapes of a figure are held back
 * until it ends, since they must be sorted before they are written.
 */
#include "standin/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "standin/figure.h"
#include "standin/words.h"

namespace tavo::standin {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kMaxRepeats = 1000;
constexpr int kMaxIncludeDepth = 8;

struct Gradient {
  std::string_view prefix;
  std::string_view element;
  std::string_view geometry;
};

constexpr Gradient kGradients[] = {
    {"down(", "linearGradient", R"(x1="0%" y1="0%" x2="0%" y2="100%")"},
    {"right(", "linearGradient", R"(x1="0%" y1="0%" x2="100%" y2="0%")"},
    {"slant(", "linearGradient", R"(x1="0%" y1="0%" x2="100%" y2="100%")"},
    {"glow(", "radialGradient", R"(cx="50%" cy="50%" r="50%")"},
};

// SVG keeps a colour's alpha in an attribute of its own.
std::string ColorAttributes(std::string_view color_name, std::string_view alpha_name, std::string_view text) {
  // The first seven characters are the "#rrggbb" part; an alpha of 128 goes out apart from it as
  // 128 / 255 = 0.502.
  const Color4B color = ParseColor(text);
  return fmt::format(R"( {}="{}" {}="{:.3f}")", color_name, text.substr(0, 7), alpha_name, color.a / 255.0);
}

int Bounded(const Datum& value, int least, int most) {
  // Rounded before the check, so with a least of 1 a value of 0.5 passes as 1 and 0.4 is refused.
  const double number = std::round(value.Number());
  if (number < least || number > most) throw StyleError(fmt::format("{} is not within {} to {}", number, least, most));
  return static_cast<int>(number);
}

class Expander {
 public:
  explicit Expander(const StyleFinder& find_style) : find_style_(find_style) {}

  Drawing Run(const Element& style, Scope& scope) {
    drawing_.width = Bounded(Require(scope, "w"), 1, kMaxSide);
    drawing_.height = Bounded(Require(scope, "h"), 1, kMaxSide);
    drawing_.is_round = Lookup(scope, "round").IsTrue();
    drawing_.svg = fmt::format(R"(<svg width="{}" height="{}">)", drawing_.width, drawing_.height);
    VisitChildren(style, scope);
    drawing_.svg += "</svg>";
    return std::move(drawing_);
  }

 private:
  void VisitChildren(const Element& parent, Scope& scope) {
    for (const Element& child : parent.children) Visit(child, scope);
  }

  void Visit(const Element& element, Scope& scope) {
    const std::string& name = element.name;
    if (name == "let") {
      // Each value enters the scope before the next is worked out, so a later attribute can use an
      // earlier one.
      for (const auto& [key, text] : element.attributes) scope[key] = Interpolate(text, scope);
      return;
    }
    // Worked out once, before the children, so a "let" among them cannot change their parent's
    // attributes.
    const Scope values = element.Evaluate(scope);
    if (name == "if") {
      // Children of a failed test are not evaluated, so they may name parameters that are not set.
      if (Require(values, "test").IsTrue()) VisitChildren(element, scope);
    } else if (name == "repeat") {
      Repeat(element, values, scope);
    } else if (name == "include") {
      Include(values, scope);
    } else if (name == "text" || name == "emoji") {
      AddLabel(values, name == "emoji");
    } else if (name == "figure") {
      DrawFigure(element, values, scope);
    } else if (name == "joint") {
      OpenFigure().PushJoint(values);
      VisitChildren(element, scope);
      OpenFigure().PopJoint();
    } else if (name == "solid") {
      OpenFigure().AddSolid(values);
    } else if (name == "plate") {
      OpenFigure().AddPlate(values);
    } else {
      OpenTag(name, values);
      VisitChildren(element, scope);
      drawing_.svg += fmt::format("</{}>", name);
    }
  }

  void Repeat(const Element& element, const Scope& values, Scope& scope) {
    const int count = Bounded(Require(values, "n"), 0, kMaxRepeats);
    const std::string counter = Lookup(values, "as", std::string("i")).Text();
    for (int i = 0; i < count; ++i) {
      // The counter lives in the shared scope and keeps its last value, n - 1, after the loop. An
      // inner repeat needs another "as" name, or it overwrites this one.
      scope[counter] = i;
      VisitChildren(element, scope);
    }
  }

  // The included style sees the caller's parameters, under the attributes of the element.
  void Include(Scope values, const Scope& scope) {
    if (++include_depth_ > kMaxIncludeDepth) throw StyleError("styles include each other");
    // Looked up before the caller's scope is merged in, so a "style" parameter of the caller
    // cannot stand in for a missing attribute.
    const Element& style = find_style_(Require(values, "style").Text());
    // insert() keeps the keys that are there, so a "w" of 10 on the element beats the caller's
    // 200.
    values.insert(scope.begin(), scope.end());
    style.AddDefaultsTo(values);
    VisitChildren(style, values);
    --include_depth_;
  }

  void AddLabel(const Scope& values, bool is_emoji) {
    Label label;
    label.text = Require(values, "value").Text();
    // Tested before "size" is required, so a label with no text needs no size.
    if (label.text.empty()) return;
    label.x = Lookup(values, "x", drawing_.width / 2.0).Number();
    label.y = Lookup(values, "y", drawing_.height / 2.0).Number();
    label.size = Bounded(Require(values, "size"), 1, kMaxSide);
    label.max_width = Bounded(Lookup(values, "fit", drawing_.width), 1, kMaxSide);
    const Datum fill = Lookup(values, "fill", std::string("#ffffff"));
    label.top = ParseColor(fill.Text());
    label.bottom = ParseColor(Lookup(values, "fill2", fill).Text());
    label.outline = ParseColor(Lookup(values, "stroke", std::string("#140b05")).Text());
    label.outline_width = Bounded(Lookup(values, "stroke-width"), 0, 16);
    label.is_emoji = is_emoji;
    drawing_.labels.push_back(std::move(label));
  }

  Figure& OpenFigure() {
    if (!figure_) throw StyleError("joints, solids and plates belong in a figure");
    return *figure_;
  }

  // The element is the figure's first joint, and `x` and `y` place its feet in the picture.
  void DrawFigure(const Element& element, const Scope& values, Scope& scope) {
    if (figure_) throw StyleError("a figure holds another");
    figure_.emplace().PushJoint(values);
    // Plain SVG tags among the children are written at once, ahead of the figure's group, so they
    // lie behind it and are not moved by "x" and "y".
    VisitChildren(element, scope);
    drawing_.svg += fmt::format(R"svg(<g transform="translate({} {})">)svg", Require(values, "x").Text(),
                                Require(values, "y").Text());
    // Shapes come farthest first, and SVG paints later elements over earlier ones, so near parts
    // cover far ones.
    for (const Figure::Shape& shape : figure_->TakeShapes()) {
      OpenTag("path", shape.attributes);
      drawing_.svg += "</path>";
    }
    drawing_.svg += "</g>";
    figure_.reset();
  }

  void OpenTag(std::string_view name, const Scope& values) {
    // Built apart, because Paint() may append a gradient's definition to the picture, and that has
    // to stand before this tag, not inside it.
    std::string tag = fmt::format("<{}", name);
    for (const auto& [key, value] : values) {
      tag +=
          key == "fill" || key == "stroke" ? Paint(key, value.Text()) : fmt::format(R"( {}="{}")", key, value.Text());
    }
    drawing_.svg += tag + ">";
  }

  // Besides a colour, a paint may be a gradient such as "down(#ffffff #808080@0.3 #00000000)".
  std::string Paint(std::string_view name, std::string_view paint) {
    if (paint == "none") return fmt::format(R"( {}="none")", name);
    const auto* gradient =
        std::ranges::find_if(kGradients, [&](const Gradient& g) { return paint.starts_with(g.prefix); });
    if (gradient == std::end(kGradients)) return ColorAttributes(name, fmt::format("{}-opacity", name), paint);

    const auto stops = Words(paint.substr(gradient->prefix.size(), paint.size() - gradient->prefix.size() - 1));
    if (stops.size() < 2) throw StyleError(fmt::format("\"{}\" needs two colours", paint));
    drawing_.svg += fmt::format(R"(<{} id="g{}" {}>)", gradient->element, ++gradient_count_, gradient->geometry);
    for (size_t i = 0; i < stops.size(); ++i) {
      const size_t at = stops[i].find('@');
      const double offset = at == std::string_view::npos
                                ? static_cast<double>(i) / static_cast<double>(stops.size() - 1)
                                : ParseNumber(stops[i].substr(at + 1));
      drawing_.svg += fmt::format(R"(<stop offset="{:.3f}"{}/>)", offset,
                                  ColorAttributes("stop-color", "stop-opacity", stops[i].substr(0, at)));
    }
    drawing_.svg += fmt::format("</{}>", gradient->element);
    return fmt::format(R"svg( {}="url(#g{})")svg", name, gradient_count_);
  }

  const StyleFinder& find_style_;
  Drawing drawing_;
  // Holds a value just while a figure element is being visited.
  std::optional<Figure> figure_;
  int gradient_count_ = 0;
  int include_depth_ = 0;
};

}  // namespace

Drawing Expand(const Element& style, Scope scope, const StyleFinder& find_style) {
  return Expander(find_style).Run(style, scope);
}

}  // namespace tavo::standin
