// The buffs that the client makes up for states that are no buff of the server's, such as a worn title or the guild's
// welfare. The feature that owns such a state says, by the buff's id, whether the buff shows in the HUD's buff panel
// and what it gives or says in the buff tip, so that neither names the feature.
#pragma once

#include <optional>
#include <string>

#include "game/common/common_data_manager.h"
#include "game/common/hub_list.h"

namespace tavo::MadeUpBuffs {

// Whether the made-up buff of that id shows, by place (the titles 10, the donations 30, the VIP 40); the first that answers wins,
// and no one answering hides it.
using Shown = std::optional<bool>(int buff_id);
HubList<int, Shown>& Showing();
bool IsShown(int buff_id);

// What the made-up buff of that id gives, shown in its tip in place of a time left, by place (the titles 10, the guild
// 20); the first that answers wins.
using Gives = std::optional<AttrList>(int buff_id);
HubList<int, Gives>& Gifts();
std::optional<AttrList> GiftOf(int buff_id);

// The lines that the made-up buff of that id shows in its tip above its own attributes, with its time left, by place
// (the donations 10); the first that answers wins.
using Says = std::optional<std::string>(int buff_id);
HubList<int, Says>& Texts();
std::optional<std::string> TextOf(int buff_id);

// When the made-up buff of that id ends, on the server's clock, by place (the privilege cards 10); the first that
// answers wins, and none is a buff without an end.
using Ending = std::optional<double>(int buff_id);
HubList<int, Ending>& Ends();
double EndOf(int buff_id);

}  // namespace tavo::MadeUpBuffs
