// The numbers of chat channels and of the kinds of line.
#pragma once

namespace tavo {

enum class CHANNEL_TYPE {
  PRIVATE = 0,
  NEAR = 1,
  SPEAKER = 2,
  GUILD = 3,
  TEAM = 4,
  BIGTEAM = 5,
  SCENE = 6,
  TIPMSG = 7,
  CAMP = 8,
  SYSTEM = 9,
  WORLD = 10,
  HELP = 11,
  SELL = 12,
  FRIEND = 13,
  ALL = 255,
  CROSS = 9999,
};

enum class CHAT_CONTENT_TYPE { TEXT = 0, AUDIO = 1 };

}  // namespace tavo
