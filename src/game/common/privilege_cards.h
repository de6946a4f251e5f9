// Whether the main role holds a privilege card, as the shared models ask it without knowing the cards. The keeper of
// the cards answers; while none does, no card is held.
#pragma once

#include "game/common/hub_list.h"

namespace tavo::PrivilegeCards {

HubList<int, bool(int card)>& Holders();
// Card 1 to 4.
bool Holds(int card);

}  // namespace tavo::PrivilegeCards
