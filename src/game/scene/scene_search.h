// Finds the best object near a point. Radii are in tiles; bounds are squared distances.
#pragma once

#include <vector>

#include "game/scene/scene_def.h"

namespace tavo {

enum class SelectType { All, Friend, Enemy, Alive };

namespace SceneSearch {

inline constexpr int kDefaultRadius = 50;

struct Nearest {
  SceneObj* obj = nullptr;
  int64_t bound = 0;  // To go on with among another kind, where only something nearer is then found.
};
// The nearest object below the bound. One on a blocked tile is taken only when there is no other.
Nearest SelectObjHelper(const std::vector<SceneObj*>& objects, Tile origin, int64_t bound, SelectType select_type);

// These measure from the main role.
Monster* SelectMinDisMonster(int monster_id, int radius = kDefaultRadius);
Gather* SelectMinDisGather(int gather_id, int radius = kDefaultRadius);

// Of drops equally far away these take the one straight ahead of the main role. `force` ignores the auto-pick settings.
FallItem* SelectMinRemindFallItem(int radius = kDefaultRadius, bool force = false);
// For the diamond pet: the nearest to it that it has not been told to leave.
FallItem* SelectMinRemindFallItemPet(int radius = kDefaultRadius, bool force = false);

struct FarDrop {
  FallItem* item = nullptr;
  int count = 0;  // Every drop that can be picked.
};
// For the main role while the pet picks up too: the farthest from the pet, and at least two tiles from it.
FarDrop SelectFallItemFarFromPet(bool force = false);

bool CanPickFallItem();
// False in the dungeons whose drops are picked up before the auto-task goes on, while there is one to pick.
bool GetIsTask();

}  // namespace SceneSearch
}  // namespace tavo
