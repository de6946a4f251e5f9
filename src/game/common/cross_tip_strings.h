// The texts that features closed on a cross server, or not yet open, say.
#pragma once

namespace tavo::Language::Common {

// What an action closed on a cross server says there.
inline constexpr char OnCrossServerTip[] = "跨服中无法使用此功能";
// The day from which a feature opens, counted from the server's opening.
inline constexpr char FunOpenDayLimit[] = "开服第%d天开启";

}  // namespace tavo::Language::Common
