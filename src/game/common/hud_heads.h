// What features tell the HUD's heads, the role's own and the target's: when the role's next kill-devil token comes on a
// cross server, the preview of the awards that a boss drops, and the nodes that a feature shows on the role's head. The
// HUD draws them and names no feature.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/event.h"
#include "game/common/hub_list.h"

namespace tavo {
struct UiNodeAnswer;
}

namespace tavo::HudHeads {

// The server time of the role's next kill-devil token, which the role's head counts down to on a cross server, by
// place (cross-server play 10); the first that answers wins, and 0 is none due.
using Refill = std::optional<int64_t>();
HubList<int, Refill>& TokenRefills();
int64_t NextTokenRefill();
// The head counted the token that the refill due at that time brought; the next refill is reckoned from it.
inline constexpr Event<int64_t> TOKEN_REFILLED{"hud_token_refilled"};
// The time of the next refill changed; the head asks TokenRefills again.
inline constexpr Event<> TOKEN_REFILL_CHANGE{"hud_token_refill_change"};

// What opens the preview of a boss's awards from the target's head, with the role that owns the boss; by place
// (cross-server play 10). A monster that no one answers for shows no preview button.
using Preview = std::function<void(uint32_t owner_id, const std::string& owner_name)>;
using AwardPreview = std::optional<Preview>(int monster_id);
HubList<int, AwardPreview>& AwardPreviews();
std::optional<Preview> AwardPreviewOf(int monster_id);

// A node that a feature shows on the role's head bar, by the name the guide asks for, by place (the god furnace's
// experience bar, "GodExpBar", once it is built); none for a name the feature does not show.
HubList<int, std::optional<UiNodeAnswer>(std::string_view name)>& GuideNodes();

}  // namespace tavo::HudHeads
