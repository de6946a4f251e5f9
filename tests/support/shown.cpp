#include "tests/support/shown.h"

#include <filesystem>

#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"

namespace tavo {
namespace {

std::vector<std::string> Collect(Node& root, auto describe) {
  std::vector<std::string> found;
  root.walk([&](Node& node) {
    if (!node.isVisible()) return false;
    if (std::string text = describe(node); !text.empty()) found.push_back(std::move(text));
    return true;
  });
  return found;
}

}  // namespace

std::vector<std::string> ShownPictures(Node& root) {
  return Collect(root, [](Node& node) -> std::string {
    if (const auto* image = dynamic_cast<XImage*>(&node)) return std::filesystem::path(image->getTexturePath()).stem();
    const auto* sprite = dynamic_cast<AnimateSprite*>(&node);
    return sprite && sprite->isPlaying() ? sprite->getAnimateName() : "";
  });
}

std::vector<std::string> ShownTexts(Node& root) {
  return Collect(root, [](Node& node) { return node.getShownText(); });
}

}  // namespace tavo
