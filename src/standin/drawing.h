// A style worked out for one picture: plain SVG, and the labels that go on top of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "standin/style.h"

namespace tavo::standin {

// Text or emoji, which the SVG reader cannot draw.
struct Label {
  std::string text;
  double x = 0, y = 0;  // Of its centre.
  int size = 0;
  double max_width = 0;  // A wider label is made smaller.
  Color4B top, bottom;   // The letters fade from one to the other. Emoji keep their colours and take only the alpha.
  Color4B outline;
  int outline_width = 0;
  bool is_emoji = false;
};

struct Drawing {
  int width = 0;
  int height = 0;
  bool is_round = false;  // Cut to the circle that fits in it.
  std::string svg;
  std::vector<Label> labels;
};

using StyleFinder = std::function<const Element&(std::string_view name)>;

// `scope` holds every parameter of the style, `w` and `h` among them.
Drawing Expand(const Element& style, Scope scope, const StyleFinder& find_style);

}  // namespace tavo::standin
