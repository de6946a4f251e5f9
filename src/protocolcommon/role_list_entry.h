// One role of an account, as the role list gives it.
#pragma once

#include <cstdint>
#include <string>

namespace tavo {

struct RoleListEntry {
  uint32_t role_id = 0;
  std::string role_name;
  int level = 0;
  int cycle_level = 0;  // The rebirth circle.
  int sex = 0;
  int prof = 0;
  std::string guild_name;
};

}  // namespace tavo
