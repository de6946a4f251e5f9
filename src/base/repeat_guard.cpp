/*
 * Keeps the pending requests in a list that is swept only by Admit, so an expired one lingers
 * harmlessly until the next call.
 */
#include "base/repeat_guard.h"

#include <algorithm>

#include "base/clock.h"

namespace tavo {

bool RepeatGuard::Admit(std::string_view key, double now, int tag) {
  std::erase_if(pending_, [&](const Pending& pending) {
    const double held = now - pending.at;
    // With holds of 1 and 10 seconds, an answered request goes after 1 and an unanswered one after
    // 10. A negative time, from a clock moved back, drops it at once.
    return held >= max_hold_ - kTimeEpsilon || (pending.answered && held >= min_hold_ - kTimeEpsilon) || held < 0;
  });
  if (std::ranges::any_of(pending_, [&](const Pending& pending) { return pending.key == key; })) return false;
  pending_.push_back({.key = std::string(key), .at = now, .tag = tag});
  return true;
}

void RepeatGuard::Release(std::string_view key) {
  std::erase_if(pending_, [&](const Pending& pending) { return pending.key == key; });
}

void RepeatGuard::Answered(const std::function<bool(int tag)>& answered) {
  for (Pending& pending : pending_) {
    if (answered(pending.tag)) pending.answered = true;
  }
}

}  // namespace tavo
