// The scrolling list of lines in a tip's attribute part. Lines stand one under the other in the order they are added.
#pragma once

#include <span>

#include "config/ways.h"
#include "game/common/common_data_manager.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class XScrollView;

inline constexpr Color3B kTipHeadingColor = Rgb(0xdcb73d);

// A rich text that hangs down from `top_left`. Its lines wrap at `width`, unless that is 0.
std::shared_ptr<XRichText> CreateTipText(Vec2 top_left, float width = 0);
// Makes it a heading: markup on a strip.
void ShowTipHeading(const std::shared_ptr<XRichText>& rich, std::string_view title, int size = 20);

class TipLines {
 public:
  using Line = std::shared_ptr<XRichText>;

  static constexpr float LINE_HEIGHT = 25;
  static constexpr float INDENT = 25;
  static constexpr int kFontSize = 18;
  static constexpr Color3B kLabelColor = Rgb(0x9c9181);

  static constexpr float kTipListWidth = 462;

  void Create(const NodePtr& parent, Vec2 bottom_left, float width = kTipListWidth, int zorder = 0);
  // Of the markup lines, which some windows show larger.
  void SetFontSize(int size) { font_size_ = size; }
  void Clear();
  // Stacks the lines, scrolls to the top, and answers how much of the list shows.
  float Show(float most_height);
  // The height of every line together, after Show.
  float TotalHeight() const { return total_; }
  // Moves the list so that its top stands there, after Show.
  void AlignTop(float top);

  // An empty line for the caller to fill. Without a height it is as high as its content; with 0 it shares its top
  // with the next line.
  Line Add(std::optional<float> height = LINE_HEIGHT, float x = INDENT);
  void Separator();
  Line Title(std::string_view markup);
  // A separator and a title.
  Line Section(std::string_view markup);
  Line Label(std::string text, Color3B color = kLabelColor);
  void Markup(std::string_view markup, std::optional<Color3B> color = {}, std::optional<float> height = {});
  // "name：value" for each, in its own colour unless one is given.
  void Rows(std::span<const AttrRow> rows, std::optional<Color3B> color = {});
  // A button for each.
  void Ways(std::span<const GetWay> ways);

  static void AddLabel(const Line& line, std::string text, Color3B color = kLabelColor);
  // A text that takes `width`, or its own when that is 0, so that the next one starts in a column.
  static void AddBox(const Line& line, std::string text, Color3B color, float width);
  static void AddIcon(const Line& line, const std::string& path, float scale);

  static std::string RowText(const AttrRow& row) { return row.type_str + "：" + row.value_str; }
  // The rows one a line under `head`, when there is one: "name：value", or "+value" without names.
  static std::string JoinRows(std::span<const AttrRow> rows, bool with_names = true, std::string head = {});
  // The rarer attributes stand out.
  static Color3B AttrColor(GAME_ATTRIBUTE_TYPE type);

 private:
  struct Entry {
    Line line;
    std::optional<float> height;
  };

  float LineWidth() const { return width_ - 32; }
  // The list's middle, seen from an indented line.
  float LineMiddle() const { return LineWidth() / 2 - 5; }

  NodeRef<XScrollView> scroll_view_;
  float width_ = kTipListWidth;
  float total_ = 0;
  int font_size_ = kFontSize;
  std::vector<Entry> attrslist_;
};

}  // namespace tavo
