// Splits a row of characters into lines by the rules of Chinese typesetting.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tavo {

// Stands in the text for an embedded node.
inline constexpr char32_t kEmbeddedObject = U'\uFFFC';

struct LineItem {
  char32_t code = 0;
  float width = 0;
};

// The items [begin, end) of one line, without the line feed or the spaces it was broken at.
struct LineRange {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

// Closing punctuation never starts a line, opening punctuation never ends one, and Latin words and
// numbers stay whole unless they are wider than a line, and so does a run that spaces set apart, such as a
// name in a list of names. A `max_width` of 0 breaks at line feeds only.
// With `hang_last_stop`, for a centred paragraph, a full stop or comma that ends the text may hang past the
// edge, so that it does not carry the last character alone onto a line of its own.
std::vector<LineRange> breakLines(std::span<const LineItem> items, float max_width, bool hang_last_stop = false);

}  // namespace tavo
