// The path of a rule, such as "xui/common/cell_quality_{grade:1-6}".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/expression.h"

namespace tavo::standin {

// Named lists that turn a piece of a path into a parameter's value, such as "ji" into "阶".
using Tables = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

// A hole "{name:choices}" stands for a piece of one file or folder name and sets the parameter `name`, which may be
// left out. Its choices, between commas, are words, "#" for any number, ranges such as "3-9", and "@table" for the keys
// of a table. "{name}" and "*" stand for any piece.
class PathPattern {
 public:
  struct Match {
    int precision = 0;  // The more closely the pattern spells the path, the higher.
    Scope holes;
  };

  explicit PathPattern(std::string_view pattern);

  std::optional<Match> Fit(std::string_view path, const Tables& tables) const;

 private:
  struct Hole {
    std::string before;
    std::string name;
    std::vector<std::string> choices;
  };

  std::optional<Match> FitFrom(size_t index, std::string_view rest, const Tables& tables) const;

  std::vector<Hole> holes_;
  std::string tail_;
};

}  // namespace tavo::standin
