// The tower as far as other features read it: the floors that a role has cleared.
#pragma once

#include "sandbox/role.h"

namespace tavo::sandbox {

struct TowerFloors {
  int cleared = 0;
};

inline int ClearedFloors(Role& role) { return role.State<TowerFloors>().cleared; }

}  // namespace tavo::sandbox
