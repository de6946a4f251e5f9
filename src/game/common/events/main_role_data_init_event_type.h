// Global events that say a part of the main role's data has come in after login.
#pragma once

#include "base/event.h"

namespace tavo {

namespace MainRoleDataInitEventType {

// The whole list of worn equipment is in.
inline constexpr Event<> EQUIP_DATA{"main_role_equip_data_init"};
// The role's titles are in.
inline constexpr Event<> TITLE_DATA{"main_role_title_data_init"};

}  // namespace MainRoleDataInitEventType
}  // namespace tavo
