#include "engine/text/line_breaker.h"

#include <string_view>

namespace tavo {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）】》〉」』〕］｝”’…—～·％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（【《〈「『〔［｛“‘￥([{$";
constexpr std::u32string_view kNumberJoiners = U".,:/";
// The stops that may hang past the edge at the end of a centred text.
constexpr std::u32string_view kHanging = U"，。、；：？！";

// Sums of scaled widths must not push a line that fits exactly over the edge.
constexpr float kTolerance = 0.01f;

bool isIn(std::u32string_view set, char32_t code) { return set.find(code) != set.npos; }
bool isDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

bool isWordChar(char32_t code) {
  return isDigit(code) || (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') || code == U'_' ||
         code == U'\'' || (code >= 0xC0 && code <= 0x24F && code != U'×');
}

bool canBreakBefore(std::span<const LineItem> items, size_t index) {
  const char32_t before = items[index - 1].code;
  const char32_t after = items[index].code;
  if (after == U' ' || isIn(kNeverFirst, after) || isIn(kNeverLast, before)) return false;
  if (isWordChar(before) && isWordChar(after)) return false;
  if (isDigit(before) && isIn(kNumberJoiners, after)) return false;
  if (!isDigit(after)) return true;
  // A count stays with its sign: "+12", "-3", "×5000".
  const bool signed_number = before == U'+' || before == U'-' || before == U'×';
  const bool joined_number = isIn(kNumberJoiners, before) && index >= 2 && isDigit(items[index - 2].code);
  return !signed_number && !joined_number;
}

// The width of the run of characters that starts at `begin` and ends at a space, a line feed or the end.
float runWidth(std::span<const LineItem> items, size_t begin) {
  float width = 0;
  for (size_t i = begin; i < items.size() && items[i].code != U' ' && items[i].code != U'\n'; ++i) {
    width += items[i].width;
  }
  return width;
}

// Where the line that starts at `begin` must end: at a line feed, at the end, or at its last break. A run
// that spaces set apart, as a list of names is written ("传世神兵  传世手镯"), goes down whole when it fits on
// a line of its own, rather than leave half of a name at the end of the line.
size_t findLineEnd(std::span<const LineItem> items, size_t begin, float max_width, bool hang_last_stop) {
  size_t last_break = begin;
  size_t last_spaced_break = begin;
  float width = 0;
  for (size_t i = begin; i < items.size(); ++i) {
    if (items[i].code == U'\n') return i;
    width += items[i].width;
    if (i == begin || max_width <= 0) continue;
    if (canBreakBefore(items, i)) {
      last_break = i;
      if (items[i - 1].code == U' ') last_spaced_break = i;
    }
    const bool hangs = hang_last_stop && i + 1 == items.size() && isIn(kHanging, items[i].code) &&
                       !isIn(kNeverFirst, items[i - 1].code);
    if (width > max_width + kTolerance && items[i].code != U' ' && !hangs) {
      if (last_spaced_break > begin && last_break > last_spaced_break &&
          runWidth(items, last_spaced_break) <= max_width + kTolerance) {
        return last_spaced_break;
      }
      return last_break > begin ? last_break : i;
    }
  }
  return items.size();
}

}  // namespace

std::vector<LineRange> breakLines(std::span<const LineItem> items, float max_width, bool hang_last_stop) {
  std::vector<LineRange> lines;
  for (size_t begin = 0; begin < items.size();) {
    LineRange line{begin, findLineEnd(items, begin, max_width, hang_last_stop)};
    const bool wrapped = line.end < items.size() && items[line.end].code != U'\n';
    begin = wrapped ? line.end : line.end + 1;
    while (wrapped && line.end > line.begin && items[line.end - 1].code == U' ') --line.end;
    for (size_t i = line.begin; i < line.end; ++i) line.width += items[i].width;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace tavo
