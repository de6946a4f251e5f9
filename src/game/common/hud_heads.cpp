/*
 * Takes the first answer in key order; an unanswered refill becomes 0, while an unanswered preview
 * stays an empty optional.
 */
#include "game/common/hud_heads.h"

#include "game/common/view.h"

namespace tavo::HudHeads {

HubList<int, Refill>& TokenRefills() {
  static HubList<int, Refill> list;
  return list;
}

// An entry that answers 0 also ends the search, since only an empty optional passes the question
// on.
int64_t NextTokenRefill() { return TokenRefills().FirstAnswer().value_or(0); }

HubList<int, AwardPreview>& AwardPreviews() {
  static HubList<int, AwardPreview> list;
  return list;
}

std::optional<Preview> AwardPreviewOf(int monster_id) { return AwardPreviews().FirstAnswer(monster_id); }

HubList<int, std::optional<UiNodeAnswer>(std::string_view name)>& GuideNodes() {
  static HubList<int, std::optional<UiNodeAnswer>(std::string_view name)> list;
  return list;
}

}  // namespace tavo::HudHeads
