/*
 * Builds the scrolling list of lines in an item's tip. Create makes the scroll view and has to
 * come first, since the other steps use it unchecked. The methods that append content go through
 * Add, which records a line with an optional fixed height but leaves it unplaced. Show then
 * measures the recorded lines, stacks them and sizes the view, so it must run again after lines
 * are added or cleared.
 */
#include "game/common/tip_lines.h"

#include <cmath>
#include <ranges>

#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/tip_hub.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {

// The anchor at the top left makes a line's y its upper edge, which the stacking in Show relies
// on.
std::shared_ptr<XRichText> CreateTipText(Vec2 top_left, float width) {
  const auto rich = XUI::CreateRichText(top_left, {width, 0});
  rich->setAnchorPoint(XUI::LEFT_TOP);
  return rich;
}

void ShowTipHeading(const std::shared_ptr<XRichText>& rich, std::string_view title, int size) {
  RichTextUtil::ParseRichText(rich, title, size, kTipHeadingColor);
  // Not an image mark, which would be drawn over the letters.
  rich->addChild(XUI::CreateImageView({65, -12}, ResPath::GetCommon("bg_5")), -1);
}

void TipLines::Create(const NodePtr& parent, Vec2 bottom_left, float width, int zorder) {
  width_ = width;
  scroll_view_ = parent->addChild(XUI::CreateScrollView({}, {}), zorder);
  XUI::Align(scroll_view_.get(), XUI::LEFT_BOTTOM, bottom_left);
  scroll_view_->setName("scroll_attrs");
  scroll_view_->setBounceEnabled(true);
  // A list cut at its cap ends between two lines, which alone would read as its end.
  scroll_view_->setScrollBarEnabled(true);
}

// The entries go together with their nodes, or the next Show would still give room to lines that
// are no longer on screen. The view keeps its old size until then.
void TipLines::Clear() {
  for (const Entry& entry : attrslist_) entry.line->removeFromParent();
  attrslist_.clear();
}

float TipLines::Show(float most_height) {
  std::vector<float> heights;
  // A fixed height wins over the measured one. Fractions are dropped, so 23.7 counts as 23 and
  // lines sit at whole positions.
  for (const Entry& entry : attrslist_) {
    heights.push_back(std::floor(entry.height ? *entry.height : entry.line->getInnerContainerSize().height));
  }
  float total = 0;
  // Runs from the last line up, because y grows upwards from the bottom of the container. Heights
  // of 30, 20 and 10 put the upper edges at 60, 30 and 10, with a total of 60. An empty list skips
  // the loop and gives 0.
  for (size_t i = attrslist_.size(); i-- > 0;) {
    total += heights[i];
    attrslist_[i].line->setPositionY(total);
  }
  total_ = total;
  // A total of 60 under a cap of 40 shows 40 and scrolls; under a cap of 100 it shows 60. A
  // negative cap gives 0.
  const float visible = std::clamp(most_height, 0.f, total);
  scroll_view_->setContentSize({width_, visible});
  scroll_view_->setInnerContainerSize({width_, total});
  scroll_view_->jumpToTop();
  return visible;
}

void TipLines::AlignTop(float top) {
  XUI::Align(scroll_view_.get(), XUI::LEFT_TOP, Vec2(scroll_view_->getPositionX(), top));
}

// The caller may fill the returned line afterwards, since its height is not read before Show.
// Without a height the line takes what its content measures.
TipLines::Line TipLines::Add(std::optional<float> height, float x) {
  const Line line = scroll_view_->addChild(CreateTipText({x, 0}, LineWidth()));
  attrslist_.push_back({line, height});
  return line;
}

// The box has no width of its own; it carries the picture, centred on the line, and the same 14
// that the entry reserves.
void TipLines::Separator() {
  constexpr float kHeight = 14;
  const auto box = XUI::CreateLayout({}, {0, kHeight});
  box->addChild(XUI::CreateImageView({LineMiddle(), kHeight / 2}, ResPath::GetCommon("line_05")));
  XUI::RichTextAddElement(Add(kHeight), box);
}

TipLines::Line TipLines::Title(std::string_view markup) {
  const Line line = Add(LINE_HEIGHT + 4);
  ShowTipHeading(line, markup);
  return line;
}

// Adds two entries and returns the heading, not the separator.
TipLines::Line TipLines::Section(std::string_view markup) {
  Separator();
  return Title(markup);
}

TipLines::Line TipLines::Label(std::string text, Color3B color) {
  const Line line = Add();
  AddLabel(line, std::move(text), color);
  return line;
}

