// What features tell the HUD about its icons and buttons: by the link that an icon of the bar opens, a picture that
// follows the feature's state, a text under the icon and the look of the call-out that points at it; by the name of a
// button, whether its red dot is lit, whether what it opens is on offer and what a tap on it does. Where an icon
// stands, when it shows, what it opens and its reminders' dots come from the icon tables and the reminders, so the HUD
// names no feature.
#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "game/common/hub_list.h"

namespace tavo::HudIcons {

// The picture of the icon of that link, by place; the first that answers takes the place of the table's.
// A feature fires MainUIEventType::UPDATE_BRILLIANT_ICON when its picture changes.
using Picture = std::optional<std::string>(const std::string& link);
HubList<int, Picture>& Pictures();
std::optional<std::string> PictureOf(const std::string& link);

// The markup under the icon of that link, by place; asked again every second. Empty for none.
using Caption = std::string(const std::string& link);
HubList<int, Caption>& Captions();
std::string CaptionOf(const std::string& link);

// The seconds that the countdown under the icon of that link has still to run, by place; the first that answers wins,
// and none is 0. The rare treasure's fires MainUIEventType::UPDATE_RARETREASURE_ICON when its end changes.
using Remaining = std::optional<double>(const std::string& link);
HubList<int, Remaining>& Remainings();
double RemainingOf(const std::string& link);

// The call-out with which the HUD points the player at the icon of that link, by place: a big painting and the effect
// played over it. None shows that no feature answers for.
struct CallOut {
  std::string painting;
  int effect = 0;
};
using CallOutLook = std::optional<CallOut>(const std::string& link);
HubList<int, CallOutLook>& CallOuts();
std::optional<CallOut> CallOutOf(const std::string& link);

// Whether a feature lights the red dot of that HUD button; one that answers true is enough. A feature fires
// DOTS_CHANGE when its answer may have changed.
using Dot = bool(const std::string& button);
HubList<int, Dot>& Dots();
bool DotOf(const std::string& button);
inline constexpr Event<> DOTS_CHANGE{"hud_dots_change"};

// Whether a feature offers what that HUD button opens, such as a store that its activity sets up. Nothing is offered
// that no feature answers for.
using Offer = bool(const std::string& button);
HubList<int, Offer>& Offers();
bool Offered(const std::string& button);

// The count that a feature shows on the icon of that link, such as the envelopes to claim, by place (the red
// envelopes 10); the first that answers wins, and none is 0. A feature fires COUNTS_CHANGE when its count or its
// offer may have changed.
using Count = std::optional<int>(const std::string& link);
HubList<int, Count>& Counts();
int CountOf(const std::string& link);
inline constexpr Event<> COUNTS_CHANGE{"hud_counts_change"};

// What a tap on that HUD button does where a feature's state decides it, by place: the first that takes the tap
// answers true. A tap that no feature takes does nothing.
using Tap = bool(const std::string& button);
HubList<int, Tap>& Taps();
bool Tapped(const std::string& button);

}  // namespace tavo::HudIcons
