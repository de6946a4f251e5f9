#include "gameui/tools/html_text_util.h"

#include <span>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/widgets/x_rich_text.h"
#include "gameui/tools/rich_text_util.h"

namespace tavo {
namespace HtmlTextUtil {
namespace {

constexpr std::string_view kOpening = "<font";
constexpr std::string_view kClosing = "</font>";
constexpr size_t kMaxMatchSteps = 255;
constexpr int kMaxOutline = 8;

struct Tag {
  size_t begin;
  size_t end;
  bool opens;
};

// A run that lacks a colour or a size keeps that of the run before it.
struct Attributes {
  std::optional<Color3B> color;
  std::optional<int> size;
  int outline_size = 0;
};

// A tag that has a mate, and the attributes of the text after it.
struct Boundary {
  Tag tag;
  Attributes following;
};

// `text` ends with a closing tag.
std::vector<Tag> FindTags(std::string_view text) {
  std::vector<Tag> tags;
  for (size_t at = text.find('<'); at != text.npos;) {
    const std::string_view rest = text.substr(at);
    const bool opens = rest.starts_with(kOpening);
    const bool is_tag = opens || rest.starts_with(kClosing);
    const size_t end = (is_tag ? text.find('>', at) : at) + 1;
    if (is_tag) tags.push_back({at, end, opens});
    at = text.find('<', end);
  }
  return tags;
}

// The place of the tag that closes the first.
std::optional<size_t> GetMateTagPos(std::span<const Tag> tags) {
  int depth = 1;
  for (size_t i = 1; i < tags.size() && i <= kMaxMatchSteps; ++i) {
    depth += tags[i].opens ? 1 : -1;
    if (depth == 0) return i;
  }
  return std::nullopt;
}

// The first value of that whole name anywhere in the span, so a span may take one from a span inside it.
std::string_view FindValue(std::string_view span, std::string_view lead) {
  for (size_t at = span.find(lead); at != span.npos; at = span.find(lead, at + 1)) {
    const auto before = static_cast<unsigned char>(span[at - 1]);
    if (before == '_' || before == '-' || std::isalnum(before)) continue;
    const size_t begin = at + lead.size();
    return span.substr(begin, span.find('\'', begin) - begin);
  }
  return {};
}

Attributes ParseTagAttribute(std::string_view span) {
  return {ToColor(FindValue(span, "color='#").substr(0, 6)), ToInt(FindValue(span, "size='")),
          std::clamp(ToInt(FindValue(span, "outline_size='")).value_or(0), 0, kMaxOutline)};
}

// False when an opening tag has no mate.
bool SplitGroup(std::string_view text, std::span<const Tag> tags, const Attributes& around,
                std::vector<Boundary>& boundaries) {
  bool all_matched = true;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (!tags[i].opens) continue;
    const auto mate = GetMateTagPos(tags.subspan(i));
    if (!mate) {
      all_matched = false;
      continue;
    }
    const Tag& closing = tags[i + *mate];
    const Attributes own = ParseTagAttribute(text.substr(tags[i].begin, closing.end - tags[i].begin));
    boundaries.push_back({tags[i], own});
    SplitGroup(text, tags.subspan(i + 1, *mate - 1), own, boundaries);
    boundaries.push_back({closing, around});
    i += *mate;
  }
  return all_matched;
}

}  // namespace

std::vector<Run> ParseContent(std::string_view text) {
  const std::string wrapped = HtmlTool::GetHtml(text, DEFAULT_COLOR, FONT_SIZE);
  std::vector<Boundary> boundaries;
  if (!SplitGroup(wrapped, FindTags(wrapped), {DEFAULT_COLOR, FONT_SIZE}, boundaries)) {
    Log("html格式错误，找不到对应的标签");
  }

  std::vector<Run> runs;
  Run run;
  for (size_t i = 1; i < boundaries.size(); ++i) {
    const auto& [tag, look] = boundaries[i - 1];
    const size_t length = boundaries[i].tag.begin - tag.end;
    if (length == 0) continue;
    run = {wrapped.substr(tag.end, length), look.color.value_or(run.color), look.size.value_or(run.size),
           look.outline_size};
    runs.push_back(run);
  }
  return runs;
}

void SetString(const std::shared_ptr<XRichText>& rich, std::string_view text) {
  if (!rich) return;
  rich->removeAllElements();
  for (const Run& run : ParseContent(text)) {
    RichTextUtil::AddText(rich, run.text, run.size, run.color, {.outline_size = run.outline_size});
  }
}

}  // namespace HtmlTextUtil

std::string HtmlTool::GetHtml(std::string_view text, Color3B color, int size) {
  return Format("<font color='#%s' size='%d'>%s</font>", C3b2Str(color), size, text);
}

}  // namespace tavo
