// The texts of the privilege cards.
#pragma once

#include <array>

namespace tavo::Language::Privilege {

// The names of cards 1 to 3.
inline constexpr std::array<const char*, 3> PrivilegeType = {"白银特权", "黄金特权", "至尊特权"};

}  // namespace tavo::Language::Privilege
