/*
 * Walks a branch of the scene and reports the pictures and texts of its visible nodes, by name
 * alone or with their boxes in world coordinates. Collect serves the lists of names, while the two
 * box functions do their own walks. The single-box lookups search those results, and
 * ClearOfByALine compares two such boxes.
 */
#include "tests/support/shown.h"

#include <algorithm>
#include <filesystem>

#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"

namespace tavo {
namespace {

std::vector<std::string> Collect(Node& root, auto describe) {
  std::vector<std::string> found;
  root.walk([&](Node& node) {
    if (!node.isVisible()) return false;
    // An empty description means that the node has nothing to report; it adds no entry, but the
    // walk goes on.
    if (std::string text = describe(node); !text.empty()) found.push_back(std::move(text));
    return true;
  });
  return found;
}

}  // namespace

std::vector<std::string> ShownPictures(Node& root) {
  return Collect(root, [](Node& node) -> std::string {
    // A path such as ui/lantern.png gives "lantern".
    if (const auto* image = dynamic_cast<XImage*>(&node)) return std::filesystem::path(image->getTexturePath()).stem();
    const auto* sprite = dynamic_cast<AnimateSprite*>(&node);
    // A sprite that is not playing gives an empty name, which Collect drops.
    return sprite && sprite->isPlaying() ? sprite->getAnimateName() : "";
  });
}

std::vector<std::pair<std::string, Rect>> ShownPictureBoxes(Node& root) {
  std::vector<std::pair<std::string, Rect>> boxes;
  root.walk([&](Node& node) {
    if (!node.isVisible()) return false;
    if (const auto* image = dynamic_cast<XImage*>(&node)) {
      // The box starts as the content size in the node's own space, and the transform then brings
      // it into the world's.
      boxes.emplace_back(std::filesystem::path(image->getTexturePath()).stem(),
                         node.getNodeToWorldTransform().apply(Rect{{}, node.getContentSize()}));
    }
    return true;
  });
  return boxes;
}

std::vector<std::string> ShownTexts(Node& root) {
  return Collect(root, [](Node& node) { return node.getShownText(); });
}

std::vector<std::pair<std::string, Rect>> ShownTextBoxes(const Node& root) {
  std::vector<std::pair<std::string, Rect>> boxes;
  const std::function<void(const Node&)> look = [&](const Node& node) {
    if (!node.isVisible()) return;
    std::optional<Rect> ink;
    if (const auto* label = dynamic_cast<const XText*>(&node); label && !label->getString().empty())
      ink = label->getTextRect();
    if (const auto* rich = dynamic_cast<const XRichText*>(&node)) ink = rich->getInnerContainer()->getBoundingBox();
    if (ink && !ink->IsEmpty()) {
      boxes.emplace_back(node.getShownText(), node.getNodeToWorldTransform().apply(*ink));
      // A node whose ink was recorded ends its branch, so the parts inside a rich text are not
      // listed again as texts of their own.
      return;
    }
    for (const NodePtr& child : node.getChildren()) look(*child);
  };
  look(root);
  return boxes;
}

Rect ShownTextBox(const Node& root, std::string_view text) {
  // The whole text must match: "12" does not find "123".
  for (const auto& [shown, box] : ShownTextBoxes(root))
    if (shown == text) return box;
  return {};
}

Rect ShownPicturesBox(Node& root, std::initializer_list<std::string_view> names) {
  Rect all;
  for (const auto& [picture, box] : ShownPictureBoxes(root)) {
    if (std::find(names.begin(), names.end(), picture) == names.end()) continue;
    // The first match replaces the empty box, which would otherwise count in the union. Boxes at
    // 10,10 of 20x20 and at 40,5 of 10x10 give 10,5 of 40x25.
    if (all.IsEmpty()) all = box;
    const float left = std::min(all.x, box.x), bottom = std::min(all.y, box.y);
    all = Rect(left, bottom, std::max(all.Right(), box.Right()) - left, std::max(all.Top(), box.Top()) - bottom);
  }
  return all;
}

testing::AssertionResult ClearOfByALine(const Rect& text, const Rect& box) {
  constexpr float kGap = 12;
  // The box grows by the gap on each side before the test: 100,100 of 50x20 becomes 88,88 of
  // 74x44, so a text can fail without touching the box itself.
  if (!text.Intersects(Rect(box.x - kGap, box.y - kGap, box.width + 2 * kGap, box.height + 2 * kGap)))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the text at " << text.x << "," << text.y << " " << text.width << "x"
                                     << text.height << ", the box at " << box.x << "," << box.y << " " << box.width
                                     << "x" << box.height;
}

}  // namespace tavo