void TipLines::Markup(std::string_view markup, std::optional<Color3B> color, std::optional<float> height) {
  if (height) {
    RichTextUtil::ParseRichText(Add(height), markup, font_size_, color.value_or(kTipHeadingColor));
    return;
  }
  // A line of its own for each line of the markup, so that a list that scrolls can end between them. A line feed
  // inside a mark stays in it.
  std::vector<std::string_view> pieces;
  // Counts open braces. A stray closing brace is ignored, as a negative depth would stop later
  // line feeds from splitting; an opening brace that is not closed keeps the rest in one piece.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < markup.size(); ++i) {
    if (markup[i] == '{') ++depth;
    if (markup[i] == '}' && depth > 0) --depth;
    if (markup[i] == '\n' && depth == 0) {
      pieces.push_back(markup.substr(start, i - start));
      start = i + 1;
    }
  }
  // A final line feed adds no blank line, so "a\n" gives one piece, while "a\n\nb" gives three
  // with an empty one between. Empty markup still gives one blank line.
  if (start < markup.size() || pieces.empty()) pieces.push_back(markup.substr(start));
  for (const std::string_view piece : pieces) {
    // An empty line keeps the height of one.
    RichTextUtil::ParseRichText(Add(std::nullopt), piece.empty() ? " " : piece, font_size_,
                                color.value_or(kTipHeadingColor));
  }
}

void TipLines::Rows(std::span<const AttrRow> rows, std::optional<Color3B> color) {
  for (const AttrRow& row : rows) Label(RowText(row), color.value_or(AttrColor(row.type)));
}

// `head` is both the first line and the buffer. With head "A", values 5 and 7 and no names the
// result is "A\n+5\n+7"; an empty head leaves no leading line feed.
std::string TipLines::JoinRows(std::span<const AttrRow> rows, bool with_names, std::string head) {
  for (const AttrRow& row : rows) {
    if (!head.empty()) head += "\n";
    head += with_names ? RowText(row) : "+" + row.value_str;
  }
  return head;
}

void TipLines::Ways(std::span<const GetWay> ways) {
  const std::string picture = ResPath::GetCommon("toggle_129_select");
  // The picture is loaded once just to measure it, and captions and buttons share the height, so
  // the list keeps an even step.
  const float height = XUI::CreateImageView({}, picture)->getContentSize().height - 20;
  for (const GetWay& way : ways) {
    const auto box = XUI::CreateLayout({}, {LineWidth(), height});
    if (way.kind == GetWay::Kind::Text) {
      // A way that leads nowhere, as 精彩活动, only names where the item comes from: a caption, not a button to press.
      const bool colored = way.mark.starts_with("{color;");
      // With a colour mark, `target` holds the caption's colour instead of a destination.
      const auto caption =
          XUI::CreateText({LineMiddle(), height / 2}, Size(width_ - 17, height), TextHAlignment::Center, way.label, 20,
                          colored ? Str2C3b(way.target) : COLOR3B::WHITE, TextVAlignment::Center);
      caption->setAnchorPoint(0.5f, 0.5f);
      box->addChild(caption);
      XUI::RichTextAddElement(Add(height), box);
      continue;
    }
    const auto button = XUI::CreateButton({LineMiddle(), height / 2}, picture, {}, {}, Size(width_ - 17, height));
    button->setTitleText(way.label);
    button->setTitleFontSize(20);
    button->setTitleColor(COLOR3B::GREEN);
    // Captures the way by value, since the span may be gone by the time the button is pressed.
    XUI::AddClickEventListener(button, [way] { TipHub::FollowWay(way); });
    box->addChild(button);
    XUI::RichTextAddElement(Add(height), box);
  }
}

void TipLines::AddLabel(const Line& line, std::string text, Color3B color) {
  XUI::RichTextAddText(line, std::move(text), kFontSize, color);
}

// A width reserves a column, so what follows starts at the same x however short the text is. A
// width of 0 lets the text take its own room.
void TipLines::AddBox(const Line& line, std::string text, Color3B color, float width) {
  XUI::RichTextSetLeft(line);
  if (width == 0) return AddLabel(line, std::move(text), color);
  XUI::RichTextAddElement(
      line, XUI::CreateText({}, {width, LINE_HEIGHT}, TextHAlignment::Left, std::move(text), kFontSize, color));
}

void TipLines::AddIcon(const Line& line, const std::string& path, float scale) {
  const auto box = XUI::CreateLayout({}, {20, 19});
  // The scale applies to the picture alone; the box still takes 20 by 19 in the line.
  box->addChild(XUI::CreateImageView({10, 9.5f}, path))->setScale(scale);
  XUI::RichTextAddElement(line, box);
}

Color3B TipLines::AttrColor(GAME_ATTRIBUTE_TYPE type) {
  using enum GAME_ATTRIBUTE_TYPE;
  // The limit is inclusive: 32 is red, while 31 is white unless it is one of the two named types.
  const bool stands_out = static_cast<int>(type) >= 32 || type == MAX_HP_POWER || type == PHYSICAL_ATTACK_MAX_POWER;
  return stands_out ? COLOR3B::RED : COLOR3B::WHITE;
}

}  // namespace tavo
