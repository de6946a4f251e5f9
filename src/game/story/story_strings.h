// The texts of the cutscenes.
#pragma once

namespace tavo::Language::Story {

inline constexpr char ClickGoon[] = "点击继续";

}  // namespace tavo::Language::Story
