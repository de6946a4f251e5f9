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

}  // namespace tavo::SceneHub
