#include "game/scene/scene_hub.h"

namespace tavo::SceneHub {
namespace {

// Every entry of the list, in order.
template <class List, class... Args>
void CallAll(const List& list, Args... args) {
  list.ForEach([&](int, const auto& function) {
    function(args...);
    return false;
  });
}

}  // namespace

HubList<int, void(Monster&)>& CorpseDrawers() {
  static HubList<int, void(Monster&)> list;
  return list;
}

void DrawCorpse(Monster& corpse) {
  CorpseDrawers().ForEach([&](int, const auto& draw) {
    draw(corpse);
    return true;
  });
}

HubList<int, void()>& ClearListeners() {
  static HubList<int, void()> list;
  return list;
}

void OnClear() { CallAll(ClearListeners()); }

HubList<int, void(int, int, int)>& PetSteps() {
  static HubList<int, void(int, int, int)> list;
  return list;
}

void PetStep(int x, int y, int dir) { CallAll(PetSteps(), x, y, dir); }

HubList<int, void(ObjId)>& PetPickUps() {
  static HubList<int, void(ObjId)> list;
  return list;
}

void PetPickUp(ObjId drop) { CallAll(PetPickUps(), drop); }

HubList<int, std::optional<int>(int)>& BossFightsLeft() {
  static HubList<int, std::optional<int>(int)> list;
  return list;
}

std::optional<int> BossFightsLeftIn(int scene_id) { return BossFightsLeft().FirstAnswer(scene_id); }

HubList<int, const RoleVo*(int)>& Statues() {
  static HubList<int, const RoleVo*(int)> list;
  return list;
}

const RoleVo* StatueOf(int npc_id) {
  const RoleVo* role = nullptr;
  Statues().ForEach([&](int, const auto& of) { return (role = of(npc_id)) != nullptr; });
  return role;
}

}  // namespace tavo::SceneHub
