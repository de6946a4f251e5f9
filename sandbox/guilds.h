// What other features ask of the guilds.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace tavo::sandbox {

class GameServer;
class Role;

// Seats the scripted players who are in the world in their guilds, as the guild rules do before their first answer.
void SeatGuildMembers(GameServer& server);

// The members of the guild of that name, in the order they came; none for a guild that is not.
std::vector<Role*> GuildMembers(GameServer& server, std::string_view guild_name);

// Notes the guild boss of the role's guild as it stands, its stages, their HP, kills and damage, and the events log,
// with the challenges that the role has used today. The answer puts them back as noted, as though the fights since had
// not been, and tells the members in the game; it does nothing for a role of no guild.
std::function<void()> KeepGuildBoss(GameServer& server, Role& role);

}  // namespace tavo::sandbox
