// A role's office rank, which the office window raises and other features count.
#pragma once

namespace tavo::sandbox {

class Role;

// 0 before the office is taken, then 1 for the first rank.
int OfficeRank(const Role& role);

}  // namespace tavo::sandbox
