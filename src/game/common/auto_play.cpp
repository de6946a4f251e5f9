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

}  // namespace tavo::AutoPlay
