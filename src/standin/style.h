// A style file: an SVG template, read into a tree of elements.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standin/expression.h"

namespace tavo::standin {

struct Element {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // In the file's order.
  std::vector<Element> children;

  // The attributes with their expressions worked out.
  Scope Evaluate(const Scope& scope) const;
  // The attributes of a style's root are the defaults of its parameters; each may use those before it.
  void AddDefaultsTo(Scope& scope) const;
};

// Reads the root element. Styles need only tags, double-quoted attributes and comments.
Element ParseStyle(std::string_view source);

}  // namespace tavo::standin
