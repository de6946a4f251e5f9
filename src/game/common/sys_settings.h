// The player's system switches (SETTING_TYPE) as the shared models read them, without knowing the settings. The
// keeper of the player's options answers; while none does, every switch reads clear.
#pragma once

#include "game/common/hub_list.h"
#include "game/common/setting_type.h"

namespace tavo::SysSettings {

HubList<int, bool(int flag)>& Keepers();
bool IsSet(int flag);

}  // namespace tavo::SysSettings
