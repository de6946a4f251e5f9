// The soul stones inlaid in the holes of the worn pieces, which the gem rules keep and the soul-stone competition
// ranks the role by.
#pragma once

#include <cstdint>

namespace tavo::sandbox {

class Role;

// The summed level of the soul stones in the holes of the pieces that the role wears.
int64_t InlaidStoneLevels(Role& role);

}  // namespace tavo::sandbox
