/*
 * Puts the stick into the HUD's bottom left part and turns its reports into walking requests or a
 * stop for the main role. The callback is static and keeps nothing between reports, so each way
 * out of it sets anew whether the player is steering.
 */
#include "game/mainui/mainui_joystick.h"

#include <cmath>

#include "base/direction.h"
#include "game/common/auto_play.h"
#include "game/common/res_path.h"
#include "game/dialogs/map_loading.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"

namespace tavo {
namespace {

constexpr Vec2 kStickAt = {150, 125};

}  // namespace

MainuiJoystick::MainuiJoystick(MainuiView& view) {
  joystick_.Create(ResPath::GetMainui("joystick_bg"), ResPath::GetMainui("joystick_ball"));
  joystick_.GetView()->setPosition(kStickAt);
  joystick_.GetView()->setName("joystick");
  view.GetPartLayout(LAYOUT_PART::BOTTOM_LEFT).TextureLayout()->addChild(joystick_.GetView(), 1);
  joystick_.SetCallback(&OnJoystickCallback);
}

void MainuiJoystick::OnJoystickCallback(JoystickEvent event, Vec2 ball) {
  // Both axes must be small: (4, 4) is ignored, while (4, 6) goes on to choose a direction.
  if (std::abs(ball.x) < DEAD_ZONE && std::abs(ball.y) < DEAD_ZONE) return AutoPlay::SetPlayerOpting(false);
  MainRole& main_role = Scene::Instance().GetMainRole();
  if (event == JoystickEvent::Ended) {
    AutoPlay::SetPlayerOpting(false);
    return main_role.StopMove();
  }
  // While the map loading dialog is open, a drag asks for no step and doesn't count as steering.
  if (const MapLoading* loading = MapLoading::Find(); loading && loading->IsOpen()) {
    return AutoPlay::SetPlayerOpting(false);
  }
  // The role walks one tile a request, however long the step that is asked for.
  main_role.DoMoveByDir(GameMath::GetDirectionNumber(ball.x, ball.y));
  AutoPlay::SetPlayerOpting(true);
}

}  // namespace tavo
