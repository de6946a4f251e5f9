// Turns one of the auto-play switches (GUAJI_SETTING_TYPE) and saves it with the server. The settings feature supplies
// the setter, so another feature may turn a switch without asking for that feature; without it nothing happens.
#pragma once

#include "game/common/hub_list.h"

namespace tavo::AutoPlaySwitch {

using Setter = void(int flag, bool on);
HubList<int, Setter>& Setters();

// The first setter's answer.
void Set(int flag, bool on);

}  // namespace tavo::AutoPlaySwitch
