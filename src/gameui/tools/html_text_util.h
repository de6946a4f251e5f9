// Text in nested font spans, as notices and dialogs have it: <font color='#ff0000' size='24' outline_size='1'>…</font>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace tavo {

class XRichText;

namespace HtmlTextUtil {

inline constexpr Color3B DEFAULT_COLOR{255, 255, 255};
inline constexpr int FONT_SIZE = 20;

struct Run {
  std::string text;
  Color3B color = DEFAULT_COLOR;
  int size = FONT_SIZE;
  int outline_size = 0;

  bool operator==(const Run&) const = default;
};

// Replaces the content of `rich`.
void SetString(const std::shared_ptr<XRichText>& rich, std::string_view text);
// The runs that SetString shows.
std::vector<Run> ParseContent(std::string_view text);

}  // namespace HtmlTextUtil

namespace HtmlTool {

// Wraps `text` in a span.
std::string GetHtml(std::string_view text, Color3B color, int size = HtmlTextUtil::FONT_SIZE);

}  // namespace HtmlTool
}  // namespace tavo
