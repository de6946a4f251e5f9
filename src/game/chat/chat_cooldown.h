// A channel's send cooldown in whole seconds, counted down for a button that shows it.
//
//   ticker_.Start(CHANNEL_TYPE::WORLD, [this](int left) { ShowWait(left); });  // at once, then every second to 0
#pragma once

#include <functional>
#include <optional>

#include "base/handle.h"
#include "game/chat/chat_data.h"

namespace tavo {

class ChatCooldown {
 public:
  // 0 for no channel, or one without a record.
  static int SecondsLeft(std::optional<CHANNEL_TYPE> channel);
  // Ends the count that ran before.
  void Start(std::optional<CHANNEL_TYPE> channel, std::function<void(int left)> show);

 private:
  Handle timer_;
};

}  // namespace tavo
