#include "game/common/auto_play.h"

namespace tavo::AutoPlay {

HubList<int, MoveEndDrop>& MoveEndDrops() {
  static HubList<int, MoveEndDrop> list;
  return list;
}

void DropMoveEnd() {
  MoveEndDrops().ForEach([](int, const auto& drop) {
    drop();
    return false;
  });
}

HubList<int, DigWalk>& DigWalks() {
  static HubList<int, DigWalk> list;
  return list;
}

void WalkToDig(SceneObj& corpse) {
  DigWalks().ForEach([&](int, const auto& walk) {
    walk(corpse);
    return true;
  });
}

}  // namespace tavo::AutoPlay
