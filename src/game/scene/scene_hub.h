// What a feature adds to the scene's corpses and to the main role's walking pet, and what it tells the scene of its
// bosses, statues, guilds, titles and names, and of loading a map, by place. The scene names no such feature, and
// while none is there a corpse keeps its look, the pet's steps go nowhere, no boss is counted, a statue shows no one,
// no guild is an ally, a title shows no effect, names keep their colours and a new map is entered at once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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

// Whether a guild is the main role's guild's ally, which it spares where guilds fight (the guild 0).
HubList<int, bool(const std::string& guild_name)>& GuildAllies();
bool IsGuildAlly(const std::string& guild_name);

// The effect that shows a title, as that role has it customised, or as its record says (the titles 0); the first
// answer wins, and none shows nothing.
HubList<int, std::optional<int>(int title_id, std::optional<uint32_t> role_id)>& TitleEffects();
int TitleEffect(int title_id, std::optional<uint32_t> role_id);

// Whether a title is one that a sprite companion wears (the titles 0); any entry that says so wins.
HubList<int, bool(int title_id)>& SpriteTitles();
bool IsSpriteTitle(int title_id);

// Waits for the pictures of a new map, and then calls `done` with its scene (the map's loading screen 0); the first
// entry takes it. Without one the map is entered at once.
using MapLoader = void(int scene_id, std::function<void(int scene_id)> done);
HubList<int, MapLoader>& MapLoaders();
void LoadMap(int scene_id, std::function<void(int scene_id)> done);

// Whether roles' names show in the colour of their camp, as in a siege (place 0); any entry that says so wins.
HubList<int, bool()>& CampColouredNames();
bool NamesInCampColours();

}  // namespace SceneHub
}  // namespace tavo
