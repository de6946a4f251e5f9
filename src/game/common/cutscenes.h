// What the shared models ask of the cutscenes without knowing the story player: whether a large story has the screen,
// during which the camera, the model's colours and new effects stand still, and the shake of the scene that a blow,
// a call-out or the server asks for. The story player answers while it runs; while none does, no story plays and
// nothing shakes.
#pragma once

#include <functional>

#include "base/handle.h"
#include "game/common/hub_list.h"

namespace tavo {

// What the story player answers; a member left empty answers as for no story.
struct Storyteller {
  std::function<bool()> takes_screen;
  // Nothing while a shake runs or the player has shielded shakes.
  std::function<void(int strength)> shake;
};

namespace Cutscenes {

// Holds the answers while the handle lasts; the latest supplier wins.
Handle Supply(Storyteller storyteller);

bool TakesScreen();
void Shake(int strength);

}  // namespace Cutscenes
}  // namespace tavo
