// What other features of the sandbox read of a role's war pet.
#pragma once

#include "sandbox/role.h"

namespace tavo::sandbox {

// 0 until the war pet is activated.
int WarPetLevel(Role& role);

}  // namespace tavo::sandbox
