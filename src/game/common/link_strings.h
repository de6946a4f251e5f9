// The markup of a link that opens a window: it takes the window's link and the words shown.
#pragma once

namespace tavo::Language::Common {

inline constexpr char ViewLink[] = "{viewLink;%s;%s}";

}  // namespace tavo::Language::Common
