// The chat channels, as the game server numbers them.
#pragma once

namespace tavo {

// TODO(game/chat): the channels that only the chat window knows.
enum class CHANNEL_TYPE { PRIVATE = 0, NEAR = 1, SPEAKER = 2, GUILD = 3, TEAM = 4, BIGTEAM = 5, WORLD = 10 };

}  // namespace tavo
