// What a feature adds to the scene's corpses and to the main role's walking pet, by place. The scene names no such
// feature, and while none is there a corpse keeps its look and the pet's steps go nowhere.
#pragma once

#include "game/common/hub_list.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class Monster;

namespace SceneHub {

// A dead monster whose corpse may be dug draws its corpse: the first entry draws it.
HubList<int, void(Monster& corpse)>& CorpseDrawers();
void DrawCorpse(Monster& corpse);

// The scene is being cleared: what a feature keeps of its objects goes.
HubList<int, void()>& ClearListeners();
void OnClear();

// The main role's pet stepped onto a tile in a direction, or asks for a drop.
HubList<int, void(int x, int y, int dir)>& PetSteps();
void PetStep(int x, int y, int dir);
HubList<int, void(ObjId drop)>& PetPickUps();
void PetPickUp(ObjId drop);

}  // namespace SceneHub
}  // namespace tavo
