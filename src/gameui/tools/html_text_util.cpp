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
// Deeper spans take the look of the one that holds them.
constexpr int kMaxDepth = 64;
constexpr int kMaxOutline = 8;
constexpr size_t kNoMate = std::string_view::npos;

struct Tag {
  size_t begin;
  size_t end;
  bool opens;
  size_t mate = kNoMate;  // the place of the tag that closes or opens it
};

// A run that lacks a colour or a size keeps that of the run before it.
struct Attributes {
  std::optional<Color3B> color;
  std::optional<int> size;
  int outline_size = 0;
};

// A tag, and the attributes of the text after it.
struct Boundary {
  Tag tag;
  Attributes following;
};

std::vector<Tag> FindTags(std::string_view text) {
  std::vector<Tag> tags;
  for (size_t at = text.find('<'); at != text.npos;) {
    const std::string_view rest = text.substr(at);
    const bool opens = rest.starts_with(kOpening);
    const bool is_tag = (opens && text.find('>', at) != text.npos) || rest.starts_with(kClosing);
    const size_t end = is_tag ? text.find('>', at) + 1 : at + 1;
    if (is_tag) tags.push_back({at, end, opens});
    at = text.find('<', end);
  }
  return tags;
}

// Pairs each closing tag with the nearest opening one before it that is still open. False when a tag is left over.
bool PairTags(std::vector<Tag>& tags) {
  std::vector<size_t> open;
  bool all_paired = true;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].opens) {
      open.push_back(i);
    } else if (open.empty()) {
      all_paired = false;
    } else {
      tags[i].mate = open.back();
      tags[open.back()].mate = i;
      open.pop_back();
    }
  }
  return all_paired && open.empty();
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

// The tags from `first` up to `last`, which lie inside a span that looks like `around`. A tag that has no mate
// changes nothing, so that the text around it still shows.
void SplitGroup(std::string_view text, std::span<const Tag> tags, size_t first, size_t last, const Attributes& around,
                int depth, std::vector<Boundary>& boundaries) {
  for (size_t i = first; i < last; ++i) {
    const Tag& tag = tags[i];
    if (!tag.opens || tag.mate == kNoMate || tag.mate >= last || depth >= kMaxDepth) {
      boundaries.push_back({tag, around});
      continue;
    }
    const Tag& closing = tags[tag.mate];
    const Attributes own = ParseTagAttribute(text.substr(tag.begin, closing.end - tag.begin));
    boundaries.push_back({tag, own});
    SplitGroup(text, tags, i + 1, tag.mate, own, depth + 1, boundaries);
    boundaries.push_back({closing, around});
    i = tag.mate;
  }
}

}  // namespace

std::vector<Run> ParseContent(std::string_view text) {
  const std::string wrapped = HtmlTool::GetHtml(text, DEFAULT_COLOR, FONT_SIZE);
  std::vector<Tag> tags = FindTags(wrapped);
  if (!PairTags(tags)) Log("html格式错误，找不到对应的标签");
  std::vector<Boundary> boundaries;
  SplitGroup(wrapped, tags, 0, tags.size(), {DEFAULT_COLOR, FONT_SIZE}, 0, boundaries);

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
