/*
 * Turns a list of elements into one text layout, with a box left free in it for each embedded
 * node. Changes only request a layout; doLayout then builds the runs, sizes and places inner_ to
 * cover the flow, and moves the embedded nodes into their boxes. Embedded nodes are children of
 * inner_, so elements_ and those children have to change together.
 */
#include "engine/widgets/x_rich_text.h"

#include "engine/widgets/x_image.h"

namespace tavo {
namespace {

// A box this narrow only says where the flow starts.
constexpr float kPointWidth = 1;

}  // namespace

std::shared_ptr<XRichText> XRichText::create() { return std::make_shared<XRichText>(); }

XRichText::XRichText() : inner_(Node::create()) { addOwnChild(inner_); }

std::string XRichText::getShownText() const {
  std::string shown;
  for (const Element& element : elements_) {
    const auto* text = std::get_if<XRichElementText>(&element);
    shown += text ? text->text : std::get<XRichElementCustom>(element).node->getShownText();
  }
  return shown;
}

void XRichText::pushBackElement(XRichElementText element) {
  elements_.emplace_back(std::move(element));
  requestLayout();
}

void XRichText::pushBackElement(XRichElementCustom element) {
  // The layout and getShownText use the node unchecked, so a null one must not get into the list.
  if (!element.node) return;
  inner_->addChild(element.node);
  elements_.emplace_back(std::move(element));
  requestLayout();
}

void XRichText::pushBackImage(const std::string& path) { pushBackElement(XRichElementCustom{XImage::create(path)}); }

const XRichElementText* XRichText::getTextElement(int index) const {
  if (index < 0 || index >= getElementCount()) return nullptr;
  return std::get_if<XRichElementText>(&elements_[static_cast<size_t>(index)]);
}

void XRichText::removeElement(int index) {
  if (index < 0 || index >= getElementCount()) return;
  // Moving the element out keeps its node alive after the erase, until it has been detached below.
  const Element element = std::move(elements_[index]);
  elements_.erase(elements_.begin() + index);
  requestLayout();
  const auto* custom = std::get_if<XRichElementCustom>(&element);
  // A node that has since been given to another parent stays there.
  if (custom && custom->node->getParent() == inner_.get()) custom->node->removeFromParent();
}

void XRichText::removeAllElements() {
  elements_.clear();
  requestLayout();
  inner_->removeAllChildren();
}

void XRichText::setIgnoreSize(bool ignore) {
  ignore_size_ = ignore;
  requestLayout();
}

void XRichText::setVerticalSpace(float space) {
  vertical_space_ = space;
  requestLayout();
}

void XRichText::setHorizontalAlignment(RichHAlignment alignment) {
  horizontal_ = alignment;
  requestLayout();
}

void XRichText::setVerticalAlignment(RichVAlignment alignment) {
  vertical_ = alignment;
  requestLayout();
}

void XRichText::refreshView() {
  requestLayout();
  layoutIfNeeded();
}

Size XRichText::getInnerContainerSize() const { return getInnerContainer()->getContentSize(); }

const NodePtr& XRichText::getInnerContainer() const {
  layoutIfNeeded();
  return inner_;
}

// Fetching the container first brings the layout up to date, so that layout_ is not drawn stale.
void XRichText::draw(Renderer& renderer) { layout_.draw(renderer, getInnerContainer()->getBoundingBox().Origin()); }

void XRichText::doLayout() {
  std::vector<TextRun> runs;
  runs.reserve(elements_.size());
  for (const Element& element : elements_) {
    if (const auto* text = std::get_if<XRichElementText>(&element)) {
      runs.push_back({text->text, text->style, {}});
    } else {
      // An embedded node is a run without text that reserves the size of its bounding box, scale
      // included.
      runs.push_back({{}, {}, std::get<XRichElementCustom>(element).node->getBoundingBox().Extent()});
    }
  }
  const Size box = getContentSize();
  const bool wraps = !ignore_size_ && box.width > kPointWidth;
  // A width of 0 stands for no wrapping. The cast needs both alignment enums to use the same
  // numbers.
  layout_ = TextLayout(runs, {wraps ? box.width : 0, static_cast<TextHAlignment>(horizontal_), vertical_space_});

  const float across = alignmentShare(horizontal_);
  inner_->setContentSize(layout_.size());
  inner_->setAnchorPoint(across, 1);
  // The anchor is the flow's top edge. In a box 100 high, a flow 40 high with a share of 0.5 has
  // its top at 100 - 60 * 0.5 = 70 and so spans 30 to 70.
  inner_->setPosition(box.width * across,
                      box.height - (box.height - layout_.size().height) * alignmentShare(vertical_));
  placeEmbeddedNodes();
}

void XRichText::placeEmbeddedNodes() {
  auto place = layout_.boxes().begin();
  for (const Element& element : elements_) {
    const auto* custom = std::get_if<XRichElementCustom>(&element);
    if (!custom) continue;
    Node& node = *custom->node;
    // Shifts the node by the distance from its present corner to the wanted one, which works for
    // any anchor: at position 10 with its corner at 5, a box at 30 moves it to 35. The boxes are
    // taken in the order of the embedded elements.
    node.setPosition(node.getPosition() + (place++)->Origin() - node.getBoundingBox().Origin());
  }
}

bool XRichText::containsPoint(Vec2 local) const {
  // The flow may overflow the box, and its overflowing part can be touched too.
  return Widget::containsPoint(local) || getInnerContainer()->getBoundingBox().Contains(local);
}

}  // namespace tavo
