// What other features ask of the friends lists (sandbox/features/society.cpp).
#pragma once

#include <cstdint>

#include "sandbox/role.h"

namespace tavo::sandbox {

// Whether `other` stands on the role's friends list.
bool AreFriends(Role& role, uint32_t other);

}  // namespace tavo::sandbox
