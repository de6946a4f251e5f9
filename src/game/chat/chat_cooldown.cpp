#include "game/chat/chat_cooldown.h"

#include <cmath>

#include "base/clock.h"
#include "base/timer_quest.h"

namespace tavo {

int ChatCooldown::SecondsLeft(std::optional<CHANNEL_TYPE> channel) {
  const ChatChannel* record = channel && ChatData::Find() ? ChatData::Instance().GetChannel(*channel) : nullptr;
  return record ? static_cast<int>(std::floor(record->cd_end_time - Status::NowTime)) : 0;
}

void ChatCooldown::Start(std::optional<CHANNEL_TYPE> channel, std::function<void(int left)> show) {
  timer_.Cancel();
  const int left = SecondsLeft(channel);
  show(left);
  if (left <= 0) return;
  timer_ = GlobalTimerQuest().AddTimesTimer([channel, show] { show(SecondsLeft(channel)); }, 1, left);
}

}  // namespace tavo
