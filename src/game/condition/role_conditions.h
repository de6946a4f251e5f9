// The condition types that read the main role's attributes.
#pragma once

#include "base/listener.h"

namespace tavo {

namespace GameCondType {
inline constexpr char RoleLevel[] = "RoleLevel";
inline constexpr char RoleLevelRange[] = "RoleLevelRange";
inline constexpr char RoleCircle[] = "RoleCircle";
inline constexpr char HaveGuild[] = "HaveGuild";
}  // namespace GameCondType

class RoleConditions : private Listener {
 public:
  RoleConditions();
};

}  // namespace tavo
