// The movement stick. It follows a drag anywhere on the screen that no widget takes.
#pragma once

#include "base/listener.h"
#include "gameui/widgets/owned_node.h"

namespace tavo {

enum class JoystickEvent { Began, Update, Ended };

class AnyJoystick : private Listener {
 public:
  AnyJoystick();

  void Create(const std::string& ring_path, const std::string& ball_path);
  // The stick is centred on its origin. The owner places it.
  std::shared_ptr<XLayout> GetView() const { return view_.get(); }

  // A touch held for more than 0.1 s reports Began at the next check, then Update every 0.1 s, then Ended. A short
  // tap reports nothing.
  void SetCallback(std::function<void(JoystickEvent event, Vec2 ball)> callback) { callback_ = std::move(callback); }

  void NormalShow();
  void MovingShow();

 private:
  void OnTouchBegan(const Touch& touch);
  void OnTouchMoved(const Touch& touch);
  void OnTouchEnded(const Touch& touch);
  void Check();
  void Report(JoystickEvent event);

  OwnedNode<XLayout> view_;
  NodeRef<XImage> img_ball_;
  float radius_ = 0;
  std::optional<int> touch_id_;
  bool is_start_ = false;
  double began_time_ = 0;
  double last_event_time_ = 0;
  Handle touch_timer_;
  std::function<void(JoystickEvent, Vec2)> callback_;
};

}  // namespace tavo
