/*
 * Shows a dimmed full-screen layer with a picture and a row of dots, animated by a repeating timer
 * that Open starts and Close cancels. root_ is a weak pointer to a node in the scene, so Tick also
 * ends the timer once something else has removed that node. When the ticks run out, GiveUp reports
 * the lost connection through the global event system.
 */
#include "preload/reconnect_view.h"

#include "base/event_system.h"
#include "base/timer_quest.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/sprite.h"
#include "engine/widgets/x_layout.h"
#include "game/common/events/login_event_type.h"
#include "host/host_adapter.h"

namespace tavo {
namespace {

constexpr int kMaxTicks = 30;

}  // namespace

void ReconnectView::Open() {
  if (root_) return;
  Director& director = Director::getInstance();
  const Size window = director.getWinSize();
  auto root = director.getScene().addChildToRenderGroup(XLayout::create(window.width, window.height), GRQ_UI_UP);
  root->setName("reconnect_view");
  root->setBackGroundColor(Rgb(0x000000));
  root->setBackGroundColorOpacity(128);
  root->setTouchEnabled(true);
  root_ = root;

  auto picture = root->addChild(Sprite::create("res/xui/painting/re_connect_bg.png"));
  picture->setPosition(window.Center());
  const auto add_dot = [&](size_t place) {
    auto dot = picture->addChild(Sprite::create("res/xui/login/orn_103.png"));
    dot->setPosition(Vec2(312 + 17 * place, 145));
    dot->setVisible(place == 0);
    return dot;
  };
  // The dot at place 0 is always visible and its pointer is not kept; the four in dots_ follow it
  // at x 329 to 380.
  add_dot(0);
  for (size_t i = 0; i < dots_.size(); ++i) dots_[i] = add_dot(i + 1);

  ticks_ = 0;
  timer_ = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
}

void ReconnectView::Close() {
  timer_.Cancel();
  if (root_) root_->removeFromParent();
  root_.reset();
}

void ReconnectView::Tick() {
  if (!root_) return Close();
  // Ticks 1 to 30 animate the dots, and the 31st gives up.
  if (++ticks_ > kMaxTicks) return GiveUp();
  // From a row with none of the four showing, four ticks add one dot each and the fifth hides them
  // all.
  if (dot_count_ < dots_.size()) {
    dots_[dot_count_++]->setVisible(true);
  } else {
    dot_count_ = 0;
    for (const auto& dot : dots_) dot->setVisible(false);
  }
}

void ReconnectView::GiveUp() {
  // Cleared before the event, so that its listeners, and a LoaderView built later, no longer see a
  // quick reconnect.
  HostAdapter::getInstance().setDataCache("IS_RECONNECT_ING", "false");
  HostAdapter::getInstance().setDataCache("QUICK_RECONNECT", "false");
  GlobalEventSystem().Fire(LoginEventType::GAME_SERVER_DISCONNECTED, DisconnectReason::Normal, true);
  Close();
}

}  // namespace tavo
