/*
 * Shows one or two full-screen pictures, each on its own layer in the scene, and leaves all timing
 * to action sequences, the last of which ends by calling the callback.
 */
#include "preload/logos.h"

#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/sprite.h"
#include "engine/widgets/x_layout.h"
#include "host/file_utils.h"

namespace tavo {
namespace {

constexpr double kHoldSeconds = 1.5;
constexpr double kFadeSeconds = 0.3;

// Null when the package has no such picture.
NodePtr AddLogo(const std::string& path) {
  if (!FileUtils::getInstance().isFileExist(path)) return nullptr;
  Director& director = Director::getInstance();
  const Size window = director.getWinSize();
  auto layer = director.getScene().addChildToRenderGroup(XLayout::create(window.width, window.height), GRQ_UI_UP);
  layer->setName("logo");
  layer->setBackGroundColor(Rgb(0x000000));
  auto picture = layer->addChild(Sprite::create(path));
  picture->setContentSize(window);
  picture->setPosition(window.Center());
  return layer;
}

}  // namespace

void ShowLogos(std::function<void()> done) {
  const NodePtr first = AddLogo("agentres/landscape_1.png");
  if (!first) return done();

  const Action leave = Sequence(Delay(kHoldSeconds), FadeOut(kFadeSeconds), RemoveSelf());
  const Action finish = Sequence(leave, Call(std::move(done)));
  if (const NodePtr second = AddLogo("agentres/landscape_2.png")) {
    first->runAction(leave);
    // Both layers are in the scene from the start, so the second must begin unseen.
    second->setOpacity(0);
    // leave lasts 1.5 + 0.3 = 1.8 s, so the second logo starts to fade in at 3.3 s, is full at 3.6
    // s and has faded out at 5.4 s, when done is called.
    second->runAction(Sequence(Delay(leave.getDuration() + kHoldSeconds), FadeIn(kFadeSeconds), finish));
  } else {
    first->runAction(finish);
  }
}

}  // namespace tavo
