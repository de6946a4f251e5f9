/*
 * Checks a raw number against the listed activities, since a cast alone accepts unlisted ones.
 */
#include "game/activity_brilliant/act_id.h"

#include <algorithm>

namespace tavo {

std::optional<ACT_ID> ToActId(int act_id) {
  const auto found = std::ranges::find(kAllActIds, static_cast<ACT_ID>(act_id));
  if (found == kAllActIds.end()) return std::nullopt;
  return *found;
}

}  // namespace tavo
