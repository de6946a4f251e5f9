/*
 * Sets the values that new role and fire-object records start with.
 */
#include "game/common/game_vo.h"

namespace tavo {

RoleVo::RoleVo() {
  // White, with all three colour bytes full.
  name_color = 0xffffffff;
  for (int index = 0; index <= static_cast<int>(OBJ_ATTR::MAX); ++index) attr.Set(static_cast<OBJ_ATTR>(index), 0);
}

FireObjVo::FireObjVo() {
  attr.SetWide(OBJ_ATTR::CREATURE_HP_L, 1);
  attr.Set(OBJ_ATTR::CREATURE_MOVE_SPEED, 1000);
}

}  // namespace tavo
