#include "game/guide/guide_ctrl.h"

#include "game/story/story.h"

namespace tavo {

GuideCtrl::GuideCtrl() : story_(std::make_unique<Story>()) {}

GuideCtrl::~GuideCtrl() = default;

}  // namespace tavo
