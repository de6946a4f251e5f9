// What other features ask of the guilds.
#pragma once

namespace tavo::sandbox {

class GameServer;

// Seats the scripted players who are in the world in their guilds, as the guild rules do before their first answer.
void SeatGuildMembers(GameServer& server);

}  // namespace tavo::sandbox
