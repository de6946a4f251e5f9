// The pieces of a line on a name board, which are drawn from left to right.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/geometry.h"

namespace tavo {

struct BoardText {
  std::string text;
  Color3B color;
  bool operator==(const BoardText&) const = default;
};

struct BoardImage {
  std::string img_path;
  bool operator==(const BoardImage&) const = default;
};

// A digit, set closely to the one before it.
struct BoardNumberImage {
  std::string img_num_path;
  bool operator==(const BoardNumberImage&) const = default;
};

// A UI effect.
struct BoardEffect {
  int effect_id = 0;
  Size size;
  std::string key;
  bool operator==(const BoardEffect&) const = default;
};

using BoardEntry = std::variant<BoardText, BoardImage, BoardNumberImage, BoardEffect>;
using BoardLine = std::vector<BoardEntry>;

}  // namespace tavo
