#include "game/login/login_backdrop.h"

#include "core/render_unit.h"
#include "gameui/xui.h"
#include "host/file_utils.h"

namespace tavo {

std::string LoginBackdropPath() {
  constexpr char kOwn[] = "agentres/login_bg.jpg";
  return FileUtils::getInstance().isFileExist(kOwn) ? kOwn : "res/xui/login/login_bg.jpg";
}

void AddBackdrop(Node& root, const std::string& path) {
  const auto picture = root.addChild(XUI::CreateImageView(root.getContentCenter(), path), -1);
  const Size size = picture->getContentSize();
  const Size screen = HandleRenderUnit().GetSize();
  if (picture->hasTexture()) picture->setScale(std::max({screen.height / size.height, screen.width / size.width, 1.f}));
}

}  // namespace tavo
