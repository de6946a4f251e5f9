// A flow of styled text and embedded nodes.
#pragma once

#include <variant>

#include "engine/text/text_layout.h"
#include "engine/widgets/widget.h"

namespace tavo {

enum class RichHAlignment { HA_LEFT = 0, HA_CENTER = 1, HA_RIGHT = 2 };
enum class RichVAlignment { VA_TOP = 0, VA_CENTER = 1, VA_BOTTOM = 2 };

struct XRichElementText {
  std::string text;
  TextStyle style;
};

// The node takes the room of its scaled content size, and is centred on the height of its line.
struct XRichElementCustom {
  NodePtr node;
};

// The node's content size is a box that the flow is aligned in (top left at first) and may overflow.
// Lines wrap at its width, unless that is 1 or less or the size is ignored. The flow's own size is
// getInnerContainerSize.
class XRichText : public Widget {
 public:
  static std::shared_ptr<XRichText> create();
  XRichText();

  std::string_view getDescription() const override { return "XRichText"; }
  // The text elements, and the texts of the embedded labels between them.
  std::string getShownText() const override;

  void pushBackElement(XRichElementText element);
  void pushBackElement(XRichElementCustom element);
  void pushBackImage(const std::string& path);
  void removeElement(int index);
  void removeAllElements();
  int getElementCount() const { return static_cast<int>(elements_.size()); }
  // The text element at `index`; none for an embedded node or past the end.
  const XRichElementText* getTextElement(int index) const;

  // Lines are then as long as their content, and break only at line feeds.
  void setIgnoreSize(bool ignore);
  // The gap between lines.
  void setVerticalSpace(float space);
  void setHorizontalAlignment(RichHAlignment alignment);
  RichHAlignment getHorizontalAlignment() const { return horizontal_; }
  void setVerticalAlignment(RichVAlignment alignment);

  // Lays out now. Needed only after an embedded node changed its size: other changes are noticed.
  void refreshView();
  Size getInnerContainerSize() const;
  // Covers the flow exactly. Its anchor is the top left, centre or right, as the alignment is.
  const NodePtr& getInnerContainer() const;
  const TextLayout& getTextLayout() const { return layout_; }

 protected:
  void draw(Renderer& renderer) override;
  void doLayout() override;
  void onContentSizeChanged() override { requestLayout(); }
  bool containsPoint(Vec2 local) const override;

 private:
  using Element = std::variant<XRichElementText, XRichElementCustom>;

  void placeEmbeddedNodes();

  std::vector<Element> elements_;
  NodePtr inner_;
  TextLayout layout_;
  RichHAlignment horizontal_ = RichHAlignment::HA_LEFT;
  RichVAlignment vertical_ = RichVAlignment::VA_TOP;
  float vertical_space_ = 0;
  bool ignore_size_ = false;
};

}  // namespace tavo
