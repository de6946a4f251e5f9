// What a feature adds to the scene's corpses and to the main role's walking pet, and what it tells the scene of its
// bosses and statues, by place. The scene names no such feature, and while none is there a corpse keeps its look, the
// pet's steps go nowhere, no boss is counted and a statue shows no one.
#pragma once

#include <optional>

#include "game/common/hub_list.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class Monster;
struct RoleVo;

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

// On a cross server, how many more bosses the role may fight in a scene (cross-server play 0); the first answer wins,
// and none counts nothing, so that an attack on a boss warns of none.
HubList<int, std::optional<int>(int scene_id)>& BossFightsLeft();
std::optional<int> BossFightsLeftIn(int scene_id);

// The role that a statue NPC shows, once the server has said (cross-server play 0); the first entry that knows one
// wins, and none is null.
HubList<int, const RoleVo*(int npc_id)>& Statues();
const RoleVo* StatueOf(int npc_id);

}  // namespace SceneHub
}  // namespace tavo
