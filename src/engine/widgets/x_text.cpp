/*
 * Lays out one styled text and fits the widget to it. box_ holds the size asked for, where a side
 * of 0 takes the text's own measure. Setters only request a layout, and doLayout later writes the
 * resulting size back to the widget.
 */
#include "engine/widgets/x_text.h"

namespace tavo {

std::shared_ptr<XText> XText::create(std::string text, int font_size, Size box, TextHAlignment horizontal,
                                     TextVAlignment vertical) {
  auto label = std::make_shared<XText>(std::move(text), font_size);
  label->box_ = box;
  label->paragraph_.alignment = horizontal;
  label->vertical_ = vertical;
  return label;
}

XText::XText(std::string text, int font_size) : text_(std::move(text)), style_{.size = font_size} { requestLayout(); }

void XText::setString(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  requestLayout();
}

void XText::setFontSize(int size) {
  style_.size = size;
  requestLayout();
}

void XText::enableOutline(Color4B color, float width) {
  style_.outline_color = color;
  style_.outline = width;
  requestLayout();
}

void XText::setUnderline(bool underline) {
  style_.underline = underline;
  requestLayout();
}

void XText::setHorizontalAlignment(TextHAlignment alignment) {
  paragraph_.alignment = alignment;
  requestLayout();
}

void XText::setLineSpacing(float spacing) {
  paragraph_.line_spacing = spacing;
  requestLayout();
}

Size XText::getTextSize() const {
  layoutIfNeeded();
  return layout_.size();
}

Rect XText::getTextRect() const {
  const Size box = getContentSize();
  const Size text = layout_.size();
  // Positions count from the bottom but the vertical share from the top, hence 1 minus it.
  return {{(box.width - text.width) * alignmentShare(paragraph_.alignment),
           (box.height - text.height) * (1 - alignmentShare(vertical_))},
          text};
}

void XText::draw(Renderer& renderer) { layout_.draw(renderer, getTextRect().Origin()); }

void XText::doLayout() {
  paragraph_.max_width = box_.width;
  layout_ = TextLayout(text_, style_, paragraph_);
  // Marks the size change below as the widget's own. Otherwise onContentSizeChanged would take the
  // fitted size for a box, and later texts would be held to it.
  fitting_ = true;
  // A box of 200 by 0 around a text of 150 by 30 gives 200 by 30.
  setContentWH(box_.width > 0 ? box_.width : layout_.size().width,
               box_.height > 0 ? box_.height : layout_.size().height);
  fitting_ = false;
}

void XText::onContentSizeChanged() {
  if (fitting_) return;
  // A size set from outside becomes the new box, and the text wraps to its width.
  box_ = getStoredSize();
  requestLayout();
}

}  // namespace tavo
