// The movement stick: a drag on any free part of the screen steps the main role, a tile at a time, in one of eight
// directions, and tells auto-play that the player is steering.
#pragma once

#include "game/mainui/mainui_part.h"
#include "gameui/widgets/any_joystick.h"

namespace tavo {

class MainuiJoystick : public MainuiPart {
 public:
  // Offsets within this many pixels on both axes are the dead zone; beyond the step limit on either axis, a long step.
  static constexpr float DEAD_ZONE = 5;
  static constexpr float SHORT_STEP_LIMIT = 40;

  explicit MainuiJoystick(MainuiView& view);

  // Each report is judged alone.
  static void OnJoystickCallback(JoystickEvent event, Vec2 ball);

 private:
  AnyJoystick joystick_;
};

}  // namespace tavo
