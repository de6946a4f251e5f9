// The texts of the cutscenes.
#pragma once

namespace tavo::Language::Common {

inline constexpr char ClickGoon[] = "点击继续";

}  // namespace tavo::Language::Common
