// What features tell the HUD's icon bar about their icons, by the link that an icon opens: a picture that follows the
// feature's state, and a text under the icon. Where an icon stands, when it shows, what it opens and its red dot come
// from the icon tables and the reminders, so the bar names no feature.
#pragma once

#include <optional>
#include <string>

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

}  // namespace tavo::HudIcons
