// A label in one size and colour.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/widgets/widget.h"

namespace tavo {

// The text wraps at the width of its box and is aligned inside it; it is never cut off. A side of the box
// that is 0 follows the text. setContentSize sets the box, and setColor the text's colour.
class XText : public Widget {
 public:
  static std::shared_ptr<XText> create(std::string text = {}, int font_size = 20, Size box = {0, 0},
                                       TextHAlignment horizontal = TextHAlignment::Center,
                                       TextVAlignment vertical = TextVAlignment::Top);
  XText(std::string text, int font_size);

  std::string_view getDescription() const override { return "XText"; }
  std::string getShownText() const override { return text_; }

  void setString(std::string text);
  const std::string& getString() const { return text_; }
  void setFontSize(int size);
  int getFontSize() const { return style_.size; }
  // A width of 0 takes the outline away.
  void enableOutline(Color4B color = {0, 0, 0, 255}, float width = 1);
  float getOutlineWidth() const { return style_.outline; }
  void setUnderline(bool underline);
  void setHorizontalAlignment(TextHAlignment alignment);
  void setVerticalAlignment(TextVAlignment alignment) { vertical_ = alignment; }
  void setLineSpacing(float spacing);

  // The size of the text itself, whatever the box.
  Size getTextSize() const;
  // Where the text itself lies in the box, which it may overrun.
  Rect getTextRect() const;
  const TextLayout& getTextLayout() const { return layout_; }

 protected:
  void draw(Renderer& renderer) override;
  void doLayout() override;
  void onContentSizeChanged() override;

 private:
  std::string text_;
  TextStyle style_;
  ParagraphStyle paragraph_;
  TextVAlignment vertical_ = TextVAlignment::Top;
  Size box_ = {0, 0};
  TextLayout layout_;
  bool fitting_ = false;
};

}  // namespace tavo
